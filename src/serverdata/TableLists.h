#pragma once
// What the list dialogs of the skills, commands and socials tables and the affects list of a
// skill show: their columns, the texts of a row, the status line, the delete question, and
// the order of the rows when sorted by a column.
#include <span>
#include <string>
#include <vector>

#include "serverdata/Command.h"
#include "serverdata/Skill.h"
#include "serverdata/Social.h"
#include "tables/Tables.h"

struct STableColumn {
  const char* title;
  int width;  // in pixels
  bool rightAligned = false;
};

std::span<const STableColumn> SkillListColumns();    // Type, Name, Slot, Affects
std::span<const STableColumn> CommandListColumns();  // Name, Code, Level
std::span<const STableColumn> AffectListColumns();   // Affects, Modifier, Duration, Flags

// A skill's type as the list and the delete question name it: the `skilltype` name, or
// "Unknown=%i" for a type the list does not have.
std::string SkillTypeName(int32_t type, const CTables& tables);

std::vector<std::string> SkillRow(const CSkill& skill, const CTables& tables);
std::vector<std::string> CommandRow(const CCommand& command);
// The location's `affects` name (" (caster)" after it from 1000 on), the modifier (for the
// resistant, immune and susceptible locations the `resist` names of its bits), the duration,
// and the `affect` names of the bit vector.
std::vector<std::string> AffectRow(const CSkillAffect& affect, const CTables& tables);

// The indexes of the rows in the order of a click on a column: ascending, or the reverse.
// Texts compare ignoring case; equal rows fall through to further columns:
//   skills: Affects, Slot, Type, Name / Slot, Type, Name / Type, Name / Name;
//   commands: Level, Code, Name / Code, Name / Name;
//   affects: the column's shown text alone (equal rows keep their list order).
std::vector<size_t> SkillRowOrder(const std::vector<CSkill>& skills, const CTables& tables, size_t column,
                                  bool ascending);
std::vector<size_t> CommandRowOrder(const std::vector<CCommand>& commands, size_t column, bool ascending);
std::vector<size_t> AffectRowOrder(const std::vector<CSkillAffect>& affects, const CTables& tables, size_t column,
                                   bool ascending);

std::string SkillsStatusLine(size_t count);
std::string CommandsStatusLine(size_t count);
std::string SocialsStatusLine(size_t count);

std::string SkillDeleteQuestion(const CSkill& skill, const CTables& tables);
std::string CommandDeleteQuestion(const CCommand& command);
std::string SocialDeleteQuestion(const CSocial& social);
