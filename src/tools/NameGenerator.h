#pragma once
// Random names joined from a beginning, a middle and an ending taken from a names file the
// builder supplies:
//   any lines, ignored
//   [start]   beginnings, one a line
//   [middle]  middles
//   [end]     endings
//   [stop]    anything after it is not read
// Markers are recognised in any case; lines are trimmed, and empty lines between markers are
// empty parts. Parts are chosen with a standard-library generator the owner seeds.
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prompter.h"

class CNameGenerator {
 public:
  explicit CNameGenerator(unsigned seed) : random_(seed) {}
  void Seed(unsigned seed) { random_.seed(seed); }

  bool Loaded() const { return loaded_; }
  const std::vector<std::string>& Beginnings() const { return beginnings_; }
  const std::vector<std::string>& Middles() const { return middles_; }
  const std::vector<std::string>& Endings() const { return endings_; }

  // Reads a names file's text: false with the message when a marker is missing, the lists
  // then holding what was read before it.
  bool ReadNames(std::string_view text, std::string& error);
  // Reads the file at path; false with the message when it cannot be read or a marker is
  // missing.
  bool ReadNamesFile(const std::string& path, std::string& error);

  // Reload names: asks for the file and reads it; a problem is shown through the prompter.
  bool LoadNames(CPrompter& prompter);
  // A new name; loads the names first when none are loaded. Empty when none could be loaded.
  // A list left empty by its file adds nothing to the name.
  std::string GenerateName(CPrompter& prompter);
  // A new name from the loaded lists (empty when none are loaded).
  std::string NextName();

 private:
  void Clear();
  const std::string& Pick(const std::vector<std::string>& parts);

  std::vector<std::string> beginnings_;
  std::vector<std::string> middles_;
  std::vector<std::string> endings_;
  bool loaded_ = false;
  std::minstd_rand random_;
};

SFileDialog NamesFileDialog();
