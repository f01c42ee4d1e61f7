#pragma once
// How names are compared across the two forms, and the names each form gives one meaning.
#include <string>
#include <string_view>

#include "platform/AreaType.h"

// The name lower-cased without blanks, hyphens and underscores: "Stay_area" and "stayarea"
// name one flag.
std::string MeaningKey(std::string_view name);
// The other form's name for what `name` means in the section (a configuration section name)
// of the form `from`; empty when the forms share the name or there is none.
std::string SynonymIn(const char* section, const std::string& name, EAreaType from);
