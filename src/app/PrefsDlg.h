#pragma once
// "Preferences": the Files, General, Printing and Spell check pages over the settings. Every
// value is read when the sheet opens and written back on OK; Cancel changes nothing.
#include <QDialog>
#include <vector>

class CSettingsStore;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class CPrefsDlg : public QDialog {
  Q_OBJECT

 public:
  CPrefsDlg(CSettingsStore& settings, QWidget* parent);

  void accept() override;

  QTabWidget* Pages() const { return pages_; }

 private:
  // A value of the settings and the control that edits it.
  struct SFileField {
    const char* setting;
    QLineEdit* edit;
  };
  struct SCheckField {
    const char* setting;
    QCheckBox* box;
  };
  struct SSpinField {
    const char* setting;
    QSpinBox* spin;
  };
  struct SFontField {
    const char* nameSetting;
    const char* sizeSetting;
    QString face;
    int size;
    QLabel* shown;
  };

  QWidget* FilesPage();
  QWidget* GeneralPage();
  QWidget* PrintingPage();
  QWidget* SpellCheckPage();
  QWidget* FontChooser(SFontField& font, const char* buttonText, bool fixedPitchOnly, QWidget* page);
  QCheckBox* CheckField(const char* setting, const char* text, int fallback, QWidget* page);
  void UpdateSpellBoxes();

  CSettingsStore& settings_;
  QTabWidget* pages_;
  std::vector<SFileField> files_;
  std::vector<SCheckField> checks_;
  std::vector<SSpinField> spins_;
  SFontField screenFont_;
  SFontField printFont_;
  QComboBox* areaType_ = nullptr;
  QComboBox* lineEnds_ = nullptr;
  QCheckBox* spellEnable_ = nullptr;
  std::vector<QCheckBox*> spellBoxes_;  // bit n at index n
  QPushButton* spellOptions_ = nullptr;
};
