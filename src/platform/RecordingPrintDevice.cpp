/*
 * Plays a printer for code that drives CPrintDevice: yes/no answers come from the script fields,
 * while started pages, drawn texts and dialog requests are stored for inspection. Drawing goes to
 * the page begun last, in the style selected last.
 */
#include "platform/RecordingPrintDevice.h"

bool CRecordingPrintDevice::ChoosePrinter(const SPrintDialogRequest& request, SPrintRange& chosen) {
  dialogs.push_back(request);
  chosen = range;
  return choosePrinter;
}

bool CRecordingPrintDevice::StartDocument(const std::string&) { return !failStartDocument; }

bool CRecordingPrintDevice::CreateFonts(const std::string&, int) { return !failFonts; }

int CRecordingPrintDevice::LineHeight(const std::string&, int pixelHeight) { return pixelHeight + 2; }

// The job asks once before each page it begins.
bool CRecordingPrintDevice::CancelRequested() {
  // Counts calls: with cancelBeforePage 3 the first two give false, the third and later ones true.
  ++pagesAsked_;
  return cancelBeforePage > 0 && pagesAsked_ >= cancelBeforePage;
}

bool CRecordingPrintDevice::StartPage() {
  if (failStartPage) return false;
  pages.emplace_back();
  return true;
}

int CRecordingPrintDevice::DrawText(int x, int y, const std::string& text) {
  // Before the first page nothing is stored, yet the width is still returned.
  if (!pages.empty()) pages.back().push_back({x, y, style_, text});
  return characterWidth * static_cast<int>(text.size());
}

bool CRecordingPrintDevice::EndDocument() {
  documentEnded = true;
  return true;
}

std::vector<std::string> CRecordingPrintDevice::Texts(size_t page) const {
  std::vector<std::string> texts;
  if (page < pages.size())
    for (const SText& text : pages[page]) texts.push_back(text.text);
  return texts;
}
