#pragma once
// Reads one MUD program without running it: checks its structure and words against the
// commands, socials and skills tables, collects the vnums it names, and (given a map)
// rewrites those vnums in place.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/NamePrefixIndex.h"
#include "model/ProgramVnums.h"
#include "serverdata/ServerTables.h"

struct CRenumberMap;

// True when an error was found (its text in error). With any of the three tables empty,
// only empties the lists and gives false with an empty error. Raises the usage counts of
// every command, social, skill and spell used.
bool AnalyseProgram(CServerTables& serverData, std::string& text, std::string& error,
                    SProgramVnums& vnums, const CRenumberMap* renumber = nullptr);

// The name lookups of program analysis, prepared once for many programs: each finds the
// first entry in table order whose name begins with a word (letters A-Z without case).
// Prepare() again after a table's names or order change; a change in a table's size is
// noticed by AnalyseProgram, which prepares again by itself.
class CProgramLookups {
 public:
  explicit CProgramLookups(CServerTables& serverData) : serverData_(serverData) { Prepare(); }

  void Prepare();
  bool IsPrepared() const;
  CServerTables& ServerData() const { return serverData_; }

  CCommand* FindCommand(std::string_view word) { return commands_.FindFirst(serverData_.commands, word); }
  CSocial* FindSocial(std::string_view word) { return socials_.FindFirst(serverData_.socials, word); }
  CSkill* FindSpell(std::string_view word) { return spells_.FindFirst(serverData_.skills, word); }
  // Among the skills of type Skill only.
  CSkill* FindSkill(std::string_view word) { return skills_.FindFirst(serverData_.skills, word); }

 private:
  CServerTables& serverData_;
  size_t preparedSizes_[3] = {};
  CNamePrefixIndex<CCommand> commands_;
  CNamePrefixIndex<CSocial> socials_;
  CNamePrefixIndex<CSkill> spells_;
  CNamePrefixIndex<CSkill> skills_;
};

// The same analysis with lookups prepared beforehand.
bool AnalyseProgram(CProgramLookups& lookups, std::string& text, std::string& error,
                    SProgramVnums& vnums, const CRenumberMap* renumber = nullptr);

// A command word of a program that names no command, social or skill of the tables, and the
// program line it stands on (from 1).
struct SUnknownProgramCommand {
  std::string word;
  int line = 0;
};
// Every unknown command of the program, in order: the analysis reads on past them and past
// any other fault (the rest of a line with another fault is passed over). Changes neither
// the text nor the usage counts. Empty when any of the three tables is empty.
std::vector<SUnknownProgramCommand> UnknownProgramCommands(CProgramLookups& lookups, const std::string& text);

// The analyser as the workspace's service, over the workspace's server data tables.
class CServerProgramAnalyser : public CProgramAnalyserService {
 public:
  explicit CServerProgramAnalyser(CServerTables& serverData) : serverData_(serverData) {}
  bool Analyse(std::string& text, std::string& error, SProgramVnums& vnums) override {
    return AnalyseProgram(serverData_, text, error, vnums);
  }

 private:
  CServerTables& serverData_;
};
