#pragma once
// The area listing: a plain-text account of the whole area (header, rooms with their exits,
// resets, extra descriptions and programs, mobiles, objects), every line ended by CR LF.
// It is printed (by the print engine) or, with the "Print to file" preference, written to a
// text file. The area is not changed.
#include <string>

#include "platform/Prompter.h"

class CSettingsStore;
class CTarnwickDoc;

// The preferences the listing reads, in section "Global prefs".
bool ListingShowsPrograms(const CSettingsStore& settings);  // "Show programs", default 0
bool ListingPrintsToFile(const CSettingsStore& settings);   // "Print to file", default 0

// The listing; with showPrograms the programs' texts follow their summary lines.
std::string AreaListing(const CTarnwickDoc& area, bool showPrograms);

// Writes the listing to path. False, after the message, when the file could not be written.
bool WriteAreaListing(const CTarnwickDoc& area, const std::string& path, bool showPrograms);

SFileDialog AreaListingFileDialog();

// Print with "Print to file" set: asks for the file, then writes the listing with programs
// as the "Show programs" preference says. False on Cancel or failure.
bool PrintAreaListingToFile(const CTarnwickDoc& area);
