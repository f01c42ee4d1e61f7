#pragma once
// A printer as the print engine sees it: the print dialog, pages, a face in eight styles, text
// drawn at a position in device units, and the Cancel of the printing-status window. The
// editor prints through Qt print support; tests record what was drawn.
#include <string>

// What the print dialog offers: the pages first..last, or no page numbers when last is 0.
struct SPrintDialogRequest {
  std::string documentName;
  int firstPage = 1;
  int lastPage = 0;
};

// The pages the user chose in the print dialog.
struct SPrintRange {
  bool chosen = false;
  int from = 1;
  int to = 65535;
};

// Pixels per inch, and where the printable area starts on the paper (in pixels).
struct SPrintMetrics {
  int dpiX = 0;
  int dpiY = 0;
  int offsetX = 0;
  int offsetY = 0;
};

// The style of a print font is an index 0-7 made of these bits.
inline constexpr int kPrintItalic = 1;
inline constexpr int kPrintUnderline = 2;
inline constexpr int kPrintBold = 4;
inline constexpr int kPrintFontStyles = 8;

class CPrintDevice {
 public:
  virtual ~CPrintDevice() = default;

  // The print dialog; false on Cancel. On OK, range holds the pages chosen.
  virtual bool ChoosePrinter(const SPrintDialogRequest& request, SPrintRange& range) = 0;
  // Starts the document and shows the printing-status window (document, printer, port);
  // the main window takes no input until Finish. False when the printer cannot be started.
  virtual bool StartDocument(const std::string& documentName) = 0;
  virtual SPrintMetrics Metrics() const = 0;
  // Makes the face in its eight styles at a cell height in device units; false when one of
  // them cannot be made.
  virtual bool CreateFonts(const std::string& face, int pixelHeight) = 0;
  // Height plus external leading of the face's normal-weight font of this character height.
  virtual int LineHeight(const std::string& face, int pixelHeight) = 0;
  // Lets waiting events run; true once the status window's Cancel was pressed.
  virtual bool CancelRequested() = 0;
  // The status window's page line.
  virtual void ShowPageNumber(int page) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual void SelectFont(int style) = 0;
  // Draws Latin-1 text with its top-left corner at (x, y); gives the text's width.
  virtual int DrawText(int x, int y, const std::string& text) = 0;
  virtual bool EndDocument() = 0;
  // Frees the fonts, closes the status window and gives the main window its input back.
  virtual void Finish() = 0;
};
