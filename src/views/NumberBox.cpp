/*
 * Sizes and steps a number field whose text is the one place its value lives. The arrows' state
 * and each step parse that text afresh and clamp it to the bounds, so typing leaves nothing else
 * to update.
 */
#include "views/NumberBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <algorithm>

#include "views/FieldEditors.h"

namespace {

// Room for at least this many digits, so that a short box still shows a wrong entry.
constexpr int kLeastDigits = 3;

}  // namespace

CNumberBox::CNumberBox(int64_t low, int64_t high, QWidget* parent)
    : QAbstractSpinBox(parent), low_(low), high_(high) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // StrongFocus leaves out focus by wheel; with it, the first wheel turn would take the focus and
  // pass the check in wheelEvent().
  setFocusPolicy(Qt::StrongFocus);
  setAccelerated(true);
}

QSize CNumberBox::sizeHint() const {
  ensurePolished();
  const QFontMetrics metrics(fontMetrics());
  // The widest number the bounds allow, with every digit as wide as a zero.
  auto width = [&metrics](int64_t value) {
    QString text = QString::number(value);
    for (QChar& c : text)
      if (c.isDigit()) c = '0';
    if (text.size() < kLeastDigits) text = QString(kLeastDigits, '0');
    return metrics.horizontalAdvance(text);
  };
  int textWidth = std::max(width(low_), width(high_)) + metrics.horizontalAdvance(' ') + 2;
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  QSize content(textWidth, lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QAbstractSpinBox::StepEnabled CNumberBox::stepEnabled() const {
  if (isReadOnly() || !isEnabled()) return StepNone;
  // Text that is no number counts as 0 and is then moved into the bounds: with 1 to 10, an empty
  // box counts as 1 and offers just the step up.
  int64_t value = std::clamp<int64_t>(ParseInteger(text()).value_or(0), low_, high_);
  StepEnabled enabled = StepNone;
  if (value < high_) enabled |= StepUpEnabled;
  if (value > low_) enabled |= StepDownEnabled;
  return enabled;
}

void CNumberBox::stepBy(int steps) {
  // Clamping before the step as well makes it start from a legal value: with 1 to 10, a typed 50
  // stepped down gives 9, not 10.
  int64_t value = std::clamp<int64_t>(ParseInteger(text()).value_or(0), low_, high_);
  value = std::clamp<int64_t>(value + steps, low_, high_);
  lineEdit()->setText(QString::number(value));
}

void CNumberBox::wheelEvent(QWheelEvent* event) {
  if (hasFocus())
    QAbstractSpinBox::wheelEvent(event);
  else
    event->ignore();
}
