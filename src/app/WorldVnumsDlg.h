#pragma once
// "World vnums": the vnums of every open area: a table of each area's range, items, lowest and
// highest vnum and free vnums per kind, then the ranges two areas both claim and the stretches
// no area claims.
#include <QDialog>

#include "analysis/WorldVnums.h"

class QListWidget;
class QTableWidget;

class CWorldVnumsDlg : public QDialog {
  Q_OBJECT

 public:
  CWorldVnumsDlg(const SWorldVnums& survey, QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  QListWidget* Overlaps() const { return overlaps_; }
  QListWidget* Gaps() const { return gaps_; }

 private:
  QTableWidget* table_;
  QListWidget* overlaps_;
  QListWidget* gaps_;
};
