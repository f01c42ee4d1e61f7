// Feeds arbitrary bytes to the area reader. The first byte picks the area type (SMAUG or ROM);
// the rest is the file. A small neighbouring area is open first, so that lookups across open
// areas find something, and small skills, commands and socials tables are loaded, so that
// every program read is analysed. Any input must end in a document or a clean, reported
// error: never a crash, a hang or undefined behaviour.
//
// A document that loaded must also save and load again: its save, read in the same form while
// the document is still open (two areas sharing vnums) and again once it is closed, loads
// without an error and saves to the same bytes as the first save.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void AddServerTables(CServerTables& data) {
  const struct {
    const char* name;
    uint32_t arguments;
  } commands[] = {{"say", 0},
                  {"mpecho", 0},
                  {"mpoload", kArgumentObjectVnum},
                  {"mpmload", kArgumentMobileVnum},
                  {"mpgoto", kArgumentRoomVnum},
                  {"mpforce", kArgumentSkipName | kArgumentCommand},
                  {"cast", kArgumentSpellName}};
  for (const auto& each : commands) {
    CCommand command;
    command.name = each.name;
    command.argumentKinds = each.arguments;
    data.commands.push_back(command);
  }
  for (const char* name : {"bow", "smile"}) {
    CSocial social;
    social.name = name;
    data.socials.push_back(social);
  }
  const struct {
    const char* name;
    int32_t slot;
    int32_t type;
  } skills[] = {{"acid blast", 70, kSkillTypeSpell}, {"armor", 1, kSkillTypeSpell}, {"kick", 300, kSkillTypeSkill}};
  for (const auto& each : skills) {
    CSkill skill;
    skill.name = each.name;
    skill.slot = each.slot;
    skill.type = each.type;
    data.skills.push_back(skill);
  }
}

// Mobile 1, object 1 and room 1 with a door north, open before the input.
const char kNeighbour[] =
    "#AREA Neighbour~\r\n#MOBILES\r\n#1\r\nm~\r\nthe m~\r\nM.\r\n~\r\n~\r\n0 0 0 S\r\n1 0 0 1d1+0 1d1+0\r\n"
    "0 0\r\n8 8 0\r\n#0\r\n#OBJECTS\r\n#1\r\no~\r\nan o~\r\nAn o.~\r\n~\r\n13 0 1\r\n0\r\n1 1 1\r\n#0\r\n"
    "#ROOMS\r\n#1\r\nr~\r\n~\r\n0 0 0\r\nD0\r\n~\r\n~\r\n1 0 1\r\nS\r\n#0\r\n#$\r\n";

template <class T>
bool InVnumOrder(const ItemList<T>& list) {
  return std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->vnum < b->vnum; });
}

// Saves the document in its own form; the save must not fail.
std::string Saved(CTarnwickDoc& doc) {
  std::string bytes;
  try {
    bytes = std::string(WriteArea(doc, AreaSaveOptions(doc)).Bytes());
  } catch (...) {
    std::abort();
  }
  return bytes;
}

// Loads a save as a new document beside those open and checks that it loads without an error
// and saves to the same bytes.
void CheckSaveLoadsAndSavesAgain(CHeadlessWorkspace& workspace, EAreaType type, const std::string& saved) {
  size_t messages = workspace.Prompter().messages.size();
  CTarnwickDoc again(workspace);
  again.areaType = type;
  again.title = "fuzz.are";
  Check(LoadArea(again, saved));
  Check(workspace.Prompter().messages.size() == messages);
  Check(Saved(again) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  CHeadlessWorkspace workspace;
  AddServerTables(workspace.serverData);
  CTarnwickDoc neighbour(workspace);
  neighbour.areaType = EAreaType::Smaug;
  Check(LoadArea(neighbour, kNeighbour));

  SetSaveRomPrograms(workspace.Settings(), true);
  auto doc = std::make_unique<CTarnwickDoc>(workspace);
  doc->areaType = bytes[0] % 2 ? EAreaType::Rom : EAreaType::Smaug;
  doc->title = "fuzz.are";
  bool loaded = LoadArea(*doc, std::string(reinterpret_cast<const char*>(bytes + 1), size - 1));

  const auto& messages = workspace.Prompter().messages;
  Check(!workspace.Progress().barShown);
  Check((doc->warningCount == 0) == doc->warnings.empty());
  if (!loaded) {
    Check(messages.size() == 2);
    Check(messages[1].text.rfind("Error occurred at (line ", 0) == 0);
    return 0;
  }
  Check(messages.empty());
  Check(InVnumOrder(doc->mobileList) && InVnumOrder(doc->objectList) && InVnumOrder(doc->roomList));
  if (doc->areaHeader) {
    const CArea& area = *doc->areaHeader;
    Check(area.mobLowVnum <= area.mobHighVnum && area.objLowVnum <= area.objHighVnum &&
          area.roomLowVnum <= area.roomHighVnum);
  } else {
    Check(doc->mobileList.empty() && doc->objectList.empty() && doc->roomList.empty());
  }
  for (const auto& room : doc->roomList) Check(doc->FindRoomInAnyArea(room->vnum) != nullptr);

  const EAreaType type = doc->areaType;
  const std::string saved = Saved(*doc);
  CheckSaveLoadsAndSavesAgain(workspace, type, saved);  // the document still open
  doc.reset();
  CheckSaveLoadsAndSavesAgain(workspace, type, saved);
  return 0;
}
