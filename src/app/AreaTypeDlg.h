#pragma once
// "Area type to open...": SMAUG or ROM, neither chosen when the dialog opens.
#include <QDialog>

class QButtonGroup;
class QRadioButton;

class CAreaTypeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAreaTypeDlg(QWidget* parent = nullptr);
  // 0 SMAUG, 1 ROM, -1 none.
  int Choice() const;

  QRadioButton* SmaugButton() const { return smaug_; }
  QRadioButton* RomButton() const { return rom_; }

  void accept() override;

 private:
  QButtonGroup* group_;
  QRadioButton* smaug_;
  QRadioButton* rom_;
};
