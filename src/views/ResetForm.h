#pragma once
// The reset form, made from the reset command table: the nine command buttons in one group
// (a click writes the command at once, as one undo step), then one row per number (Arg1,
// Arg2, Arg3, Extra and, in ROM areas, Arg4) with its label for the command, its box, a
// read-only box saying what the number means, and "Choose ..." and "Go to" where the number
// can name something; "&Location:" lists the wear locations of an equip reset. The meanings,
// labels, buttons and the reset's tree label follow what the boxes hold as the user types;
// the numbers reach the reset when the form saves.
#include <array>
#include <memory>

#include "model/ResetCommands.h"
#include "views/FormPanel.h"
#include "views/FormView.h"

class CReset;
class CValueAssist;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CResetForm : public CFormPanel {
  Q_OBJECT
 public:
  CResetForm(CReset& reset, const SFormContext& context, QWidget* parent = nullptr);
  ~CResetForm() override;

  void Load() override;
  bool Read(std::vector<SFieldChange>& changes) override;

  // The letter of the selected command button; the reset's own when none is selected.
  char Command() const;

 private:
  struct SRow {
    EResetSlot slot;
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
    QLineEdit* meaning = nullptr;
    QPushButton* choose = nullptr;
    QPushButton* goTo = nullptr;
    std::unique_ptr<CValueAssist> assist;
  };

  void AddCommandButtons(class QVBoxLayout& layout);
  void AddRows(class QGridLayout& grid);
  void CommandClicked(char letter);
  // Refreshes every label, meaning, button, the Location box and the tree label.
  void Refresh();
  void RefreshLocation();
  void LocationChosen(int index);
  int32_t Typed(EResetSlot slot) const;
  QString TypedText(const char* fieldName) const;

  CReset& reset_;
  SFormContext context_;
  QButtonGroup* commands_;
  std::array<SRow, kResetSlotCount> rows_;
  QLabel* locationLabel_;
  QComboBox* location_;
  bool keepTyped_ = false;  // a command click reloads the form: the typed numbers stay
};
