#pragma once
// Shared by the checker and renumbering tests: small server tables, programs on items and
// reading reports line by line.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/ModelFixture.h"
#include "platform/Recording.h"
#include "platform/Text.h"

namespace analysistest {

// Tables with the few commands, socials and skills the tests' programs use.
inline void LoadSmallTables(CServerTables& tables) {
  using modeltest::Command;
  tables.commands = {Command("mpecho", 0), Command("mpgoto", kArgumentRoomVnum), Command("mpmload", kArgumentMobileVnum),
                     Command("mpoload", kArgumentObjectVnum)};
  tables.socials = {modeltest::Social("smile")};
  CSkill heal = modeltest::Skill("heal", 1);
  heal.type = kSkillTypeSpell;
  CSkill kick = modeltest::Skill("kick", 2);
  kick.type = kSkillTypeSkill;
  tables.skills = {heal, kick};
}

template <class TOwner>
CMUDprogram& AddProgram(TOwner& owner, const std::string& text, int32_t type = 4, const std::string& arguments = "100") {
  auto program = std::make_unique<CMUDprogram>(owner);
  program->progType = type;
  program->arguments = arguments;
  program->text = text;
  std::string error;
  program->Analyse(error);
  owner.programs.push_back(std::move(program));
  return *owner.programs.back();
}

// The report's lines without their CR LF.
inline std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < report.size()) {
    size_t end = report.find("\r\n", start);
    if (end == std::string::npos) end = report.size();
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The lines of the report that begin with "** ".
inline std::vector<std::string> Warnings(const std::string& report) {
  std::vector<std::string> warnings;
  for (const std::string& line : Lines(report))
    if (line.rfind("** ", 0) == 0) warnings.push_back(line);
  return warnings;
}

inline bool HasLine(const std::string& report, const std::string& line) {
  for (const std::string& each : Lines(report))
    if (each == line) return true;
  return false;
}

}  // namespace analysistest
