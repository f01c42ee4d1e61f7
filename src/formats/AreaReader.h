#pragma once
// Reading an area file into a document, in the form the document's area type selects
// (1 SMAUG, 2 ROM). Problems the reader can read past become lines of the document's
// warnings; the first one it cannot read past is shown through the workspace's prompter and
// fails the load, after which the caller discards the partly filled document.
#include <string>
#include <string_view>

class CFileBytes;
class CTarnwickDoc;

// Whether a loaded document keeps the file's bytes, so that a save in its form writes what was
// not changed with the file's own text (Keep), or holds only its items (Drop: for a document
// that is read, checked or exported, never saved).
enum class EFileText { Keep, Drop };

// Reads the bytes of an area file into an empty document, which keeps them. True when the
// whole file was read; a failure shows no message when showFailure is off.
bool LoadArea(CTarnwickDoc& doc, std::string bytes, bool showFailure = true);
// The same over a file's bytes (CFileBytes::Read), which the reader gives back behind itself:
// the document keeps the file open and reads its bytes again when a save needs them
// (COriginalText), so that the file and the document are not held at once.
bool LoadArea(CTarnwickDoc& doc, CFileBytes& bytes, bool showFailure = true);
// LoadArea without keeping the file's text (a save cannot keep it then) and without messages:
// for a document that is only written again. The bytes need live only during the call.
bool LoadAreaWithoutText(CTarnwickDoc& doc, std::string_view bytes);
// The same over a file's bytes, which the reader gives back behind itself, so that the file
// and the document are not held at once: the bytes are gone afterwards. Failures shown when
// showFailure is on.
bool LoadAreaWithoutText(CTarnwickDoc& doc, CFileBytes& bytes, bool showFailure);

// Takes the bytes of the file at path; a file that cannot be read is reported with its path.
bool ReadAreaFileBytes(CTarnwickDoc& doc, const std::string& path, std::string& bytes);
bool ReadAreaFileBytes(CTarnwickDoc& doc, const std::string& path, CFileBytes& bytes);

// Reads the file at path (ReadAreaFileBytes, then LoadArea).
bool LoadAreaFile(CTarnwickDoc& doc, const std::string& path);

// Reads the file at path and loads it, keeping its text (Keep, in the file kept open) or not
// (Drop); firstLine, when given, gets the file's first line that is not blank.
enum class EAreaFileLoad { Unreadable, Loaded, Failed };
EAreaFileLoad LoadAreaFile(CTarnwickDoc& doc, const std::string& path, EFileText text, std::string* firstLine = nullptr);
