#pragma once
// A workspace with recording platform services, in-memory settings and the program
// analyser, for tests, benchmarks and fuzz targets. A benchmark leaves progress unrecorded:
// a large load moves the bar tens of thousands of times.
#include "analysis/ProgramAnalyser.h"
#include "model/Workspace.h"
#include "platform/Recording.h"
#include "platform/SettingsStore.h"

struct SHeadlessServices {
  CRecordingPrompter prompter;
  CRecordingProgress progress;
  CSilentProgress silentProgress;
  CMemorySettingsStore settings;
};

enum class EProgressRecord { Recorded, Silent };

class CHeadlessWorkspace : private SHeadlessServices, public CWorkspace {
 public:
  explicit CHeadlessWorkspace(EProgressRecord record = EProgressRecord::Recorded)
      : CWorkspace(SHeadlessServices::prompter,
                   record == EProgressRecord::Recorded ? static_cast<CProgress&>(SHeadlessServices::progress)
                                                       : SHeadlessServices::silentProgress,
                   SHeadlessServices::settings),
        analyser_(serverData) {
    programAnalyser = &analyser_;
  }
  CRecordingPrompter& Prompter() { return SHeadlessServices::prompter; }
  CRecordingProgress& Progress() { return SHeadlessServices::progress; }
  CMemorySettingsStore& Settings() { return SHeadlessServices::settings; }

 private:
  CServerProgramAnalyser analyser_;
};
