#pragma once
// Shared by the area reader tests: a fresh workspace per test, documents of either area type
// loaded from text, and small server data tables so that program analysis runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formats/AreaReader.h"
#include "model/TarnwickDoc.h"
#include "analysis/HeadlessWorkspace.h"
#include "platform/Text.h"

namespace areatest {

constexpr EAreaType kSmaug = EAreaType::Smaug;
constexpr EAreaType kRom = EAreaType::Rom;

// Lines joined with CR LF, as area files are written.
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// A SMAUG header with one area name, for sections that need an #AREA first.
inline std::string SmaugHeader() { return Lines({"#AREA Test Area~", ""}); }
inline std::string RomHeader() { return Lines({"#AREA", "test.are~", "Test Area~", "{ All } Tester~", "100 199", ""}); }

class AreaReaderTest : public ::testing::Test {
 protected:
  // A new document of the type, with the text read into it; the result of the load in ok.
  CTarnwickDoc& Load(EAreaType type, const std::string& text, bool* ok = nullptr) {
    docs_.push_back(std::make_unique<CTarnwickDoc>(workspace));
    CTarnwickDoc& doc = *docs_.back();
    doc.areaType = type;
    bool loaded = LoadArea(doc, text);
    if (ok) *ok = loaded;
    return doc;
  }

  // Loads and expects success without any message shown.
  CTarnwickDoc& LoadOk(EAreaType type, const std::string& text) {
    bool ok = false;
    CTarnwickDoc& doc = Load(type, text, &ok);
    EXPECT_TRUE(ok) << Joined(workspace.Prompter().Texts());
    return doc;
  }

  // Loads and expects failure; gives the two messages shown (the error, then where).
  std::vector<std::string> LoadFails(EAreaType type, const std::string& text) {
    size_t before = workspace.Prompter().messages.size();
    bool ok = true;
    Load(type, text, &ok);
    EXPECT_FALSE(ok);
    std::vector<std::string> shown = workspace.Prompter().Texts();
    return std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end());
  }

  // The warning lines of a document, without their line ends.
  static std::vector<std::string> WarningLines(const CTarnwickDoc& doc) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = doc.warnings.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(doc.warnings.substr(start, end - start));
    return lines;
  }

  // Each reset of a document as "<command> <extra> <argument1..4> [<comment>]".
  static std::vector<std::string> ResetLines(const CTarnwickDoc& doc) {
    std::vector<std::string> resets;
    for (const auto& reset : doc.resetList)
      resets.push_back(Format("%c %d %d %d %d %d [%s]", reset->command, reset->extra, reset->argument1,
                              reset->argument2, reset->argument3, reset->argument4, reset->comment.c_str()));
    return resets;
  }

  // Small commands, socials and skills tables, so that programs are analysed.
  void AddServerTables() {
    CServerTables& data = workspace.serverData;
    for (const char* name : {"say", "mpecho", "mpoload", "mpmload", "mpgoto", "if", "smile"}) {
      CCommand command;
      command.name = name;
      data.commands.push_back(command);
    }
    data.commands[2].argumentKinds = kArgumentObjectVnum;
    data.commands[3].argumentKinds = kArgumentMobileVnum;
    data.commands[4].argumentKinds = kArgumentRoomVnum;
    CSocial social;
    social.name = "bow";
    data.socials.push_back(social);
    for (auto [name, slot] : {std::pair{"acid blast", 70}, {"armor", 1}, {"cure light", 16}, {"heal", 28}}) {
      CSkill skill;
      skill.name = name;
      skill.slot = slot;
      skill.type = kSkillTypeSpell;
      data.skills.push_back(skill);
    }
  }

  static std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += text + "\n";
    return all;
  }

  CHeadlessWorkspace workspace;

 private:
  std::vector<std::unique_ptr<CTarnwickDoc>> docs_;
};

}  // namespace areatest
