#pragma once
// The skills, commands and socials tables the workspace holds for the whole run, each with
// its changed mark. Each table is sorted by name, ignoring case, after a load.
#include <cstdint>
#include <string>
#include <vector>

#include "serverdata/Command.h"
#include "serverdata/Skill.h"
#include "serverdata/Social.h"
#include "text/LineEnds.h"

struct CServerTables {
  std::vector<CSkill> skills;
  bool skillsChanged = false;
  ELineEnd skillsLineEnds = ELineEnd::Unset;  // of the file loaded
  std::vector<CCommand> commands;
  bool commandsChanged = false;
  ELineEnd commandsLineEnds = ELineEnd::Unset;  // of the file loaded
  std::vector<CSocial> socials;
  bool socialsChanged = false;
  ELineEnd socialsLineEnds = ELineEnd::Unset;  // of the file loaded

  // Slot of the first skill whose name begins with the text (ignoring case of A-Z); -1 when
  // none. Raises CErrorException "Skills table not loaded - cannot look up skill name" when
  // the table is empty.
  int32_t FindSkillSlot(const std::string& name) const;
  // Name of the first skill with the slot; "NONE" (none on) or "" for slot -1 or no skill.
  std::string SkillNameOfSlot(int32_t slot, bool none) const;

  // Sets the usage count of every skill, command and social to 0, before a count starts.
  void ResetUsageCounts();

  // Sort a table by name ignoring case; entries with equal names keep their order.
  void SortSkills();
  void SortCommands();
  void SortSocials();
};
