#pragma once
// The line ends of a file: a file keeps its own; new files take the editor's setting.
class CSettingsStore;

enum class ELineEnd { Unset, Lf, CrLf };

// The setting "New file line ends" of "Global prefs": 0 LF (the default), 1 CR LF.
ELineEnd NewFileLineEnds(const CSettingsStore& settings);
void SetNewFileLineEnds(CSettingsStore& settings, ELineEnd lineEnds);
// The file's own line ends when known, else the setting's.
ELineEnd LineEndsOrNewFile(ELineEnd fileLineEnds, const CSettingsStore& settings);
