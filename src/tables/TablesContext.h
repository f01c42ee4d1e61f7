#pragma once
// The platform services with the flag tables, value lists and limits they fill.
#include "platform/Services.h"
#include "tables/Limits.h"
#include "tables/Tables.h"

class CTablesContext : public CPlatformServices {
 public:
  using CPlatformServices::CPlatformServices;
  CTables tables;
  SLimits limits;
};
