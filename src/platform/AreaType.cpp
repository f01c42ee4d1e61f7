/*
 * Converts an area type to and from its list entry and its command-line word, with the entry
 * number as the shared index into the name arrays.
 */
#include "platform/AreaType.h"

namespace {

constexpr std::array<const char*, kAreaTypes.size()> kWords = {"smaug", "rom"};

}  // namespace

// Unset lands on entry 0, so both name functions treat it as SMAUG.
size_t AreaTypeChoice(EAreaType type) { return type == EAreaType::Rom ? 1 : 0; }

EAreaType AreaTypeOfChoice(size_t choice) { return choice < kAreaTypes.size() ? kAreaTypes[choice] : EAreaType::Smaug; }

const char* AreaTypeName(EAreaType type) { return kAreaTypeNames[AreaTypeChoice(type)]; }

const char* AreaTypeWord(EAreaType type) { return kWords[AreaTypeChoice(type)]; }

std::optional<EAreaType> AreaTypeOfWord(std::string_view word) {
  for (size_t i = 0; i < kWords.size(); ++i)
    if (word == kWords[i]) return kAreaTypes[i];
  return std::nullopt;
}
