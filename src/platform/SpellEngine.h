#pragma once
// The spell-check engine as the core sees it. The editor connects one (hunspell with its
// dictionaries); with none connected the core does no spell checking at all.
#include <string>
#include <vector>

class CSpellEngine {
 public:
  virtual ~CSpellEngine() = default;

  // Checks the text word by word. Each problem word (a doubled word as "word word") that
  // `reported` does not hold yet is appended to it; gives how many were appended.
  virtual int CheckText(const std::string& text, std::vector<std::string>& reported) = 0;
};
