#include "formats/AreaReaderContext.h"

#include "analysis/ProgramAnalyser.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

// The program type that names a program kept in another file; never held by a program.
constexpr int32_t kInFileProgram = 0;

void Widen(int32_t& low, int32_t& high, int32_t vnum) {
  if (vnum < low) low = vnum;
  if (vnum > high) high = vnum;
}

// The item is given its vnum before it joins the list, so the document's index, which picks
// up appended items at the next lookup, sees the right vnum.
template <class T>
T& Append(CTarnwickDoc& doc, ItemList<T>& list, int32_t vnum) {
  auto item = std::make_unique<T>(doc);
  item->vnum = vnum;
  return *list.emplace_back(std::move(item));
}

}  // namespace

CAreaLoad::CAreaLoad(CTarnwickDoc& document)
    : doc(document), reader(document.reader), tables(document.workspace.tables), limits(document.workspace.limits) {}

CAreaLoad::~CAreaLoad() = default;

bool CAreaLoad::IsRom() const { return doc.areaType == 2; }

CArea& CAreaLoad::Header() { return *doc.areaHeader; }

CMobile& CAreaLoad::NewMobile(int32_t vnum) {
  Widen(Header().mobLowVnum, Header().mobHighVnum, vnum);
  return Append(doc, doc.mobileList, vnum);
}

CMUDObject& CAreaLoad::NewObject(int32_t vnum) {
  Widen(Header().objLowVnum, Header().objHighVnum, vnum);
  return Append(doc, doc.objectList, vnum);
}

CRoom& CAreaLoad::NewRoom(int32_t vnum) {
  Widen(Header().roomLowVnum, Header().roomHighVnum, vnum);
  return Append(doc, doc.roomList, vnum);
}

CAreaLoad::SCachedValue CAreaLoad::CachedValueOf(EList list, const std::string& word) {
  auto& cache = valueCache_[static_cast<size_t>(list)];
  auto found = cache.find(word);
  if (found != cache.end()) return found->second;
  SCachedValue result;
  result.found = tables.List(list).ValueOf(word, true, result.value);
  cache.emplace(word, result);
  return result;
}

int32_t CAreaLoad::NamedValue(const char* owner, int32_t vnum, const SNamedField& field, const std::string& word) {
  SCachedValue result = CachedValueOf(field.list, word);
  if (result.found) return result.value;
  doc.AddWarning("%s %i %s \"%s\" not in %s table", owner, vnum, field.field, word.c_str(), field.table);
  return 0;
}

int32_t CAreaLoad::RomSkillValue(const std::string& word) {
  SCachedValue result = CachedValueOf(EList::RomSkill, word);
  return result.found ? result.value : -1;
}

int32_t CAreaLoad::SkillSlot(const std::string& word) {
  auto found = skillSlotCache_.find(word);
  if (found != skillSlotCache_.end()) return found->second;
  int32_t slot = doc.workspace.serverData.FindSkillSlot(word);  // raises without a skills table
  skillSlotCache_.emplace(word, slot);
  return slot;
}

void CAreaLoad::LoadPrograms(CMUDitem& owner, ItemList<CMUDprogram>& programs) {
  for (;;) {
    CMUDprogram& program = *programs.emplace_back(std::make_unique<CMUDprogram>(owner));
    std::string type = Word();
    if (!tables.List(EList::Program).ValueOf(type, false, program.progType))
      ThrowError("Unknown program type %s in MOB program", type.c_str());
    if (program.progType == kInFileProgram) ThrowError("Have not implemented IN_FILE_PROG just now");
    program.arguments = String();
    DiscardRestOfLine();
    program.text = Text();
    DiscardRestOfLine();
    AnalyseProgram(owner, program);

    char letter = Letter();
    if (letter == '|') {
      DiscardRestOfLine();
      return;
    }
    if (letter != '>') ThrowError("MOB program must be followed by \">\" or \"|\"");
  }
}

void CAreaLoad::AnalyseProgram(CMUDitem& owner, CMUDprogram& program) {
  if (!programLookups_) programLookups_ = std::make_unique<CProgramLookups>(doc.workspace.serverData);
  std::string error;
  if (::AnalyseProgram(*programLookups_, program.text, error, program.vnums))
    doc.AddWarning("%s: %s", owner.GetSummary().c_str(), error.c_str());
}
