#pragma once
// Shared by the checker and renumbering tests: small server tables, programs on items, a
// spell-check engine over a word list, and reading reports line by line.
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/ModelFixture.h"
#include "platform/SpellEngine.h"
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

// Every word not in the list is misspelt; a word is a run of letters.
class CWordListSpellEngine : public CSpellEngine {
 public:
  explicit CWordListSpellEngine(std::set<std::string> words) : words_(std::move(words)) {}
  int CheckText(const std::string& text, std::vector<std::string>& reported) override {
    int added = 0;
    std::string word;
    auto finish = [&] {
      if (!word.empty() && !words_.count(word) &&
          std::find(reported.begin(), reported.end(), word) == reported.end()) {
        reported.push_back(word);
        ++added;
      }
      word.clear();
    };
    for (char c : text) {
      if (IsAlpha(c)) word += c;
      else finish();
    }
    finish();
    return added;
  }

 private:
  std::set<std::string> words_;
};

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
