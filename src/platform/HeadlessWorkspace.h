#pragma once
// A workspace with recording platform services and in-memory settings, for tests,
// benchmarks and fuzz targets.
#include "platform/Recording.h"
#include "platform/SettingsStore.h"
#include "platform/Workspace.h"

struct SHeadlessServices {
  CRecordingPrompter prompter;
  CRecordingProgress progress;
  CMemorySettingsStore settings;
};

class CHeadlessWorkspace : private SHeadlessServices, public CWorkspace {
 public:
  CHeadlessWorkspace() : CWorkspace(SHeadlessServices::prompter, SHeadlessServices::progress,
                                    SHeadlessServices::settings) {}
  CRecordingPrompter& Prompter() { return SHeadlessServices::prompter; }
  CRecordingProgress& Progress() { return SHeadlessServices::progress; }
  CMemorySettingsStore& Settings() { return SHeadlessServices::settings; }
};
