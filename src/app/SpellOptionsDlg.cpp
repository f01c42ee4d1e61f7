/*
 * Lets the user choose a dictionary folder, one dictionary in it and a personal word list. The
 * constructor fills the fields from the settings. ListDictionaries then rebuilds the dictionary
 * choices from the folder shown, once at the start and again whenever the folder text changes.
 * Nothing goes back to the settings before accept, so Cancel leaves them as they were.
 */
#include "app/SpellOptionsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "app/HunspellEngine.h"
#include "app/QtText.h"
#include "platform/SettingsStore.h"

std::string DefaultPersonalWordList() {
  // The QSettings object serves only to find where the settings file lives; no value is read from
  // it.
  QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick");
  return ToPath(QFileInfo(ini.fileName()).absolutePath() + "/Tarnwick-words.txt");
}

CSpellOptionsDlg::CSpellOptionsDlg(CSettingsStore& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), folder_(new QLineEdit(this)), dictionary_(new QComboBox(this)),
      personal_(new QLineEdit(this)) {
  setWindowTitle("Options");
  folder_->setObjectName(kMainLexPath);
  dictionary_->setObjectName(kMainLexFiles);
  personal_->setObjectName(kUserLexFiles);
  folder_->setPlaceholderText(kDefaultLexPath);
  personal_->setPlaceholderText(ToQString(DefaultPersonalWordList()));
  folder_->setText(ToQString(settings.GetString(kSpellSection, kMainLexPath, "")));
  personal_->setText(ToQString(settings.GetString(kSpellSection, kUserLexFiles, "")));
  personal_->setMinimumWidth(360);

  auto* browseFolder = new QPushButton("B&rowse...", this);
  connect(browseFolder, &QPushButton::clicked, this, [this] {
    QString chosen = QFileDialog::getExistingDirectory(
        this, "Dictionary folder", folder_->text().isEmpty() ? folder_->placeholderText() : folder_->text());
    if (!chosen.isEmpty()) folder_->setText(chosen);
  });
  auto* browsePersonal = new QPushButton("Br&owse...", this);
  connect(browsePersonal, &QPushButton::clicked, this, [this] {
    // A save dialog is used because it also accepts the name of a list that does not exist yet.
    // DontConfirmOverwrite keeps it from asking about replacement when an existing list is merely
    // being chosen.
    QString chosen = QFileDialog::getSaveFileName(
        this, "Personal word list", personal_->text().isEmpty() ? personal_->placeholderText() : personal_->text(),
        "Word lists (*.txt);;All files (*)", nullptr, QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty()) personal_->setText(chosen);
  });
  // Connected after the folder's setText above, so filling the field does not list the folder; the
  // explicit call at the end of the constructor does that once.
  connect(folder_, &QLineEdit::textChanged, this, &CSpellOptionsDlg::ListDictionaries);

  struct SRow {
    const char* label;
    QWidget* field;
    QPushButton* browse;
  };
  const SRow rows[] = {{"Dictionary &folder:", folder_, browseFolder},
                       {"&Dictionary:", dictionary_, nullptr},
                       {"&Personal word list:", personal_, browsePersonal}};
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const SRow& each : rows) {
    auto* label = new QLabel(each.label, this);
    label->setBuddy(each.field);
    grid->addWidget(label, row, 0);
    grid->addWidget(each.field, row, 1);
    if (each.browse) grid->addWidget(each.browse, row, 2);
    ++row;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CSpellOptionsDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CSpellOptionsDlg::reject);
  // The loop has left row at 3, so the buttons go under the three fields and span all three
  // columns.
  grid->addWidget(buttons, row, 0, 1, 3);

  std::string stored = settings.GetString(kSpellSection, kMainLexFiles, "");
  // The list must be filled before the stored name is looked up; the lookup then overrides the
  // default that ListDictionaries selected.
  ListDictionaries();
  if (!stored.empty()) {
    int index = dictionary_->findText(ToQString(stored));
    if (index < 0) {
      // A name the folder does not hold (or a list of several) stays as it is.
      dictionary_->addItem(ToQString(stored));
      index = dictionary_->count() - 1;
    }
    dictionary_->setCurrentIndex(index);
  }
}

void CSpellOptionsDlg::ListDictionaries() {
  // Read before clear(), which empties the current text. With nothing chosen yet, the default
  // dictionary is the one looked for.
  QString chosen = dictionary_->currentText();
  if (chosen.isEmpty()) chosen = kDefaultLexFiles;
  dictionary_->clear();
  QString folder = folder_->text().trimmed().isEmpty() ? folder_->placeholderText() : folder_->text().trimmed();
  for (const std::string& name : DictionariesIn(ToPath(folder))) dictionary_->addItem(ToQString(name));
  int index = dictionary_->findText(chosen);
  // A choice the new folder lacks gives way to the first entry; in an empty list index 0 selects
  // nothing.
  dictionary_->setCurrentIndex(index >= 0 ? index : 0);
}

void CSpellOptionsDlg::accept() {
  // Empty folder and word list fields are stored empty, not as their greyed text, so they go on
  // following the defaults.
  SSpellDictionaries chosen{ToPath(folder_->text().trimmed()), ToPath(dictionary_->currentText().trimmed()),
                            ToPath(personal_->text().trimmed())};
  chosen.Store(settings_);
  QDialog::accept();
}
