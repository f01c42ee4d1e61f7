#include "formats/AreaReader.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <string_view>

#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "text/FileIO.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

namespace {


using FSectionReader = void (*)(CAreaLoad&);

// A section name and its readers for SMAUG and ROM areas (the same one for the sections both
// forms share).
struct SSection {
  const char* name;
  bool needsArea;      // fails unless an #AREA came before
  bool typeDependent;  // fails unless the area type is SMAUG or ROM
  FSectionReader smaug;
  FSectionReader rom;
};

// #AREA makes the header, then reads the type's grammar into it.
void MakeHeader(CAreaLoad& load) {
  if (load.doc.areaHeader) ThrowError("Already have a #AREA declared");
  load.doc.areaHeader = std::make_unique<CArea>(load.doc);
  load.doc.areaHeader->sourceLine = load.ItemLine();
}

void ReadSmaugArea(CAreaLoad& load) {
  MakeHeader(load);
  ReadSmaugAreaSection(load);
}

void ReadRomArea(CAreaLoad& load) {
  MakeHeader(load);
  ReadRomAreaSection(load);
}

// Compared in this order.
constexpr SSection kSections[] = {
    {"AREA", false, true, ReadSmaugArea, ReadRomArea},
    {"AUTHOR", true, false, ReadAuthorSection, ReadAuthorSection},
    {"VERSION", true, false, ReadVersionSection, ReadVersionSection},
    {"NEIGHBOR", true, false, ReadNeighborSection, ReadNeighborSection},
    {"CLIMATE", true, false, ReadClimateSection, ReadClimateSection},
    {"RANGES", true, false, ReadRangesSection, ReadRangesSection},
    {"RESETMSG", true, false, ReadResetMessageSection, ReadResetMessageSection},
    {"FLAGS", true, false, ReadFlagsSection, ReadFlagsSection},
    {"ECONOMY", true, false, ReadEconomySection, ReadEconomySection},
    {"MOBILES", true, true, ReadSmaugMobilesSection, ReadRomMobilesSection},
    {"OBJECTS", true, true, ReadSmaugObjectsSection, ReadRomObjectsSection},
    {"ROOMS", true, true, ReadSmaugRoomsSection, ReadRomRoomsSection},
    {"RESETS", true, false, ReadResetsSection, ReadResetsSection},
    {"SHOPS", true, false, ReadShopsSection, ReadShopsSection},
    {"REPAIRS", true, false, ReadRepairsSection, ReadRepairsSection},
    {"SPECIALS", true, false, ReadSpecialsSection, ReadSpecialsSection},
    {"HELPS", false, false, ReadHelpsSection, ReadHelpsSection},
};

// The sections of the header, which the writer writes as one.
constexpr const char* kHeaderSections[] = {"AREA",     "AUTHOR", "VERSION", "NEIGHBOR", "CLIMATE",
                                           "RANGES",   "RESETMSG", "FLAGS", "ECONOMY"};

bool IsHeaderSection(const std::string& name) {
  return std::any_of(std::begin(kHeaderSections), std::end(kHeaderSections),
                     [&name](const char* header) { return name == header; });
}

// The section a kept section is written after: the header for any of its sections.
std::string WrittenPlace(const std::string& name) { return IsHeaderSection(name) ? "AREA" : name; }

// A name of letters, digits and underscores, as section names are.
bool IsSectionName(const std::string& name) {
  return !name.empty() && IsAlpha(name.front()) &&
         std::all_of(name.begin(), name.end(), [](char c) { return IsAlpha(c) || IsDigit(c) || c == '_'; });
}

// A section kept as it stands, up to the next section; the reader has read its name.
void KeepSection(CAreaLoad& load, const std::string& after, const std::string& name) {
  std::string rest(load.reader.Buffer());
  // The word's reader took the one blank after the name.
  std::string text = load.reader.ReadLinesToNextSection();
  if (!rest.empty()) text.insert(0, " ");
  load.doc.keptSections.push_back({after, name, std::move(text)});
}

const SSection* FindSection(const std::string& name) {
  for (const SSection& section : kSections)
    if (name == section.name) return &section;
  return nullptr;
}

void ReadSection(CAreaLoad& load, const SSection& section) {
  EAreaType type = load.doc.areaType;
  if (section.needsArea && !load.doc.areaHeader) ThrowError("No #AREA declared");
  if (section.typeDependent && type != EAreaType::Smaug && type != EAreaType::Rom)
    ThrowError("Unknown area type: %i", static_cast<int>(type));
  (load.IsRom() ? section.rom : section.smaug)(load);
}

// Sections in any order and number, up to "#$"; nothing after it is read. Sections of other
// servers, and ROM's socials, are kept as they stand in their places.
void ReadSections(CAreaLoad& load) {
  std::string place;
  for (;;) {
    size_t at = load.reader.TokenOffset();
    if (load.Letter() != '#') ThrowError("Area section must start with a \"#\"");
    std::string word = load.Word();
    std::string name = ToUpper(word);
    load.spans.SectionStart(at, IsHeaderSection(name) ? name : std::string());
    if (name == "$") return;
    if (const SSection* section = FindSection(name)) {
      ReadSection(load, *section);
      place = WrittenPlace(name);
      continue;
    }
    if (!IsSectionName(name)) ThrowError("Unrecognised area section header: %s", name.c_str());
    // ROM keeps its socials in an area file (SMAUG in a file of its own).
    if (!(load.IsRom() && name == "SOCIALS")) load.Warning("Unknown section #%s kept as it stands", word.c_str());
    KeepSection(load, place, word);
  }
}

template <class T>
bool InVnumOrder(const ItemList<T>& list) {
  return std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->vnum < b->vnum; });
}

// Files are mostly written in vnum order already; sorting and reindexing such lists again
// would cost a large world a fifth of its load.
void SortByVnum(CTarnwickDoc& doc) {
  if (InVnumOrder(doc.mobileList) && InVnumOrder(doc.objectList) && InVnumOrder(doc.roomList)) return;
  doc.SortByVnum();
}

// A kind of which no item was read gets the range new areas start with.
void SettleEmptyRange(int32_t& low, int32_t& high) {
  if (low != kEmptyRangeLow) return;
  low = kNewAreaLowVnum;
  high = kNewAreaHighVnum;
}

void SettleEmptyRanges(CArea& area) {
  SettleEmptyRange(area.mobLowVnum, area.mobHighVnum);
  SettleEmptyRange(area.objLowVnum, area.objHighVnum);
  SettleEmptyRange(area.roomLowVnum, area.roomHighVnum);
}

void ReportFailure(CTarnwickDoc& doc, CTextReader& reader, const std::string& message) {
  reader.End();
  CPrompter& prompter = doc.workspace.prompter;
  prompter.MessageBox(message, EIcon::Exclamation);
  prompter.MessageBox(Format("Error occurred at (line %ld) \"%s\"", reader.LineNumber(), QuotedLine(reader.LastLine()).c_str()),
                      EIcon::Information);
}

}  // namespace

namespace {

// Reads the bytes, which outlive the reading, into the document; file bytes given are given
// back behind the reader as it goes.
bool ReadArea(CTarnwickDoc& doc, std::string_view bytes, bool showFailure, CFileBytes* releasing = nullptr) {
  doc.ClearWarnings();
  doc.areaTypeAtLoad = doc.areaType;
  doc.operationWord = "loading";
  CTextReader reader;
  if (releasing) reader.BeginReleasing("Loading area", *releasing, &doc.workspace.progress);
  else reader.BeginOver("Loading area", bytes, &doc.workspace.progress);
  auto fail = [&doc, &reader, showFailure](const std::string& message) {
    if (showFailure) ReportFailure(doc, reader, message);
    else reader.End();
    doc.originalText.reset();
    return false;
  };
  try {
    CAreaLoad load(doc, reader);
    ReadSections(load);
  } catch (const CErrorException& error) {
    return fail(error.Message());
  } catch (const std::bad_alloc&) {
    return fail("Out of memory");
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  SortByVnum(doc);
  doc.lineEnds = reader.LineEnds();
  reader.End();
  if (doc.areaHeader) SettleEmptyRanges(*doc.areaHeader);
  doc.MarkAsRead();
  return true;
}

}  // namespace

bool LoadArea(CTarnwickDoc& doc, std::string bytes, bool showFailure) {
  // The reader reads the kept bytes themselves.
  doc.originalText = std::make_unique<COriginalText>(std::move(bytes), doc.areaType);
  return ReadArea(doc, doc.originalText->Bytes(), showFailure);
}

bool LoadArea(CTarnwickDoc& doc, CFileBytes& bytes, bool showFailure) {
  std::shared_ptr<const CKeptFile> file = bytes.KeepFile();
  if (!file) return LoadArea(doc, std::string(bytes.View()), showFailure);
  doc.originalText = std::make_unique<COriginalText>(std::move(file), doc.areaType);
  return ReadArea(doc, bytes.View(), showFailure, &bytes);
}

bool LoadAreaWithoutText(CTarnwickDoc& doc, std::string_view bytes) {
  doc.originalText.reset();
  return ReadArea(doc, bytes, false);
}

bool LoadAreaWithoutText(CTarnwickDoc& doc, CFileBytes& bytes, bool showFailure) {
  doc.originalText.reset();
  return ReadArea(doc, bytes.View(), showFailure, &bytes);
}

namespace {

bool ReportUnreadable(CTarnwickDoc& doc, const std::string& path, const std::string& error) {
  doc.workspace.prompter.MessageBox(Format("Unable to open area file: %s\n%s", path.c_str(), error.c_str()),
                                    EIcon::Exclamation);
  return false;
}

}  // namespace

bool ReadAreaFileBytes(CTarnwickDoc& doc, const std::string& path, std::string& bytes) {
  std::string error;
  return ReadWholeFile(path, bytes, &error) || ReportUnreadable(doc, path, error);
}

bool ReadAreaFileBytes(CTarnwickDoc& doc, const std::string& path, CFileBytes& bytes) {
  std::string error;
  return bytes.Read(path, &error) || ReportUnreadable(doc, path, error);
}

namespace {

std::string FirstLine(std::string_view bytes) {
  std::string_view text = TrimLeft(bytes);
  return std::string(text.substr(0, std::min(text.find('\n'), kQuotedLineBytes)));
}

}  // namespace

EAreaFileLoad LoadAreaFile(CTarnwickDoc& doc, const std::string& path, EFileText text, std::string* firstLine) {
  auto loaded = [](bool ok) { return ok ? EAreaFileLoad::Loaded : EAreaFileLoad::Failed; };
  CFileBytes bytes;
  if (!ReadAreaFileBytes(doc, path, bytes)) return EAreaFileLoad::Unreadable;
  if (firstLine) *firstLine = FirstLine(bytes.View());
  return loaded(text == EFileText::Keep ? LoadArea(doc, bytes) : LoadAreaWithoutText(doc, bytes, true));
}

bool LoadAreaFile(CTarnwickDoc& doc, const std::string& path) {
  return LoadAreaFile(doc, path, EFileText::Keep) == EAreaFileLoad::Loaded;
}
