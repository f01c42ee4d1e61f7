#pragma once
// Answers the modal dialogs of a GUI test as a user would.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

// Answers the modal dialogs that appear, in order: each step waits for a modal widget of its
// kind that it has not seen yet, then acts on it.
class CModalScript : public QObject {
 public:
  using Step = std::function<void(QWidget*)>;

  CModalScript() {
    connect(&timer_, &QTimer::timeout, this, &CModalScript::Poll);
    timer_.start(10);
  }

  template <class Dialog>
  void Then(std::function<void(Dialog*)> act) {
    steps_.push_back({[](QWidget* w) { return qobject_cast<Dialog*>(w) != nullptr; },
                      [act](QWidget* w) { act(qobject_cast<Dialog*>(w)); }});
  }
  bool Done() const { return steps_.empty(); }
  QStringList messages;  // texts of the message boxes answered

  // A message box answered with the given button; its text is recorded.
  void ThenMessage(QMessageBox::StandardButton button) {
    Then<QMessageBox>([this, button](QMessageBox* box) {
      messages << box->text();
      box->button(button)->click();
    });
  }

 private:
  struct SStep {
    std::function<bool(QWidget*)> matches;
    Step act;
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
