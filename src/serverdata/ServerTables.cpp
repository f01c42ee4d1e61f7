/*
 * Orders the three tables by name, looks skills up by name or slot, and zeroes usage counts.
 * Lookups scan from the front, so the sort order decides which of several matching skills wins.
 */
#include "serverdata/ServerTables.h"

#include <algorithm>

#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

template <class TRecord>
void SortByName(std::vector<TRecord>& records) {
  std::stable_sort(records.begin(), records.end(), [](const TRecord& a, const TRecord& b) {
    return CompareNoCase(a.name, b.name) < 0;
  });
}

}  // namespace

int32_t CServerTables::FindSkillSlot(const std::string& name) const {
  if (skills.empty()) ThrowError("Skills table not loaded - cannot look up skill name");
  // Every name begins with an empty text, so without this the first skill would match.
  if (name.empty()) return -1;
  for (const CSkill& skill : skills)
    if (StartsWithNoCase(skill.name, name)) return skill.slot;
  return -1;
}

std::string CServerTables::SkillNameOfSlot(int32_t slot, bool none) const {
  // FindSkillSlot gives -1 for no match, so a skill stored with slot -1 must not be found by it.
  if (slot != -1)
    for (const CSkill& skill : skills)
      if (skill.slot == slot) return skill.name;
  return none ? "NONE" : "";
}

void CServerTables::ResetUsageCounts() {
  for (CSkill& skill : skills) skill.usageCount = 0;
  for (CCommand& command : commands) command.usageCount = 0;
  for (CSocial& social : socials) social.usageCount = 0;
}

void CServerTables::SortSkills() { SortByName(skills); }
void CServerTables::SortCommands() { SortByName(commands); }
void CServerTables::SortSocials() { SortByName(socials); }
