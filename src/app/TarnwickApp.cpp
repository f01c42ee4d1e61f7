#include "app/TarnwickApp.h"

#include <cstdlib>
#include <ctime>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "analysis/SpellingCheck.h"
#include "app/AppSettings.h"
#include "app/HunspellEngine.h"
#include "app/MainFrame.h"
#include "app/NoteDlg.h"
#include "app/QtText.h"
#include "app/SpellOptionsDlg.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "tables/ConfigFile.h"

// The resources live in a static library, which Qt cannot register by itself.
static void InitResources() { Q_INIT_RESOURCE(tarnwick); }

CTarnwickApp::CTarnwickApp()
    : workspace_(prompter_, progress_, settings_), analyser_(workspace_.serverData) {
  InitResources();
  workspace_.programAnalyser = &analyser_;
}

CTarnwickApp::~CTarnwickApp() = default;

QString CTarnwickApp::DataFile(const QString& relative) {
  const QString roots[] = {QCoreApplication::applicationDirPath() + "/../share/tarnwick",
                           TARNWICK_INSTALL_DATA_DIR, TARNWICK_SOURCE_DATA_DIR,
                           QString(TARNWICK_SOURCE_DATA_DIR) + "/data"};
  for (const QString& root : roots) {
    QFileInfo file(root + '/' + relative);
    if (file.exists()) return QDir::cleanPath(file.absoluteFilePath());
  }
  return {};
}

bool CTarnwickApp::Start(const QStringList& areaFiles, bool showNotes) {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  spellCheckOptions = settings_.GetInt(kPrefs, kSpellCheckOptions, 0);
  mainFrame_ = std::make_unique<CMainFrame>(*this);
  prompter_.SetParent(mainFrame_.get());
  progress_.SetWindow(mainFrame_.get());
  mainFrame_->RestorePlacementAndShow();
  SettleFirstRunFiles();
  if (showNotes) ShowWelcomeOrUpgradeNote();
  // The built-in tables were built with the workspace; the files named in the settings
  // replace or fill them now.
  LoadStartupFiles();
  if (spellCheckOptions & kSpellEnabled) ConnectSpellChecker();
  bool opened = true;
  for (const QString& file : areaFiles)
    if (!mainFrame_->OpenFile(ToPath(file))) opened = false;
  workspace_.random.Seed(static_cast<uint32_t>(std::time(nullptr)));
  return opened;
}

void CTarnwickApp::SettleFirstRunFiles() {
  if (settings_.GetInt(kMisc, kFirstTime, 1) == 0) return;
  const char* names[] = {kConfigFile, kCommandsFile, kSocialsFile, kSkillsFile};
  for (const char* name : names)
    if (!settings_.GetString(kPrefs, name, "").empty()) return;
  struct SExampleFile {
    const char* setting;
    const char* path;
  };
  const SExampleFile examples[] = {{kConfigFile, "examples/config.dat"},
                                   {kCommandsFile, "examples/smaug/commands.dat"},
                                   {kSocialsFile, "examples/smaug/socials.dat"},
                                   {kSkillsFile, "examples/smaug/skills.dat"}};
  for (const SExampleFile& example : examples) {
    QString path = DataFile(example.path);
    if (!path.isEmpty()) settings_.SetString(kPrefs, example.setting, ToPath(path));
  }
}

void CTarnwickApp::LoadConfiguration() {
  std::string path = settings_.GetString(kPrefs, kConfigFile, "");
  if (!path.empty()) LoadConfigFile(workspace_, path);
}

bool CTarnwickApp::ConnectSpellChecker() {
  std::string missing;
  std::unique_ptr<CHunspellEngine> engine =
      CHunspellEngine::Open(SSpellDictionaries::FromSettings(settings_, DefaultPersonalWordList()), missing);
  if (!engine) {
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
  workspace_.spellEngine = spellEngine_.get();
  return true;
}

void CTarnwickApp::DisconnectSpellChecker() {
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
    if (!path.empty()) load.load(workspace_, path);
  }
}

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
  if (stored != kVersionNumber) settings_.SetInt(kMisc, kVersionSetting, kVersionNumber);
}
