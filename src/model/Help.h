/*
 * Holds one help entry as plain data; its keywords double as the summary, so a summary search in
 * Find looks through them.
 */
#pragma once
// A help entry.
#include <cstdint>
#include <string>

#include "model/Item.h"

class CHelp : public CMUDitem {
 public:
  explicit CHelp(CTarnwickDoc& document);

  int32_t level = 1;  // minimum level to read it
  std::string keywords = "new help topic";
  std::string text;

  std::string GetSummary() const override { return keywords; }
  const char* GetTypeName() const override { return "help"; }
  bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const override;
};
