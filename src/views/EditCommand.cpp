/*
 * Turns edits into commands that the undo stack owns.
 */
#include "views/EditCommand.h"

#include <QUndoStack>

#include "views/ViewText.h"

// The base is initialised first, so Text() is read before the edit is moved.
CEditCommand::CEditCommand(std::unique_ptr<CEdit> edit) : QUndoCommand(FromBytes(edit->Text())), edit_(std::move(edit)) {}

bool PushEdit(QUndoStack& stack, std::unique_ptr<CEdit> edit) {
  if (!edit) return false;
  stack.push(new CEditCommand(std::move(edit)));
  return true;
}
