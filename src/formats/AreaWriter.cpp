#include "formats/AreaWriter.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "formats/AreaSplice.h"
#include "formats/AreaWriterForms.h"
#include "model/ItemWarnings.h"
#include "text/FileIO.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"

namespace {

constexpr const char* kPrefsSection = "Global prefs";
constexpr const char* kSaveRomProgramsName = "Save ROM programs";

// What a write of the own layout does with its output: keeps it, lets it go (only where the
// items went is wanted), or compares it with a text as it goes.
enum class EOwnOutput { Kept, Discarded, Compared };

// The sections kept as they stand that each form's server reads besides those the editor reads
// itself: any other stops it at boot ("bad section name").
struct SServerSection {
  EAreaType form;
  const char* name;
};
constexpr SServerSection kServerSections[] = {
    {EAreaType::Smaug, "MUDPROGS"}, {EAreaType::Smaug, "OBJPROGS"},
    {EAreaType::Rom, "SOCIALS"},    {EAreaType::Rom, "MOBOLD"},    {EAreaType::Rom, "OBJOLD"},
};

bool ServerReadsSection(EAreaType form, const std::string& name) {
  std::string upper = ToUpper(name);
  return std::any_of(std::begin(kServerSections), std::end(kServerSections),
                     [&](const SServerSection& section) { return section.form == form && upper == section.name; });
}

// A generous estimate of the file's size: the texts, and an allowance for the numbers, flags
// and names of each item and child. The output then grows at most once; capacity reserved
// beyond what is written is never touched, so it costs no memory.
size_t EstimatedSize(const CTarnwickDoc& d) {
  auto texts = [](std::initializer_list<std::string_view> fields) {
    size_t size = 0;
    for (std::string_view field : fields) size += field.size() + 4;
    return size;
  };
  auto programs = [](const ItemList<CMUDprogram>& list) {
    size_t size = list.empty() ? 0 : 4;
    for (const auto& program : list) size += program->arguments.size() + program->text.size() + 48;
    return size;
  };
  auto extras = [](const ItemList<CExtraDescription>& list) {
    size_t size = 0;
    for (const auto& extra : list) size += extra->keywords.size() + extra->description.size() + 12;
    return size;
  };
  size_t size = 1024;
  if (d.areaHeader) {
    const CArea& area = *d.areaHeader;
    size += texts({area.name, area.fileName, area.author, area.resetMessage});
    for (const std::string& neighbor : area.neighbors) size += neighbor.size() + 16;
  }
  for (const auto& m : d.mobileList)
    size += texts({m->name, m->shortDescription, m->longDescription, m->description, m->material}) + 512 +
            programs(m->programs);
  for (const auto& o : d.objectList)
    size += texts({o->name, o->shortDescription, o->longDescription, o->actionDescription, o->material}) + 256 +
            48 * o->affects.size() + extras(o->extraDescriptions) + programs(o->programs);
  for (const auto& r : d.roomList) {
    size += texts({r->name, r->description, r->clan, r->owner}) + 128 + 32 * r->roomMaps.size() +
            extras(r->extraDescriptions) + programs(r->programs);
    for (const auto& exit : r->exits) size += exit->description.size() + exit->keywords.size() + 64;
  }
  for (const auto& reset : d.resetList) size += reset->comment.empty() ? 256 : reset->comment.size() + 64;
  size += 256 * (d.shopList.size() + d.repairList.size());
  for (const auto& help : d.helpList) size += help->keywords.size() + help->text.size() + 24;
  return size;
}

// Writes the sections in file order; the form writer takes the type-dependent ones.
class CAreaWriter {
 public:
  CAreaWriter(const CTarnwickDoc& document, const SAreaWriteOptions& options, SAreaWriteResult& result,
              CWrittenItems& written, EOwnOutput output, std::string_view expected)
      : document_(document), options_(options), output_(result.bytes), lines_(writer_), result_(result), written_(written),
        outputKind_(output), expected_(expected) {
    writer_.SetLineEnds(options.lineEnds);
    SFormWriterContext context{document, options, *options.tables, lines_, warnings_};
    if (options.form == EAreaType::Smaug) form_ = MakeSmaugFormWriter(context);
    if (options.form == EAreaType::Rom) form_ = MakeRomFormWriter(context);
  }

  void Write() {
    CTextWriter& writer = writer_;
    writer.Begin("Saving area", &output_, ProgressTotal(), &document_.workspace.progress);
    try {
      WriteSections();
    } catch (...) {
      writer.End();
      throw;
    }
    writer.End();
    LetOutputGo();
    result_.warnings = std::move(warnings_.text);
    result_.warningCount = warnings_.count;
  }

  // Whether a comparing write wrote the expected text, to its last byte.
  bool WroteExpected() const { return matches_ && discarded_ == expected_.size(); }

 private:
  long long ProgressTotal() const {
    const CTarnwickDoc& d = document_;
    return static_cast<long long>(d.mobileList.size() + d.objectList.size() + d.roomList.size() +
                                  d.resetList.size() + d.shopList.size() + d.repairList.size() +
                                  d.helpList.size());
  }

  CAreaFormWriter& Form() {
    if (!form_) ThrowError("Unknown area type: %i", static_cast<int>(options_.form));
    return *form_;
  }

  // The heading, each item the file can hold (`held` warns about the others; one progress step
  // each item), the closing lines; nothing when no item is written.
  template <class T, class WriteItem, class Held>
  void WriteSection(ETextRun kind, const char* heading, const ItemList<T>& list, WriteItem writeItem,
                    std::initializer_list<const char*> closing, Held held) {
    bool headed = false;
    size_t begin = Offset();
    for (const auto& item : list) {
      if (held(*item)) {
        if (!headed) lines_.Line(heading);
        headed = true;
        Marked(kind, *item, [&] { writeItem(*item); });
      }
      writer_.Step();
    }
    if (!headed) return;
    for (const char* line : closing) lines_.Line(line);
    written_.AddSection(kind, begin, Offset());
  }
  template <class T, class WriteItem>
  void WriteSection(ETextRun kind, const char* heading, const ItemList<T>& list, WriteItem writeItem,
                    std::initializer_list<const char*> closing) {
    WriteSection(kind, heading, list, writeItem, closing, [](const T&) { return true; });
  }

  // Writes the item's text, noting where it stands in the output.
  template <class TWrite>
  void Marked(ETextRun kind, const CMUDitem& item, const TWrite& write) {
    size_t begin = Offset();
    write();
    written_.Add(kind, item, begin, Offset());
    LetOutputGo();
  }

  // A write that does not keep its output lets it go after each item, compared with the text
  // expected when there is one.
  void LetOutputGo() {
    if (outputKind_ == EOwnOutput::Kept) return;
    if (outputKind_ == EOwnOutput::Compared)
      matches_ = matches_ && discarded_ + output_.size() <= expected_.size() &&
                 expected_.substr(discarded_, output_.size()) == output_;
    discarded_ += output_.size();
    output_.clear();
  }

  // Where the writer stands in its output, the text a discarding write let go included.
  size_t Offset() const { return discarded_ + output_.size(); }

  // Each section, then the sections kept as they stand that followed it in the file.
  void WriteSections() {
    const CTarnwickDoc& d = document_;
    const std::pair<const char*, std::function<void()>> sections[] = {
        {"AREA", [&] { if (d.areaHeader) Marked(ETextRun::Header, *d.areaHeader, [&] { Form().WriteHeader(*d.areaHeader); }); }},
        {"MOBILES",
         [&] { WriteSection(ETextRun::Mobiles, "#MOBILES", d.mobileList, [this](const CMobile& m) { Form().WriteMobile(m); }, {"#0", ""}); }},
        {"OBJECTS",
         [&] { WriteSection(ETextRun::Objects, "#OBJECTS", d.objectList, [this](const CMUDObject& o) { Form().WriteObject(o); }, {"#0", ""}); }},
        {"ROOMS", [&] { WriteSection(ETextRun::Rooms, "#ROOMS", d.roomList, [this](const CRoom& r) { Form().WriteRoom(r); }, {"#0", ""}); }},
        {"RESETS", [&] { WriteResets(); }},
        {"SHOPS",
         [&] {
           WriteSection(ETextRun::Shops, "#SHOPS", d.shopList, [this](const CShop& shop) { WriteShop(shop); }, {"0", ""},
                        [this](const CShop& shop) { return HasKeeper(shop, shop.keeper); });
         }},
        {"REPAIRS",
         [&] {
           WriteSection(ETextRun::Repairs, "#REPAIRS", d.repairList, [this](const CRepair& repair) { WriteRepair(repair); }, {"0", ""},
                        [this](const CRepair& repair) { return HeldByForm(repair) && HasKeeper(repair, repair.keeper); });
         }},
        {"SPECIALS", [&] { if (!d.mobileList.empty()) WriteSpecials(); }},
        {"HELPS", [&] { WriteSection(ETextRun::Helps, "#HELPS", d.helpList, [this](const CHelp& help) { WriteHelp(help); }, {"0 $~", ""}); }},
    };
    WriteKeptSections("");
    for (const auto& [place, write] : sections) {
      write();
      WriteKeptSections(place);
    }
    lines_.Line("#$");
  }

  // The sections kept as they stand that followed the section written last. A file read in
  // the other form keeps only those this form's server reads.
  void WriteKeptSections(std::string_view after) {
    for (const auto& section : document_.keptSections) {
      if (section.after != after) continue;
      if (options_.form != document_.areaTypeAtLoad && !ServerReadsSection(options_.form, section.name)) {
        warnings_.Add(document_.areaHeader.get(), "Section #%s has no %s counterpart, not saved", section.name.c_str(),
                      AreaTypeName(options_.form));
        continue;
      }
      lines_.Line("#%s%s", section.name, section.text);
    }
  }

  // Comment lines kept from the file: each line as it was read.
  void WriteCommentLines(std::string_view lines) {
    if (!lines.empty()) lines_.Line("%s", lines);
  }

  // The section holds the resets the file can hold and every comment line.
  void WriteResets() {
    const std::string* closing = document_.areaHeader ? &document_.areaHeader->resetsClosingComments : nullptr;
    bool closingComments = closing && !closing->empty();
    bool section = closingComments || std::any_of(document_.resetList.begin(), document_.resetList.end(),
                                                  [](const auto& reset) {
                                                    return IsResetCommand(reset->command) || !reset->commentLines.empty();
                                                  });
    size_t begin = Offset();
    if (section) lines_.Line("#RESETS");
    for (const auto& reset : document_.resetList) {
      Marked(ETextRun::Resets, *reset, [&] {
        WriteCommentLines(reset->commentLines);
        if (!IsResetCommand(reset->command)) {
          // Any other letter would stop the reader (and the server) at this line.
          warnings_.Add(reset.get(), "Reset command '%c' is not one the server reads, reset not saved",
                        reset->command);
        } else if (HeldByForm(*reset)) {
          WriteReset(*reset);
        }
      });
      writer_.Step();
    }
    if (!section) return;
    if (closingComments) WriteCommentLines(*closing);
    lines_.Line("S");
    lines_.Line("");
    written_.AddSection(ETextRun::Resets, begin, Offset());
  }

  static bool IsResetCommand(char command) {
    return command != 0 && std::string_view("MOPGEDRTH").find(command) != std::string_view::npos;
  }
  static bool IsRomResetCommand(char command) { return std::string_view("MOPGEDR").find(command) != std::string_view::npos; }

  // The ROM server knows neither "T" nor "H" resets, and stops at a door reset of a direction
  // past its six, whose exit its writer leaves out.
  bool HeldByForm(const CReset& reset) {
    if (options_.form != EAreaType::Rom) return true;
    if (!IsRomResetCommand(reset.command)) {
      warnings_.Add(&reset, "Reset command '%c' has no ROM counterpart, reset not saved", reset.command);
      return false;
    }
    if (reset.command == 'D' && (reset.argument2 < 0 || reset.argument2 >= kRomDirections)) {
      warnings_.Add(&reset, "Door reset of exit direction %i has no ROM counterpart, reset not saved",
                    reset.argument2);
      return false;
    }
    return true;
  }

  // Repair shops are SMAUG's own: the ROM server stops at the section.
  bool HeldByForm(const CRepair& repair) {
    if (options_.form != EAreaType::Rom) return true;
    warnings_.Add(&repair, "Repair shops have no ROM counterpart, not saved");
    return false;
  }

  void WriteReset(const CReset& reset) {
    std::string comment = reset.comment.empty() ? OneLineComment("; " + reset.GetSummary()) : reset.comment.str();
    char command = reset.command;
    // Only ROM "P" and "M" resets carry a fourth argument; the type is not checked otherwise,
    // so resets alone can be written whatever the area type.
    bool fourArguments = options_.form == EAreaType::Rom && (command == 'P' || command == 'M');
    if (fourArguments) {
      lines_.Line("%c %i %i %i %i %i %s", command, reset.extra, reset.argument1, reset.argument2, reset.argument3,
                  reset.argument4, comment);
    } else if (command == 'G' || command == 'R') {
      lines_.Line("%c %i %i %i %s", command, reset.extra, reset.argument1, reset.argument2, comment);
    } else {
      lines_.Line("%c %i %i %i %i  %s", command, reset.extra, reset.argument1, reset.argument2, reset.argument3,
                  comment);
    }
  }

  // The comment read, else " ; " and the keeper's short description when an open area has
  // the keeper.
  std::string KeeperComment(const std::string& comment, int32_t keeper) const {
    if (!comment.empty()) return comment;
    const CMobile* mobile = document_.FindMobileInAnyArea(keeper);
    return mobile ? OneLineComment(" ; " + mobile->shortDescription) : std::string();
  }

  // A keeper of 0 would end the section, and the lines after it would stop the reader.
  bool HasKeeper(const CMUDitem& item, int32_t keeper) {
    if (keeper != 0) return true;
    warnings_.Add(&item, "Keeper 0 is no mobile, not saved");
    return false;
  }

  void WriteShop(const CShop& shop) {
    const auto& buys = shop.buyTypes;
    lines_.Line("%i %i %i %i %i %i %i %i %i %i%s", shop.keeper, buys[0], buys[1], buys[2], buys[3], buys[4],
                shop.profitBuy, shop.profitSell, shop.openHour, shop.closeHour, KeeperComment(shop.comment, shop.keeper));
  }

  void WriteRepair(const CRepair& repair) {
    const auto& fixes = repair.fixTypes;
    lines_.Line("%i %i %i %i %i %i %i %i%s", repair.keeper, fixes[0], fixes[1], fixes[2], repair.profitFix,
                repair.repairType, repair.openHour, repair.closeHour, KeeperComment(repair.comment, repair.keeper));
  }

  void WriteSpecials() {
    size_t begin = Offset();
    lines_.Line("#SPECIALS");
    for (const auto& mobile : document_.mobileList) Marked(ETextRun::Specials, *mobile, [&] { WriteSpecial(*mobile); });
    if (document_.areaHeader) WriteCommentLines(document_.areaHeader->specialsClosingComments);
    lines_.Line("S");
    lines_.Line("");
    written_.AddSection(ETextRun::Specials, begin, Offset());
  }

  // A mobile's comment lines in #SPECIALS and its special's line.
  void WriteSpecial(const CMobile& mobile) {
    WriteCommentLines(mobile.specialCommentLines);
    if (mobile.special == 0) return;
    std::string special = Form().NameAsRead(mobile, "special", EList::Special, mobile.special, "Special", "special");
    // A comment read keeps the blanks before it.
    std::string comment = mobile.specialComment.empty() ? OneLineComment("   ; " + mobile.shortDescription)
                                                        : mobile.specialComment.str();
    if (!IsBlank(comment.front())) comment.insert(0, " ");
    lines_.Line("M %i %s%s", mobile.vnum, special, comment);
  }

  void WriteHelp(const CHelp& help) {
    lines_.Line("%i %s~", help.level, help.keywords);
    lines_.Line("%s~", help.text);
  }

  const CTarnwickDoc& document_;
  const SAreaWriteOptions& options_;
  std::string& output_;
  CTextWriter writer_;
  CAreaLines lines_;
  SAreaWriteResult& result_;
  CItemWarnings warnings_;
  std::unique_ptr<CAreaFormWriter> form_;
  CWrittenItems& written_;
  EOwnOutput outputKind_;
  std::string_view expected_;
  size_t discarded_ = 0;  // the output let go
  bool matches_ = true;
};

// The whole file in the writer's own layout, with where each item went. A write that discards
// its output gives only where each item went (and the warnings); one that compares tells
// whether it wrote the expected text. Neither holds more than an item's text at a time.
bool WriteOwnLayout(const CTarnwickDoc& document, const SAreaWriteOptions& options, SAreaWriteResult& result,
                    CWrittenItems& written, EOwnOutput output = EOwnOutput::Kept, std::string_view expected = {}) {
  if (output == EOwnOutput::Kept) result.bytes.reserve(EstimatedSize(document));
  written.Reserve(document);
  if (document.areaHeader && document.areaHeader->version != 0 && document.workspace.serverData.skills.empty())
    ThrowError("Skill list not loaded - cannot save area");
  CAreaWriter writer(document, options, result, written, output, expected);
  writer.Write();
  return writer.WroteExpected();
}

}  // namespace

std::string FileNameOfPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SaveRomPrograms(const CSettingsStore& settings) {
  return settings.GetInt(kPrefsSection, kSaveRomProgramsName, 0) != 0;
}

void SetSaveRomPrograms(CSettingsStore& settings, bool on) {
  settings.SetInt(kPrefsSection, kSaveRomProgramsName, on ? 1 : 0);
}

ELineEnd SavedLineEnds(const CTarnwickDoc& document) {
  bool sameForm = document.areaType == document.areaTypeAtLoad;
  return LineEndsOrNewFile(sameForm ? document.lineEnds : ELineEnd::Unset, document.workspace.settings);
}

SAreaWriteOptions AreaSaveOptions(const CTarnwickDoc& document) {
  SAreaWriteOptions options;
  options.form = document.areaType;
  options.tables = &document.Tables();
  options.lineEnds = SavedLineEnds(document);
  options.saveRomPrograms = SaveRomPrograms(document.workspace.settings);
  options.fileName = document.title;
  return options;
}

namespace {

SOwnLayoutWriter OwnLayoutWriter(const SAreaWriteOptions& options) {
  return {[&options](const CTarnwickDoc& doc, std::string& bytes, CWrittenItems& items) {
            SAreaWriteResult again;
            WriteOwnLayout(doc, options, again, items);
            bytes = std::move(again.bytes);
          },
          [&options](const CTarnwickDoc& doc, std::string_view expected) {
            SAreaWriteResult again;
            CWrittenItems items;
            return WriteOwnLayout(doc, options, again, items, EOwnOutput::Compared, expected);
          }};
}

}  // namespace

std::string_view SAreaWriteResult::Bytes() {
  if (!keptFile && keptSource) {
    auto read = std::make_shared<std::string>();
    std::string error;
    if (!keptSource->ReadAll(*read, error)) ThrowError("%s", error.c_str());
    keptFile = std::move(read);
  }
  return keptFile ? std::string_view(*keptFile) : std::string_view(bytes);
}

namespace {

// A save that is the file as read writes it whole: its bytes in memory, or the file kept open.
void KeepWholeFile(SAreaWriteResult& result, const COriginalText& original) {
  result.keptFile = original.SharedBytes();
  result.keptSource = original.KeptFile();
}

}  // namespace

SAreaWriteResult WriteArea(const CTarnwickDoc& document, const SAreaWriteOptions& options) {
  SAreaWriteResult result;
  CWrittenItems written;
  // Only a save in the document's own form can keep the file's text, and only while the file
  // kept open is as it was read.
  const bool couldKeepText = options.form == document.areaType && KeepsFileText(document);
  if (couldKeepText) document.originalText->CheckKeptFile();
  const bool keepsText = couldKeepText && KeepsFileText(document);
  // The last save of a document still as read is the file as read, when every item keeps its
  // place: the writer runs for its warnings alone, and the file's bytes need not be read.
  if (options.lastSave && keepsText && document.IsAsRead()) {
    WriteOwnLayout(document, options, result, written, EOwnOutput::Discarded);
    if (SavesAsRead(document, written)) {
      KeepWholeFile(result, *document.originalText);
      return result;
    }
    result = {};
    written = {};
  }
  CHeldOriginalText held(keepsText ? document.originalText.get() : nullptr);
  WriteOwnLayout(document, options, result, written);
  if (keepsText && SpliceOriginalText(document, result.bytes, written, OwnLayoutWriter(options)))
    KeepWholeFile(result, *document.originalText);
  // Told by the save that found it.
  if (couldKeepText && !document.originalText->ReadProblem().empty()) {
    result.warnings += Format("The area file could not be read again to keep its own text (%s): saved in the "
                              "editor's layout\r\n",
                              document.originalText->ReadProblem().c_str());
    ++result.warningCount;
  }
  return result;
}

void NoteAreaAsRead(const CTarnwickDoc& document, const SAreaWriteOptions& options) {
  if (options.form != document.areaType) return;
  try {
    NoteLoadedKeys(document, OwnLayoutWriter(options));
  } catch (const std::exception&) {
    // Not written now, not noted: the save reads the file again for it.
  }
}

bool SaveAreaFile(CTarnwickDoc& document, const std::string& path) {
  SAreaWriteOptions options = AreaSaveOptions(document);
  options.fileName = FileNameOfPath(path);
  return SaveAreaFile(document, path, options);
}

bool SaveAreaFile(CTarnwickDoc& document, const std::string& path, const SAreaWriteOptions& options) {
  CPrompter& prompter = document.workspace.prompter;
  SAreaWriteResult result;
  try {
    result = WriteArea(document, options);
  } catch (const std::exception& error) {
    prompter.MessageBox(error.what(), EIcon::Exclamation);
    prompter.MessageBox("Failed to save document.", EIcon::Exclamation);
    return false;
  }
  document.operationWord = "saving";
  document.warnings = std::move(result.warnings);
  document.warningCount = result.warningCount;
  std::string error;
  // Bytes in memory are written; a file kept open is copied.
  bool written = result.keptFile || !result.keptSource ? WriteFileAtomically(path, result.Bytes(), error)
                                                       : WriteFileAtomically(path, *result.keptSource, error);
  if (!written) {
    prompter.MessageBox(Format("Unable to write area file: %s\n%s", path.c_str(), error.c_str()),
                        EIcon::Exclamation);
    prompter.MessageBox("Failed to save document.", EIcon::Exclamation);
    return false;
  }
  document.SetModifiedFlag(false);
  return true;
}
