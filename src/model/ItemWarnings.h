#pragma once
// A list of item warnings as the warnings window shows them: "** Type: summary: " (without
// the last ": " for an empty message) and the message, each line ending with CR LF; without
// an item only the message.
#include <string>

class CMUDitem;

class CItemWarnings {
 public:
  void Add(const CMUDitem* item, const char* format, ...) __attribute__((format(printf, 3, 4)));
  void AddMessage(const CMUDitem* item, const std::string& message);

  std::string text;
  int count = 0;
};
