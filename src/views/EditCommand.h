#pragma once
// A core edit on the area window's undo stack: redo applies it, undo reverts it.
#include <QUndoCommand>
#include <memory>

#include "model/Edit.h"

class QUndoStack;

class CEditCommand : public QUndoCommand {
 public:
  explicit CEditCommand(std::unique_ptr<CEdit> edit);
  void redo() override { edit_->Apply(); }
  void undo() override { edit_->Revert(); }

 private:
  std::unique_ptr<CEdit> edit_;
};

// Pushes the edit (which applies it); false when there is none.
bool PushEdit(QUndoStack& stack, std::unique_ptr<CEdit> edit);
