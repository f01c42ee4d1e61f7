#pragma once
// The configuration file: replaces flag tables and value lists section by section and sets
// the limits and default texts. Every problem is reported through the workspace's prompter.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "platform/AreaType.h"
#include "tables/ConfigDirectives.h"
#include "tables/Limits.h"

class CTablesContext;

// Resets the form's tables to their built-in state (limits keep their values) and applies the
// file to them. True when it loaded without a reported fault; after a fault what was applied
// before it stays in force.
bool LoadConfigFile(CTablesContext& workspace, const std::string& path, EAreaType form = EAreaType::Smaug);
// The same over bytes already read; path only names the file in messages.
bool LoadConfigText(CTablesContext& workspace, const std::string& path, std::string bytes,
                    EAreaType form = EAreaType::Smaug);
// Puts ROM's tables back to the built-ins with the built-in ROM configuration applied (ROM's
// limits keep their values but for those that configuration sets).
void ResetRomTables(CTablesContext& workspace);

// One limit or default text: the directive section and name that set it, and its field.
struct SLimitDirective {
  const char* section;
  const char* name;
  EConfigKind kind;  // Number or Text
  std::variant<int32_t*, std::string*> (*field)(SLimits& limits);
};

// Every limit: the directive sections in their search order (general, mobiles, objects,
// rooms, exits, repairs, shops), each section's directives in order.
std::span<const SLimitDirective> LimitDirectives();

// Calls visit with each limit, in LimitDirectives order, and its value as text (numbers in
// decimal, texts as they are).
void ForEachLimit(const SLimits& limits,
                  const std::function<void(const SLimitDirective&, const std::string& value)>& visit);
