/*
 * Builds four XML texts from an area and writes them as files. ExportXmlTo runs one builder per
 * file; each fills a CXmlItems, which collects the text as items and groups are opened and closed,
 * and takes the result from Finish. The builders share one set of counts, which the summary reads
 * after the last file is written. ResetsXml also draws on CXmlResetIds, whose counter outlives a
 * single export. Exits and resets that point outside the area are left out, so the files refer
 * only to each other.
 */
#include "tools/XmlExport.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "model/TarnwickDoc.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "tools/ExportFiles.h"

namespace {

// Exits by direction value: the pattern a typed direction must match, the name movement
// messages use, and the name of the way back.
struct SXmlDirection {
  const char* match;
  const char* name;
  const char* reverse;
};
// The row number is the exit's direction value, from 0 for north to 10 for somewhere, so rows must
// not be reordered and a new one belongs at the end.
constexpr SXmlDirection kDirections[] = {
    {"^(n|north)$", "north", "south"},
    {"^(e|east)$", "east", "west"},
    {"^(s|south)$", "south", "north"},
    {"^(w|west)$", "west", "east"},
    {"^(u|up)$", "up", "down"},
    {"^(d|down)$", "down", "up"},
    {"^(ne|northeast)$", "northeast", "southwest"},
    {"^(nw|northwest)$", "northwest", "southeast"},
    {"^(se|southeast)$", "southeast", "northwest"},
    {"^(sw|southwest)$", "southwest", "northeast"},
    {"^somewhere$", "somewhere", "somewhere"},
};
// Signed, so that it compares correctly with a direction that may be negative.
constexpr int32_t kDirectionCount = static_cast<int32_t>(std::size(kDirections));

constexpr uint64_t kRoomNoMob = 4;          // room flag bit 2
constexpr uint64_t kExitClosed = 2;         // exit flag bit 1
// CXmlItems::Flag takes a bool, which turns any set bit into 1: this mask is 16777216, yet the
// file gets "1".
constexpr uint64_t kExitNoMob = 1u << 24;   // exit flag bit 24
constexpr uint64_t kActSentinel = 0x2;
constexpr uint64_t kActAggressive = 0x20;
constexpr uint64_t kActStayArea = 0x40;
constexpr uint64_t kActWimpy = 0x80;
constexpr uint64_t kWearTake = 1;

// One XML file of items made of attribute groups.
class CXmlItems {
 public:
  // Only the pointer to the root name is kept, so the name must outlive the object, as string
  // literals do. Finish closes the element opened here.
  explicit CXmlItems(const char* root) : root_(root) {
    text_ = Format("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<!DOCTYPE %s>\r\n<%s>\r\n", root, root);
  }
  // Moves the text out, so this must be the last call on the object.
  std::string Finish() {
    text_ += Format("</%s>\r\n", root_);
    return std::move(text_);
  }

  void BeginItem() { text_ += "<item>\r\n\r\n"; }
  void EndItem() { text_ += "</item>\r\n"; }
  void EndNestedItem() { text_ += "</item>\r\n\r\n"; }
  // Leaves the tag open for attributes: calls of Text, Number and Flag belong between this and
  // EndGroup.
  void BeginGroup(const char* kind) { text_ += Format("<%s\r\n", kind); }
  void EndGroup() { text_ += "/>\r\n\r\n"; }

  // Double quotes become &quot; and the value is trimmed; nothing else is replaced.
  void Text(const char* name, std::string_view value) {
    // An unreplaced double quote would end the attribute early.
    std::string quoted;
    for (char c : value) {
      if (c == '"')
        quoted += "&quot;";
      else
        quoted += c;
    }
    text_ += Format("  %s=\"", name);
    text_ += Trim(quoted);
    text_ += "\"\r\n";
  }
  void Number(const char* name, int32_t value) { text_ += Format("  %s=\"%i\"\r\n", name, value); }
  void Flag(const char* name, bool set) { Number(name, set ? 1 : 0); }

 private:
  const char* root_;
  std::string text_;
};

// "^" keywords "$" with double blanks made single (one pass) and blanks made "|":
// city guard gives ^city|guard$.
std::string MatchText(std::string_view keywords) {
  std::string text = "^" + std::string(keywords) + "$";
  std::string single;
  for (size_t i = 0; i < text.size(); ++i) {
    single += text[i];
    // Skips the second blank of a pair, so two blanks between keywords give one bar and not two.
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  for (char& c : single)
    if (c == ' ') c = '|';
  return single;
}

void AddExit(CXmlItems& xml, const CExit& exit, const CRoom& destination) {
  // The direction is used as an index without a test here; RoomsXml checks its range before the
  // call.
  const SXmlDirection& direction = kDirections[exit.direction];
  xml.BeginItem();
  xml.BeginGroup("string");
  xml.Text("describe", exit.description.empty() ? destination.name : exit.description);
  xml.Text("match", direction.match);
  xml.Text("short", direction.name);
  xml.Text("handler", "DoDirection");
  // The doubled percent sign comes out as one. For direction 0 this reads "%<player> wanders off
  // north.", and the arrival text below uses the way back, "%<player> arrives from south.", as
  // seen from the room entered.
  xml.Text("depart_room", Format("%%<player> wanders off %s.", direction.name));
  xml.Text("depart_self", Format("You go %s.", direction.name));
  xml.Text("success_room", Format("%%<player> arrives from %s.", direction.reverse));
  xml.EndGroup();
  xml.BeginGroup("number");
  xml.Number("target", exit.toVnum);
  xml.EndGroup();
  xml.BeginGroup("flag");
  xml.Flag("exit", true);
  xml.Flag("closed", exit.flags & kExitClosed);
  xml.Flag("nomob", exit.flags & kExitNoMob);
  xml.EndGroup();
  xml.EndNestedItem();
}

}  // namespace

CXmlResetIds::CXmlResetIds(Clock clock) : clock_(std::move(clock)) {}

std::tm CXmlResetIds::LocalTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the structure supplied here, where localtime would use a shared static one.
  localtime_r(&now, &local);
  return local;
}

std::string CXmlResetIds::Next() {
  // The clock is asked once; after that only the counter tells the identifiers apart.
  if (prefix_.empty()) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::tm now = clock_();
    // Each part of the time picks one character by its number, the year counted from 2000 and the
    // month from 0: hour 14, minute 7 and second 9 end the prefix with "OHJ". Values outside 0 to
    // 60 become "A", which keeps the index inside the 62 characters; a second of 60 is possible as
    // a leap second.
    for (int index : {now.tm_year + 1900 - 2000, now.tm_mon, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec})
      prefix_ += kAlphabet[static_cast<size_t>(index < 0 || index > 60 ? 0 : index)];
    prefix_ += '.';
  }
  // Counts up before use, so the first identifier ends in ".1".
  return prefix_ + std::to_string(++counter_);
}

std::string RoomsXml(const CTarnwickDoc& area, SXmlExportCounts& counts) {
  CXmlItems xml("rooms");
  xml.BeginGroup("string");
  // An area without a header still gets both attributes, with empty values.
  xml.Text("short", area.areaHeader ? area.areaHeader->name : "");
  xml.Text("author", area.areaHeader ? area.areaHeader->author : "");
  xml.EndGroup();
  for (const auto& room : area.roomList) {
    ++counts.rooms;
    xml.BeginItem();
    xml.BeginGroup("string");
    xml.Text("short", room->name);
    xml.Text("description", room->description);
    xml.EndGroup();
    xml.BeginGroup("number");
    xml.Number("vnum", room->vnum);
    xml.EndGroup();
    xml.BeginGroup("flag");
    xml.Flag("nomob", room->flags & kRoomNoMob);
    xml.EndGroup();
    for (const auto& exit : room->exits) {
      // Searches this area only, so an exit to another open area finds no destination.
      const CRoom* destination = area.FindRoom(exit->toVnum);
      // Exits to other areas, and directions the format has no pattern for, are left out.
      if (!destination || exit->direction < 0 || exit->direction >= kDirectionCount) continue;
      // Counted after the test, so the summary gives the exits actually written.
      ++counts.exits;
      AddExit(xml, *exit, *destination);
    }
    xml.EndItem();
  }
  return xml.Finish();
}

std::string MobsXml(const CTarnwickDoc& area, SXmlExportCounts& counts) {
  CXmlItems xml("mobs");
  for (const auto& mobile : area.mobileList) {
    ++counts.mobiles;
    xml.BeginItem();
    xml.BeginGroup("string");
    // The id stands in the string group although it is written by Number, which sets only the form
    // of the attribute and not its group.
    xml.Number("id", mobile->vnum);
    xml.Text("match", MatchText(mobile->name));
    xml.Text("short", mobile->shortDescription);
    xml.Text("long", mobile->longDescription);
    // A description of nothing but white space leaves the attribute out altogether.
    if (!Trim(mobile->description).empty()) xml.Text("describe", mobile->description);
    xml.EndGroup();
    xml.BeginGroup("number");
    const std::pair<const char*, int32_t> numbers[] = {
        {"str", mobile->strength},     {"wis", mobile->wisdom},       {"dex", mobile->dexterity},
        {"con", mobile->constitution}, {"cha", mobile->charisma},     {"lck", mobile->luck},
        {"hit_number", mobile->hitNoDice}, {"hit_dice", mobile->hitSizeDice}, {"hit_plus", mobile->hitPlus},
    };
    // The attributes appear in the order of the table above, so another number needs only another
    // entry there.
    for (const auto& [name, value] : numbers) xml.Number(name, value);
    xml.EndGroup();
    xml.BeginGroup("flag");
    xml.Flag("sentinel", mobile->act & kActSentinel);
    xml.Flag("stay_in_area", mobile->act & kActStayArea);
    xml.Flag("wimpy", mobile->act & kActWimpy);
    xml.Flag("aggressive", mobile->act & kActAggressive);
    xml.EndGroup();
    xml.EndItem();
  }
  return xml.Finish();
}

std::string ObjectsXml(const CTarnwickDoc& area, SXmlExportCounts& counts) {
  CXmlItems xml("objects");
  for (const auto& object : area.objectList) {
    ++counts.objects;
    xml.BeginItem();
    xml.BeginGroup("string");
    xml.Number("id", object->vnum);
    xml.Text("match", MatchText(object->name));
    xml.Text("short", object->shortDescription);
    xml.Text("long", object->longDescription);
    xml.EndGroup();
    xml.BeginGroup("number");
    xml.Number("value", object->cost);
    xml.Number("weight", object->weight);
    xml.EndGroup();
    xml.BeginGroup("flag");
    xml.Flag("take", object->wearFlags & kWearTake);
    xml.EndGroup();
    xml.EndItem();
  }
  return xml.Finish();
}

std::string ResetsXml(const CTarnwickDoc& area, CXmlResetIds& ids, SXmlExportCounts& counts) {
  CXmlItems xml("resets");
  for (const auto& reset : area.resetList) {
    ++counts.resets;
    // argument3 is the room and argument1 the object or mobile, depending on the command. Other
    // commands fail the test, so the type written below has only "o" and "m" to choose between.
    bool placed = area.FindRoom(reset->argument3) &&
                  ((reset->command == 'O' && area.FindObject(reset->argument1)) ||
                   (reset->command == 'M' && area.FindMobile(reset->argument1)));
    if (!placed) continue;
    xml.BeginItem();
    xml.BeginGroup("string");
    xml.Text("type", reset->command == 'O' ? "o" : "m");
    // Taken only for a reset that is written, so skipped ones use up no number.
    xml.Text("id", ids.Next());
    xml.Number("target", reset->argument1);
    xml.EndGroup();
    xml.BeginGroup("number");
    xml.Number("vnum", reset->argument3);
    xml.EndGroup();
    xml.EndItem();
  }
  return xml.Finish();
}

std::string XmlExportSummary(const SXmlExportCounts& counts) {
  return Format("Exported %i room%s, %i exit%s, %i mobile%s, %i object%s, %i reset%s.\r\n\r\n", counts.rooms,
                PluralS(counts.rooms), counts.exits, PluralS(counts.exits), counts.mobiles, PluralS(counts.mobiles),
                counts.objects, PluralS(counts.objects), counts.resets, PluralS(counts.resets));
}

bool ExportXmlTo(const CTarnwickDoc& area, const std::string& folder, CXmlResetIds& ids) {
  SXmlExportCounts counts;
  struct SXmlFile {
    const char* name;
    // Held as a function so that each text is built just before it is written; after a failed
    // write the remaining builders do not run.
    std::function<std::string()> build;
  };
  const SXmlFile files[] = {
      {"rooms.xml", [&] { return RoomsXml(area, counts); }},
      {"mobs.xml", [&] { return MobsXml(area, counts); }},
      {"objects.xml", [&] { return ObjectsXml(area, counts); }},
      {"resets.xml", [&] { return ResetsXml(area, ids, counts); }},
  };
  CPrompter& prompter = area.workspace.prompter;
  // "out" becomes "out/", "out/" stays as it is, and an empty folder stays empty, which leaves
  // plain file names relative to the current folder.
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const SXmlFile& file : files)
    if (!WriteOutputFile(prompter, base + file.name, file.build())) return false;
  // The counts are complete only here, since the builders fill them during the loop.
  prompter.MessageBox(XmlExportSummary(counts), EIcon::Information);
  return true;
}

bool ExportXml(const CTarnwickDoc& area, CXmlResetIds& ids) { return ExportXmlTo(area, ".", ids); }
