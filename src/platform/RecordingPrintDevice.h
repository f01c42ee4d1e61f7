#pragma once
// A print device that records what was printed, page by page, and answers from a script: used
// by the tests of the print engine and the listing print.
#include <string>
#include <vector>

#include "platform/PrintDevice.h"

class CRecordingPrintDevice : public CPrintDevice {
 public:
  struct SText {
    int x;
    int y;
    int style;
    std::string text;
  };
  using SPage = std::vector<SText>;

  // What was printed, and what the print dialog and status window were shown.
  std::vector<SPage> pages;
  std::vector<SPrintDialogRequest> dialogs;
  std::vector<int> pageNumbersShown;
  bool documentEnded = false;
  bool finished = false;

  // The script: the print dialog's answer, Cancel pressed before the page with this number
  // starts (0: never), pages that fail to start.
  bool choosePrinter = true;
  SPrintRange range;
  int cancelBeforePage = 0;
  bool failStartDocument = false;
  bool failStartPage = false;
  bool failFonts = false;
  SPrintMetrics metrics{600, 600, 0, 0};
  int characterWidth = 5;  // every character is this wide

  bool ChoosePrinter(const SPrintDialogRequest& request, SPrintRange& chosen) override;
  bool StartDocument(const std::string& documentName) override;
  SPrintMetrics Metrics() const override { return metrics; }
  bool CreateFonts(const std::string& face, int pixelHeight) override;
  int LineHeight(const std::string& face, int pixelHeight) override;
  bool CancelRequested() override;
  void ShowPageNumber(int page) override { pageNumbersShown.push_back(page); }
  bool StartPage() override;
  bool EndPage() override { return true; }
  void SelectFont(int style) override { style_ = style; }
  int DrawText(int x, int y, const std::string& text) override;
  bool EndDocument() override;
  void Finish() override { finished = true; }

  // The texts of a page, in the order drawn.
  std::vector<std::string> Texts(size_t page) const;

 private:
  int style_ = 0;
  int pagesAsked_ = 0;
};
