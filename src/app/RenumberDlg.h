#pragma once
// "Renumber area": for mobiles, rooms and objects the present low and high vnum and count,
// the new low vnum to give them, whether to close the gaps, and the new high vnum that
// follows. A kind without items has nothing to move and its fields stay greyed.
#include <QDialog>
#include <array>

#include "analysis/Renumber.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

class CRenumberDlg : public QDialog {
  Q_OBJECT

 public:
  CRenumberDlg(const SAreaVnums& vnums, int32_t maxVnum, QWidget* parent = nullptr);

  // The whole-area request with the dialog's answers.
  SRenumberRequest Request() const;

  enum EKind { kMobiles, kRooms, kObjects };
  QSpinBox* NewLowEdit(EKind kind) const { return groups_[kind].newLow; }
  QCheckBox* CompactBox(EKind kind) const { return groups_[kind].compact; }
  QLineEdit* NewHighEdit(EKind kind) const { return groups_[kind].newHigh; }

 private:
  struct SGroup {
    SRenumberKind kind;
    QSpinBox* newLow = nullptr;
    QCheckBox* compact = nullptr;
    QLineEdit* newHigh = nullptr;
  };
  SRenumberChoice Choice(EKind kind) const;
  void UpdateNewHigh(EKind kind);

  SRenumberRequest request_;
  std::array<SGroup, 3> groups_;
};
