#pragma once
// What a program names, and the service that finds it. The model duplicates programs and
// must analyse the copies, but the analyser sits in a layer above the model: the workspace
// holds the analyser as this interface, installed by whoever builds the workspace.
#include <cstdint>
#include <string>
#include <vector>

// The vnums a program names, in the order first met, without repeats and without 0.
struct SProgramVnums {
  std::vector<int32_t> rooms;
  std::vector<int32_t> objects;
  std::vector<int32_t> mobiles;
};

class CProgramAnalyserService {
 public:
  virtual ~CProgramAnalyserService() = default;
  // True when an error was found (its text in error); fills vnums as the analyser does.
  virtual bool Analyse(std::string& text, std::string& error, SProgramVnums& vnums) = 0;
};
