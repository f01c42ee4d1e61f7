#pragma once
// The tables context with the skills, commands and socials tables.
#include "serverdata/ServerTables.h"
#include "tables/TablesContext.h"

class CServerDataContext : public CTablesContext {
 public:
  using CTablesContext::CTablesContext;
  CServerTables serverData;
};
