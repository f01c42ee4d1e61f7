#pragma once
// Records, while a file is read, where the text of each item and of each header section
// stands in it (model/OriginalText.h). Every text is cut at line starts: an item's text runs
// from the line of its first token to the line of the next item's, so comment and blank
// lines between items go with the item before them, and comment lines a reset or a special
// reads as its own go with it. Positions are those of CTextReader::TokenOffset.
#include <cstddef>
#include <string>
#include <vector>

#include "model/OriginalText.h"

class CMUDitem;

class CTextSpanRecorder {
 public:
  explicit CTextSpanRecorder(COriginalText* text) : text_(text) {}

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

  // The character at the offset must be c (where a reader took it from).
  void Expect(size_t offset, char c) {
    if (text_ && (offset >= text_->Bytes().size() || text_->Bytes()[offset] != c)) text_->MarkUnusable();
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
  COriginalText* text_;
  ETextRun kind_ = ETextRun::Count;
  size_t runStart_ = 0;
  std::vector<SPending> items_;
  std::string headerPart_;
  size_t headerStart_ = 0;
  std::vector<std::string> headerNames_;
};
