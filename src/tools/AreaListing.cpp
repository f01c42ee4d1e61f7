/*
 * Builds the plain-text listing of an area and can save it to a file the user picks.
 * CListingBuilder goes through the document once, header first, then rooms, mobiles and objects,
 * and appends each piece to a single CLineText; AddPrograms serves the three lists alike. Flag
 * masks and type numbers become words through the area's own tables. AreaListing runs one builder
 * and returns its text, WriteAreaListing stores that text at a path, and PrintAreaListingToFile
 * asks for the path before it calls on the other two.
 */
#include "tools/AreaListing.h"

#include <string_view>

#include "model/TarnwickDoc.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "tables/Tables.h"
#include "tools/ExportFiles.h"
#include "tools/LineText.h"
#include "tools/RoomResets.h"

namespace {

constexpr const char* kPrefsSection = "Global prefs";
constexpr uint64_t kExitLocked = 4;  // exit flag bit 2

// Holds the area by reference, so a builder must not outlive the document. The Add methods share
// text_ and do nothing but append to it, so the order of their calls is the order of the sections.
class CListingBuilder {
 public:
  CListingBuilder(const CTarnwickDoc& area, bool showPrograms)
      : area_(area), tables_(area.Tables()), showPrograms_(showPrograms) {}

  // Good for one call per builder: Take moves the text out, and what text_ holds afterwards is
  // unspecified.
  std::string Build() {
    if (area_.areaHeader) AddHeader(*area_.areaHeader);
    // Also without a header: the listing then starts with two empty lines.
    text_.Line({}, 2);
    AddRooms();
    AddMobiles();
    AddObjects();
    return text_.Take();
  }

 private:
  std::string Names(uint64_t flags, EFlags table) const { return FlagsToText(flags, tables_.Flags(table)); }
  std::string Name(int32_t value, EList list) const { return tables_.List(list).NameOf(value, false); }
  void Heading(size_t count, const char* noun) {
    text_.Line(Format("***** %i %s%s *****", static_cast<int>(count), noun, PluralS(static_cast<long long>(count))), 2);
  }
  void Rule() { text_.Line(std::string(70, '-'), 2); }

  void AddHeader(const CArea& header) {
    text_.Line("Author: " + header.author);
    text_.Line("Reset message: " + header.resetMessage);
    text_.Line(Format("Levels: Soft: %i to %i, Hard: %i to %i", header.lowSoftRange, header.highSoftRange,
                      header.lowHardRange, header.highHardRange));
    // Zero and negative frequencies alike print as "default".
    text_.Line("Repop frequency: " +
               (header.resetFrequency > 0 ? std::to_string(header.resetFrequency) : std::string("default")));
    text_.Line(Format("Mobile vnums %i to %i", header.mobLowVnum, header.mobHighVnum));
    text_.Line(Format("Object vnums %i to %i", header.objLowVnum, header.objHighVnum));
    text_.Line(Format("Room   vnums %i to %i", header.roomLowVnum, header.roomHighVnum));
    // The amount is kept in two parts, with highEconomy counting whole thousands of millions: 2
    // and 500 give 2000000500. The cast stands before the multiplication so that the product is
    // already computed as long long.
    long long economy = static_cast<long long>(header.highEconomy) * 1000000000LL + header.lowEconomy;
    text_.Line(Format("Economy: %lld gold coins", economy));
    if (header.flags) text_.Line("Flags: " + Names(header.flags, EFlags::Area));
  }

  void AddRooms() {
    Heading(area_.roomList.size(), "room");
    for (const auto& room : area_.roomList) {
      text_.Line(room->GetSummary());
      text_.Line(room->description);
      if (room->flags) text_.Line("Flags: " + Names(room->flags, EFlags::Room));
      text_.Line("Sector type: " + Name(room->sector, EList::Sector), 2);
      if (!room->exits.empty()) {
        text_.Line("Exits: ");
        for (const auto& exit : room->exits) {
          text_.Line(exit->GetSummary() + " " + Names(exit->flags, EFlags::Exit));
          // A key line needs both the locked bit and an object found for the key's number.
          // Otherwise key stays null and the exit keeps its summary line alone.
          const CMUDObject* key = exit->flags & kExitLocked ? area_.FindObjectInAnyArea(exit->key) : nullptr;
          if (key) text_.Line("... key: " + key->GetSummary());
        }
        text_.Line();
      }
      AddRoomResetLines(text_, area_, *room, true, true);
      text_.Line();
      for (const auto& extra : room->extraDescriptions) {
        text_.Line(extra->GetSummary());
        text_.Line(extra->description, 2);
      }
      AddPrograms(room->programs);
      Rule();
    }
  }

  void AddMobiles() {
    text_.Line({}, 2);
    Heading(area_.mobileList.size(), "mobile");
    for (const auto& mobile : area_.mobileList) {
      const CMobile& m = *mobile;
      text_.Line(m.GetSummary());
      text_.Line(m.longDescription, 2);
      // The c_str() pointers reach into temporary strings, which live until the end of this whole
      // statement, so Format can still read them. Storing those pointers in variables beforehand
      // would leave them dangling.
      text_.Line(Format("Mobile #%i '%s' is a level %i %s %s %s", m.vnum, m.name.c_str(), m.level,
                        Name(m.sex, EList::Sex).c_str(), Name(m.race, EList::Race).c_str(),
                        Name(m.mobClass, EList::Class).c_str()),
                 2);
      if (!m.description.empty()) text_.Line(m.description);
      text_.Line(Format("Str: %i, Int: %i, Wis: %i, Dex: %i, Con: %i, Cha: %i, Lck: %i", m.strength, m.intelligence,
                        m.wisdom, m.dexterity, m.constitution, m.charisma, m.luck));
      // Each row pairs a label and a mask with the table that names the mask's bits. Resistant,
      // immune and susceptible share the Resist table, speaks and speaking the Language table.
      // Rows print in the order given here, and a zero mask prints nothing.
      const struct {
        const char* label;
        uint64_t flags;
        EFlags table;
      } flagLines[] = {
          {"Actions: ", m.act, EFlags::Act},           {"Affected by: ", m.affectedBy, EFlags::Affect},
          {"Body parts: ", m.parts, EFlags::Parts},    {"Attacks: ", m.attacks, EFlags::Attack},
          {"Defenses: ", m.defenses, EFlags::Defense}, {"Form: ", m.form, EFlags::Form},
          {"Resistant: ", m.resistant, EFlags::Resist}, {"Immune: ", m.immune, EFlags::Resist},
          {"Susceptible: ", m.susceptible, EFlags::Resist}, {"Speaks: ", m.speaks, EFlags::Language},
          {"Speaking: ", m.speaking, EFlags::Language},
      };
      for (const auto& line : flagLines)
        if (line.flags) text_.Line(line.label + Names(line.flags, line.table));
      AddPrograms(m.programs);
      Rule();
    }
  }

  void AddObjects() {
    text_.Line({}, 2);
    Heading(area_.objectList.size(), "object");
    for (const auto& object : area_.objectList) {
      const CMUDObject& o = *object;
      text_.Line(o.GetSummary());
      if (!o.longDescription.empty()) text_.Line(o.longDescription, 2);
      text_.Line("Type: " + Name(o.itemType, EList::Item));
      text_.Line(Format("Weight: %i, Cost: %i", o.weight, o.cost));
      if (o.extraFlags) text_.Line("Flags: " + Names(o.extraFlags, EFlags::Object));
      if (o.wearFlags) text_.Line("Wear: " + Names(o.wearFlags, EFlags::Wear));
      if (!o.affects.empty()) {
        std::string affects;
        // The separator goes in front of an affect once there is text before it, so two affects
        // read "A, B" with no comma left at the end.
        for (const auto& affect : o.affects) affects += (affects.empty() ? "" : ", ") + affect->GetSummary();
        text_.Line("Affects: " + affects);
      }
      std::string values = o.GetValuesSummary();
      if (!values.empty()) text_.Line(values);
      text_.Line();
      for (const auto& extra : o.extraDescriptions) {
        text_.Line(extra->GetSummary());
        text_.Line(extra->description);
      }
      AddPrograms(o.programs);
      Rule();
    }
  }

  // Numbers restart at 1 for each owner. An owner without programs gets nothing here, not even the
  // leading empty line.
  void AddPrograms(const ItemList<CMUDprogram>& programs) {
    if (programs.empty()) return;
    text_.Line();
    int number = 0;
    for (const auto& program : programs) {
      ++number;
      // With the texts shown, an empty line parts a program from the one before it; bare summaries
      // stay on consecutive lines.
      if (showPrograms_ && number > 1) text_.Line();
      text_.Line(Format("Program %i: %s", number, program->GetSummary().c_str()));
      if (!showPrograms_) continue;
      text_.Line(Format("-----------(begin program %i)--------------------", number), 2);
      text_.Line(program->text);
      text_.Line(Format("------------(end program %i)---------------------", number));
    }
  }

  const CTarnwickDoc& area_;
  const CTables& tables_;
  bool showPrograms_;
  CLineText text_;
};

}  // namespace

// Any value but 0 counts as on.
bool ListingShowsPrograms(const CSettingsStore& settings) {
  return settings.GetInt(kPrefsSection, "Show programs", 0) != 0;
}

bool ListingPrintsToFile(const CSettingsStore& settings) {
  return settings.GetInt(kPrefsSection, "Print to file", 0) != 0;
}

std::string AreaListing(const CTarnwickDoc& area, bool showPrograms) {
  return CListingBuilder(area, showPrograms).Build();
}

// The listing is complete in memory before WriteOutputFile is entered, so the time spent building
// it never falls within the writing.
bool WriteAreaListing(const CTarnwickDoc& area, const std::string& path, bool showPrograms) {
  return WriteOutputFile(area.workspace.prompter, path, AreaListing(area, showPrograms));
}

SFileDialog AreaListingFileDialog() {
  SFileDialog dialog;
  dialog.title = "Area listing";
  dialog.defaultName = "arealisting.txt";
  dialog.defaultExtension = "txt";
  dialog.filter = "Text files (*.txt)|*.txt||";
  dialog.overwritePrompt = true;
  return dialog;
}

// The dialog comes first, so Cancel returns before any listing is built. The path is filled in by
// the prompter and used just when it reports success.
bool PrintAreaListingToFile(const CTarnwickDoc& area) {
  std::string path;
  CWorkspace& workspace = area.workspace;
  if (!workspace.prompter.AskSaveFileName(AreaListingFileDialog(), path)) return false;
  return WriteAreaListing(area, path, ListingShowsPrograms(workspace.settings));
}
