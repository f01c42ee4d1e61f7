#pragma once
// The small text dialogs: Find (for the area tree), the simple Find (for the choice lists),
// Go to Vnum and the neighbouring area's name. Each checks its text on OK and stays open with
// a message when the text is refused.
#include <QDialog>
#include <string>

#include "views/TarnwickView.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CFindDlg : public QDialog {
  Q_OBJECT
 public:
  // Filled with the latest search text and the kept choices.
  CFindDlg(const SFindOptions& options, QWidget* parent = nullptr);
  // After OK: the text appended to the history unless it is the latest entry; the choices kept.
  void StoreInto(SFindOptions& options) const;
  QComboBox* Text() const { return text_; }
  QRadioButton* Kind(ESearchKind kind) const { return kinds_[static_cast<size_t>(kind)]; }
  QCheckBox* AllAreas() const { return allAreas_; }
  QCheckBox* MatchCase() const { return matchCase_; }

  void accept() override;

 private:
  QComboBox* text_;
  QCheckBox* matchCase_;
  QCheckBox* allAreas_;
  QRadioButton* kinds_[4];
};

class CSimpleFindDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CSimpleFindDlg(const QString& text, QWidget* parent = nullptr);
  QString Text() const;

  void accept() override;

 private:
  QLineEdit* text_;
};

// Go to Vnum: shows the mobile, object or room with the vnum from any open area.
class CGoToVnumDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CGoToVnumDlg(QWidget* parent = nullptr);
  QLineEdit* Vnum() const { return vnum_; }
  QRadioButton* Kind(int index) const { return kinds_[index]; }
  // After OK: shows the item (from the document's lookups across open areas) or says why not.
  void Go(const CTarnwickDoc& anyOpenDocument);

  void accept() override;

 private:
  QLineEdit* vnum_;
  QRadioButton* kinds_[3];
  int32_t value_ = 0;
};

class CNeighbourNameDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CNeighbourNameDlg(const std::string& name, QWidget* parent = nullptr);
  std::string Name() const;

  void accept() override;

 private:
  QLineEdit* name_;
};
