#pragma once
// A workspace with recording platform services, in-memory settings and the program
// analyser, for the command-line driver, tests, benchmarks and fuzz targets.
#include "analysis/ProgramAnalyser.h"
#include "model/Workspace.h"
#include "platform/Recording.h"
#include "platform/SettingsStore.h"

struct SHeadlessServices {
  CRecordingPrompter prompter;
  CRecordingProgress progress;
  CMemorySettingsStore settings;
};

class CHeadlessWorkspace : private SHeadlessServices, public CWorkspace {
 public:
  CHeadlessWorkspace()
      : CWorkspace(SHeadlessServices::prompter, SHeadlessServices::progress, SHeadlessServices::settings),
        analyser_(serverData) {
    programAnalyser = &analyser_;
  }
  CRecordingPrompter& Prompter() { return SHeadlessServices::prompter; }
  CRecordingProgress& Progress() { return SHeadlessServices::progress; }
  CMemorySettingsStore& Settings() { return SHeadlessServices::settings; }

 private:
  CServerProgramAnalyser analyser_;
};
