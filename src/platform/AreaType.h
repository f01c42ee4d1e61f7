#pragma once
// The server form of an area: chosen before an area is read, and the form it is saved in.
// The numbers are those the "Default area type" setting stores.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class EAreaType : int { Unset = 0, Smaug = 1, Rom = 2 };

// The two forms in the order the area form's type list shows them (entry 0 SMAUG, 1 ROM).
inline constexpr std::array<EAreaType, 2> kAreaTypes = {EAreaType::Smaug, EAreaType::Rom};
// Their names as messages and the area form show them, in the same order.
inline constexpr std::array<const char*, 2> kAreaTypeNames = {"SMAUG", "ROM"};

// "ROM" for ROM, "SMAUG" for any other type (an unset type is saved as SMAUG).
const char* AreaTypeName(EAreaType type);
// The command-line word of a form, "smaug" or "rom", and the form of such a word (none for any
// other word).
const char* AreaTypeWord(EAreaType type);
std::optional<EAreaType> AreaTypeOfWord(std::string_view word);
// The entry of the type in kAreaTypes (that of SMAUG for an unset type), and the type of an
// entry (SMAUG for any entry but ROM's).
size_t AreaTypeChoice(EAreaType type);
EAreaType AreaTypeOfChoice(size_t choice);
