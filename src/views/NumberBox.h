#pragma once
// A spin box for a whole number of a form, as wide as its bounds need. It holds the typed
// text as it is: the form reads and checks it on save ("Please enter an integer."), so a
// wrong value is refused with a message instead of being quietly corrected. The arrows and
// the Up and Down keys step within the bounds; the wheel steps only while the box has the
// focus, so that scrolling a form never changes a number by accident.
#include <QAbstractSpinBox>
#include <cstdint>

class QLineEdit;

class CNumberBox : public QAbstractSpinBox {
 public:
  CNumberBox(int64_t low, int64_t high, QWidget* parent = nullptr);

  QLineEdit* Edit() const { return lineEdit(); }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int64_t low_;
  int64_t high_;
};
