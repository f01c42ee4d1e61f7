#pragma once
// Saving an area that was read from a file so that only what changed changes: each item that
// is still as it was read is written with its own text from the file (spacing, comments,
// spelling), every other in the writer's own layout, and the text between items (section
// names, terminators, comment and blank lines, sections kept as they stand) as it stood.
//
// "As it was read" is decided by what a save writes: an item is as read when the writer
// gives it the same text (the same fields, for resets, keepers and specials, whose writer
// comments come from other items) as it gives the item read again from the file. So an edit
// undone writes the file's text again, and an item whose meaning changed (a vnum it names, a
// word it is read by) is never written with its old text.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/OriginalText.h"
#include "platform/FlatMap.h"

class CMUDitem;
class CTarnwickDoc;

// Where the writer put each item's text in its output, and each section it wrote.
class CWrittenItems {
 public:
  // Room for every item of the document, so that noting them does not grow the tables.
  void Reserve(const CTarnwickDoc& document);
  void Add(ETextRun kind, const CMUDitem& item, size_t begin, size_t end);
  const STextSpan* Find(ETextRun kind, const CMUDitem& item) const;
  void AddSection(ETextRun kind, size_t begin, size_t end);
  const STextSpan* FindSection(ETextRun kind) const;

 private:
  std::array<CFlatMap<const CMUDitem*, STextSpan>, kTextRunKinds> items_;
  std::array<STextSpan, kTextRunKinds> sections_{};
  std::array<bool, kTextRunKinds> hasSection_{};
};

// The writer's own layout, for the splice: `write` writes a document, noting where each item
// went; `writesAs` tells whether a document writes exactly the text given, comparing as it
// writes rather than holding a second output.
struct SOwnLayoutWriter {
  std::function<void(const CTarnwickDoc&, std::string&, CWrittenItems&)> write;
  std::function<bool(const CTarnwickDoc&, std::string_view)> writesAs;
};

// Whether a save in the document's own form can keep text of the file it was read from: it
// was read with its text, in that form, and its items can be cut from it line by line.
bool KeepsFileText(const CTarnwickDoc& document);

// Turns `output`, the writer's layout of the document with its items noted in `written`, into
// the file the document was read from with only the changed items in that layout. Leaves
// `output` as it is for a new document, a save in the other form, and a file whose items
// cannot be cut from it line by line. `write` writes the file as read again, once, at the
// first save that needs it. True, with `output` emptied, when the save is the file as read
// (originalText's bytes) through and through. A kept file's bytes are read only where a piece
// needs them, so the caller holds the text for the call (CHeldOriginalText).
bool SpliceOriginalText(const CTarnwickDoc& document, std::string& output, const CWrittenItems& written,
                        const SOwnLayoutWriter& write);

// Whether a save of the document, still as read, is the file as read (originalText's bytes),
// judged from where the writer put each item alone: every item the writer writes has its text
// in the file, in the file's order.
bool SavesAsRead(const CTarnwickDoc& document, const CWrittenItems& written);

// While the document is still as read, notes what its items write as read, so that the first
// save after a change need not read the file again for it. Does nothing otherwise.
void NoteLoadedKeys(const CTarnwickDoc& document, const SOwnLayoutWriter& write);
