#pragma once
// The MUSHcode export: a script that, fed to a MUSH server by a builder, digs the area's
// rooms, opens and links their exits and creates one thing for each mobile and object the
// resets place. Only items of the area itself take part. The area is not changed.
#include <string>

#include "platform/Prompter.h"

class CTarnwickDoc;

struct SMushExportCounts {
  int rooms = 0;
  int exits = 0;
  int mobiles = 0;
  int objects = 0;
};

// The script, every line ended by CR LF, and what it creates.
std::string MushcodeScript(const CTarnwickDoc& area, SMushExportCounts& counts);

// The message shown when the script was written.
std::string MushExportSummary(const SMushExportCounts& counts);

// Writes the script to path and shows the summary (information icon). False, after the
// message, when the file could not be written.
bool ExportMushcodeTo(const CTarnwickDoc& area, const std::string& path);

// The file dialog of the menu command.
SFileDialog MushcodeFileDialog();

// The menu command: asks for the file, then ExportMushcodeTo. False on Cancel or failure.
bool ExportMushcode(const CTarnwickDoc& area);
