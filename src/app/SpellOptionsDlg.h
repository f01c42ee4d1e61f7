#pragma once
// "Options" of the spell checker: the dictionary folder, the dictionary (the .dic files found
// there) and the personal word list, stored in the settings section "SSCE". An empty field
// stands for the default, which it shows greyed.
#include <QDialog>
#include <string>

class CSettingsStore;
class QComboBox;
class QLineEdit;

// The personal word list of a user who chose none: beside the settings file.
std::string DefaultPersonalWordList();

class CSpellOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  CSpellOptionsDlg(CSettingsStore& settings, QWidget* parent);

  void accept() override;

  QLineEdit* Folder() const { return folder_; }
  QComboBox* Dictionary() const { return dictionary_; }
  QLineEdit* PersonalWords() const { return personal_; }

 private:
  // Lists the dictionaries of the folder shown, keeping the chosen one when it is there.
  void ListDictionaries();

  CSettingsStore& settings_;
  QLineEdit* folder_;
  QComboBox* dictionary_;
  QLineEdit* personal_;
};
