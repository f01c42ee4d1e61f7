#pragma once
// Records, while a file is read, where the text of each item and of each header section
// stands in it (model/OriginalText.h). Every text is cut at line starts: an item's text runs
// from the line of its first token to the line of the next item's, so comment and blank
// lines between items go with the item before them, and comment lines a reset or a special
// reads as its own go with it. Positions are those of CTextReader::TokenOffset.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/OriginalText.h"
#include "text/TextReader.h"

class CMUDitem;

class CTextSpanRecorder {
 public:
  // The reader may give its bytes back behind itself: line starts are looked for on its current
  // line only, or marked (Mark) while the line was current.
  CTextSpanRecorder(COriginalText* text, const CTextReader& reader) : text_(text), reader_(reader) {}

  // A run of items of the kind starts at the line of the token at tokenOffset.
  void BeginRun(ETextRun kind, size_t tokenOffset);
  // The item's text starts at the line of the token at tokenOffset (the first item's at the
  // run's start, whatever the reader passed over before it).
  void Item(CMUDitem& item, size_t tokenOffset);
  // The run ends at the line of its closing token.
  void EndRun(size_t tokenOffset);

  // A section starts at the line of its "#": it ends the header section before it; a header
  // section (named as read, upper case) starts its own part.
  void SectionStart(size_t tokenOffset, const std::string& headerName);

  // Notes where the token at tokenOffset starts its line while that line is at hand, for an
  // item whose text is placed once it is read whole: a reader that gives the file's bytes back
  // behind itself has given the line back by then. Gives tokenOffset.
  size_t Mark(size_t tokenOffset);
  // The character at the offset must be c (where a reader took it from); the offset is marked.
  void Expect(size_t offset, char c) {
    if (!text_) return;
    if (offset >= reader_.Data().size() || reader_.Data()[offset] != c) text_->MarkUnusable();
    Mark(offset);
  }
  // The file is not one whose items can be cut out line by line.
  void MarkUnusable() {
    if (text_) text_->MarkUnusable();
  }

 private:
  // The start of the token's line; marks the text unusable when anything but blanks stands
  // before the token on it.
  size_t LineStart(size_t tokenOffset);

  struct SPending {
    CMUDitem* item;
    size_t start;
  };
  struct SMark {
    size_t tokenOffset;
    size_t lineStart;
  };
  std::vector<SMark> marks_;  // since the last item placed
  COriginalText* text_;
  const CTextReader& reader_;
  ETextRun kind_ = ETextRun::Count;
  size_t runStart_ = 0;
  std::vector<SPending> items_;
  std::string headerPart_;
  size_t headerStart_ = 0;
  std::vector<std::string> headerNames_;
};
