#pragma once
// What the section readers of one area load share: the document and its token reader, the
// tables and limits, the item factories that widen the vnum ranges, and the word lookups and
// program analysis lookups prepared once for the load.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "formats/AreaReaderLineScan.h"
#include "formats/AreaReaderLookups.h"
#include "formats/AreaReaderSpans.h"
#include "text/TextReader.h"
#include "tables/Tables.h"

class CArea;
class CMUDitem;
class CKeptWords;
class CMobile;
class CMUDObject;
class CProgramLookups;
class CRoom;
class CTarnwickDoc;
struct SLimits;

// A coded field read as a word in ROM files: its value list, its name in the field tables (under
// which a word of the file's own is kept) and the words of its warning,
// "<owner> <vnum> <field> "<word>" not in <table> table".
struct SNamedField {
  EList list;
  const char* key;
  const char* field;
  const char* table;
};

class CAreaLoad {
 public:
  CAreaLoad(CTarnwickDoc& document, CTextReader& textReader);
  ~CAreaLoad();
  CAreaLoad(const CAreaLoad&) = delete;
  CAreaLoad& operator=(const CAreaLoad&) = delete;

  CTarnwickDoc& doc;
  CTextReader& reader;
  const CTables& tables;
  const SLimits& limits;
  // Where the text of each item stands in the file.
  CTextSpanRecorder spans;
  // The mobile, object or room made last, for the spans of the vnum records.
  CMUDitem* lastNewItem = nullptr;

  bool IsRom() const;
  // The line the reader is on, as an item keeps it (sourceLine): past 2^31 lines, the last.
  int32_t ItemLine() const {
    long line = reader.LineNumber();
    return line > INT32_MAX ? INT32_MAX : static_cast<int32_t>(line);
  }

  // A load warning: "[line N] "last line" - " and the message.
  void Warning(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Tokens. A number that does not fit in 32 bits is read wrapped, as the servers read it,
  // with a warning; so is a text holding a NUL byte, where the servers end it.
  char Letter() { return reader.ReadChar(); }
  int32_t Number() { return Checked(reader.ReadNumber(false)); }
  int32_t LetterNumber() { return Checked(reader.ReadNumber(true)); }
  uint64_t Flags() { return Checked(reader.ReadFlags(false)); }
  uint64_t LetterFlags() { return Checked(reader.ReadFlags(true)); }
  std::string Word() { return reader.ReadWord(); }
  // Text up to "~" from its first non-blank character. Both texts are views valid until the
  // next read (CTextReader::ReadStringView).
  std::string_view String() { return CheckedText(reader.ReadStringView(true)); }
  // Text up to "~" from the rest of the line, or the next line when nothing is left on it.
  std::string_view Text() { return CheckedText(reader.ReadStringView(false)); }
  void DiscardRestOfLine() { reader.ReadRestOfLine(); }
  // The rest of the current line, or the next non-blank line, scanned for N numbers.
  template <size_t N>
  std::array<int32_t, N> ScannedLine() {
    std::array<int32_t, N> numbers;
    bool overlong = false;
    ScanLineNumbers(reader.ReadLine(), numbers, &overlong);
    if (overlong) WarnOverlongNumber("on this line");
    return numbers;
  }

  // The area header; the dispatcher makes sure there is one before the sections that use it.
  CArea& Header();

  // New items appended to the document's lists with their vnum, widening the header's range.
  CMobile& NewMobile(int32_t vnum);
  CMUDObject& NewObject(int32_t vnum);
  CRoom& NewRoom(int32_t vnum);

  // The value of the first entry of the field's list whose name begins with the word; 0 and a
  // warning naming the owner ("Mob", "Object"), its vnum and the word when none does. A word
  // that is not the name the writer would give the value is kept to be written back as read.
  int32_t NamedValue(const char* owner, int32_t vnum, CKeptWords& kept, const SNamedField& field,
                     const std::string& word);
  // Keeps the word when the list's name of the value is another.
  void KeepWordIfOther(CKeptWords& kept, const char* key, EList list, const std::string& word, int32_t value);
  // The ROM spell the word names (as NamedValue finds it in `romskill`); -1 for none.
  int32_t RomSkillValue(const std::string& word);
  // The slot of the first skill whose name begins with the word; -1 for none. Fails when no
  // skills table is loaded.
  int32_t SkillSlot(const std::string& word) { return words_.SkillSlot(word); }

  // The program analyser's lookups, prepared at the first program.
  CProgramLookups& ProgramLookups();

 private:
  template <class T>
  T Checked(T number) {
    if (reader.HasOverlongNumber()) WarnOverlongNumber(reader.TakeOverlongNumber().c_str());
    return number;
  }
  std::string_view CheckedText(std::string_view text);
  void WarnOverlongNumber(const char* number);
  // Warns when the document already holds an item of the kind with the vnum.
  template <class T>
  void CheckDuplicate(const T* existing, const char* section, int32_t vnum);

  CAreaWordLookups words_;
  std::unique_ptr<CProgramLookups> programLookups_;
  // Whether the mobiles, objects and rooms read so far came in ascending vnum order.
  std::array<bool, 3> ascending_ = {true, true, true};
};

// The low half of a flag set given as one 32-bit number (a bit pattern: -1 sets bits 0-31).
inline uint64_t LowHalf(int32_t number) { return static_cast<uint32_t>(number); }
