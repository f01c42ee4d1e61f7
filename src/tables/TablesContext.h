#pragma once
// The platform services with the flag tables, value lists and limits they fill: one set for
// each server form, side by side, so that every area reads, shows, checks and writes with the
// tables of its own form.
#include "platform/AreaType.h"
#include "platform/Services.h"
#include "tables/Limits.h"
#include "tables/Tables.h"

class CTablesContext : public CPlatformServices {
 public:
  // SMAUG's tables are the built-ins; ROM's are the built-ins with the built-in ROM
  // configuration applied.
  CTablesContext(CPrompter& prompterService, CProgress& progressService, CSettingsStore& settingsStore);

  CTables tables;  // SMAUG's, and those of code that knows no form
  SLimits limits;
  CTables romTables;
  SLimits romLimits;

  // The tables and limits of a form (an unset form takes SMAUG's).
  const CTables& TablesFor(EAreaType form) const { return form == EAreaType::Rom ? romTables : tables; }
  CTables& TablesFor(EAreaType form) { return form == EAreaType::Rom ? romTables : tables; }
  const SLimits& LimitsFor(EAreaType form) const { return form == EAreaType::Rom ? romLimits : limits; }
  SLimits& LimitsFor(EAreaType form) { return form == EAreaType::Rom ? romLimits : limits; }
};
