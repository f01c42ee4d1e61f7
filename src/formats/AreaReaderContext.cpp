/*
 * Holds what the section readers share while one area file is read, and makes the items they fill.
 * Each New function looks for a duplicate, widens the header's vnum range and appends the item, so
 * the header must exist by then. Words from the file go through the value tables, and a spelling
 * the tables would not give back is kept beside the value.
 */
#include "formats/AreaReaderContext.h"

#include <cstdarg>

#include "analysis/ProgramAnalyser.h"
#include "model/KeptWords.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"

namespace {

void Widen(int32_t& low, int32_t& high, int32_t vnum) {
  if (vnum < low) low = vnum;
  if (vnum > high) high = vnum;
}

// The item is given its vnum before it joins the list, so the document's index, which picks
// up appended items at the next lookup, sees the right vnum.
template <class T>
T& Append(CTarnwickDoc& doc, ItemList<T>& list, int32_t vnum, int32_t line) {
  auto item = std::make_unique<T>(doc);
  item->vnum = vnum;
  item->sourceLine = line;
  // The list owns the item; the reference is to the heap object, so it holds while the list grows.
  return *list.emplace_back(std::move(item));
}

}  // namespace

// spans takes the document's original text at this moment, null when the load keeps none, so the
// text has to be set before this object is made.
CAreaLoad::CAreaLoad(CTarnwickDoc& document, CTextReader& textReader)
    : doc(document),
      reader(textReader),
      tables(document.Tables()),
      limits(document.Limits()),
      spans(document.originalText.get(), textReader),
      words_(document.Tables(), document.workspace.serverData) {}

CAreaLoad::~CAreaLoad() = default;

bool CAreaLoad::IsRom() const { return doc.areaType == EAreaType::Rom; }

void CAreaLoad::Warning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  // The finished message goes in as an argument, not as the format, so a percent sign from the
  // file stays as it is.
  doc.AddItemWarning(nullptr, "[line %ld] \"%s\" - %s", reader.LineNumber(), reader.LastLine().c_str(),
                     message.c_str());
}

CArea& CAreaLoad::Header() { return *doc.areaHeader; }

void CAreaLoad::WarnOverlongNumber(const char* number) {
  Warning("Number %s does not fit in 32 bits: the server reads its low 32 bits", number);
}

std::string_view CAreaLoad::CheckedText(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) Warning("Text holds a NUL byte: the server ends the text there");
  return text;
}

template <class T>
void CAreaLoad::CheckDuplicate(const T* existing, const char* section, int32_t vnum) {
  if (existing) Warning("Load_%s: vnum %d duplicated.", section, vnum);
}

namespace {

// Whether the list may hold the vnum already. Files mostly list a kind in ascending vnum
// order: while they do, a vnum above the last is new, and the lookup (and the index it would
// build item by item) waits until something asks.
template <class T>
bool MayHold(const ItemList<T>& list, int32_t vnum, bool& ascending) {
  // With 100, 105, 103 the first two skip the lookup; 103 ends the ascending state for good, since
  // the last item is then no longer the highest.
  if (ascending && (list.empty() || vnum > list.back()->vnum)) return false;
  ascending = false;
  return true;
}

}  // namespace

CMobile& CAreaLoad::NewMobile(int32_t vnum) {
  // The lookup comes before the append, or the item would be found as its own duplicate.
  if (MayHold(doc.mobileList, vnum, ascending_[0])) CheckDuplicate(doc.FindMobile(vnum), "mobiles", vnum);
  Widen(Header().mobLowVnum, Header().mobHighVnum, vnum);
  auto& item = Append(doc, doc.mobileList, vnum, ItemLine());
  lastNewItem = &item;
  return item;
}

CMUDObject& CAreaLoad::NewObject(int32_t vnum) {
  if (MayHold(doc.objectList, vnum, ascending_[1])) CheckDuplicate(doc.FindObject(vnum), "objects", vnum);
  Widen(Header().objLowVnum, Header().objHighVnum, vnum);
  auto& item = Append(doc, doc.objectList, vnum, ItemLine());
  lastNewItem = &item;
  return item;
}

CRoom& CAreaLoad::NewRoom(int32_t vnum) {
  if (MayHold(doc.roomList, vnum, ascending_[2])) CheckDuplicate(doc.FindRoom(vnum), "rooms", vnum);
  Widen(Header().roomLowVnum, Header().roomHighVnum, vnum);
  auto& item = Append(doc, doc.roomList, vnum, ItemLine());
  lastNewItem = &item;
  return item;
}

int32_t CAreaLoad::NamedValue(const char* owner, int32_t vnum, CKeptWords& kept, const SNamedField& field,
                              const std::string& word) {
  int32_t value = 0;
  if (!words_.ValueOf(field.list, word, value))
    Warning("%s %i %s \"%s\" not in %s table", owner, vnum, field.field, word.c_str(), field.table);
  KeepWordIfOther(kept, field.key, field.list, word, value);
  return value;
}

void CAreaLoad::KeepWordIfOther(CKeptWords& kept, const char* key, EList list, const std::string& word,
                                int32_t value) {
  bool named = false;
  const std::string& name = tables.List(list).NameOf(value, false, &named);
  // Compared exactly: "Sword" is kept where the table names the value "sword".
  if (!named || name != word) kept.Keep(key, word, value);
}

// Gives -1 for an unknown word, without a warning, so that 0 can be a found value.
int32_t CAreaLoad::RomSkillValue(const std::string& word) {
  int32_t value = 0;
  return words_.ValueOf(EList::RomSkill, word, value) ? value : -1;
}

// Made on first use and then shared for the rest of the load.
CProgramLookups& CAreaLoad::ProgramLookups() {
  if (!programLookups_) programLookups_ = std::make_unique<CProgramLookups>(doc.workspace.serverData);
  return *programLookups_;
}
