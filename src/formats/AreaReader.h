#pragma once
// Reading an area file into a document, in the form the document's area type selects
// (1 SMAUG, 2 ROM). Problems the reader can read past become lines of the document's
// warnings; the first one it cannot read past is shown through the workspace's prompter and
// fails the load, after which the caller discards the partly filled document.
#include <string>
#include <string_view>

class CTarnwickDoc;

// Whether a loaded document keeps the file's bytes, so that a save in its form writes what was
// not changed with the file's own text (Keep), or holds only its items (Drop: for a document
// that is read, checked or exported, never saved).
enum class EFileText { Keep, Drop };

// Reads the bytes of an area file into an empty document. True when the whole file was read;
// a failure shows no message when showFailure is off.
bool LoadArea(CTarnwickDoc& doc, std::string bytes, bool showFailure = true, EFileText text = EFileText::Keep);
// LoadArea without keeping the file's text (a save cannot keep it then) and without messages:
// for a document that is only written again. The bytes need live only during the call.
bool LoadAreaWithoutText(CTarnwickDoc& doc, std::string_view bytes);

// Takes the bytes of the file at path; a file that cannot be read is reported with its path.
bool ReadAreaFileBytes(CTarnwickDoc& doc, const std::string& path, std::string& bytes);

// Reads the file at path (ReadAreaFileBytes, then LoadArea).
bool LoadAreaFile(CTarnwickDoc& doc, const std::string& path);
