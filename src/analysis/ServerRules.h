#pragma once
// What the servers would report while booting the world of every open area: each rule is
// checked for the forms whose server applies it. Two ROM rules carry the ROM server's own
// words ("Fix_exits: ...", "Err: obj ..."); the others are worded by the checker.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class CCheckReport;
class CMUDprogram;
class CProgramLookups;
class CTarnwickDoc;
class CWorkspace;

class CServerRules {
 public:
  // faultyPrograms: the programs whose analysis found a fault; only they can hold a command
  // the tables lack, so only they are read again for every such command.
  CServerRules(CWorkspace& workspace, CProgramLookups& lookups, CCheckReport& report,
               const std::unordered_set<const CMUDprogram*>& faultyPrograms)
      : workspace_(workspace), lookups_(lookups), report_(report), faultyPrograms_(faultyPrograms) {}

  // Reports, as errors, the problems of the items of `areas`, in area order and, within an
  // area, rule by rule. beforeArea runs before the first problem of each area. Gives how many
  // were reported.
  int Check(const std::vector<CTarnwickDoc*>& areas, const std::function<void(const CTarnwickDoc&)>& beforeArea);

 private:
  CWorkspace& workspace_;
  CProgramLookups& lookups_;
  CCheckReport& report_;
  const std::unordered_set<const CMUDprogram*>& faultyPrograms_;
};

// Whether the server of the form (SMAUG or ROM) has a special function of that name.
bool ServerHasSpecial(bool rom, const std::string& name);
