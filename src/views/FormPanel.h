#pragma once
// A panel of a form made by hand where an item kind behaves unlike a table of fields: the
// reset form's command buttons and numbers, the room's workbench, the shop's selling list.
// The form loads its panels with its fields and asks them for their changes when it saves.
#include <QWidget>
#include <memory>
#include <vector>

#include "model/Edit.h"

class CTarnwickDoc;
class QUndoStack;
struct SFormContext;

class CFormPanel : public QWidget {
 public:
  using QWidget::QWidget;

  // Fills the panel from the item (and refills its lists).
  virtual void Load() = 0;
  // Adds what the panel holds to the changes one save of the form commits; false after a
  // message, with the focus on the box that refused.
  virtual bool Read(std::vector<SFieldChange>& changes) {
    (void)changes;
    return true;
  }
};

// The undo stack of the window that shows a document: the form's own for the form's area, the
// other window's for an item of another open area; none when no window shows it.
QUndoStack* UndoStackOf(const CTarnwickDoc& doc, const SFormContext& context);

// Pushes the edit on the document's undo stack, which applies it; without a window the edit is
// applied for good. False when there is no edit.
bool PushOn(const SFormContext& context, std::unique_ptr<CEdit> edit);
