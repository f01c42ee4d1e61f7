/*
 * Finds a document's undo stack through the context's undoOf callback and pushes edits there, or
 * applies them directly when the callback or the stack is absent.
 */
#include "views/FormPanel.h"

#include <QUndoStack>

#include "model/TarnwickDoc.h"
#include "views/EditCommand.h"
#include "views/FormView.h"

QUndoStack* UndoStackOf(const CTarnwickDoc& doc, const SFormContext& context) {
  return context.undoOf ? context.undoOf(doc) : nullptr;
}

bool PushOn(const SFormContext& context, std::unique_ptr<CEdit> edit) {
  if (!edit) return false;
  if (QUndoStack* stack = UndoStackOf(edit->Document(), context)) return PushEdit(*stack, std::move(edit));
  edit->Apply();
  return true;
}
