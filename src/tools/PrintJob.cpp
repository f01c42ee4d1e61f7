/*
 * Drives a print device through one document, from the print dialog to closing the printer.
 * Callers use Begin, then StartPage, Print and EndPage for each page, then End. active_ gates the
 * page steps and drops on cancel or error, while begun_ and documentStarted_ record what End still
 * has to close. Pages outside the chosen range are counted too, since the range is tested against
 * that count.
 */
#include "tools/PrintJob.h"

#include <algorithm>

#include "platform/Prompter.h"

// At 300 pixels per inch 15 mm is 177.2, cut to 177; an offset of 50 leaves 127.
int MarginPixels(int pixelsPerInch, int millimetres, int offset) {
  return std::max(0, static_cast<int>(pixelsPerInch * millimetres * 0.03937007874015748) - offset);
}

CPrintJob::~CPrintJob() {
  if (begun_) End();
}

bool CPrintJob::Begin(const SPrintJobSetup& setup) {
  SPrintDialogRequest request{setup.title, setup.firstPage, setup.lastPage};
  range_ = {};
  if (!device_.ChoosePrinter(request, range_)) return false;
  // Without a known total every page prints.
  if (setup.lastPage == 0) range_ = {false, 1, 65535};
  // Set before the document starts, so End calls Finish even when a later step here fails.
  begun_ = true;
  // A printer that will not start is said so; the user otherwise sees nothing happen.
  if (!device_.StartDocument(setup.title)) {
    prompter_.MessageBox("Unable to start printing on that printer", EIcon::Exclamation);
    return false;
  }
  documentStarted_ = true;
  SPrintMetrics metrics = device_.Metrics();
  leftMargin_ = MarginPixels(metrics.dpiX, setup.leftMarginMm, metrics.offsetX);
  topMargin_ = MarginPixels(metrics.dpiY, setup.topMarginMm, metrics.offsetY);
  int height = metrics.dpiY * setup.fontSize / 72;
  if (!device_.CreateFonts(setup.face, height)) {
    prompter_.MessageBox("Unable to create a font for printing", EIcon::Exclamation);
    return false;
  }
  // Adding 36, half of 72, rounds to the nearest pixel: 9 points at 300 dpi give 38, while the
  // font height above cuts 37.5 to 37.
  lineHeight_ = device_.LineHeight(setup.face, (setup.spacingSize * metrics.dpiY + 36) / 72);
  font_ = 0;
  device_.SelectFont(font_);
  active_ = true;
  return true;
}

bool CPrintJob::PageOutsideRange() const {
  return range_.chosen && (pageNumber_ < range_.from || pageNumber_ > range_.to);
}

bool CPrintJob::StartPage() {
  if (!active_) return false;
  if (device_.CancelRequested()) {
    active_ = false;
    cancelled_ = true;
    return false;
  }
  ++pageNumber_;
  if (PageOutsideRange()) return true;
  device_.ShowPageNumber(pageNumber_);
  if (!device_.StartPage()) {
    prompter_.MessageBox("Error occurred starting a new page", EIcon::Exclamation);
    active_ = false;
    return false;
  }
  device_.SelectFont(font_);
  x_ = leftMargin_;
  y_ = topMargin_;
  return true;
}

bool CPrintJob::Print(int advance, std::string_view text) {
  if (!active_) return false;
  // Before the range the text is skipped but the caller goes on, to reach later pages; past the
  // range false lets it stop.
  if (range_.chosen && pageNumber_ < range_.from) return true;
  if (range_.chosen && pageNumber_ > range_.to) return false;
  int width = device_.DrawText(x_, y_, std::string(text));
  if (advance > 0) {
    x_ = leftMargin_;
    y_ += advance * lineHeight_;
    ++lineCount_;
  } else {
    x_ += width;
  }
  return true;
}

void CPrintJob::SelectFont(int style) {
  if (!active_ || style < 0 || style >= kPrintFontStyles) return;
  font_ = style;
  device_.SelectFont(style);
}

void CPrintJob::EndPage() {
  if (!active_ || PageOutsideRange()) return;
  if (!device_.EndPage()) {
    prompter_.MessageBox("Error occurred starting a new page", EIcon::Exclamation);
    active_ = false;
  }
}

void CPrintJob::End() {
  if (!begun_) return;
  // Cleared first, so a second End, or the destructor after End, does nothing.
  begun_ = false;
  if (documentStarted_ && !device_.EndDocument())
    prompter_.MessageBox("Error occurred closing printer", EIcon::Exclamation);
  documentStarted_ = false;
  active_ = false;
  device_.Finish();
}
