#pragma once
// The fixed part of the table registries: for each table, in registry order, its
// configuration section name, (flag tables) its capacity, and its built-in contents.
#include <array>

#include "tables/Tables.h"

struct SFlagRegistryEntry {
  const char* section;
  int capacity;
  const char* builtinNames;  // "BIT Name" pairs separated by '|'
};

struct SListRegistryEntry {
  const char* section;
  const char* builtinRows;  // configuration rows separated by '|'
};

extern const std::array<SFlagRegistryEntry, kFlagTableCount> kFlagRegistry;
extern const std::array<SListRegistryEntry, kValueListCount> kListRegistry;
