#pragma once
// The small choice dialogs of the forms and the tree: flags, a value of a value list,
// "Add what?" and "Delete referencing items?".
#include <QDialog>
#include <QHash>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AreaType.h"
#include "platform/Prompter.h"
#include "views/ListChooser.h"

class CFlagNames;
class CValueList;
class QCheckBox;
class QListWidget;
class QRadioButton;

// One check box per named bit of the table's first `bits` bits, in two columns, labelled with
// the bit's letter or number too when showNumbers is on; OK sets or clears the bits of the
// shown boxes, the others keep their state.
class CChooseFlagsDlg : public QDialog {
  Q_OBJECT
 public:
  CChooseFlagsDlg(const CFlagNames& names, EAreaType areaType, bool showNumbers, int bits = 32,
                  QWidget* parent = nullptr);
  void SetValue(uint64_t value);
  uint64_t Value() const { return value_; }
  QCheckBox* Box(int bit) const { return boxes_[static_cast<size_t>(bit)]; }

  void accept() override;

 private:
  uint64_t value_ = 0;
  std::vector<QCheckBox*> boxes_;
};

// The names of a value list, sorted; OK (only with a line selected) or a double click gives
// the line's value.
class CChooseValueDlg : public CListChooserDlg {
  Q_OBJECT
 public:
  CChooseValueDlg(const CValueList& list, int32_t current, const QString& title, QWidget* parent = nullptr);
  int32_t Value() const { return value_; }

  void accept() override;

 private:
  int32_t value_;
};

// "Add what?": one radio button per kind, the first checked; Choice() is its index.
class CAddWhatDlg : public QDialog {
  Q_OBJECT
 public:
  CAddWhatDlg(const std::vector<std::string>& captions, QWidget* parent = nullptr);
  int Choice() const;

 private:
  std::vector<QRadioButton*> buttons_;
};

// "Delete referencing items?": the lines, all selected at first; OK keeps the selection in
// the lines.
class CDeleteReferencesDlg : public QDialog {
  Q_OBJECT
 public:
  CDeleteReferencesDlg(const std::string& itemSummary, std::vector<SReferenceLine>& lines, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }

  void accept() override;

 private:
  // Lines that go with another line follow its selection and stay selected while it is.
  void FollowLeaders();

  std::vector<SReferenceLine>& lines_;
  QListWidget* list_;
  QHash<int, bool> leaderSelected_;  // each line's selection as last seen
};
