/*
 * Stores the line ends for new files as a number in the settings, and falls back on it when a
 * file's own are unset.
 */
#include "text/LineEnds.h"

#include "platform/SettingsStore.h"

namespace {
constexpr const char* kPrefsSection = "Global prefs";
constexpr const char* kNewFileLineEndsName = "New file line ends";
}  // namespace

ELineEnd NewFileLineEnds(const CSettingsStore& settings) {
  // Any stored number other than 1 counts as LF.
  return settings.GetInt(kPrefsSection, kNewFileLineEndsName, 0) == 1 ? ELineEnd::CrLf : ELineEnd::Lf;
}

void SetNewFileLineEnds(CSettingsStore& settings, ELineEnd lineEnds) {
  settings.SetInt(kPrefsSection, kNewFileLineEndsName, lineEnds == ELineEnd::CrLf ? 1 : 0);
}

ELineEnd LineEndsOrNewFile(ELineEnd fileLineEnds, const CSettingsStore& settings) {
  return fileLineEnds == ELineEnd::Unset ? NewFileLineEnds(settings) : fileLineEnds;
}
