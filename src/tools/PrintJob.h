#pragma once
// The text print engine: plain lines in one face with eight styles, margins in millimetres, the
// pages the user chose in the print dialog, and Cancel from the printing-status window. Each
// step answers whether the caller should go on; once the job is cancelled or has failed every
// further step does nothing, and End still closes the printer.
#include <string>
#include <string_view>

#include "platform/PrintDevice.h"

class CPrompter;

struct SPrintJobSetup {
  std::string title;      // the document's name
  int firstPage = 1;
  int lastPage = 0;       // the total of pages; 0 when it is not known
  int leftMarginMm = 15;
  int topMarginMm = 15;
  int fontSize = 9;       // points
  int spacingSize = 9;    // points: the line height follows a font of this size
  std::string face = "Courier";
};

class CPrintJob {
 public:
  CPrintJob(CPrintDevice& device, CPrompter& prompter) : device_(device), prompter_(prompter) {}
  // Ends a job its caller left open.
  ~CPrintJob();
  CPrintJob(const CPrintJob&) = delete;
  CPrintJob& operator=(const CPrintJob&) = delete;

  // The print dialog, then the document, the margins and the fonts. False on Cancel or failure.
  bool Begin(const SPrintJobSetup& setup);
  // False (stop) once cancelled or failed; a page outside the chosen range is counted, not
  // started.
  bool StartPage();
  // Draws the text at the current position. With an advance of n > 0 the position moves down
  // n lines to the left margin; with 0 it moves right past the text.
  bool Print(int advance, std::string_view text);
  // Styles 0-7 (italic 1, underline 2, bold 4); others are ignored.
  void SelectFont(int style);
  void EndPage();
  void End();

  bool Active() const { return active_; }
  bool Cancelled() const { return cancelled_; }
  int PageNumber() const { return pageNumber_; }
  int LineCount() const { return lineCount_; }

 private:
  bool PageOutsideRange() const;

  CPrintDevice& device_;
  CPrompter& prompter_;
  SPrintRange range_;
  bool documentStarted_ = false;
  bool active_ = false;
  bool cancelled_ = false;
  bool begun_ = false;
  int leftMargin_ = 0;
  int topMargin_ = 0;
  int x_ = 0;
  int y_ = 0;
  int lineHeight_ = 0;
  int font_ = 0;
  int pageNumber_ = 0;
  int lineCount_ = 0;
};

// Millimetres to device pixels at a resolution, less the printable area's offset, at least 0.
int MarginPixels(int pixelsPerInch, int millimetres, int offset);
