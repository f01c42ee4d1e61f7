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
  QPushButton* GoToButton() const { return goTo_; }

 private:
  void GoTo();

  FLines source_;
  std::vector<SReferringLine> lines_;
  QListWidget* list_;
  QPushButton* goTo_;
};
