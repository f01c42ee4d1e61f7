#pragma once
// The fixed-pitch screen font of the preferences ("Screen font name", "Screen font size" in
// "Global prefs"): long texts, the walkthrough and the warnings windows show their text in it.
#include <QFont>

class CSettingsStore;

QFont ScreenFont(const CSettingsStore& settings);
// Whether the font gives "i" and "W" the same advance: monospaced, whatever the face reports.
bool IsMonospaced(const QFont& font);
