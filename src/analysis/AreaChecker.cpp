/*
 * Walks the lists of an area document and turns what it finds into warnings in one shared report.
 * CheckArea and CheckAllAreas both go through StartRun, CheckOneArea, ReportUnused and FinishRun,
 * in that order. While an area is checked, the Use methods mark in used_ the items that programs,
 * exits, teleports and resets name, and CheckPrograms collects the programs that fail analysis.
 * ReportUnused reads those marks, so it has to wait until the checks are done, and FinishRun
 * passes the faulty programs to the server rules. StartRun clears this shared state, which lets
 * one checker serve several runs.
 */
#include "analysis/AreaChecker.h"

#include "analysis/LevelStatistics.h"
#include "analysis/ServerRules.h"
#include "analysis/SpellingCheck.h"
#include "analysis/StepProgress.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/SpellEngine.h"
#include "platform/Text.h"

namespace {

// Bit 5 has the value 32, so an act value of 33 (32 + 1) counts as aggressive and 31 does not.
constexpr uint64_t kActAggressive = uint64_t{1} << 5;
// An area of 100 items moves the status bar three times, at 32, 64 and 96.
constexpr long long kItemsPerProgressStep = 32;
constexpr const char* kEndOfAreas = "------------- (end of areas) -------------";

// The name an area goes by in the report: its header's name, else the document's title.
std::string AreaName(const CTarnwickDoc& doc) {
  if (doc.areaHeader && !doc.areaHeader->name.empty()) return doc.areaHeader->name;
  return doc.title;
}

// One bounded value of a mobile, named as the report names it.
struct SBoundedValue {
  const char* name;
  int32_t value;
  // Both bounds are inclusive: a value equal to low or high draws no warning.
  int32_t low;
  int32_t high;
};

}  // namespace

SCheckOptions CheckOptionsFromSettings(const CSettingsStore& settings) {
  SCheckOptions options;
  // Any non-zero number in the store turns the warning on.
  options.warnVnumsOutOfRange = settings.GetInt("Global prefs", "Warn vnums out of range", 1) != 0;
  options.spellOptions = SpellOptionsFromSettings(settings);
  return options;
}

// Builds the date in three pieces because the hour needs trimming on its own. For 14:05, "%I"
// gives "02" and "%M %p" gives "05 PM", which join as "2:05 PM". "%I" runs from 01 to 12, so at
// most one zero is dropped and 10 stays whole. The day of the month keeps its leading zero.
std::string FormatCheckDate(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char date[64], hour[8], rest[32];
  std::strftime(date, sizeof date, "%A, %B %d, %Y", &local);
  std::strftime(hour, sizeof hour, "%I", &local);
  std::strftime(rest, sizeof rest, "%M %p", &local);
  // The hour without its leading zero.
  const char* hourText = hour[0] == '0' ? hour + 1 : hour;
  return Format("%s, %s:%s", date, hourText, rest);
}

// Members are initialised in the order the class declares them, and options comes before
// workspace_. That is why options is built from the parameter and not from the member, which is
// not yet bound at that point. The checker keeps a reference to the workspace, so the workspace
// must outlive it.
CAreaChecker::CAreaChecker(CWorkspace& workspace)
    : options(CheckOptionsFromSettings(workspace.settings)), workspace_(workspace), lookups_(workspace.serverData) {}

// The result refers to the report's own text, which the next run clears and refills, so a caller
// that needs it for longer must copy it.
const std::string& CAreaChecker::CheckArea(CTarnwickDoc& doc) {
  CWaitCursor wait(workspace_.prompter);
  StartRun();
  CheckOneArea(doc);
  Banner("-------- Checking everything is used ---------");
  // Created after CheckOneArea so that it counts the "Not used." warnings alone and not those of
  // the area's own checks.
  CSectionWarnings unused(report_);
  ReportUnused(doc);
  FinishRun(unused.Added(), {&doc});
  return report_.Text();
}

const std::string& CAreaChecker::CheckAllAreas() {
  CWaitCursor wait(workspace_.prompter);
  CProgress& progress = workspace_.progress;
  StartRun();
  // A copy of the pointer list, so that the dialog's range and both loops work from the same set
  // of areas. The documents themselves are not copied and must stay open during the run.
  const std::vector<CTarnwickDoc*> areas = workspace_.openAreas;
  std::vector<CTarnwickDoc*> checked;
  progress.BeginProgressDialog("Checking areas ...", 0, static_cast<int>(areas.size()));
  for (size_t index = 0; index < areas.size(); ++index) {
    CTarnwickDoc& doc = *areas[index];
    AreaLine(doc);
    progress.SetProgressDialogStatus(Format("Checking %s ...", AreaName(doc).c_str()));
    // The position is the number of areas already finished: with four areas it goes 0, 1, 2, 3 in
    // a range that ends at 4.
    progress.SetProgressDialogPosition(static_cast<int>(index));
    CheckOneArea(doc);
    // Added before the cancel test, because the area has been checked in full by then. Cancel is
    // looked at only between areas, so a large area runs to its end first, and FinishRun gets the
    // finished areas only.
    checked.push_back(&doc);
    if (progress.ProgressDialogCancelled()) {
      report_.Line(" (cancelled by user)");
      break;
    }
  }
  Banner(kEndOfAreas);
  Banner("-------- Checking everything is used ---------");
  progress.SetProgressDialogStatus("Checking all cross-references");
  CSectionWarnings unused(report_);
  {
    // The inner block limits the life of this progress to the cross-referencing loop, so it is
    // gone before the closing banner and totals are written.
    CStepProgress crossReferencing(progress, "Cross-referencing", static_cast<long long>(areas.size()), 1);
    // A second loop is needed because references cross areas: a room in the first area may be
    // named only by an exit in the third. Reporting unused items inside the first loop would list
    // that room before its mark was set.
    for (CTarnwickDoc* doc : areas) {
      AreaLine(*doc);
      crossReferencing.Step();
      ReportUnused(*doc);
    }
  }
  Banner(kEndOfAreas);
  FinishRun(unused.Added(), checked);
  progress.EndProgressDialog();
  return report_.Text();
}

// Must come first in a run. Marks, totals, faulty programs or usage counts left from an earlier
// run would otherwise mix with the new ones, and an item that has since lost its last reference
// would still pass as used.
void CAreaChecker::StartRun() {
  report_.Clear();
  totals_ = {};
  used_.Clear();
  faultyPrograms_.clear();
  size_t items = 0;
  // Takes in the open areas even when one area is checked, since a reference may mark an item in
  // another area. Only mobiles, objects and rooms get marks, so their number is the most that
  // used_ can hold.
  for (const CTarnwickDoc* doc : workspace_.openAreas)
    items += doc->mobileList.size() + doc->objectList.size() + doc->roomList.size();
  used_.Reserve(items);
  metProgram_ = false;
  // Fixed once per run, so the header lines of several areas show the same time even when the run
  // lasts for minutes.
  runDate_ = options.dateText.empty() ? FormatCheckDate(std::time(nullptr)) : options.dateText;
  workspace_.serverData.ResetUsageCounts();
  lookups_.Prepare();
}

// Writes the closing part of the report. It relies on the checks and the unused pass being over,
// because it reads metProgram_, the usage counts, the faulty programs and the totals they leave
// behind.
void CAreaChecker::FinishRun(int unusedWarnings, const std::vector<CTarnwickDoc*>& checked) {
  if (unusedWarnings == 0) {
    report_.Line("No unused items found.");
  } else {
    report_.EmptyLine();
    report_.Line("** %i item%s not used", unusedWarnings, PluralS(unusedWarnings));
    if (metProgram_ && !TablesLoaded())
      report_.Line("** Cross-referencing of items is likely to be inaccurate because commands/socials/skills "
                   "file(s) not loaded.");
  }
  // The usage sections appear only when a program was met and the three tables are loaded, since
  // the counts are stored in the entries of those tables.
  if (metProgram_ && TablesLoaded()) ReportUsage();
  ReportServerRules(checked);

  // Read after the server section has been written. Problems that section finds are counted apart
  // and so are not part of this number.
  int warnings = report_.WarningCount();
  report_.EmptyLine();
  report_.Line("%i total warning%s.", warnings, PluralS(warnings));
  report_.EmptyLine();
  report_.Line("-- Totals --");
  report_.EmptyLine();
  report_.Line("%i room%s", totals_.rooms, PluralS(totals_.rooms));
  report_.Line("%i mobile%s", totals_.mobiles, PluralS(totals_.mobiles));
  report_.Line("%i object%s", totals_.objects, PluralS(totals_.objects));
  report_.Line("%i exit%s", totals_.exits, PluralS(totals_.exits));
  report_.Line("%i program%s", totals_.programs, PluralS(totals_.programs));
  report_.EmptyLine();
  report_.Line("End of area check.");
  report_.EmptyLine();
  report_.Line("Press <Esc> to close this window.");
}

void CAreaChecker::ReportServerRules(const std::vector<CTarnwickDoc*>& checked) {
  report_.EmptyLine();
  report_.Line("Server would report");
  report_.EmptyLine();
  // Area banners help only when the section covers more than one area. With three areas open,
  // CheckArea passes one document and gets no banners, while a full CheckAllAreas passes three and
  // gets them.
  bool severalAreas = workspace_.openAreas.size() > 1 && checked.size() != 1;
  // Takes faultyPrograms_ as CheckPrograms filled it during this run, so the rules can tell which
  // programs already failed analysis.
  CServerRules rules(workspace_, lookups_, report_, faultyPrograms_);
  int problems = rules.Check(checked, [&](const CTarnwickDoc& doc) {
    if (severalAreas) AreaLine(doc);
  });
  if (problems == 0) {
    report_.Line("No problems the server would report");
  } else {
    report_.EmptyLine();
    report_.Line("** %i problem%s the server would report", problems, PluralS(problems));
  }
}

void CAreaChecker::AreaLine(const CTarnwickDoc& doc) {
  Banner(Format("--------------- Area: %s ---------------", AreaName(doc).c_str()));
}

void CAreaChecker::Banner(const std::string& text) {
  report_.EmptyLine();
  // The text goes through "%s" because it can hold an area name, and a percent sign in that name
  // would otherwise be read as a format directive.
  report_.Line("%s", text.c_str());
  report_.EmptyLine();
}

// One empty table is enough to make this false; programs may refer to commands, socials and skills
// alike.
bool CAreaChecker::TablesLoaded() const {
  const CServerTables& tables = workspace_.serverData;
  return !tables.commands.empty() && !tables.socials.empty() && !tables.skills.empty();
}

bool CAreaChecker::SpellingOn() const { return workspace_.spellEngine != nullptr; }

// Both a test and a record: a true result also means the item is now marked. The mark is kept by
// the item's address, so mobile 3001 and room 3001 have separate marks, and marking an item twice
// changes nothing. Use it only where a reference should count as use; CheckKeepers calls the plain
// look-up for that reason.
bool CAreaChecker::UseMobile(const CTarnwickDoc& doc, int32_t vnum) {
  const CMobile* found = doc.FindMobileInAnyArea(vnum);
  if (found) used_.Mark(found);
  return found;
}

bool CAreaChecker::UseObject(const CTarnwickDoc& doc, int32_t vnum) {
  const CMUDObject* found = doc.FindObjectInAnyArea(vnum);
  if (found) used_.Mark(found);
  return found;
}

bool CAreaChecker::UseRoom(const CTarnwickDoc& doc, int32_t vnum) {
  const CRoom* found = doc.FindRoomInAnyArea(vnum);
  if (found) used_.Mark(found);
  return found;
}

// Call once for each item of the lists that CheckOneArea adds up, so that the bar keeps step with
// its total. The count is per area and goes back to zero at the start of the next.
void CAreaChecker::StepItem() {
  if (++itemsDone_ % kItemsPerProgressStep == 0) workspace_.progress.SetStatusProgress(itemsDone_);
}

// Runs the checks of one area in the order of the report's sections. The header and the note on
// missing tables come first, because the later sections add program warnings that the note helps
// to explain.
void CAreaChecker::CheckOneArea(CTarnwickDoc& doc) {
  CWaitCursor wait(workspace_.prompter);
  // Must name the same lists whose loops call StepItem. A new check that steps through another
  // list needs its size added here, or the bar would run past its end.
  long long items = static_cast<long long>(doc.mobileList.size() + doc.objectList.size() + doc.roomList.size() +
                                           doc.resetList.size() + doc.shopList.size() + doc.repairList.size() +
                                           doc.helpList.size());
  workspace_.progress.BeginStatusProgress("Checking area", items);
  itemsDone_ = 0;

  ReportHeader(doc);
  // Generic because the three lists hold different item types. It stops at the first item that has
  // a program.
  auto hasPrograms = [](const auto& list) {
    for (const auto& item : list)
      if (!item->programs.empty()) return true;
    return false;
  };
  // Set but never cleared within a run. Once one area has a program, the areas after it also get
  // the note on missing tables, and FinishRun knows that programs were met.
  if (hasPrograms(doc.mobileList) || hasPrograms(doc.roomList) || hasPrograms(doc.objectList)) metProgram_ = true;
  if (metProgram_) ReportMissingTables();

  CheckMobiles(doc);
  CheckRooms(doc);
  CheckObjects(doc);
  CheckResets(doc);
  CheckKeepers(doc);
  CheckHelps(doc);
  workspace_.progress.EndStatusProgress();
}

void CAreaChecker::ReportHeader(const CTarnwickDoc& doc) {
  // A document may have no area header. The report then says "(untitled)" and leaves out the
  // author, level and vnum lines.
  const CArea* header = doc.areaHeader.get();
  report_.Line("Checking area %s on %s", header ? header->name.c_str() : "(untitled)", runDate_.c_str());
  if (header) {
    report_.Line("Author: %s", header->author.c_str());
    report_.Line("Reset message: %s", header->resetMessage.c_str());
    report_.Line("Levels: Soft: %i to %i, Hard: %i to %i", header->lowSoftRange, header->highSoftRange,
                 header->lowHardRange, header->highHardRange);
    // A frequency of 0 or less is shown as "default"; 15 is shown as "15".
    std::string frequency = header->resetFrequency < 1 ? "default" : Format("%i", header->resetFrequency);
    report_.Line("Repop frequency: %s", frequency.c_str());
    report_.Line("Mobile vnums %i to %i", header->mobLowVnum, header->mobHighVnum);
    report_.Line("Object vnums %i to %i", header->objLowVnum, header->objHighVnum);
    report_.Line("Room vnums %i to %i", header->roomLowVnum, header->roomHighVnum);
  }
  report_.EmptyLine();
}

// Uses plain lines, not Warning, so a missing table does not add to the warning total or to a
// section's problem count.
void CAreaChecker::ReportMissingTables() {
  const CServerTables& tables = workspace_.serverData;
  if (tables.commands.empty()) report_.Line("** WARNING - Commands file (commands.dat) not loaded.");
  if (tables.socials.empty()) report_.Line("** WARNING - Socials file (socials.dat) not loaded.");
  if (tables.skills.empty()) report_.Line("** WARNING - Skills file (skills.dat) not loaded.");
  if (!TablesLoaded()) {
    report_.Line("** Cannot check MUD program syntax.");
    report_.EmptyLine();
  }
}

// The template is defined in this source file, so only code here can instantiate it. Its warnings
// fall inside the caller's CSectionWarnings and therefore count as problems of mobs, rooms or
// objects.
template <class TPrograms>
int CAreaChecker::CheckPrograms(const CMUDitem& owner, const TPrograms& programs) {
  int count = 0;
  for (const auto& program : programs) {
    ++count;
    ++totals_.programs;
    std::string text = program->text, error;  // a copy: the check changes nothing
    SProgramVnums vnums;
    // A true result means a fault was found and error describes it. The vnums gathered are looked
    // up in either case, so a faulty program can still mark items as used.
    if (AnalyseProgram(lookups_, text, error, vnums)) {
      report_.Warning(&owner, "program", "%s", error.c_str());
      // Stores the program's address, not a copy, so the program must stay alive until the server
      // rules have run.
      faultyPrograms_.insert(program.get());
    }
    std::string summary = program->GetSummary();
    // Look-ups start from the owner's own document and go on to the other open areas.
    const CTarnwickDoc& doc = owner.document;
    for (int32_t vnum : vnums.mobiles)
      if (!UseMobile(doc, vnum))
        report_.Warning(&owner, "missing-reference", "<%s> mobile %i not in area", summary.c_str(), vnum);
    for (int32_t vnum : vnums.objects)
      if (!UseObject(doc, vnum))
        report_.Warning(&owner, "missing-reference", "<%s> object %i not in area", summary.c_str(), vnum);
    for (int32_t vnum : vnums.rooms)
      if (!UseRoom(doc, vnum))
        report_.Warning(&owner, "missing-reference", "<%s> room %i not in area", summary.c_str(), vnum);
  }
  return count;
}

void CAreaChecker::CheckMobiles(CTarnwickDoc& doc) {
  const SLimits& limits = doc.Limits();
  const auto& mob = limits.mobiles;
  const int32_t maxvnum = limits.general.maxvnum;
  report_.Line("Checking mobs");
  report_.EmptyLine();
  CSectionWarnings section(report_);

  // Tells whether lowest and highest hold a real level yet. For levels 12, 5 and 30 the first sets
  // both to 12, then lowest becomes 5 and highest 30. Without the flag, lowest would start at 0
  // and stay there.
  bool anyLevel = false;
  int32_t lowest = 0, highest = 0;
  for (const auto& mobile : doc.mobileList) {
    // Levels that the statistics cannot hold are left out, so one stray value does not distort the
    // lowest and highest lines. The second loop warns about them.
    if (!CLevelStatistics::Holds(mobile->level)) continue;
    lowest = anyLevel ? std::min(lowest, mobile->level) : mobile->level;
    highest = anyLevel ? std::max(highest, mobile->level) : mobile->level;
    anyLevel = true;
  }

  CLevelStatistics statistics;
  int programs = 0, spelling = 0;
  for (const auto& mobilePointer : doc.mobileList) {
    const CMobile& m = *mobilePointer;
    StepItem();
    ++totals_.mobiles;
    if (options.warnVnumsOutOfRange && (m.vnum < 1 || m.vnum > maxvnum))
      report_.Warning(&m, "vnum-range", "Mob vnum of %i outside recommended range of 1 to %i", m.vnum, maxvnum);
    if (m.level < 1 || m.level > limits.general.maxlevel)
      report_.Warning(&m, "mob-level", "Mob level of %i outside recommended range of 1 to %i", m.level,
                      limits.general.maxlevel);
    if (m.armorClass < mob.minac || m.armorClass > mob.maxac)
      report_.Warning(&m, "mob-limit", "Mob armour class of %i outside recommended range of %i to %i", m.armorClass,
                      mob.minac, mob.maxac);
    // The lower bound is 0 throughout this table, which is why its warning has the 0 written into
    // the text. A value with another minimum belongs in the next table.
    const SBoundedValue fromZero[] = {
        {"damnodice", m.damNoDice, 0, mob.maxdamnodice},   {"damplus", m.damPlus, 0, mob.maxdamplus},
        {"damroll", m.damroll, 0, mob.maxdamroll},         {"damsizedice", m.damSizeDice, 0, mob.maxdamsizedice},
        {"hitnodice", m.hitNoDice, 0, mob.maxhitnodice},   {"hitplus", m.hitPlus, 0, mob.maxhitplus},
        {"hitroll", m.hitroll, 0, mob.maxhitroll},         {"hitsizedice", m.hitSizeDice, 0, mob.maxhitsizedice},
        {"numattacks", m.numAttacks, 0, mob.maxnumattacks},
    };
    // Holds the values whose minimum is configurable. Alignment is here too, because it needs the
    // message that prints both bounds.
    const SBoundedValue savingThrows[] = {
        {"saving_poison_death", m.savePoisonDeath, mob.minsavingthrow, mob.maxsavingthrow},
        {"saving_wand", m.saveWand, mob.minsavingthrow, mob.maxsavingthrow},
        {"saving_para_petri", m.saveParaPetri, mob.minsavingthrow, mob.maxsavingthrow},
        {"saving_breath", m.saveBreath, mob.minsavingthrow, mob.maxsavingthrow},
        {"saving_spell_staff", m.saveSpellStaff, mob.minsavingthrow, mob.maxsavingthrow},
        {"alignment", m.alignment, mob.minalignment, mob.maxalignment},
    };
    for (const SBoundedValue& value : fromZero)
      if (value.value < value.low || value.value > value.high)
        report_.Warning(&m, "mob-limit", "Mob %s of %i outside recommended range of 0 to %i", value.name, value.value,
                        value.high);
    for (const SBoundedValue& value : savingThrows)
      if (value.value < value.low || value.value > value.high)
        report_.Warning(&m, "mob-limit", "Mob %s of %i outside recommended range of %i to %i", value.name, value.value,
                        value.low, value.high);
    // Separate from the range test on the configured maximum, so one level can draw both warnings.
    // Only levels that pass here may be added to the statistics.
    if (!CLevelStatistics::Holds(m.level)) {
      report_.Warning(&m, "mob-unexpected-level", "Mobile has unexpected level of %i", m.level);
    } else {
      // The most hit points the dice can give: 10 dice of 8 sides plus 50 make 10 * 8 + 50 = 130.
      // Widening the first factor makes the whole sum 64-bit, since two large 32-bit values could
      // overflow when multiplied.
      int64_t hitPoints = int64_t{m.hitNoDice} * m.hitSizeDice + m.hitPlus;
      statistics.Add(m.level, (m.act & kActAggressive) != 0, hitPoints);
    }
    CItemSpelling spellingOf(workspace_.spellEngine, options.spellOptions, report_, m);
    // Handed over before the first Check, so that the name is known while the mobile's texts are
    // looked at.
    spellingOf.AcceptName(m.name);
    spelling += spellingOf.Check(kSpellMobileName, m.name);
    spelling += spellingOf.Check(kSpellMobileShort, m.shortDescription);
    spelling += spellingOf.Check(kSpellMobileLong, m.longDescription);
    spelling += spellingOf.Check(kSpellMobileDescription, m.description);
    programs += CheckPrograms(m, m.programs);
  }

  int mobiles = static_cast<int>(doc.mobileList.size());
  if (section.Added()) report_.EmptyLine();
  report_.Line("%i mob%s", mobiles, PluralS(mobiles));
  report_.Line("%i mob program%s", programs, PluralS(programs));
  report_.Line("%i spelling error%s", spelling, PluralS(spelling));
  report_.EmptyLine();
  // False for an area without mobiles and also for one where no mobile has a level the statistics
  // hold; there is then no lowest or highest to print.
  if (mobiles > 0 && anyLevel) {
    report_.Line("Lowest  level mob was level %i", lowest);
    report_.Line("Highest level mob was level %i", highest);
    report_.EmptyLine();
    statistics.Report(report_);
  }
  report_.EmptyLine();
  ReportProblems(section.Added(), "mobs");
}

// Takes the count from the section's CSectionWarnings, so it must be called while that object
// still exists and after the section's last warning.
void CAreaChecker::ReportProblems(int added, const char* section) {
  if (added == 0) report_.Line("No problems in %s", section);
  else report_.Line("** %i problem%s in %s", added, PluralS(added), section);
}

void CAreaChecker::CheckRooms(CTarnwickDoc& doc) {
  const int32_t maxvnum = doc.Limits().general.maxvnum;
  report_.EmptyLine();
  report_.Line("Checking rooms");
  report_.EmptyLine();
  CSectionWarnings section(report_);
  int programs = 0, exits = 0, keyed = 0, spelling = 0;
  for (const auto& roomPointer : doc.roomList) {
    const CRoom& room = *roomPointer;
    StepItem();
    ++totals_.rooms;
    if (options.warnVnumsOutOfRange && (room.vnum < 1 || room.vnum > maxvnum))
      report_.Warning(&room, "vnum-range", "Room vnum of %i outside recommended range of 1 to %i", room.vnum, maxvnum);
    programs += CheckPrograms(room, room.programs);
    for (const auto& exit : room.exits) {
      ++exits;
      ++totals_.exits;
      // A key of 0 or less means the exit needs none. A positive key is an object vnum, and
      // looking it up also marks the key object as used.
      if (exit->key > 0) {
        ++keyed;
        if (!UseObject(doc, exit->key))
          report_.Warning(exit.get(), "missing-reference", "Key (object %i) to exit not in area", exit->key);
      }
      // The value -1 stands for no destination and is not looked up. Any other vnum must lead to a
      // room in an open area, and that room is marked as used.
      if (exit->toVnum != -1 && !UseRoom(doc, exit->toVnum))
        report_.Warning(exit.get(), "missing-reference", "from room #%i", room.vnum);
    }
    // Only a positive vnum is a teleport target; 0 or less is skipped.
    if (room.teleVnum > 0 && !UseRoom(doc, room.teleVnum))
      report_.Warning(&room, "missing-reference", "Teleport room %i not in area", room.teleVnum);
    CItemSpelling spellingOf(workspace_.spellEngine, options.spellOptions, report_, room);
    spelling += spellingOf.Check(kSpellRoomName, room.name);
    spelling += spellingOf.Check(kSpellRoomDescription, room.description);
    for (const auto& extra : room.extraDescriptions)
      spelling += spellingOf.Check(kSpellExtraDescriptions, extra->description);
  }
  int rooms = static_cast<int>(doc.roomList.size());
  if (section.Added()) report_.EmptyLine();
  report_.Line("%i room%s", rooms, PluralS(rooms));
  report_.Line("%i room program%s", programs, PluralS(programs));
  report_.Line("%i room exit%s", exits, PluralS(exits));
  report_.Line("%i spelling error%s", spelling, PluralS(spelling));
  // The verb takes its "s" when the noun does not: "1 exit needs a key", but "3 exits need a key".
  if (keyed > 0) report_.Line("%i exit%s need%s a key", keyed, PluralS(keyed), keyed == 1 ? "s" : "");
  ReportProblems(section.Added(), "rooms");
  report_.EmptyLine();
}

// The only look-ups made here are for vnums that an object's programs name; the numbers stored in
// the object itself are not followed.
void CAreaChecker::CheckObjects(CTarnwickDoc& doc) {
  const int32_t maxvnum = doc.Limits().general.maxvnum;
  report_.Line("Checking objects");
  report_.EmptyLine();
  CSectionWarnings section(report_);
  int programs = 0, spelling = 0;
  for (const auto& objectPointer : doc.objectList) {
    const CMUDObject& object = *objectPointer;
    StepItem();
    ++totals_.objects;
    if (options.warnVnumsOutOfRange && (object.vnum < 1 || object.vnum > maxvnum))
      report_.Warning(&object, "vnum-range", "Object vnum of %i outside recommended range of 1 to %i", object.vnum,
                      maxvnum);
    programs += CheckPrograms(object, object.programs);
    CItemSpelling spellingOf(workspace_.spellEngine, options.spellOptions, report_, object);
    spellingOf.AcceptName(object.name);
    spelling += spellingOf.Check(kSpellObjectName, object.name);
    spelling += spellingOf.Check(kSpellObjectShort, object.shortDescription);
    spelling += spellingOf.Check(kSpellObjectAction, object.actionDescription);
    spelling += spellingOf.Check(kSpellObjectLong, object.longDescription);
    for (const auto& extra : object.extraDescriptions)
      spelling += spellingOf.Check(kSpellExtraDescriptions, extra->description);
  }
  int objects = static_cast<int>(doc.objectList.size());
  if (section.Added()) report_.EmptyLine();
  report_.Line("%i object%s", objects, PluralS(objects));
  report_.Line("%i object program%s", programs, PluralS(programs));
  report_.Line("%i spelling error%s", spelling, PluralS(spelling));
  ReportProblems(section.Added(), "objects");
  report_.EmptyLine();
}

void CAreaChecker::CheckResets(CTarnwickDoc& doc) {
  report_.Line("Checking resets");
  report_.EmptyLine();
  CSectionWarnings section(report_);
  for (const auto& resetPointer : doc.resetList) {
    const CReset& reset = *resetPointer;
    StepItem();
    // The three helpers mark what they find, so being named by a reset is enough for a mobile,
    // object or room to count as used.
    auto mobile = [&](int32_t vnum) {
      if (!UseMobile(doc, vnum)) report_.Warning(&reset, "missing-reference", "%s", "");
    };
    auto object = [&](int32_t vnum) {
      if (!UseObject(doc, vnum)) report_.Warning(&reset, "missing-reference", "%s", "");
    };
    // Gives the result back, unlike the other two, because the door and lock checks depend on it.
    auto room = [&](int32_t vnum) {
      bool found = UseRoom(doc, vnum);
      if (!found) report_.Warning(&reset, "missing-reference", "%s", "");
      return found;
    };
    // A null result means the letter is not in the command table. Nothing is then known about what
    // the numbers name, so they are skipped, but the reset still counts in the section's total.
    const SResetCommand* command = ResetCommandOf(reset.command);
    if (!command) {
      report_.Warning(&reset, "reset-command", "Bad command '%c'.", reset.command);
      continue;
    }
    // What each number names, as the command table says; a door's checks need its room.
    bool roomFound = true;
    // The order of the slots matters: a command's room must be reached before its door or lock
    // state, or roomFound would still have its starting value when they are checked.
    for (EResetSlot slot : kResetSlots) {
      const SResetArgument& argument = command->Argument(slot);
      int32_t value = reset.*ResetSlotMember(slot);
      // For an argument marked this way, negative numbers are treated like 0 and name nothing.
      // Without the mark, 0 is looked up like any other vnum.
      if (argument.zeroNamesNothing && value <= 0) continue;
      switch (argument.names) {
        case EResetNames::Mobile: mobile(value); break;
        case EResetNames::Object:
        case EResetNames::Container: object(value); break;
        case EResetNames::Room: roomFound = room(value); break;
        case EResetNames::Door: {
          // A missing room already has its warning; a second one about its door would add nothing.
          if (!roomFound) break;
          // The room is read from Arg1, so a command whose table entry names a door must keep its
          // room vnum in that slot.
          const CExit* exit = DoorExitOf(doc, reset.*ResetSlotMember(EResetSlot::Arg1), value);
          // Three things must hold: the direction is in range, the room has an exit that way, and
          // the exit is flagged as a door. A plain opening without the flag is reported as well.
          bool door = value >= 0 && value <= kHighestDirection && exit && (exit->flags & kExitIsDoor);
          if (!door) report_.Warning(&reset, "reset-door", "Exit %i not door.", value);
          break;
        }
        case EResetNames::LockState:
          if (roomFound && (value < 0 || value > kHighestLockState)) report_.Warning(&reset, "reset-locks", "Bad 'locks': %i.", value);
          break;
        case EResetNames::ExitCount:
          if (value < 0 || value > kMostRandomExits) report_.Warning(&reset, "reset-exit-count", "Bad exit %i.", value);
          break;
        default: break;
      }
    }
  }
  int resets = static_cast<int>(doc.resetList.size());
  if (section.Added()) report_.EmptyLine();
  report_.Line("%i reset%s", resets, PluralS(resets));
  ReportProblems(section.Added(), "resets");
}

void CAreaChecker::CheckKeepers(CTarnwickDoc& doc) {
  // Generic because shops and repairs are different types that both have a keeper. An empty list
  // leaves no trace in the report, not even a title. Since keepers are not marked, a mobile named
  // only by a shop is still listed as not used.
  auto checkSection = [&](const auto& list, const char* title, const char* noun, const char* section) {
    if (list.empty()) return;
    report_.EmptyLine();
    report_.Line("%s", title);
    report_.EmptyLine();
    CSectionWarnings added(report_);
    for (const auto& shop : list) {
      StepItem();
      // Keepers are looked up without marking them used.
      if (!doc.FindMobileInAnyArea(shop->keeper))
        report_.Warning(shop.get(), "missing-reference", "Mobile %i is not in area.", shop->keeper);
    }
    int count = static_cast<int>(list.size());
    if (added.Added()) report_.EmptyLine();
    report_.Line("%i %s%s", count, noun, PluralS(count));
    ReportProblems(added.Added(), section);
  };
  checkSection(doc.shopList, "Checking shops", "shop", "shops");
  checkSection(doc.repairList, "Checking repairs", "repair", "repairs");
}

void CAreaChecker::CheckHelps(CTarnwickDoc& doc) {
  // Spelling is the only thing checked in helps, so without an engine, the option or any help the
  // section is left out altogether, and its items are not stepped.
  if (!SpellingOn() || !(options.spellOptions & kSpellHelpText) || doc.helpList.empty()) return;
  report_.EmptyLine();
  report_.Line("Checking helps");
  report_.EmptyLine();
  CSectionWarnings section(report_);
  int spelling = 0;
  for (const auto& help : doc.helpList) {
    StepItem();
    CItemSpelling spellingOf(workspace_.spellEngine, options.spellOptions, report_, *help);
    spelling += spellingOf.Check(kSpellHelpText, help->text);
  }
  int helps = static_cast<int>(doc.helpList.size());
  if (section.Added()) report_.EmptyLine();
  report_.Line("%i help%s", helps, PluralS(helps));
  report_.Line("%i spelling error%s", spelling, PluralS(spelling));
  ReportProblems(section.Added(), "helps");
}

void CAreaChecker::ReportUnused(const CTarnwickDoc& doc) {
  // Relies on marks from the whole run; an item has none when nothing that was checked refers to
  // it.
  auto reportList = [this](const auto& list) {
    for (const auto& item : list)
      if (!IsUsed(*item)) report_.Warning(item.get(), "unused", "Not used.");
  };
  reportList(doc.mobileList);
  reportList(doc.roomList);
  reportList(doc.objectList);
}

void CAreaChecker::ReportUsage() {
  // noun: what "%i (different) ...s used" counts.
  auto group = [this](const auto& table, auto keep, const char* title, const char* noun, const char* none) {
    report_.EmptyLine();
    report_.Line("%s", title);
    report_.EmptyLine();
    int used = 0;
    for (const auto& entry : table) {
      if (!keep(entry) || entry.usageCount <= 0) continue;
      ++used;
      report_.Line("%s - %i time%s", entry.name.c_str(), entry.usageCount, PluralS(entry.usageCount));
    }
    report_.EmptyLine();
    if (used == 0) report_.Line("%s", none);
    else report_.Line("%i (different) %s%s used", used, noun, PluralS(used));
  };
  const CServerTables& tables = workspace_.serverData;
  auto any = [](const auto&) { return true; };
  group(tables.commands, any, "Commands used", "MUD program command",
        "No MUD program commands used.");
  group(tables.socials, any, "Socials used", "social", "No socials used in programs.");
  // Spells and skills share a table and are told apart by type. An entry of some other type
  // appears in neither section, even if a program uses it.
  group(tables.skills, [](const CSkill& skill) { return skill.type == kSkillTypeSpell; }, "Spells used in programs",
        "spell", "No spells used in programs.");
  group(tables.skills, [](const CSkill& skill) { return skill.type == kSkillTypeSkill; }, "Skills used in programs",
        "skill", "No skills used in programs.");
}
