#pragma once
// What the running program shares: tables and limits, the server data tables, the open
// areas in open order, the settings, the random generator and the platform services.
// Owned by the application (or the command-line driver, or a test); no global state.
#include <vector>

#include "platform/Random.h"
#include "serverdata/ServerTables.h"
#include "tables/Limits.h"
#include "tables/Tables.h"

class CPrompter;
class CProgress;
class CSettingsStore;
class CTarnwickDoc;

class CWorkspace {
 public:
  CWorkspace(CPrompter& prompterService, CProgress& progressService, CSettingsStore& settingsStore)
      : prompter(prompterService), progress(progressService), settings(settingsStore) {}
  CWorkspace(const CWorkspace&) = delete;
  CWorkspace& operator=(const CWorkspace&) = delete;

  CPrompter& prompter;
  CProgress& progress;
  CSettingsStore& settings;

  CTables tables;
  SLimits limits;
  CServerTables serverData;
  CRandom random;
  // Open areas in the order they were opened; the documents are owned elsewhere.
  // Each CTarnwickDoc adds itself when constructed and removes itself when destroyed.
  std::vector<CTarnwickDoc*> openAreas;
};
