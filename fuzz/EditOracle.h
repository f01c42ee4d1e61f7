#pragma once
// The edit oracle. From one input it loads an area, then edits it as a builder does all day:
// sets fields to values the forms accept (through the field tables' checks), adds items of
// every kind, duplicates, deletes with references, changes vnums, renumbers the whole area and
// changes its type, each through the core's undoable edits. It checks that:
// - making an edit changes nothing, and undo and redo give the saves before and after it,
//   byte for byte, also when the whole history is undone and redone at the end;
// - the lookups by vnum find the first item of the list with each vnum;
// - the final save loads again without a message and saves the same bytes.
//
// The input: byte 0 holds options (bit 0 the ROM form, bit 1 the form's configuration file,
// bit 2 the example's skills, commands and socials tables, bit 3 "Save ROM programs"). The
// rest is the area file, optionally followed by a NUL byte and the bytes that choose the
// edits; when these run out (or there are none) a generator seeded from them goes on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Called with what went wrong when a check fails.
using FOracleFailure = std::function<void(const std::string& what)>;

struct SOracleRun {
  bool loaded = false;  // the area file loaded
  int edits = 0;        // edits made and applied
};

// Runs the oracle on one input with at most maxEdits edits.
SOracleRun RunEditOracle(const uint8_t* data, size_t size, int maxEdits, const FOracleFailure& fail);

// An input for the oracle: the options byte, the area file and the edit bytes.
std::string EditOracleInput(uint8_t options, const std::string& area, const std::string& edits = "");

// The options bits of the input's first byte.
enum EOracleOption : uint8_t {
  kOracleRom = 1,
  kOracleConfig = 2,
  kOracleServerTables = 4,
  kOracleRomPrograms = 8,
};
