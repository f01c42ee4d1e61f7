/*
 * Builds the application's long-lived objects and brings the editor up, either with its window or
 * only to print listings. Both ways begin with Initialise and then load the configuration and
 * table files the settings name, before an area is opened. Start adds the first-run defaults, the
 * notes and the spell checker, while PrintFiles adds the printer and silences the warnings
 * windows. The workspace is shared by all of this; it holds plain pointers to the analyser and the
 * spelling engine, which the application owns.
 */
#include "app/TarnwickApp.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include "analysis/SpellingCheck.h"
#include "app/AppSettings.h"
#include "app/ChildFrame.h"
#include "app/HunspellEngine.h"
#include "app/MainFrame.h"
#include "app/NoteDlg.h"
#include "app/QtText.h"
#include "app/SpellOptionsDlg.h"
#include "formats/OpenSave.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "tables/ConfigFile.h"

// The resources live in a static library, which Qt cannot register by itself.
static void InitResources() { Q_INIT_RESOURCE(tarnwick); }

// The workspace takes the prompter, progress and settings, and the analyser takes the workspace's
// server data. They are built in the order the class declares them, so that order must keep
// settings_, prompter_ and progress_ before workspace_, and workspace_ before analyser_.
CTarnwickApp::CTarnwickApp()
    : workspace_(prompter_, progress_, settings_), analyser_(workspace_.serverData) {
  InitResources();
  workspace_.programAnalyser = &analyser_;
}

// Defined here because the unique_ptr members need the complete CHunspellEngine and CMainFrame to
// delete them; the header only declares those classes.
CTarnwickApp::~CTarnwickApp() = default;

// The first root that holds the file wins, so an installed copy hides the one in the source tree.
// For a program in /opt/t/bin, "examples/config.dat" is tried first as
// /opt/t/share/tarnwick/examples/config.dat, the ".." being cleaned out of the result.
QString CTarnwickApp::DataFile(const QString& relative) {
  const QString roots[] = {QCoreApplication::applicationDirPath() + "/../share/tarnwick",
                           TARNWICK_INSTALL_DATA_DIR, TARNWICK_SOURCE_DATA_DIR,
                           QString(TARNWICK_SOURCE_DATA_DIR) + "/data", QString(TARNWICK_SOURCE_DATA_DIR) + "/docs"};
  for (const QString& root : roots) {
    QFileInfo file(root + '/' + relative);
    if (file.exists()) return QDir::cleanPath(file.absoluteFilePath());
  }
  return {};
}

// Must run before anything that uses mainFrame_, which is null until here; MainFrame()
// dereferences it unchecked. The prompter and the progress display get the window as soon as it
// exists, so that later loading can report through it.
void CTarnwickApp::Initialise() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  spellCheckOptions = settings_.GetInt(kPrefs, kSpellCheckOptions, 0);
  mainFrame_ = std::make_unique<CMainFrame>(*this);
  prompter_.SetParent(mainFrame_.get());
  progress_.SetWindow(mainFrame_.get());
}

bool CTarnwickApp::Start(const QStringList& areaFiles, bool showNotes) {
  Initialise();
  mainFrame_->RestorePlacementAndShow();
  // Has to come before the note, which clears the first-run flag this step tests, and before
  // LoadStartupFiles, which reads the settings it fills in.
  SettleFirstRunFiles();
  if (showNotes) ShowWelcomeOrUpgradeNote();
  // The built-in tables were built with the workspace; the files named in the settings
  // replace or fill them now.
  LoadStartupFiles();
  if (spellCheckOptions & kSpellEnabled) ConnectSpellChecker();
  // Files that fail are named together in one window; the editor starts all the same.
  int opened = areaFiles.isEmpty() ? 0 : mainFrame_->OpenFiles(areaFiles);
  workspace_.random.Seed(static_cast<uint32_t>(std::time(nullptr)));
  // With no files given both sides are 0, so a plain start counts as a success.
  return opened == areaFiles.size();
}

bool CTarnwickApp::SetUpPrinter(const QString& name) {
  QPrinter& printer = mainFrame_->Printer();
  // The ending decides before printers are looked up, in either case of letters: "list.PDF" is a
  // file, made absolute from the current directory.
  if (name.endsWith(".pdf", Qt::CaseInsensitive)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFileInfo(name).absoluteFilePath());
    return true;
  }
  QString chosen = name.isEmpty() ? QPrinterInfo::defaultPrinterName() : name;
  if (chosen.isEmpty() || QPrinterInfo::printerInfo(chosen).isNull()) {
    std::string text = chosen.isEmpty() ? std::string("There is no default printer.")
                                        : Format("There is no printer named \"%s\".", ToPath(chosen).c_str());
    prompter_.MessageBox(text + "\n\nName a printer, or a PDF file to print into, with --print-to.", EIcon::Stop,
                         EButtons::Ok);
    return false;
  }
  printer.setPrinterName(chosen);
  return true;
}

// Leaves the first-run flag and the notes alone and does not connect the spell checker. An area
// that fails makes the result false, but the remaining ones are still printed. An empty list also
// gives false.
bool CTarnwickApp::PrintFiles(const QStringList& areaFiles, const QString& printerName) {
  Initialise();
  LoadStartupFiles();
  if (!SetUpPrinter(printerName)) return false;
  // Warnings windows would only flash up before the program ends.
  bool showWarnings = ShowWarnings(settings_);
  SetShowWarnings(settings_, false);
  bool printed = true;
  for (const QString& file : areaFiles) {
    if (!mainFrame_->OpenFile(ToPath(file))) {
      printed = false;
      continue;
    }
    // Takes the last child as the one OpenFile has just added. Its window is closed again after
    // printing, before the next area is opened.
    CChildFrame* child = mainFrame_->Children().back();
    if (!mainFrame_->PrintListing(child->Document(), false)) printed = false;
    child->parentWidget()->close();
  }
  SetShowWarnings(settings_, showWarnings);
  return printed && !areaFiles.isEmpty();
}

void CTarnwickApp::SettleFirstRunFiles() {
  // A missing flag reads as 1, so settings never written count as a first run.
  if (settings_.GetInt(kMisc, kFirstTime, 1) == 0) return;
  // The old configuration setting counts as well: if the examples filled the SMAUG setting beside
  // it, TakeOverOldConfigSetting would keep the example and discard the user's old name.
  const char* names[] = {kSmaugConfigFile, kOldConfigFile, kCommandsFile, kSocialsFile, kSkillsFile};
  for (const char* name : names)
    if (!settings_.GetString(kPrefs, name, "").empty()) return;
  struct SExampleFile {
    const char* setting;
    const char* path;
  };
  const SExampleFile examples[] = {{kSmaugConfigFile, "examples/config.dat"},
                                   {kCommandsFile, "examples/smaug/commands.dat"},
                                   {kSocialsFile, "examples/smaug/socials.dat"},
                                   {kSkillsFile, "examples/smaug/skills.dat"}};
  for (const SExampleFile& example : examples) {
    QString path = DataFile(example.path);
    // An example that is not installed leaves its setting empty, and the built-in tables stay in
    // use for it.
    if (!path.isEmpty()) settings_.SetString(kPrefs, example.setting, ToPath(path));
  }
}

// The single configuration file of earlier versions becomes the file of the form it served:
// ROM's when its name or the default area type says ROM, else SMAUG's; a file the new setting
// already names stays.
void CTarnwickApp::TakeOverOldConfigSetting() {
  std::string old = settings_.GetString(kPrefs, kOldConfigFile, "");
  if (old.empty()) return;
  // The search ignores case, so a file called "Rom24.cfg" goes to the ROM setting even when the
  // default area type is SMAUG.
  bool rom = ToLower(AreaFileName(old)).find("rom") != std::string::npos ||
             DefaultAreaType(settings_) == EAreaType::Rom;
  const char* setting = rom ? kRomConfigFile : kSmaugConfigFile;
  constexpr const char* kUnset = "\x01unset";
  std::string current = settings_.GetString(kPrefs, setting, kUnset);
  if (current == kUnset || current.empty()) settings_.SetString(kPrefs, setting, old);
  // Clearing the old name makes the takeover happen once; later calls return at the top.
  settings_.SetString(kPrefs, kOldConfigFile, "");
}

std::string CTarnwickApp::DefaultSettingFile(const char* setting) {
  // Compares the characters; comparing the two pointers would depend on where the constants are
  // stored.
  if (std::string_view(setting) != kRomConfigFile) return {};
  return ToPath(CTarnwickApp::DataFile("config/rom24.dat"));
}

// The takeover comes first because it may fill either of the two settings read below.
void CTarnwickApp::LoadConfiguration() {
  TakeOverOldConfigSetting();
  std::string smaug = settings_.GetString(kPrefs, kSmaugConfigFile, "");
  if (smaug.empty()) workspace_.tables.ResetTablesToDefaults();
  else LoadConfigFile(workspace_, smaug, EAreaType::Smaug);
  // Without a file ROM areas read with the built-in copy of rom24.dat.
  std::string rom = settings_.GetString(kPrefs, kRomConfigFile, DefaultSettingFile(kRomConfigFile));
  if (rom.empty()) ResetRomTables(workspace_);
  else LoadConfigFile(workspace_, rom, EAreaType::Rom);
}

bool CTarnwickApp::ConnectSpellChecker() {
  std::string missing;
  std::unique_ptr<CHunspellEngine> engine =
      CHunspellEngine::Open(SSpellDictionaries::FromSettings(settings_, DefaultPersonalWordList()), missing);
  if (!engine) {
    // The previous engine goes too, so a failed change of dictionary does not leave the old one
    // checking.
    DisconnectSpellChecker();
    prompter_.MessageBox(Format("Spell checker dictionary \"%s\" not found\n\n"
                                "Spell checking is off. Please choose the dictionary under "
                                "\"Spell check preferences...\" in Preferences.",
                                missing.c_str()),
                         EIcon::Stop, EButtons::Ok);
    return false;
  }
  if (spellEngine_)
    for (const std::string& word : spellEngine_->IgnoredWords()) engine->IgnoreWord(word);
  spellEngine_ = std::move(engine);
  // The workspace holds a plain pointer to the engine just replaced, so it has to be renewed at
  // once.
  workspace_.spellEngine = spellEngine_.get();
  return true;
}

void CTarnwickApp::DisconnectSpellChecker() {
  // Cleared before the engine is deleted, so that the workspace does not point to a dead one.
  workspace_.spellEngine = nullptr;
  spellEngine_.reset();
}

void CTarnwickApp::LoadStartupFiles() {
  LoadConfiguration();
  struct SStartupLoad {
    const char* setting;
    bool (*load)(CServerDataContext& context, const std::string& path);
  };
  const SStartupLoad loads[] = {
      {kCommandsFile, LoadCommandsFile}, {kSocialsFile, LoadSocialsFile}, {kSkillsFile, LoadSkillsFile}};
  for (const SStartupLoad& load : loads) {
    std::string path = settings_.GetString(kPrefs, load.setting, "");
    // The result is not used: a table file that fails to load does not keep the next ones from
    // loading.
    if (!path.empty()) load.load(workspace_, path);
  }
}

// A first run gets only the welcome note and records the current version, so the upgrade note does
// not follow at the next start.
void CTarnwickApp::ShowWelcomeOrUpgradeNote() {
  if (settings_.GetInt(kMisc, kFirstTime, 1) != 0) {
    CNoteDlg::Welcome(mainFrame_.get()).exec();
    settings_.SetInt(kMisc, kFirstTime, 0);
    settings_.SetInt(kMisc, kVersionSetting, kVersionNumber);
    return;
  }
  int stored = settings_.GetInt(kMisc, kVersionSetting, 0);
  if (stored < kVersionNumber) {
    CNoteDlg::Upgrade(mainFrame_.get()).exec();
    // Versions up to 1.04 opened every area as SMAUG; from then on the type is asked.
    if (stored <= 104) settings_.SetInt(kPrefs, kDefaultAreaTypeSetting, 0);
  }
  // Also runs when the stored number is higher, after a return to an older program; that case
  // shows no note but records the lower number.
  if (stored != kVersionNumber) settings_.SetInt(kMisc, kVersionSetting, kVersionNumber);
}
