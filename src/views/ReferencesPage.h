#pragma once
// A list of what refers to an item, under its heading, with a "Go to" button: the mobile's and
// the object's References tab, and the two lists of the room's Summary tab. Refill() asks its
// source for the lines again; "Go to" (enabled only with a line selected) or a double click
// shows the line's item.
#include <QWidget>
#include <functional>
#include <vector>

#include "model/ReferenceLines.h"

class QListWidget;
class QPushButton;

class CReferencesPage : public QWidget {
  Q_OBJECT
 public:
  using FLines = std::function<std::vector<SReferringLine>()>;
  CReferencesPage(const QString& heading, FLines lines, QWidget* parent = nullptr);

  void Refill();
  QListWidget* List() const { return list_; }
  // The lines as the last refill made them.
  const std::vector<SReferringLine>& Lines() const { return lines_; }
  QPushButton* GoToButton() const { return goTo_; }
  // Adds a button below the others beside the list.
  QPushButton* AddButton(const QString& text, const QString& objectName);
  // The item the selected line stands for; none without a selected line.
  CMUDitem* SelectedItem() const;
  // The same after checking that the line still stands for it (another window may have removed
  // it since the list was filled); when it does not, the list is refilled and none is given.
  CMUDitem* CheckedSelectedItem();

 signals:
  // The lines were refilled (their items are those of the document as it is now).
  void refilled();
  // The selection changed, or the lines were refilled.
  void selectionChanged();

 private:
  void GoTo();

  FLines source_;
  std::vector<SReferringLine> lines_;
  QListWidget* list_;
  QPushButton* goTo_;
  class QVBoxLayout* buttons_;
};
