// Every stock area of both forms, saved in its own form: every text read from the file stands
// unchanged in the file (except where the server changes it the same way, the capital a
// mobile's descriptions get), every field of every item reads back equal, and a second save
// gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/KeptWords.h"
#include "model/TarnwickDoc.h"
#include "serverdata/ServerDataFiles.h"
#include "support/TestSupport.h"
#include "tables/ConfigFile.h"

namespace {

// Every field of a document, one item per line, children after their parent. The comments
// after a reset's or a special's fields are left out: where the file had none, the writer
// writes its own, which reads back as the comment (KeptCommentsOf holds those read).
class CDocumentDump {
 public:
  // Items are written in the order of the document's lists, so two documents give equal text only
  // if their items also stand in the same order. A document without a header simply has no "area"
  // line. A field added to the model is compared only once it is added here.
  explicit CDocumentDump(const CTarnwickDoc& doc) {
    if (doc.areaHeader) Header(*doc.areaHeader);
    for (const auto& m : doc.mobileList) Mobile(*m);
    for (const auto& o : doc.objectList) Object(*o);
    for (const auto& r : doc.roomList) Room(*r);
    for (const auto& r : doc.resetList)
      Item("reset", r->command, r->extra, r->argument1, r->argument2, r->argument3, r->argument4, r->commentLines);
    for (const auto& s : doc.shopList)
      Item("shop", s->keeper, Join(s->buyTypes), s->profitBuy, s->profitSell, s->openHour, s->closeHour);
    for (const auto& s : doc.repairList)
      Item("repair", s->keeper, Join(s->fixTypes), s->profitFix, s->repairType, s->openHour, s->closeHour);
    for (const auto& h : doc.helpList) Item("help", h->level, h->keywords, h->text);
    for (const auto& k : doc.keptSections) Item("kept section", k.after, k.name, k.text);
  }
  std::string Text() const { return out_.str(); }

 private:
  // Puts each field in brackets, so that empty fields and blanks at the ends of a text show:
  // Item("help", 0, "a ", "") gives "help [0] [a ] []". The fields need only an output operator.
  template <class... T>
  void Item(const char* kind, const T&... fields) {
    out_ << kind;
    ((out_ << " [" << fields << "]"), ...);
    out_ << "\n";
  }
  // Turns an array of numbers into one field, with a blank after each value: 1, 0, 5 becomes "1 0
  // 5 ". The order of the values is kept, so swapped values show as a difference.
  template <class TArray>
  static std::string Join(const TArray& values) {
    std::string text;
    for (const auto& value : values) text += std::to_string(value) + " ";
    return text;
  }
  void Header(const CArea& a) {
    // The "|" after each name keeps the borders between names visible: "ab", "c" and "a", "bc"
    // would otherwise give the same text.
    std::string neighbors;
    for (const std::string& n : a.neighbors) neighbors += n + "|";
    Item("area", a.name, a.fileName, a.romLowVnum, a.romHighVnum, a.author, a.lowSoftRange, a.highSoftRange,
         a.lowHardRange, a.highHardRange, a.resetMessage, a.flags, a.resetFrequency, a.highEconomy, a.lowEconomy,
         a.version, a.climateTemperature, a.climatePrecipitation, a.climateWind, neighbors, a.resetsClosingComments,
         a.specialsClosingComments);
  }
  // The words kept from the file for the fields that name values by word.
  static std::string Words(const CKeptWords& kept) {
    std::string words;
    // Only the fields named here are looked up, so a kept word for a further field has to be added
    // to this list to be compared. A null result means no word was kept and writes nothing, which
    // differs from an empty word, written as "race=|".
    for (const char* field : {"race", "sex", "position", "defaultPosition", "size", "damageType", "special",
                              "itemType", "value0", "value2", "value3"})
      if (const std::string* word = kept.AnyWordFor(field)) words += std::string(field) + "=" + *word + "|";
    return words;
  }
  void Programs(const ItemList<CMUDprogram>& programs) {
    for (const auto& p : programs) Item("program", p->progType, p->arguments, p->text);
  }
  void Extras(const ItemList<CExtraDescription>& extras) {
    for (const auto& e : extras) Item("extra", e->keywords, e->description);
  }
  void Mobile(const CMobile& m) {
    Item("mobile", m.vnum, m.name, m.shortDescription, m.longDescription, m.description, m.sex, m.level, m.act,
         m.affectedBy, m.alignment, m.thac0, m.armorClass, m.hitNoDice, m.hitSizeDice, m.hitPlus, m.damNoDice,
         m.damSizeDice, m.damPlus, m.numAttacks, m.gold, m.exp, m.parts, m.resistant, m.immune, m.susceptible,
         m.attacks, m.defenses, m.speaks, m.speaking, m.position, m.defaultPosition, m.height, m.weight, m.race,
         m.mobClass, m.hitroll, m.damroll);
    // A mobile's fields are spread over three lines to keep a failure's output readable. The
    // indented kinds belong to the "mobile" line above them.
    Item("  abilities", m.strength, m.intelligence, m.wisdom, m.dexterity, m.constitution, m.charisma, m.luck,
         m.savePoisonDeath, m.saveWand, m.saveParaPetri, m.saveBreath, m.saveSpellStaff, m.special,
         m.specialCommentLines, m.smaugSimple, Words(m.keptWords), m.longDescriptionEndsLine);
    Item("  rom", m.material, m.group, m.acPierce, m.acBash, m.acSlash, m.acExotic, m.damageType, m.manaNoDice,
         m.manaSizeDice, m.manaPlus, m.size, m.form, m.removeAct, m.removeAffected, m.removeOff, m.removeImm,
         m.removeRes, m.removeVuln, m.removeForm, m.removeParts);
    Programs(m.programs);
  }
  void Object(const CMUDObject& o) {
    std::string words;
    // An empty word still leaves its "|", so the position of a word counts: an empty first word
    // and "heal" give "|heal|", while "heal" alone gives "heal|".
    for (const std::string& word : o.spellWords) words += word + "|";
    Item("object", o.vnum, o.name, o.shortDescription, o.longDescription, o.actionDescription, o.itemType,
         o.extraFlags, o.wearFlags, o.weight, o.cost, Join(o.values), o.layers, o.rent, o.material, o.level,
         o.condition, words, Words(o.keptWords));
    for (const auto& a : o.affects) Item("affect", a->location, a->modifier, a->where, a->bitvector);
    Extras(o.extraDescriptions);
    Programs(o.programs);
  }
  void Room(const CRoom& r) {
    Item("room", r.vnum, r.name, r.description, r.flags, r.sector, r.teleVnum, r.teleDelay, r.tunnel, r.healRate,
         r.manaRate, r.clan, r.owner);
    for (const auto& e : r.exits)
      Item("exit", e->direction, e->keywords, e->description, e->toVnum, e->flags, e->key, e->distance);
    for (const auto& map : r.roomMaps) Item("map", map->mapVnum, map->x, map->y, map->entry);
    Extras(r.extraDescriptions);
    Programs(r.programs);
  }

  std::ostringstream out_;
};

// The comments after resets' and specials' fields that were read from the file, by item.
std::vector<std::string> KeptCommentsOf(const CTarnwickDoc& doc) {
  // Adds one entry per item even when its comment is empty. CheckArea compares two of these lists
  // by index, so the order of the four loops and the empty entries are what keep entry i on the
  // same item in both documents.
  std::vector<std::string> comments;
  for (const auto& r : doc.resetList) comments.push_back(r->comment.str());
  for (const auto& m : doc.mobileList) comments.push_back(m->specialComment.str());
  for (const auto& s : doc.shopList) comments.push_back(s->comment);
  for (const auto& s : doc.repairList) comments.push_back(s->comment);
  return comments;
}

// Every text a document holds.
std::vector<std::string> Texts(const CTarnwickDoc& doc) {
  std::vector<std::string> texts;
  // The views are copied into strings of their own at once, so the list returned does not depend
  // on the document. Empty fields are added as well; in CheckArea they look for a bare "~", which
  // any terminated text supplies.
  auto add = [&texts](std::initializer_list<std::string_view> fields) {
    for (std::string_view field : fields) texts.emplace_back(field);
  };
  auto programs = [&add](const ItemList<CMUDprogram>& list) {
    for (const auto& p : list) add({p->arguments, p->text});
  };
  auto extras = [&add](const ItemList<CExtraDescription>& list) {
    for (const auto& e : list) add({e->keywords, e->description});
  };
  // The area's file name is left out here; only the dump compares it.
  if (doc.areaHeader) add({doc.areaHeader->name, doc.areaHeader->author, doc.areaHeader->resetMessage});
  for (const auto& m : doc.mobileList) {
    add({m->name, m->shortDescription, m->longDescription, m->description});
    programs(m->programs);
  }
  for (const auto& o : doc.objectList) {
    add({o->name, o->shortDescription, o->longDescription, o->actionDescription, o->material});
    extras(o->extraDescriptions);
    programs(o->programs);
  }
  for (const auto& r : doc.roomList) {
    add({r->name, r->description, r->clan, r->owner});
    for (const auto& e : r->exits) add({e->keywords, e->description});
    extras(r->extraDescriptions);
    programs(r->programs);
  }
  for (const auto& h : doc.helpList) add({h->keywords, h->text});
  return texts;
}

// The text as the file holds it: with the file's line ends.
std::string AsInFile(std::string text, ELineEnd lineEnds) {
  // Texts in memory have "\r\n" line ends whichever the file has, so only a file with LF line ends
  // needs a change.
  if (lineEnds != ELineEnd::Lf) return text;
  // Each search starts again at the beginning, so a run of CRs before a line feed goes completely:
  // "\r\r\n" becomes "\r\n", which is found again and becomes "\n".
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

// Loads and saves the stock areas in one workspace per test. CheckEveryArea fills the workspace
// with the server data of one form and hands the folder's areas one by one to CheckArea, which
// does the comparing. Since the framework builds a new fixture for each test, the SMAUG tables
// never mix with the ROM ones.
class AreaCorpusFidelityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testsupport::CorpusDir().empty()) GTEST_SKIP() << "no corpus";
    // Without this setting a ROM save leaves programs out, and the documents and texts compared
    // below would differ for areas that have them.
    SetSaveRomPrograms(workspace_.Settings(), true);
  }

  void CheckEveryArea(const std::string& folder, EAreaType type) {
    std::string corpus = testsupport::CorpusDir();
    // The tables have to be in place before the first area is read, because names such as spells
    // are looked up in them while loading. An ASSERT that fails here ends this function, so no
    // area is checked against half-loaded data.
    if (type == EAreaType::Smaug) {
      ASSERT_TRUE(LoadCommandsFile(workspace_, corpus + "/smaug14/commands.dat"));
      ASSERT_TRUE(LoadSkillsFile(workspace_, corpus + "/smaug14/skills.dat"));
    } else {
      ASSERT_TRUE(LoadConfigFile(workspace_, std::string(TARNWICK_SOURCE_DIR) + "/config/rom24.dat", EAreaType::Rom));
    }
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(corpus + "/" + folder)) {
      std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".are" && name != "social.are" && name != "proto.are")
        paths.push_back(entry.path().string());
    }
    // A directory is listed in no fixed order; sorting makes failures appear in the same order in
    // every run.
    std::sort(paths.begin(), paths.end());
    // A folder without areas would otherwise pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    // An ASSERT inside CheckArea leaves only that call, so one area that fails to load does not
    // keep the rest from being checked.
    for (const std::string& path : paths) CheckArea(path, type);
  }

  void CheckArea(const std::string& path, EAreaType type) {
    SCOPED_TRACE(path);
    std::string original = testsupport::ReadFile(path);
    CTarnwickDoc read(workspace_);
    // The form is set before loading and is not worked out from the text. The second document
    // below gets the same form and title, so neither can be the cause of a difference between the
    // two saves.
    read.areaType = type;
    read.title = std::filesystem::path(path).filename().string();
    ASSERT_TRUE(LoadArea(read, original));
    std::string saved;
    // The bytes are copied into a string while the temporary result of WriteArea still exists. The
    // document's originalText is left in place, so this is the save an unchanged document gets,
    // not the writer's own layout that AreaFidelityTest asks for.
    saved = std::string(WriteArea(read, AreaSaveOptions(read)).Bytes());

    CTarnwickDoc again(workspace_);
    again.areaType = type;
    again.title = read.title;
    ASSERT_TRUE(LoadArea(again, saved));
    std::string savedAgain;
    savedAgain = std::string(WriteArea(again, AreaSaveOptions(again)).Bytes());
    // Comparing inside EXPECT_TRUE keeps a failure to one line; EXPECT_EQ would print both files.
    EXPECT_TRUE(saved == savedAgain) << "the second save differs from the first";
    EXPECT_EQ(CDocumentDump(read).Text(), CDocumentDump(again).Text());
    std::vector<std::string> kept = KeptCommentsOf(read);
    std::vector<std::string> readBack = KeptCommentsOf(again);
    // The loop below indexes both lists by the length of the first, so unequal lengths have to
    // stop the check here.
    ASSERT_EQ(kept.size(), readBack.size());
    for (size_t i = 0; i < kept.size(); ++i) {
      // An empty entry means the file had no comment there. The writer may have made one, which
      // the second document then holds, so a difference is expected and not compared.
      if (kept[i].empty()) continue;
      EXPECT_EQ(kept[i], readBack[i]);
    }

    // Each text stands in both files as the bytes before a "~" (a mobile's long description
    // with the line break the reader takes off); in the original its first letter may be the
    // small one the server capitalises.
    std::string lineEnd = read.lineEnds == ELineEnd::Lf ? "\n" : "\r\n";
    // A text counts as present only where the "~" that ends it follows, directly or after one line
    // break. "A guard stands here." is found in "A guard stands here.~" and, with the file's line
    // end, in "A guard stands here.\n~".
    auto holds = [&lineEnd](const std::string& file, const std::string& text) {
      return file.find(text + "~") != std::string::npos || file.find(text + lineEnd + "~") != std::string::npos;
    };
    int missing = 0;
    for (const std::string& text : Texts(read)) {
      std::string inFile = AsInFile(text, read.lineEnds);
      std::string lowered = inFile;
      // Adding 32 turns an ASCII capital into its small letter: 'A' is 65 and 'a' is 97. The range
      // check leaves digits, blanks and bytes outside ASCII as they are.
      if (!lowered.empty() && lowered[0] >= 'A' && lowered[0] <= 'Z') lowered[0] = static_cast<char>(lowered[0] + 32);
      // The small first letter is accepted in the original only. The save has to hold the text
      // exactly as it was read, so a capital gained on loading must be written.
      bool inOriginal = holds(original, inFile) || holds(original, lowered);
      bool inSave = holds(saved, inFile);
      // The counter rises only when a text is missing on either side, because && stops at the
      // first false operand. The first three are printed, while the rest are still counted for the
      // check after the loop. A text missing from both files is reported as missing from the
      // original.
      if ((!inOriginal || !inSave) && ++missing <= 3)
        ADD_FAILURE() << (inOriginal ? "not in the save: " : "not in the original: ") << "[" << text << "]";
    }
    EXPECT_EQ(missing, 0);
  }

  // Both documents in CheckArea are built on this workspace. They are locals of that function, so
  // they are gone before the fixture destroys it.
  CHeadlessWorkspace workspace_;
};

TEST_F(AreaCorpusFidelityTest, SmaugAreasKeepTheirTextsAndFields) { CheckEveryArea("smaug14", EAreaType::Smaug); }

// Runs against the tables of rom24.dat in the source tree, so unlike the SMAUG test it takes no
// server data from the corpus.
TEST_F(AreaCorpusFidelityTest, RomAreasKeepTheirTextsAndFields) { CheckEveryArea("rom24", EAreaType::Rom); }

}  // namespace
