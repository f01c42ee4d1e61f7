#pragma once
// The application: owns the settings, the platform services, the workspace (tables, server
// data tables, open areas) and the main window, and starts the program in a fixed order.
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "analysis/ProgramAnalyser.h"
#include "app/QtPrompter.h"
#include "app/QtProgress.h"
#include "app/QtSettingsStore.h"
#include "model/Workspace.h"

class CHunspellEngine;
class CMainFrame;

class CTarnwickApp {
 public:
  CTarnwickApp();
  ~CTarnwickApp();
  CTarnwickApp(const CTarnwickApp&) = delete;
  CTarnwickApp& operator=(const CTarnwickApp&) = delete;

  // Start-up: the main window, the welcome or upgrade note (when showNotes), the tables and
  // the files the settings name, then the areas given (those that fail are named in one
  // window). False when a given area could not be opened.
  bool Start(const QStringList& areaFiles, bool showNotes = true);

  // Printing from the command line: the tables and files the settings name, then each area's
  // listing straight to the printer, without showing the main window. printer names a printer
  // or a PDF file (ending in ".pdf"); empty means the default printer. False when an area
  // could not be opened or printed.
  bool PrintFiles(const QStringList& areaFiles, const QString& printer);

  // Loads the configuration file the settings name (after Preferences too).
  // The file a file setting names when it was never set: for the ROM configuration the
  // installed rom24.dat, else none.
  static std::string DefaultSettingFile(const char* setting);
  // Loads the SMAUG and the ROM configuration files the settings name.
  void LoadConfiguration();

  // Opens the dictionaries the settings name and makes the engine the workspace's; a
  // dictionary that is not there is named in a message and spell checking stays off.
  // Words ignored with "Ignore All" stay ignored across a reconnection.
  bool ConnectSpellChecker();
  void DisconnectSpellChecker();

  CWorkspace& Workspace() { return workspace_; }
  CQtSettingsStore& Settings() { return settings_; }
  CQtPrompter& Prompter() { return prompter_; }
  CQtProgress& Progress() { return progress_; }
  CMainFrame& MainFrame() { return *mainFrame_; }

  // Edit > Ignore validation errors: the forms read it.
  bool ignoreValidationErrors = false;
  int spellCheckOptions = 0;

  // A file shipped with the editor (tips, examples): looked up beside an installed binary,
  // in the install prefix, then in the source tree. Empty when none exists.
  static QString DataFile(const QString& relative);

  // The welcome note on the first run, the upgrade note after a version change.
  void ShowWelcomeOrUpgradeNote();

 private:
  // The main window (not yet shown), the settings and the tables: what every start shares.
  void Initialise();
  bool SetUpPrinter(const QString& printer);
  // The example world's tables on a first run whose file settings are all empty.
  void SettleFirstRunFiles();
  void TakeOverOldConfigSetting();
  void LoadStartupFiles();

  CQtSettingsStore settings_;
  CQtPrompter prompter_;
  CQtProgress progress_;
  CWorkspace workspace_;
  CServerProgramAnalyser analyser_;
  std::unique_ptr<CHunspellEngine> spellEngine_;
  std::unique_ptr<CMainFrame> mainFrame_;
};
