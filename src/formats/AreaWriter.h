#pragma once
// Writes an area document as an area file, in SMAUG or ROM form, without changing the
// document: the caller passes in what the save needs (form, tables, line ends, whether ROM
// files keep programs) and receives the bytes and the save's item warnings.
#include <memory>
#include <string>
#include <string_view>

#include "platform/AreaType.h"
#include "text/LineEnds.h"

class CSettingsStore;
class CTables;
class CTarnwickDoc;

// The preference that keeps MUD programs in ROM area files (off by default).
bool SaveRomPrograms(const CSettingsStore& settings);
void SetSaveRomPrograms(CSettingsStore& settings, bool on);

// The line ends a save of the document writes: those of the file it was read from, unless it
// is new or saved in another form, which take the setting (text/LineEnds.h).
ELineEnd SavedLineEnds(const CTarnwickDoc& document);

struct SAreaWriteOptions {
  EAreaType form = EAreaType::Unset;  // the form written
  const CTables* tables = nullptr;    // the tables of that form
  ELineEnd lineEnds = ELineEnd::CrLf;
  bool saveRomPrograms = false;       // ROM files keep MUD programs
  // The name a ROM "#AREA" line gives when the header holds none: the file being written.
  std::string fileName;
  // No save of the document follows (the command-line tool's): a save of a document still as
  // read then keeps nothing for a later one.
  bool lastSave = false;
};

class CKeptFile;

struct SAreaWriteResult {
  // The file: the writer's bytes, or the file the document was read from when the save keeps
  // all of it (then `bytes` is empty). The bytes of a kept file are read on the first call;
  // raises CErrorException when that file changed since it was read.
  std::string_view Bytes();
  std::string bytes;
  std::shared_ptr<const std::string> keptFile;
  // The file as read, left on disk, when the save keeps all of it and its bytes are not in
  // memory (keptFile none).
  std::shared_ptr<const CKeptFile> keptSource;
  std::string warnings;  // item warnings, lines ending with CR LF
  int warningCount = 0;
};

// The options of a save of the document in its own type: its tables, SavedLineEnds, the
// "Save ROM programs" setting and its title as the file name.
SAreaWriteOptions AreaSaveOptions(const CTarnwickDoc& document);

// The file's name without its folder, as a ROM "#AREA" line gives it.
std::string FileNameOfPath(const std::string& path);

// Serialises the document. When it cannot be written (a header of a non-zero version without
// a skills table, an unknown form) raises CErrorException.
SAreaWriteResult WriteArea(const CTarnwickDoc& document, const SAreaWriteOptions& options);

// Before a change that a save with these options will follow: while the document is still as
// read, notes what its items write as read, which that save would otherwise read the file again
// to learn.
void NoteAreaAsRead(const CTarnwickDoc& document, const SAreaWriteOptions& options);

// Writes the document to path in its own type (the ROM file name from path): a temporary file beside it is renamed over it
// once complete, so a failed save leaves the old file as it was. A failure is shown through
// the prompter (the reason, then "Failed to save document.") and gives false. The document
// takes the save's warnings; success clears the modified flag.
bool SaveAreaFile(CTarnwickDoc& document, const std::string& path);
bool SaveAreaFile(CTarnwickDoc& document, const std::string& path, const SAreaWriteOptions& options);
