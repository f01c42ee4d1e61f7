/*
 * Builds the four preference pages from the stored settings and writes the controls back when OK
 * is pressed. Tables describe the repeated rows, and each page function turns its rows into
 * controls and records most of them, with their setting names, in member lists. Accepting walks
 * those lists, so a control added through them is saved without further code. Fonts, the two combo
 * boxes and the spell-check bits are kept in members of their own and saved separately.
 */
#include "app/PrefsDlg.h"

#include <algorithm>
#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/AppSettings.h"
#include "app/QtPrompter.h"
#include "app/QtText.h"
#include "app/SpellOptionsDlg.h"
#include "app/TarnwickApp.h"
#include "platform/AreaType.h"
#include "platform/SettingsStore.h"

namespace {

// The filter uses bars between description and pattern and is converted by QtNameFilter when the
// file dialog opens. The default name is only offered while the edit box is empty.
struct SFileRow {
  const char* label;
  const char* setting;
  const char* title;
  const char* defaultName;
  const char* filter;
};

// The ampersands pick a different shortcut letter for each row, C, S, O, M and R, so a new row on
// this page needs another one.
constexpr SFileRow kFileRows[] = {
    {"&Commands:", kCommandsFile, "Select commands file", "commands.dat", "Commands files (*.dat)|*.dat||"},
    {"&Skills:", kSkillsFile, "Select skills file", "skills.dat", "Skills table files (*.dat)|*.dat||"},
    {"S&ocials:", kSocialsFile, "Select socials file", "socials.dat", "Socials files (*.dat)|*.dat||"},
    {"S&MAUG configuration:", kSmaugConfigFile, "Select SMAUG configuration file", "config.dat",
     "Configuration files (*.dat)|*.dat||"},
    {"&ROM configuration:", kRomConfigFile, "Select ROM configuration file", "rom24.dat",
     "Configuration files (*.dat)|*.dat||"},
};

struct SSpinRow {
  const char* label;
  const char* setting;
  int fallback;
  int low;
  int high;
  const char* suffix;
};

// After the setting come the fallback, the lowest and the highest value. The spin box forces a
// stored value into that range: 5 lines per page shows as 10, and OK then stores 10.
constexpr SSpinRow kSpinRows[] = {
    {"&Top margin:", kTopMargin, 15, 0, 100, " mm."},
    {"&Left margin:", kLeftMargin, 15, 0, 100, " mm."},
    {"&Lines per page:", kLinesPerPage, 60, 10, 500, ""},
};

// The spell-check options by bit, grouped as the page shows them.
struct SSpellRow {
  // Text of the check box. It may repeat between groups, as "Name" does, because boxes are told
  // apart by bit and not by text.
  const char* text;
  // Title of the group box that holds the option; a row with an empty title goes straight onto the
  // page.
  const char* group;
};

// A row's position is its bit in the stored options: the mobiles' "Name" is row 6 and so has the
// value 64. Moving or inserting rows would change the meaning of options already saved, so new
// ones belong at the end. They can still join an earlier group, since groups are looked up by
// title.
constexpr SSpellRow kSpellRows[] = {
    {"&Enable spell check", ""},
    {"&Check when closing \"edit\" window", ""},
    {"Check on &Area Check", ""},
    {"Check when viewing &item", ""},
    {"Accept \"&name\" as valid spelling", ""},
    {"Check &Help text", ""},
    {"Name", "Mobiles"},
    {"Short description", "Mobiles"},
    {"Long description", "Mobiles"},
    {"Description", "Mobiles"},
    {"Name", "Objects"},
    {"Short description", "Objects"},
    {"Long description", "Objects"},
    {"Check extra &descriptions", "Objects"},
    {"Action description", "Objects"},
    {"Name", "Rooms"},
    {"Description", "Rooms"},
    {"Check E&xit descriptions", "Rooms"},
};

QString FontText(const QString& face, int size) { return QString("%1, %2 pt").arg(face).arg(size); }

}  // namespace

// All four pages are built here, whether or not their tabs are ever opened, because accepting
// reads controls from each of them.
CPrefsDlg::CPrefsDlg(CSettingsStore& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), pages_(new QTabWidget(this)) {
  setWindowTitle("Preferences");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  pages_->addTab(FilesPage(), "Files");
  pages_->addTab(GeneralPage(), "General");
  pages_->addTab(PrintingPage(), "Printing");
  pages_->addTab(SpellCheckPage(), "Spell check");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPrefsDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CPrefsDlg::reject);
  layout->addWidget(buttons);
}

QWidget* CPrefsDlg::FilesPage() {
  auto* page = new QWidget(pages_);
  auto* grid = new QGridLayout(page);
  int row = 0;
  for (const SFileRow& file : kFileRows) {
    auto* edit = new QLineEdit(ToQString(settings_.GetString(kPrefs, file.setting, CTarnwickApp::DefaultSettingFile(file.setting))), page);
    edit->setObjectName(file.setting);
    edit->setMinimumWidth(320);
    auto* label = new QLabel(file.label, page);
    label->setBuddy(edit);
    auto* browse = new QPushButton("Browse...", page);
    // The row is captured by value because the loop variable is gone when the button is clicked;
    // the texts it points to are constants that stay valid. The edit box is a child of the page
    // and lives as long as the button.
    connect(browse, &QPushButton::clicked, this, [this, edit, file] {
      QString chosen = QFileDialog::getOpenFileName(this, file.title,
                                                    edit->text().isEmpty() ? file.defaultName : edit->text(),
                                                    QtNameFilter(file.filter));
      // Cancelling the file dialog gives an empty name, which must not wipe the current path.
      if (!chosen.isEmpty()) edit->setText(chosen);
    });
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(browse, row, 2);
    files_.push_back({file.setting, edit});
    ++row;
  }
  grid->setRowStretch(row, 1);
  return page;
}

// Creates a check box and registers it for saving. Any stored number but 0 shows as checked and is
// written back as 1, so a setting with more than two states can't use this.
QCheckBox* CPrefsDlg::CheckField(const char* setting, const char* text, int fallback, QWidget* page) {
  auto* box = new QCheckBox(text, page);
  box->setObjectName(setting);
  box->setChecked(settings_.GetInt(kPrefs, setting, fallback) != 0);
  checks_.push_back({setting, box});
  return box;
}

// The click handler keeps a reference to the font field, so it must be a member of the dialog, not
// a local. The field must also be filled before this call: assigning it afterwards would clear the
// label pointer set here.
QWidget* CPrefsDlg::FontChooser(SFontField& font, const char* buttonText, bool fixedPitchOnly, QWidget* page) {
  auto* row = new QWidget(page);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(buttonText, row);
  font.shown = new QLabel(FontText(font.face, font.size), row);
  font.shown->setObjectName(font.nameSetting);
  layout->addWidget(button);
  layout->addWidget(font.shown, 1);
  connect(button, &QPushButton::clicked, this, [this, &font, fixedPitchOnly] {
    QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
    if (fixedPitchOnly) options |= QFontDialog::MonospacedFonts;
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, QFont(font.face, font.size), this, "Font", options);
    // Cancelling leaves face, size and label as they were. An accepted font only changes the
    // field, and the settings get it on OK.
    if (!ok) return;
    font.face = chosen.family();
    font.size = chosen.pointSize();
    font.shown->setText(FontText(font.face, font.size));
  });
  return row;
}

QWidget* CPrefsDlg::GeneralPage() {
  auto* page = new QWidget(pages_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(CheckField(kShowWarningsSetting, "&Show warnings on area load", 1, page));
  layout->addWidget(CheckField(kWarnVnumsOutOfRange, "&Warn on vnums out of range during area check", 1, page));
  layout->addWidget(CheckField(kShowFlagNumbers, "Show &flag numbers", 0, page));
  layout->addWidget(CheckField(kSaveRomProgramsSetting, "Save &Programs in ROM areas", 0, page));

  // The label pointer starts as null and is set by FontChooser below.
  screenFont_ = {kScreenFontName, kScreenFontSize,
                 ToQString(settings_.GetString(kPrefs, kScreenFontName, kDefaultScreenFont)),
                 settings_.GetInt(kPrefs, kScreenFontSize, 9), nullptr};
  auto* fontGroup = new QGroupBox("Fixed-space font for editing descriptions", page);
  auto* fontLayout = new QVBoxLayout(fontGroup);
  fontLayout->addWidget(FontChooser(screenFont_, "&Choose font...", true, fontGroup));
  layout->addWidget(fontGroup);

  auto* form = new QFormLayout;
  areaType_ = new QComboBox(page);
  areaType_->setObjectName(kDefaultAreaTypeSetting);
  // The setting stores the area type's own number: 0 asks, then SMAUG and ROM.
  areaType_->addItem("(Ask on open)");
  for (const char* name : kAreaTypeNames) areaType_->addItem(name);
  // The combo index is the stored number, so the order of the entries matters. Clamping keeps a
  // bad value on an existing entry: 7 selects the last one, index 2, and -3 selects 0, which asks.
  areaType_->setCurrentIndex(std::clamp(settings_.GetInt(kPrefs, kDefaultAreaTypeSetting, 1), 0, 2));
  form->addRow("Default area &type to open:", areaType_);
  lineEnds_ = new QComboBox(page);
  lineEnds_->setObjectName(kNewFileLineEnds);
  lineEnds_->addItems({"LF (Linux servers)", "CR LF (Windows servers)"});
  // Index 0 is LF and 1 is CR LF, and the index itself is stored.
  lineEnds_->setCurrentIndex(std::clamp(settings_.GetInt(kPrefs, kNewFileLineEnds, 0), 0, 1));
  form->addRow("&Line ends of new and converted files:", lineEnds_);
  layout->addLayout(form);
  layout->addStretch(1);
  return page;
}

QWidget* CPrefsDlg::PrintingPage() {
  auto* page = new QWidget(pages_);
  auto* layout = new QVBoxLayout(page);
  printFont_ = {kPrintFontName, kPrintFontSize, ToQString(settings_.GetString(kPrefs, kPrintFontName, "Courier")),
                settings_.GetInt(kPrefs, kPrintFontSize, 9), nullptr};
  layout->addWidget(FontChooser(printFont_, "&Font...", false, page));
  auto* form = new QFormLayout;
  for (const SSpinRow& row : kSpinRows) {
    auto* spin = new QSpinBox(page);
    spin->setObjectName(row.setting);
    // The range has to come before the value: a new spin box stops at 99, so 120 lines per page
    // would be cut to 99.
    spin->setRange(row.low, row.high);
    spin->setSuffix(row.suffix);
    spin->setValue(settings_.GetInt(kPrefs, row.setting, row.fallback));
    form->addRow(row.label, spin);
    spins_.push_back({row.setting, spin});
  }
  layout->addLayout(form);
  layout->addWidget(CheckField(kPrintToFile, "Print to disk file", 0, page));
  layout->addWidget(CheckField(kShowPrograms, "Show program contents", 0, page));
  layout->addStretch(1);
  return page;
}

QWidget* CPrefsDlg::SpellCheckPage() {
  auto* page = new QWidget(pages_);
  auto* layout = new QVBoxLayout(page);
  int options = settings_.GetInt(kPrefs, kSpellCheckOptions, 0);
  // Group boxes by title, each created when its first row comes up, so they appear on the page in
  // table order.
  std::map<QString, QVBoxLayout*> groups;
  for (size_t bit = 0; bit < std::size(kSpellRows); ++bit) {
    const SSpellRow& row = kSpellRows[bit];
    QVBoxLayout* into = layout;
    if (*row.group) {
      auto found = groups.find(row.group);
      if (found == groups.end()) {
        auto* group = new QGroupBox(row.group, page);
        found = groups.emplace(row.group, new QVBoxLayout(group)).first;
        layout->addWidget(group);
      }
      into = found->second;
    }
    auto* box = new QCheckBox(row.text, page);
    box->setObjectName(QString("spellBit%1").arg(bit));
    // Bit n drives box n: stored options of 5, binary 101, check boxes 0 and 2.
    box->setChecked((options >> bit) & 1);
    into->addWidget(box);
    spellBoxes_.push_back(box);
  }
  // Row 0 is the switch that enables or disables the others.
  spellEnable_ = spellBoxes_.front();
  spellOptions_ = new QPushButton("&Spell check preferences...", page);
  spellOptions_->setObjectName("spellOptions");
  connect(spellOptions_, &QPushButton::clicked, this, [this] { CSpellOptionsDlg(settings_, this).exec(); });
  layout->addWidget(spellOptions_, 0, Qt::AlignLeft);
  connect(spellEnable_, &QCheckBox::toggled, this, &CPrefsDlg::UpdateSpellBoxes);
  // The toggled signal only comes with a change, so the starting state has to be applied once by
  // hand.
  UpdateSpellBoxes();
  layout->addStretch(1);
  return page;
}

// The options mean nothing while spell checking is off.
void CPrefsDlg::UpdateSpellBoxes() {
  // Starts at 1 so that the switch itself can be turned on again. Disabling a box leaves its check
  // mark alone.
  for (size_t bit = 1; bit < spellBoxes_.size(); ++bit) spellBoxes_[bit]->setEnabled(spellEnable_->isChecked());
  spellOptions_->setEnabled(spellEnable_->isChecked());
}

// Runs on OK and writes every value, changed or not. The base class call comes last and closes the
// dialog as accepted.
void CPrefsDlg::accept() {
  for (const SFileField& file : files_) settings_.SetString(kPrefs, file.setting, ToPath(file.edit->text().trimmed()));
  for (const SCheckField& check : checks_) settings_.SetInt(kPrefs, check.setting, check.box->isChecked() ? 1 : 0);
  for (const SSpinField& spin : spins_) settings_.SetInt(kPrefs, spin.setting, spin.spin->value());
  // The fonts are saved from their fields; the labels only display them.
  for (const SFontField* font : {&screenFont_, &printFont_}) {
    settings_.SetString(kPrefs, font->nameSetting, ToPath(font->face));
    settings_.SetInt(kPrefs, font->sizeSetting, font->size);
  }
  settings_.SetInt(kPrefs, kDefaultAreaTypeSetting, areaType_->currentIndex());
  settings_.SetInt(kPrefs, kNewFileLineEnds, lineEnds_->currentIndex());
  // Rebuilds the number from the boxes: 0 and 2 checked give 1 + 4 = 5. Disabled boxes count too,
  // so the choices survive while spell checking is off.
  int options = 0;
  for (size_t bit = 0; bit < spellBoxes_.size(); ++bit)
    if (spellBoxes_[bit]->isChecked()) options |= 1 << bit;
  settings_.SetInt(kPrefs, kSpellCheckOptions, options);
  QDialog::accept();
}
