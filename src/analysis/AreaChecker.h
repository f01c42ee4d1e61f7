#pragma once
// The area check: looks over one open area, or every open area, and writes a plain-text
// report of values outside the configured limits, programs that do not analyse, references
// that no open area satisfies, resets that make no sense, shops without keepers, spelling
// errors, items that nothing uses, mobile level statistics and what the programs use.
// Nothing in the areas changes; the usage counts of the server data tables are recounted.
#include <cstdint>
#include <ctime>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/CheckReport.h"
#include "analysis/ProgramAnalyser.h"
#include "analysis/UsedItems.h"

class CMUDitem;
class CMUDprogram;
class CSettingsStore;
class CTarnwickDoc;
class CWorkspace;

struct SCheckOptions {
  bool warnVnumsOutOfRange = true;  // "Warn vnums out of range"
  uint32_t spellOptions = 0;        // "SpellCheckOptions"
  std::string dateText;             // the header lines' date; empty: the local time of each run
};

// The preferences of the settings store.
SCheckOptions CheckOptionsFromSettings(const CSettingsStore& settings);
// "Tuesday, December 15, 2026, 2:05 PM": the date line's form, in local time.
std::string FormatCheckDate(std::time_t when);

struct SCheckTotals {
  int rooms = 0;
  int mobiles = 0;
  int objects = 0;
  int exits = 0;
  int programs = 0;
};

class CAreaChecker {
 public:
  // Options default to those of the workspace's settings.
  explicit CAreaChecker(CWorkspace& workspace);

  SCheckOptions options;

  // A run over one area; gives the report.
  const std::string& CheckArea(CTarnwickDoc& doc);
  // A run over every open area, with the progress dialog and its Cancel.
  const std::string& CheckAllAreas();

  const std::string& Report() const { return report_.Text(); }
  int WarningCount() const { return report_.WarningCount(); }
  // What the servers would report (the "Server would report" section), counted apart.
  int ErrorCount() const { return report_.ErrorCount(); }
  // Every warning and error of the last run, in report order.
  const std::vector<SCheckProblem>& Problems() const { return report_.Problems(); }
  const SCheckTotals& Totals() const { return totals_; }
  // The used mark of a mobile, object or room: set by the last run when something it
  // checked refers to the item.
  bool IsUsed(const CMUDitem& item) const { return used_.Has(&item); }

 private:
  void StartRun();
  // The unused-items total, the usage sections, what the server would report about the
  // areas checked, and the totals.
  void FinishRun(int unusedWarnings, const std::vector<CTarnwickDoc*>& checked);
  // "Server would report": the server rules over the areas checked.
  void ReportServerRules(const std::vector<CTarnwickDoc*>& checked);
  void CheckOneArea(CTarnwickDoc& doc);
  void ReportHeader(const CTarnwickDoc& doc);
  void ReportMissingTables();
  void CheckMobiles(CTarnwickDoc& doc);
  void CheckRooms(CTarnwickDoc& doc);
  void CheckObjects(CTarnwickDoc& doc);
  void CheckResets(CTarnwickDoc& doc);
  void CheckKeepers(CTarnwickDoc& doc);
  void CheckHelps(CTarnwickDoc& doc);
  // Counts and analyses an item's programs and looks up what they name; gives the count.
  template <class TPrograms>
  int CheckPrograms(const CMUDitem& owner, const TPrograms& programs);
  void ReportUnused(const CTarnwickDoc& doc);
  void ReportUsage();
  // "No problems in mobs" or "** 3 problems in mobs".
  void ReportProblems(int added, const char* section);
  void AreaLine(const CTarnwickDoc& doc);
  // The text between two empty lines.
  void Banner(const std::string& text);

  // Look-ups across every open area that set the used mark of what they find.
  bool UseMobile(const CTarnwickDoc& doc, int32_t vnum);
  bool UseObject(const CTarnwickDoc& doc, int32_t vnum);
  bool UseRoom(const CTarnwickDoc& doc, int32_t vnum);

  bool TablesLoaded() const;
  bool SpellingOn() const;
  void StepItem();

  CWorkspace& workspace_;
  CProgramLookups lookups_;
  CCheckReport report_;
  SCheckTotals totals_;
  CUsedItems used_;
  std::unordered_set<const CMUDprogram*> faultyPrograms_;  // whose analysis found a fault
  bool metProgram_ = false;  // some checked area so far has a program
  std::string runDate_;      // the date of the run's header lines
  long long itemsDone_ = 0;  // of the area being checked, for its progress
};
