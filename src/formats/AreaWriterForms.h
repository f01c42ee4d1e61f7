#pragma once
// The two forms of the sections whose grammar depends on the area type (header, mobiles,
// objects, rooms), and what both forms share: program blocks, extra descriptions, exit
// directions and names of coded values with their fallback warnings.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "formats/AreaWriter.h"
#include "formats/AreaWriterLines.h"
#include "model/ItemWarnings.h"
#include "model/TarnwickDoc.h"

// The directions a ROM server knows (north to down); it stops at any other.
inline constexpr int32_t kRomDirections = 6;

// What a form writer works with: the document, the save's options and tables, the lines it
// writes and the warnings it gives.
struct SFormWriterContext {
  const CTarnwickDoc& document;
  const SAreaWriteOptions& options;
  const CTables& tables;
  CAreaLines& lines;
  CItemWarnings& warnings;
};

class CAreaFormWriter {
 public:
  explicit CAreaFormWriter(const SFormWriterContext& context);
  virtual ~CAreaFormWriter() = default;
  CAreaFormWriter(const CAreaFormWriter&) = delete;
  CAreaFormWriter& operator=(const CAreaFormWriter&) = delete;

  virtual void WriteHeader(const CArea& area) = 0;
  virtual void WriteMobile(const CMobile& mobile) = 0;
  virtual void WriteObject(const CMUDObject& object) = 0;
  virtual void WriteRoom(const CRoom& room) = 0;

  // "> type arguments~", the text and "~" per program, then "|"; nothing for no programs.
  void WritePrograms(const ItemList<CMUDprogram>& programs);

  // The name of the value in the list. A value missing from the list gives the first entry's
  // name and the item warning "<label> <value> not in <listWord> list, defaulting to first one".
  std::string NameOrFirst(const CMUDitem& item, EList list, int32_t value, const char* label,
                          const char* listWord);
  // The word the file named the value by, kept while the field (key, as in the field tables)
  // holds the value it was read as and the word reads back as that value; else NameOrFirst.
  std::string NameAsRead(const CMUDitem& item, const char* key, EList list, int32_t value, const char* label,
                         const char* listWord);

 protected:
  void MissingValueWarning(const CMUDitem& item, const char* label, int32_t value,
                           const char* listWord);
  // The exit's direction, or 0 with a warning when the direction list lacks it.
  int32_t WrittenDirection(const CExit& exit);
  void WriteExtraDescriptions(const ItemList<CExtraDescription>& descriptions);
  // The lines both forms open an item with: "#<vnum>" and the texts common to the forms (a
  // mobile's long description with its "~" on a line of its own).
  void WriteMobileTexts(const CMobile& mobile);
  void WriteObjectTexts(const CMUDObject& object);
  void WriteRoomTexts(const CRoom& room);
  // "D<direction>", the exit's description and keywords; the form writes the line after them.
  void WriteExitTexts(const CExit& exit);
  // The name of the spell an object value holds (noneSwitch: "NONE" for none); a name read
  // that names no known spell while the value still stands for none, unless this form's reader
  // would take it for a spell (then none, with a warning).
  std::string SpellName(const CMUDObject& object, size_t index, bool noneSwitch);
  bool ReadsAsSpell(const std::string& word) const;
  // The name of the spell in this form; "NONE" (noneSwitch on) or empty when there is none.
  std::string SkillNameOf(int32_t value, bool noneSwitch) const;
  bool ReadsBackAs(EList list, const std::string& word, int32_t value) const;
  // "A" and its location and modifier.
  void WriteAffectLines(const CAffect& affect);

  bool IsRom() const { return options_.form == EAreaType::Rom; }

  const CTarnwickDoc& document_;
  const SAreaWriteOptions& options_;
  CAreaLines& lines_;
  CItemWarnings& warnings_;
  const CTables& tables_;
};

// A text made fit for a comment the writer puts after a line's last field, which is read back
// up to the line's end with its blanks trimmed: line breaks become blanks, and blanks at its
// end go.
std::string OneLineComment(std::string_view text);
// A spell's name as a word the reader takes back whole: in single quotes, or in double quotes
// when it holds a single quote, or bare when it holds both (it then has no blank).
std::string QuotedSpell(const std::string& name);

std::unique_ptr<CAreaFormWriter> MakeSmaugFormWriter(const SFormWriterContext& context);
// Programs are written only when the options' saveRomPrograms is on.
std::unique_ptr<CAreaFormWriter> MakeRomFormWriter(const SFormWriterContext& context);
