#pragma once
// The text of an area check, built line by line (each line ends with CR LF), with the count
// of warning lines in it.
#include <string>

class CMUDitem;

class CCheckReport {
 public:
  void Clear();
  // A plain line.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void EmptyLine() { text_ += "\r\n"; }
  // A warning line, counted: "** Type: summary: message" about an item (without the last
  // ": " when the message is empty), the message alone without one.
  void Warning(const CMUDitem* item, const char* format, ...) __attribute__((format(printf, 3, 4)));

  int WarningCount() const { return warningCount_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  int warningCount_ = 0;
};

// Counts the warnings added to a report from its construction on.
class CSectionWarnings {
 public:
  explicit CSectionWarnings(const CCheckReport& report) : report_(report), before_(report.WarningCount()) {}
  int Added() const { return report_.WarningCount() - before_; }

 private:
  const CCheckReport& report_;
  int before_;
};
