#pragma once
// A MUD program of a mobile, an object or a room.
#include <cstdint>
#include <memory>
#include <string>

#include "model/Item.h"
#include "model/ProgramVnums.h"

class CMUDprogram : public CMUDitem {
 public:
  // The owner is the mobile, object or room whose programs will hold it.
  explicit CMUDprogram(CMUDitem& owner);

  int32_t progType = 4;  // from the program list; 0 (in_file_prog) is never held
  std::string arguments = "100";
  std::string text = "say This is a new program";  // lines separated by CR LF
  SProgramVnums vnums;  // the rooms, objects and mobiles the text names (AnalyseProgram)

  // Analyses the text again into vnums with the workspace's analyser; true with the
  // message in error when it found one. Without an analyser the vnums stay as they are.
  bool Analyse(std::string& error);
  // What a duplicate copies: type, arguments, text and the vnums the text names.
  void CopyFieldsFrom(const CMUDprogram& original);

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "program"; }
  bool CanAddChild() const override { return true; }
  const char* GetAddCaption() const override { return "program"; }
  bool CanDuplicate() const override { return true; }
  bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const override;
};
