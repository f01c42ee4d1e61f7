#pragma once
// The text of the configuration file for ROM 2.4 worlds (config/rom24.dat), built in: the ROM
// tables an area of that form reads, shows, checks and writes with when no ROM configuration
// file is set.
#include <string_view>

std::string_view BuiltinRomConfigText();
inline constexpr const char* kBuiltinRomConfigName = "rom24.dat";
