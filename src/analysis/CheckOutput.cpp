/*
 * Turns a list of check problems into text that other tools can read, as one line each or as a
 * JSON array. Both writers keep the list's order and return a new string. In the JSON form, file,
 * item, rule and message go through JsonString, which leaves pure ASCII.
 */
#include "analysis/CheckOutput.h"

#include "platform/Text.h"

std::string GnuProblemLines(const std::vector<SCheckProblem>& problems) {
  std::string text;
  for (const SCheckProblem& problem : problems) {
    text += problem.file.empty() ? "tarnwick-cli" : problem.file;
    if (problem.line > 0) text += Format(":%ld", problem.line);
    text += Format(": %s: ", problem.SeverityName()) + problem.Text() + "\n";
  }
  return text;
}

std::string JsonString(const std::string& bytes) {
  std::string json = "\"";
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (byte < 0x20 || byte >= 0x7f) json += Format("\\u%04x", byte);
        else json += c;
    }
  }
  return json + "\"";
}

std::string JsonProblems(const std::vector<SCheckProblem>& problems) {
  std::string json = "[";
  for (size_t i = 0; i < problems.size(); ++i) {
    const SCheckProblem& problem = problems[i];
    json += i == 0 ? "\n" : ",\n";
    json += "{\"file\": " + JsonString(problem.file);
    json += ", \"line\": " + (problem.line > 0 ? std::to_string(problem.line) : std::string("null"));
    json += Format(", \"severity\": \"%s\"", problem.SeverityName());
    json += ", \"item\": " + (problem.itemText.empty() ? std::string("null") : JsonString(problem.itemText));
    json += ", \"rule\": " + JsonString(problem.rule);
    json += ", \"message\": " + JsonString(problem.Text()) + "}";
  }
  // An empty list closes on the same line, as "[]".
  return json + (problems.empty() ? "]\n" : "\n]\n");
}
