/*
 * Builds the report text and the list of problems side by side. Warning and Error format their
 * message, raise their own count and pass on to AddProblem, which writes the report line and
 * stores the problem. Every line is ended by EmptyLine, the one place where the line count rises.
 */
#include "analysis/CheckReport.h"

#include <cstdarg>

#include "model/Item.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"

std::string SCheckProblem::Text() const {
  // A warning with an empty message gives the item text alone, with no colon left hanging.
  if (severity == ECheckSeverity::Error || itemText.empty()) return message;
  return message.empty() ? itemText : itemText + ": " + message;
}

void CCheckReport::Clear() {
  text_.clear();
  lineCount_ = 0;
  warningCount_ = 0;
  errorCount_ = 0;
  problems_.clear();
}

void CCheckReport::Line(const char* format, ...) {
  va_list args;
  va_start(args, format);
  text_ += VFormat(format, args);
  va_end(args);
  EmptyLine();
}

void CCheckReport::EmptyLine() {
  text_ += "\r\n";
  ++lineCount_;
}

SCheckProblem& CCheckReport::Warning(const CMUDitem* item, const char* rule, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  ++warningCount_;
  return AddProblem(item, rule, ECheckSeverity::Warning, std::move(message));
}

SCheckProblem& CCheckReport::Error(const CMUDitem* item, const char* rule, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string message = VFormat(format, args);
  va_end(args);
  ++errorCount_;
  return AddProblem(item, rule, ECheckSeverity::Error, std::move(message));
}

SCheckProblem& CCheckReport::AddProblem(const CMUDitem* item, const char* rule, ECheckSeverity severity,
                                       std::string message) {
  SCheckProblem problem;
  problem.item = item;
  problem.rule = rule;
  problem.severity = severity;
  // Must be taken before EmptyLine raises the count, so that a problem on the report's first line
  // gets 0.
  problem.reportLine = lineCount_;
  if (item) {
    problem.file = item->document.pathName;
    problem.line = item->sourceLine;
    problem.itemText = item->CapitalisedTypeName() + ": " + item->GetSummary();
    text_ += "** " + problem.itemText;
    if (!message.empty()) text_ += ": ";
  }
  text_ += message;
  EmptyLine();
  problem.message = std::move(message);
  // The reference holds only until the next problem is added or the report is cleared, since the
  // vector may move its elements.
  return problems_.emplace_back(std::move(problem));
}
