#pragma once
// The platform services and the program's random generator: the bottom of the shared
// context. Each layer above adds what it owns (tables, then server data, then open areas),
// so a layer's code asks only for the part of the context it may use.
#include "platform/Random.h"

class CPrompter;
class CProgress;
class CSettingsStore;

class CPlatformServices {
 public:
  CPlatformServices(CPrompter& prompterService, CProgress& progressService, CSettingsStore& settingsStore)
      : prompter(prompterService), progress(progressService), settings(settingsStore) {}
  CPlatformServices(const CPlatformServices&) = delete;
  CPlatformServices& operator=(const CPlatformServices&) = delete;

  CPrompter& prompter;
  CProgress& progress;
  CSettingsStore& settings;
  CRandom random;
};
