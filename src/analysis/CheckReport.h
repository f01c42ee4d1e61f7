#pragma once
// The text of an area check, built line by line (each line ends with CR LF), with the count
// of warning lines in it, and every problem it reports kept apart as well: its item, the file
// and line the item was read from, the rule that found it and how grave it is, for the
// command line's compiler-style output and the results window's go-to.
#include <string>
#include <vector>

class CMUDitem;

// A warning is the editor's own advice; an error is what the area's server would report.
enum class ECheckSeverity { Warning, Error };

struct SCheckProblem {
  const CMUDitem* item = nullptr;  // none for a problem of no item; may be gone since the run
  std::string file;                // the path of the item's area file; empty for a new area
  long line = 0;                   // the item's line in that file; 0 when not read from one
  std::string itemText;            // "Room: #3001 The Temple"; empty without an item
  const char* rule = "";           // a short stable name: "unused", "exit-not-back"
  ECheckSeverity severity = ECheckSeverity::Warning;
  std::string message;             // the report line's text after the item
  size_t reportLine = 0;           // the report line that shows it, counted from 0

  // The message standing alone: "Room: #3001 The Temple: Not used." for a warning, whose
  // message leans on its item; an error's message names what it is about itself.
  std::string Text() const;
  const char* SeverityName() const { return severity == ECheckSeverity::Error ? "error" : "warning"; }
};

class CCheckReport {
 public:
  void Clear();
  // A plain line.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void EmptyLine();
  // A warning line, counted: "** Type: summary: message" about an item (without the last
  // ": " when the message is empty), the message alone without one.
  // Gives the problem kept for it, whose line a caller may make more precise.
  SCheckProblem& Warning(const CMUDitem* item, const char* rule, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  // An error line, in the warning line's form; counted apart from the warnings.
  SCheckProblem& Error(const CMUDitem* item, const char* rule, const char* format, ...)
      __attribute__((format(printf, 4, 5)));

  int WarningCount() const { return warningCount_; }
  int ErrorCount() const { return errorCount_; }
  const std::string& Text() const { return text_; }
  const std::vector<SCheckProblem>& Problems() const { return problems_; }

 private:
  SCheckProblem& AddProblem(const CMUDitem* item, const char* rule, ECheckSeverity severity, std::string message);

  std::string text_;
  size_t lineCount_ = 0;
  int warningCount_ = 0;
  int errorCount_ = 0;
  std::vector<SCheckProblem> problems_;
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
