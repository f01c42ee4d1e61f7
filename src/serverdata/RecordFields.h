#pragma once
// The keyword records of the skills, commands and socials files. Each record type has one
// table of (keyword, member) rows, in the order the fields are written; the same table
// drives reading, so a keyword is known to the reader exactly when the writer writes it.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "text/TextReader.h"
#include "text/TextWriter.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

enum class EFieldKind {
  Text,    // tilde-terminated text
  Word,    // one word
  Number,  // signed number, no flag letters
  // Fields only skills have, read and written by the skills record code.
  SkillType,
  SkillAffect,
  RaceLevels,
  ClassLevels,
};

// Whether a field is written when its text is empty or its number 0.
enum class EWrite { IfSet, Always };

template <class TRecord>
struct SRecordField {
  const char* keyword;
  EFieldKind kind;
  EWrite write = EWrite::IfSet;
  std::string TRecord::*text = nullptr;
  int32_t TRecord::*number = nullptr;
};

template <class TRecord>
constexpr SRecordField<TRecord> TextField(const char* keyword, std::string TRecord::*member, EWrite write = EWrite::IfSet) {
  return {keyword, EFieldKind::Text, write, member, nullptr};
}
template <class TRecord>
constexpr SRecordField<TRecord> WordField(const char* keyword, std::string TRecord::*member, EWrite write = EWrite::IfSet) {
  return {keyword, EFieldKind::Word, write, member, nullptr};
}
template <class TRecord>
constexpr SRecordField<TRecord> NumberField(const char* keyword, int32_t TRecord::*member, EWrite write = EWrite::IfSet) {
  return {keyword, EFieldKind::Number, write, nullptr, member};
}

// For records without skills-only fields.
struct SNoSpecialFields {
  template <class... TArgs>
  void operator()(TArgs&&...) const {}
};

// The keyword padded with blanks so that the value starts at the given column.
inline std::string KeywordColumn(const char* keyword, int column) {
  return Format("%-*s", column, keyword);
}

// Fails for a keyword the record does not know.
struct SFailOnUnknownKeyword {
  template <class TRecord>
  void operator()(const std::string& keyword, CTextReader&, TRecord&) const {
    ThrowError("No match: %s", keyword.c_str());
  }
};

// Reads keyword lines into the record up to "End". A word beginning with "*" comments out
// the rest of its line; keywords are compared exactly, case included. Fields of the
// skills-only kinds go to readSpecial(field, reader, record), a keyword no field has to
// readUnknown(keyword, reader, record). A "~" right after a number is passed over, as the
// server passes over it.
template <class TRecord, class FReadSpecial, class FReadUnknown = SFailOnUnknownKeyword>
void ReadRecordFields(CTextReader& reader, std::span<const SRecordField<TRecord>> fields, TRecord& record,
                      FReadSpecial readSpecial, FReadUnknown readUnknown = {}) {
  for (;;) {
    std::string keyword = reader.ReadWord();
    if (keyword.starts_with('*')) {
      reader.ReadRestOfLine();
      continue;
    }
    if (keyword == "End") return;
    auto match = std::find_if(fields.begin(), fields.end(),
                              [&keyword](const SRecordField<TRecord>& field) { return keyword == field.keyword; });
    if (match == fields.end()) {
      readUnknown(keyword, reader, record);
      continue;
    }
    switch (match->kind) {
      case EFieldKind::Text: record.*match->text = reader.ReadString(true); break;
      case EFieldKind::Word: record.*match->text = reader.ReadWord(); break;
      case EFieldKind::Number:
        record.*match->number = reader.ReadNumber(false);
        if (reader.Buffer().starts_with('~')) reader.ReadChar();
        break;
      default: readSpecial(*match, reader, record); break;
    }
  }
}

// Writes "#SECTION", the record's fields in table order with their values from the column,
// then "End" and an empty line. Fields of the skills-only kinds go to
// writeSpecial(field, writer, record).
template <class TRecord, class FWriteSpecial>
void WriteRecordFields(CTextWriter& writer, const char* section, std::span<const SRecordField<TRecord>> fields,
                       const TRecord& record, int column, FWriteSpecial writeSpecial) {
  writer.WriteLine(std::string("#") + section);
  for (const SRecordField<TRecord>& field : fields) {
    switch (field.kind) {
      case EFieldKind::Text:
      case EFieldKind::Word: {
        const std::string& value = record.*field.text;
        if (field.write == EWrite::Always || !value.empty())
          writer.WriteLine(KeywordColumn(field.keyword, column) + value +
                           (field.kind == EFieldKind::Text ? "~" : ""));
        break;
      }
      case EFieldKind::Number: {
        int32_t value = record.*field.number;
        if (field.write == EWrite::Always || value != 0) writer.WriteLine(KeywordColumn(field.keyword, column) + std::to_string(value));
        break;
      }
      default: writeSpecial(field, writer, record); break;
    }
  }
  writer.WriteLine("End");
  writer.WriteLine("");
}
