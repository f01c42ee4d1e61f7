#pragma once
// The problems of a check as tools read them: one "FILE:LINE: severity: message" line each,
// as compilers write them, or a JSON array of one object each.
#include <string>
#include <vector>

#include "analysis/CheckReport.h"

// "midgaard.are:1204: error: Fix_exits: ..." (without ":LINE" for an item read from no
// line), LF after each.
std::string GnuProblemLines(const std::vector<SCheckProblem>& problems);
// [{"file": ..., "line": ..., "severity": ..., "item": ..., "rule": ..., "message": ...}, ...]
// with one object a line. Texts are the files' bytes read as Latin-1 and written as JSON's
// Unicode; a missing line is null, as is the item of a problem of no item.
std::string JsonProblems(const std::vector<SCheckProblem>& problems);
// A JSON string of Latin-1 bytes, quotes included.
std::string JsonString(const std::string& bytes);
