// #SHOPS, #REPAIRS, #SPECIALS and #HELPS, read the same in both forms, and the item parts
// both forms share.
#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/KeptWords.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {


// Keeper lines up to a 0 keeper: the keeper, the terms read by readTerms, and the rest of the
// line (the keeper's name, as a rule), kept as the line's comment. A keeper no open area
// defines gets a warning naming the section's loader ("shops", "repairs").
template <class TKeeper>
void ReadKeeperLines(CAreaLoad& load, ItemList<TKeeper>& list, const char* loader,
                     void (*readTerms)(CAreaLoad& load, TKeeper& record), ETextRun kind) {
  load.spans.BeginRun(kind, load.reader.TokenOffset());
  for (;;) {
    size_t at = load.reader.TokenOffset();
    int32_t keeper = load.Number();
    if (keeper == 0) return load.spans.EndRun(at);
    TKeeper& record = *list.emplace_back(std::make_unique<TKeeper>(load.doc));
    load.spans.Item(record, at);
    record.keeper = keeper;
    record.sourceLine = load.ItemLine();
    readTerms(load, record);
    record.comment = load.reader.ReadRestOfLine();
    if (!load.doc.FindMobileInAnyArea(keeper))
      load.Warning("Load_%s: Mobile %i is not defined.", loader, keeper);
  }
}

}  // namespace

void ReadShopsSection(CAreaLoad& load) {
  ReadKeeperLines<CShop>(load, load.doc.shopList, "shops",
                         [](CAreaLoad& terms, CShop& shop) {
                           for (int32_t& type : shop.buyTypes) type = terms.Number();
                           shop.profitBuy = terms.Number();
                           shop.profitSell = terms.Number();
                           shop.openHour = terms.Number();
                           shop.closeHour = terms.Number();
                         },
                         ETextRun::Shops);
}

void ReadRepairsSection(CAreaLoad& load) {
  ReadKeeperLines<CRepair>(load, load.doc.repairList, "repairs",
                           [](CAreaLoad& terms, CRepair& repair) {
                             for (int32_t& type : repair.fixTypes) type = terms.Number();
                             repair.profitFix = terms.Number();
                             repair.repairType = terms.Number();
                             repair.openHour = terms.Number();
                             repair.closeHour = terms.Number();
                           },
                           ETextRun::Repairs);
}

void ReadSpecialsSection(CAreaLoad& load) {
  std::string commentLines;
  // A special's text starts at its first comment line.
  size_t start = load.reader.TokenOffset();
  load.spans.BeginRun(ETextRun::Specials, start);
  for (;;) {
    size_t at = load.spans.Mark(load.reader.TokenOffset());
    if (commentLines.empty()) start = at;
    char letter = load.Letter();
    switch (letter) {
      case '*':
        AppendCommentLine(load, commentLines);
        break;
      case 'M': {
        int32_t vnum = load.Number();
        // The file's own mobile first; only when it has none, one of another open area, which
        // then gets the special.
        CMobile* mobile = load.doc.FindMobile(vnum);
        if (!mobile) mobile = load.doc.FindMobileInAnyArea(vnum);
        if (!mobile) ThrowError("Load_specials: mob %i is not in area.", vnum);
        std::string name = load.Word();
        // ROM finds a special by the start of its name, SMAUG by its whole name.
        if (!load.tables.List(EList::Special).ValueOf(name, load.IsRom(), mobile->special))
          ThrowError("Load_specials: mob %i special function %s does not exist.", vnum, name.c_str());
        load.KeepWordIfOther(mobile->keptWords, "special", EList::Special, name, mobile->special);
        // The word's reader took the one blank after the name.
        std::string comment = load.reader.ReadRestOfLine();
        mobile->specialComment = comment.empty() ? comment : " " + comment;
        if (!commentLines.empty()) AppendLines(mobile->specialCommentLines, commentLines);
        commentLines.clear();
        // The line of another area's mobile is not this document's to write, nor is its place
        // this file's to keep in that mobile.
        if (&mobile->document != &load.doc) load.spans.MarkUnusable();
        else load.spans.Item(*mobile, start);
        break;
      }
      case 'S':
        if (!commentLines.empty()) AppendLines(load.Header().specialsClosingComments, commentLines);
        load.spans.EndRun(start);
        return;
      default:
        ThrowError("Load_specials: letter '%c' not *, M, or S.", letter);
    }
  }
}

void ReadHelpsSection(CAreaLoad& load) {
  load.spans.BeginRun(ETextRun::Helps, load.reader.TokenOffset());
  for (;;) {
    size_t at = load.spans.Mark(load.reader.TokenOffset());
    int32_t level = load.Number();
    int32_t line = load.ItemLine();
    std::string keywords(load.String());
    if (!keywords.empty() && keywords.front() == '$') return load.spans.EndRun(at);
    std::string text(load.Text());
    if (keywords.empty()) continue;
    auto help = std::make_unique<CHelp>(load.doc);
    help->level = level;
    help->sourceLine = line;
    help->keywords = std::move(keywords);
    help->text = std::move(text);
    load.spans.Item(*help, at);
    load.doc.helpList.push_back(std::move(help));
  }
}

void ReadVnumRecords(CAreaLoad& load, ETextRun kind, const char* missingHashError,
                     const std::function<char(int32_t)>& readRecord) {
  char letter = load.Letter();
  // Where the "#" of each record stands.
  size_t hash = load.reader.ReadOffset() - 1;
  load.spans.Expect(hash, letter);
  load.spans.BeginRun(kind, hash);
  for (;;) {
    if (letter != '#') ThrowError("%s", missingHashError);
    int32_t vnum = load.Number();
    if (vnum == 0) {
      load.spans.EndRun(hash);
      return;
    }
    load.lastNewItem = nullptr;
    size_t start = hash;
    letter = readRecord(vnum);
    hash = load.reader.ReadOffset() - 1;
    load.spans.Expect(hash, letter);
    if (load.lastNewItem)
      load.spans.Item(*load.lastNewItem, start);
    else
      load.spans.MarkUnusable();
  }
}

char ReadObjectParts(CAreaLoad& load, CMUDObject& object,
                     bool (*readFormPart)(CAreaLoad& load, CMUDObject& object, char letter)) {
  for (;;) {
    char letter = load.Letter();
    switch (letter) {
      case 'A': ReadAffect(load, object); break;
      case 'E': ReadExtraDescription(load, object, object.extraDescriptions); break;
      case '>': LoadPrograms(load, object, object.programs); break;
      default:
        if (!readFormPart(load, object, letter)) return letter;
    }
  }
}

void AppendLines(std::string& lines, const std::string& more) {
  if (!lines.empty()) lines += "\r\n";
  lines += more;
}

void AppendLines(CPackedText& lines, const std::string& more) {
  std::string joined = lines.str();
  AppendLines(joined, more);
  lines = joined;
}

void AppendCommentLine(CAreaLoad& load, std::string& lines) {
  AppendLines(lines, "*" + load.reader.ReadRestOfLine());
}

size_t ShownLength(std::string_view text) {
  // Blanks at the end of a line are kept but show nothing.
  size_t length = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find("\r\n", start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    length += TrimRight(line).size() + (end == std::string_view::npos ? 0 : 2);
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
  return length;
}

void CapitaliseFirst(std::string& text) {
  if (!text.empty()) text.front() = ToUpperChar(text.front());
}

void ReadMobileTexts(CAreaLoad& load, CMobile& mobile) {
  mobile.name = load.String();
  mobile.shortDescription = load.String();
  // The long description is written with its "~" on the next line.
  std::string longDescription(load.String());
  // CRs at its end go first (the servers drop every CR): the writer's line break after it
  // would take them as part of a CR LF line end.
  while (longDescription.ends_with('\r')) longDescription.pop_back();
  mobile.longDescriptionEndsLine = longDescription.ends_with("\r\n");
  if (mobile.longDescriptionEndsLine) longDescription.resize(longDescription.size() - 2);
  int32_t limit = load.limits.general.maxdescriptionlength;
  if (static_cast<int64_t>(ShownLength(longDescription)) > limit)
    load.Warning("Mob %i description \"%s\" more than %i characters", mobile.vnum, longDescription.c_str(),
                        limit);
  std::string description(load.Text());
  CapitaliseFirst(longDescription);
  CapitaliseFirst(description);
  mobile.longDescription = longDescription;
  mobile.description = description;
}

void ReadDice(CAreaLoad& load, int32_t& count, int32_t& size, int32_t& plus) {
  count = load.Number();
  load.Letter();
  size = load.Number();
  load.Letter();
  plus = load.Number();
}

void SetSpellValue(CAreaLoad& load, CMUDObject& object, size_t index, const std::string& word, int32_t value) {
  object.values[index] = value;
  if (value != -1 || word.empty() || EqualsNoCase(word, "NONE")) return;
  load.Warning("Object %i spell \"%s\" not in skill table", object.vnum, word.c_str());
  object.spellWords[index] = word;
}

void ReadAffect(CAreaLoad& load, CMUDObject& object) {
  CAffect& affect = *object.affects.emplace_back(std::make_unique<CAffect>(object));
  affect.location = load.Number();
  affect.modifier = load.Number();  // an amount: widened with its sign
}

void ReadExtraDescription(CAreaLoad& load, CMUDitem& owner, ItemList<CExtraDescription>& list) {
  CExtraDescription& extra = *list.emplace_back(std::make_unique<CExtraDescription>(owner));
  extra.keywords = load.String();
  extra.description = load.Text();
}

CExit& NewExit(CAreaLoad& load, CRoom& room) {
  int32_t direction = load.Number();
  if (!load.tables.List(EList::Direction).Contains(direction))
    ThrowError("Fread_rooms: vnum %d has bad door number %d.", room.vnum, direction);
  CExit& exit = *room.exits.emplace_back(std::make_unique<CExit>(room));
  exit.direction = direction;
  exit.sourceLine = load.ItemLine();
  return exit;
}
