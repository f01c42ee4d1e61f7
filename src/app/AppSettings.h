/*
 * Gives the code one shared spelling for each settings name, plus the program's version in two
 * forms. The strings are what stored settings are looked up by, so changing one, even in its
 * spaces or capitals, cuts the program off from values saved under the old spelling. Being inline
 * constants, they can be included by many source files without clashing at link time.
 */
#pragma once
// Names of the settings the editor reads and writes (sections and values), with their
// defaults, in one place.
inline constexpr const char* kPrefs = "Global prefs";
inline constexpr const char* kSmaugConfigFile = "SMAUG configuration file";  // empty: the built-ins
inline constexpr const char* kRomConfigFile = "ROM configuration file";      // unset: the installed rom24.dat
inline constexpr const char* kOldConfigFile = "Config file";  // one file for both forms, taken over
inline constexpr const char* kCommandsFile = "Commands file";
inline constexpr const char* kSocialsFile = "Socials file";
inline constexpr const char* kSkillsFile = "Skills file";
inline constexpr const char* kShowWarningsSetting = "Show warnings";
inline constexpr const char* kWarnVnumsOutOfRange = "Warn vnums out of range";
inline constexpr const char* kShowFlagNumbers = "Show flag numbers";
inline constexpr const char* kScreenFontName = "Screen font name";
inline constexpr const char* kScreenFontSize = "Screen font size";
// A value to fall back on, not the name of a setting like its neighbours.
inline constexpr const char* kDefaultScreenFont = "FixedSys";
inline constexpr const char* kSaveRomProgramsSetting = "Save ROM programs";
inline constexpr const char* kDefaultAreaTypeSetting = "Default area type";
inline constexpr const char* kNewFileLineEnds = "New file line ends";
inline constexpr const char* kPrintFontName = "Font name";
inline constexpr const char* kPrintFontSize = "Font size";
inline constexpr const char* kLeftMargin = "Left margin";
inline constexpr const char* kTopMargin = "Top margin";
inline constexpr const char* kLinesPerPage = "Lines per page";
inline constexpr const char* kPrintToFile = "Print to file";
inline constexpr const char* kShowPrograms = "Show programs";
inline constexpr const char* kSpellCheckOptions = "SpellCheckOptions";

inline constexpr const char* kMisc = "Miscellaneous";
inline constexpr const char* kFirstTime = "First time";
inline constexpr const char* kVersionSetting = "Version";

inline constexpr const char* kMainWindow = "Main window";
inline constexpr const char* kTip = "Tip";

// The text the About box shows after "Version". It has to change together with the number below.
inline constexpr const char* kVersionText = "1.34";
// The same version as a whole number, 1.34 times 100, so that versions can be compared as
// integers.
inline constexpr int kVersionNumber = 134;
