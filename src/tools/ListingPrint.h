#pragma once
// Printing the area listing: pages of the listing's lines under a header with the area's name
// and the date, each with a "Page N of M" footer, in the printing preferences' face, size,
// margins and lines per page.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

class CPrintDevice;
class CSettingsStore;
class CTarnwickDoc;

// The "Global prefs" printing preferences.
struct SPrintPreferences {
  std::string face = "Courier";
  int fontSize = 9;
  int leftMarginMm = 15;
  int topMarginMm = 15;
  int linesPerPage = 60;
};

// The listing as the printer reads it back: its lines, and one more, empty, at its end.
std::vector<std::string> ListingPrintLines(const std::string& listing);
// Pages for that many lines: a page holds lines-per-page less 3 (the header and the footer
// take the rest); with 3 lines a page or fewer, every line takes a page of its own.
int ListingPageCount(size_t lines, int linesPerPage);
// "Untitled world" for an area without a header or name.
std::string ListingTitle(const CTarnwickDoc& area);
// The header's date: "Sunday, March 02, 2025, 4:05 PM".
std::string ListingDate(const std::tm& when);

// File > Print: builds the listing and prints it through the device, with the status line
// telling each stage; "Printing cancelled" when the status window's Cancel stopped it. now
// gives the header's local time. False when nothing was printed (Cancel in the print dialog,
// a printer that failed, or a cancelled job).
bool PrintAreaListing(const CTarnwickDoc& area, CPrintDevice& device, const SPrintPreferences& preferences,
                      bool showPrograms, const std::function<std::tm()>& now);

// The preferences as the settings hold them (defaults where a value is missing).
SPrintPreferences PrintPreferencesFromSettings(const CSettingsStore& settings);
