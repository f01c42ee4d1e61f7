/*
 * Works out which window shows a document and sends edits to its undo stack. The form's own window
 * is recognised by pointer and uses the context's stack; another must be a CTarnwickView to supply
 * one.
 */
#include "views/FormPart.h"

#include <QUndoStack>

#include "model/TarnwickDoc.h"
#include "views/EditCommand.h"
#include "views/FormView.h"
#include "views/TarnwickView.h"

SAreaWindow AreaWindowOf(const CTarnwickDoc& doc, const SFormContext& context) {
  if (doc.treeView == context.tree) return {context.tree, context.undo};
  if (auto* view = dynamic_cast<CTarnwickView*>(doc.treeView)) return {view, &view->UndoStack()};
  return {doc.treeView, nullptr};
}

bool PushOn(const SAreaWindow& window, std::unique_ptr<CEdit> edit) {
  if (!edit) return false;
  if (window.undo) return PushEdit(*window.undo, std::move(edit));
  edit->Apply();
  return true;
}
