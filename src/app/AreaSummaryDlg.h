#pragma once
// "Area file summary": the counts of an area's lists in read-only, right-aligned fields.
#include <QDialog>

#include "tools/AreaSummary.h"

class QLineEdit;

class CAreaSummaryDlg : public QDialog {
  Q_OBJECT

 public:
  CAreaSummaryDlg(const SAreaSummary& summary, QWidget* parent = nullptr);

  // The fields in the order of SummaryFields.
  const QList<QLineEdit*>& Fields() const { return fields_; }

 private:
  QList<QLineEdit*> fields_;
};
