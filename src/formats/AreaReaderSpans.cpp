/*
 * Turns the token offsets the section readers report into line starts and hands the finished
 * pieces to the COriginalText. A run needs BeginRun, then Item in file order, then EndRun, which
 * alone passes the items on. Header sections take a separate path, each closed by the next
 * SectionStart. Without a text nothing is recorded; a layout that cannot be cut marks the text
 * unusable while reading goes on.
 */
#include "formats/AreaReaderSpans.h"

#include <algorithm>

#include "platform/Text.h"

size_t CTextSpanRecorder::Mark(size_t tokenOffset) {
  if (text_) marks_.push_back({tokenOffset, LineStart(tokenOffset)});
  return tokenOffset;
}

size_t CTextSpanRecorder::LineStart(size_t tokenOffset) {
  // The newest marks are tried first. A marked token needs no look at the file's bytes, which may
  // be given back by now.
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark)
    if (mark->tokenOffset == tokenOffset) return mark->lineStart;
  std::string_view bytes = reader_.Data();
  // Not before the current line, which is known to start where it does.
  size_t floor = tokenOffset >= reader_.LineStart() ? reader_.LineStart() : 0;
  size_t start = tokenOffset;
  while (start > floor && bytes[start - 1] != '\n') --start;
  for (size_t at = start; at < tokenOffset; ++at)
    if (!IsBlank(bytes[at])) text_->MarkUnusable();
  return start;
}

void CTextSpanRecorder::BeginRun(ETextRun kind, size_t tokenOffset) {
  if (!text_) return;
  kind_ = kind;
  runStart_ = LineStart(tokenOffset);
  items_.clear();
}

void CTextSpanRecorder::Item(CMUDitem& item, size_t tokenOffset) {
  if (!text_) return;
  size_t start = items_.empty() ? runStart_ : LineStart(tokenOffset);
  // Two items that start on one line cannot be cut apart.
  if (!items_.empty() && start <= items_.back().start) text_->MarkUnusable();
  items_.push_back({&item, start});
  // Later items are marked later.
  marks_.erase(marks_.begin(), std::find_if(marks_.begin(), marks_.end(),
                                            [start = tokenOffset](const SMark& mark) { return mark.tokenOffset >= start; }));
}

void CTextSpanRecorder::EndRun(size_t tokenOffset) {
  if (!text_) return;
  // Keeps the end from falling before the start; a run without items may be empty.
  size_t end = std::max(LineStart(tokenOffset), runStart_);
  if (!items_.empty() && end <= items_.back().start) text_->MarkUnusable();
  for (size_t i = 0; i < items_.size(); ++i) {
    // An item ends where the next begins: starts at 100 and 160 with the run's end at 200 give
    // [100, 160) and [160, 200).
    size_t next = i + 1 < items_.size() ? items_[i + 1].start : end;
    text_->SetSpan(kind_, *items_[i].item, {items_[i].start, next});
  }
  text_->AddRun({kind_, {runStart_, end}, {}});
  items_.clear();
  marks_.clear();
}

void CTextSpanRecorder::SectionStart(size_t tokenOffset, const std::string& headerName) {
  if (!text_) return;
  size_t start = LineStart(tokenOffset);
  text_->AddSectionStart(start);
  if (!headerPart_.empty()) text_->AddRun({ETextRun::Header, {headerStart_, start}, headerPart_});
  headerPart_.clear();
  if (headerName.empty()) return;
  // A section met again (a second #NEIGHBOR) is a part of its own.
  long seen = std::count(headerNames_.begin(), headerNames_.end(), headerName);
  headerNames_.push_back(headerName);
  // A second NEIGHBOR becomes "NEIGHBOR 2", the same naming HeaderParts uses, so the splice can
  // match the parts by name.
  headerPart_ = seen == 0 ? headerName : headerName + " " + std::to_string(seen + 1);
  headerStart_ = start;
}
