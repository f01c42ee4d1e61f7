#pragma once
// Answers the modal dialogs of a GUI test as a user would. Only the editor's test programs
// include this (it needs Qt and the editor's views).
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

#include "views/FindDialogs.h"
#include "views/ListChooser.h"

// Answers the modal dialogs that appear, in order: each step waits for a modal widget of its
// kind that it has not seen yet, then acts on it. The poll only decides when to look; which
// dialog a step answers never depends on timing.
class CModalScript : public QObject {
 public:
  CModalScript() {
    connect(&timer_, &QTimer::timeout, this, &CModalScript::Poll);
    timer_.start(5);
  }

  template <class Dialog>
  void Then(std::function<void(Dialog*)> act) {
    steps_.push_back({[](QWidget* w) { return qobject_cast<Dialog*>(w) != nullptr; },
                      [act](QWidget* w) { act(qobject_cast<Dialog*>(w)); }});
  }
  // A message box answered with the given button; its text and icon are recorded.
  void ThenMessage(QMessageBox::StandardButton button = QMessageBox::Ok) {
    Then<QMessageBox>([this, button](QMessageBox* box) {
      messages << box->text();
      icons << box->icon();
      box->button(button)->click();
    });
  }
  // The simple Find dialog of a chooser, given the text and accepted.
  void ThenFind(const QString& text) {
    Then<CSimpleFindDlg>([this, text](CSimpleFindDlg* dialog) {
      offered << dialog->findChild<QLineEdit*>()->text();
      dialog->findChild<QLineEdit*>()->setText(text);
      dialog->accept();
    });
  }
  bool Done() const { return steps_.empty(); }

  QStringList messages;  // texts of the message boxes answered
  QList<QMessageBox::Icon> icons;
  QStringList offered;  // the texts the Find dialogs opened with

 private:
  struct SStep {
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
  };

  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || steps_.empty() || modal == last_ || !steps_.front().matches(modal)) return;
    last_ = modal;
    SStep step = steps_.front();
    steps_.pop_front();
    step.act(modal);
  }

  QTimer timer_;
  std::deque<SStep> steps_;
  QPointer<QWidget> last_;
};

// Selects the line of a chooser list that starts with the text and presses OK.
inline void ChooseLine(CListChooserDlg* dialog, const QString& start) {
  QListWidget* list = dialog->List();
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->text().startsWith(start)) list->setCurrentRow(row);
  dialog->OkButton()->click();
}

// Selects the first line of a list that starts with the text; fails the test when none does.
inline void SelectLine(QListWidget* list, const QString& start) {
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->text().startsWith(start)) {
      list->setCurrentRow(row);
      return;
    }
  QFAIL(qPrintable("no line " + start));
}
