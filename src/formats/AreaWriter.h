#pragma once
// Writes an area document as an area file: in SMAUG form for area type 1, in ROM form for
// area type 2, with the line ends of SavedLineEnds.
#include <string>

#include "text/LineEnds.h"

class CSettingsStore;
class CTarnwickDoc;

// The preference that keeps MUD programs in ROM area files (off by default).
bool SaveRomPrograms(const CSettingsStore& settings);
void SetSaveRomPrograms(CSettingsStore& settings, bool on);

// The line ends a save of the document writes: those of the file it was read from, unless it
// is new or saved in another form, which take the setting (text/LineEnds.h).
ELineEnd SavedLineEnds(const CTarnwickDoc& document);

// Serialises the document into output (replacing what it held). Empties the document's
// warnings and fills them with the save's item warnings; a ROM save fills in the header's
// empty file name and its vnum range and a mobile's empty material. When the document cannot
// be written (a header of a non-zero version without a skills table, an unknown area type),
// shows the message and raises CErrorException.
void WriteArea(CTarnwickDoc& document, std::string& output);

// Writes the document to path: a temporary file beside it is renamed over it once complete, so
// a failed save leaves the old file as it was. A failure is shown through the prompter (the
// reason, then "Failed to save document.") and gives false. Success clears the modified flag.
bool SaveAreaFile(CTarnwickDoc& document, const std::string& path);
