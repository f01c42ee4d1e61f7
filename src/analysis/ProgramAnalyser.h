#pragma once
// Reads one MUD program without running it: checks its structure and words against the
// commands, socials and skills tables, collects the vnums it names, and (given a map)
// rewrites those vnums in place.
#include <cstdint>
#include <string>
#include <vector>

struct CServerTables;
struct CRenumberMap;

// The vnums a program names, in the order first met, without repeats and without 0.
struct SProgramVnums {
  std::vector<int32_t> rooms;
  std::vector<int32_t> objects;
  std::vector<int32_t> mobiles;
};

// True when an error was found (its text in error). With any of the three tables empty,
// only empties the lists and gives false with an empty error. Raises the usage counts of
// every command, social, skill and spell used.
bool AnalyseProgram(CServerTables& serverData, std::string& text, std::string& error,
                    SProgramVnums& vnums, const CRenumberMap* renumber = nullptr);
