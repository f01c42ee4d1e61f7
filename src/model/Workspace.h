#pragma once
// What the running program shares: tables and limits, the server data tables, the open
// areas in open order, the settings, the random generator and the platform services.
// Owned by the application (or the command-line driver, or a test); no global state.
#include <vector>

#include "serverdata/ServerDataContext.h"

class CProgramAnalyserService;
class CSpellEngine;
class CTarnwickDoc;

class CWorkspace : public CServerDataContext {
 public:
  using CServerDataContext::CServerDataContext;

  // Open areas in the order they were opened; the documents are owned elsewhere.
  // Each CTarnwickDoc adds itself when constructed and removes itself when destroyed.
  std::vector<CTarnwickDoc*> openAreas;
  // Analyses programs the model copies; the analysis layer provides it (may be null).
  CProgramAnalyserService* programAnalyser = nullptr;
  // The connected spell-check engine; null while spell checking is off.
  CSpellEngine* spellEngine = nullptr;
};
