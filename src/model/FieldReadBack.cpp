// What the area files hold of the values the field tables describe: the values no file can
// hold, and each value as a file of an area type gives it back once saved and read again.
#include <string_view>
#include <vector>

#include "model/Exit.h"
#include "model/FieldTable.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"

namespace {

std::string WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return std::string(text);
}

// A value the area file cannot hold, and the message that refuses it.
struct SFileRule {
  uint32_t rule;
  // True when the file can hold the value. Each lambda reads one type with std::get, which throws
  // on the other, so a rule bit belongs on fields of that type.
  bool (*holds)(const FieldValue& value);
  const char* message;
};

constexpr std::string_view kResetCommands = "MOPGEDRTH";

// The first broken rule gives the message. The second kHelpKeywords row relies on this order:
// front() needs the text that the row before it has found not empty.
const SFileRule kFileRules[] = {
    {kKeeper, [](const FieldValue& value) { return std::get<int64_t>(value) >= 1; },
     "A keeper must be a mobile: enter its vnum (1 or more)."},
    {kProgramTypeInArea, [](const FieldValue& value) { return std::get<int64_t>(value) != 0; },
     "An in_file_prog program is kept in a file of its own, which an area file cannot hold: choose another "
     "program type."},
    {kHelpKeywords, [](const FieldValue& value) { return !std::get<std::string>(value).empty(); },
     "This field may not be blank."},
    {kHelpKeywords, [](const FieldValue& value) { return std::get<std::string>(value).front() != '$'; },
     "Help keywords may not start with \"$\", which ends the helps of an area file."},
    {kResetCommand,
     [](const FieldValue& value) {
       const std::string& command = std::get<std::string>(value);
       return command.size() == 1 && kResetCommands.find(command[0]) != std::string_view::npos;
     },
     "The reset command must be one of M, O, P, G, E, D, R, T and H."},
};

}  // namespace

const char* FileRefusal(const SField& field, const FieldValue& value) {
  for (const SFileRule& rule : kFileRules)
    if ((field.rules & rule.rule) && !rule.holds(value)) return rule.message;
  return nullptr;
}

// Unset is neither SMAUG nor ROM, so with it the changes special to one of them are left out;
// CheckFieldValue calls it that way.
FieldValue ReadBackValue(const SField& field, EAreaType areaType, FieldValue value) {
  const uint32_t rules = field.rules;
  const bool smaug = areaType == EAreaType::Smaug;
  const bool rom = areaType == EAreaType::Rom;
  if (auto* text = std::get_if<std::string>(&value)) {
    if (rules & kLeadingBlanksDropped) {
      // A name list is one encoded text, so it is taken apart first; otherwise the first name
      // alone would lose its blanks.
      if (field.kind == EFieldKind::NameList) {
        std::vector<std::string> names = DecodeNameList(*text);
        for (std::string& name : names) name = WithoutLeadingBlanks(name);
        *text = EncodeNameList(names);
      } else {
        *text = WithoutLeadingBlanks(*text);
      }
    }
    // Comes after the blanks are dropped, so that " a wolf" becomes "A wolf".
    if (!text->empty() && ((rules & kCapitalised) || ((rules & kCapitalisedInSmaug) && smaug)))
      text->front() = ToUpperChar(text->front());
    return value;
  }
  int64_t& number = std::get<int64_t>(value);
  // Masking as unsigned turns -1 into 4294967295. It comes before the lock codes, so they see the
  // 32 bits a file keeps.
  if ((rules & kFlags32) || ((rules & kFlags32InRom) && rom))
    number = static_cast<int64_t>(static_cast<uint64_t>(number) & 0xFFFFFFFFu);
  // The lock codes SMAUG reads are those ROM reads too.
  if (rules & kDoorLocks)
    number = static_cast<int64_t>(ExitFlagsOfLocks(rom ? EAreaType::Rom : EAreaType::Smaug,
                                                   static_cast<uint64_t>(number)));
  if ((rules & kAtLeastOneInSmaug) && smaug && number < 1) number = 1;
  // Integer division rounds towards zero: 57 becomes 50 and -57 becomes -50.
  if ((rules & kTenthsInRom) && rom) number = number / 10 * 10;
  return value;
}

void SetFieldsAsReadBack(CMUDitem& item) {
  const EAreaType areaType = item.document.areaType;
  for (const SField& field : FieldTableOf(item).Fields()) {
    FieldValue value = field.Get(item);
    // Works on a copy, so the old value is still there to compare. A value that survives is not
    // set again, which spares setters that do more than assign, such as those of vnums and program
    // texts.
    FieldValue readBack = ReadBackValue(field, areaType, value);
    if (readBack != value) field.Set(item, readBack);
  }
}
