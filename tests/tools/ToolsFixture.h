#pragma once
// A small hand-built area for the tools' tests, on the model tests' fixture: area "Midgaard"
// with three rooms, a mobile, two objects and resets that place them.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/ModelFixture.h"

namespace toolstest {

// The text's lines, split at CR LF (a text without a final CR LF gives its last line too).
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

inline CExtraDescription& AddExtra(CMUDitem& owner, ItemList<CExtraDescription>& list, const std::string& keywords,
                                   const std::string& description) {
  auto extra = std::make_unique<CExtraDescription>(owner);
  extra->keywords = keywords;
  extra->description = description;
  list.push_back(std::move(extra));
  return *list.back();
}

inline CMUDprogram& AddProgram(CMUDitem& owner, ItemList<CMUDprogram>& list, int32_t type,
                               const std::string& arguments, const std::string& text) {
  auto program = std::make_unique<CMUDprogram>(owner);
  program->progType = type;
  program->arguments = arguments;
  program->text = text;
  list.push_back(std::move(program));
  return *list.back();
}

// Rooms 3001 The Green (exits north to 3002, east to the missing 3050, Somewhere through the
// "gate" door to 3003; an "old sign"), 3002 North Lane (south to 3001), 3003 The Gatehouse
// (no exits). Mobile 3000 the guard, objects 3000 a sword and 3001 a lamp (with a "wick").
// Resets: the guard in 3001 wielding the sword and given the lamp, the lamp on the floor of
// 3001, the guard again in 3002 wielding the sword.
class ToolsAreaTest : public modeltest::AreaTest {
 protected:
  void SetUp() override {
    using namespace modeltest;
    CRoom& green = AddRoom(*doc, 3001, "The Green");
    green.description = "A wide village green.\r\n";
    CExit& north = AddExitTo(green, 0, 3002);
    north.description = "A lane leads north.\r\n";
    AddExitTo(green, 1, 3050).description.clear();
    CExit& gate = AddExitTo(green, 10, 3003);
    gate.keywords = "gate";
    gate.description.clear();
    gate.flags = 1;
    AddExtra(green, green.extraDescriptions, "old sign", "The sign reads: Tarn.\r\n");
    CRoom& lane = AddRoom(*doc, 3002, "North Lane");
    lane.description = "A muddy lane.\r\n";
    AddExitTo(lane, 2, 3001).description.clear();
    AddRoom(*doc, 3003, "The Gatehouse").description = "Stone walls.\r\n";

    CMobile& guard = AddMobile(*doc, 3000, "the guard");
    guard.name = "guard city";
    guard.longDescription = "A guard stands here.";
    guard.description = "He looks bored.\r\n";
    CMUDObject& sword = AddObject(*doc, 3000, "a sword");
    sword.name = "sword blade";
    sword.longDescription = "A sword lies here.";
    CMUDObject& lamp = AddObject(*doc, 3001, "a lamp");
    lamp.name = "lamp brass";
    lamp.longDescription = "A brass lamp rests here.";
    AddExtra(lamp, lamp.extraDescriptions, "wick", "The wick is burnt.\r\n");

    AddReset(*doc, 'M', 3000, 1, 3001);
    AddReset(*doc, 'E', 3000, 1, 16);
    AddReset(*doc, 'G', 3001, 1, 0);
    AddReset(*doc, 'O', 3001, 1, 3001);
    AddReset(*doc, 'M', 3000, 1, 3002);
    AddReset(*doc, 'E', 3000, 1, 16);
    doc->Reindex();
  }

  CRoom& Room(int32_t vnum) { return *doc->FindRoom(vnum); }
};

}  // namespace toolstest
