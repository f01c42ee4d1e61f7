#pragma once
// Which texts of the forms are spell-checked when a form is saved: each checked field has its
// own bit of the "SpellCheckOptions" setting, and the whole check needs the enable bit and
// the "check when viewing item" bit as well.
#include <cstdint>
#include <string_view>

#include "analysis/SpellingCheck.h"
#include "model/Item.h"

// The option bit that selects the field of that item kind (for the form's save and the Edit
// dialog's check on closing); 0 for a field never checked.
uint32_t FieldSpellOption(EItemView kind, std::string_view fieldName);

// Whether a form's save checks the field under these options.
bool FormChecksSpelling(uint32_t options, EItemView kind, std::string_view fieldName);
