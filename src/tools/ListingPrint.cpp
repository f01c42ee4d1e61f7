/*
 * Prints the area listing page by page. PrintAreaListing builds the text, splits it into lines and
 * counts the pages before the job begins, since each footer names the total. CListingPages then
 * takes the lines one at a time, opening and closing pages on the CPrintJob as they fill, and
 * Finish closes the last one. The page count and the layout work from the same lines-per-page
 * value and have to agree on how many lines fit.
 */
#include "tools/ListingPrint.h"

#include <algorithm>
#include <utility>

#include "model/TarnwickDoc.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "tools/AreaListing.h"
#include "tools/PrintJob.h"

namespace {

constexpr const char* kPrefsSection = "Global prefs";

// The pages of the listing: header, lines, footer, as the lines-per-page setting lays them out.
class CListingPages {
 public:
  // count_ starts at a full page, so the first PrintLine opens page one by the same test that
  // later turns pages.
  CListingPages(CPrintJob& job, std::string title, std::string date, int linesPerPage, int totalPages)
      : job_(job), title_(std::move(title)), date_(std::move(date)), lines_(linesPerPage), total_(totalPages),
        count_(linesPerPage) {}

  // With 60 lines a page, count_ runs from 2 to 58 before a line is printed, which makes 57
  // listing lines; at 59 the next page begins. ListingPageCount must keep to the same 57.
  bool PrintLine(const std::string& line) {
    if (count_ > lines_ - 2 && !NextPage()) return false;
    job_.SelectFont(0);
    ++count_;
    return job_.Print(1, line);
  }

  // The last page's footer follows its empty lines, at the foot of the page as on the others.
  void Finish() {
    if (job_.Cancelled() || !pageOpen_) return;
    while (count_ <= lines_ - 2 && job_.Print(1, "")) ++count_;
    if (!job_.Cancelled()) Footer();
    job_.EndPage();
  }

 private:
  void Footer() {
    job_.Print(1, "");
    job_.SelectFont(kPrintBold);
    job_.Print(1, Format("Page %i of %i", job_.PageNumber(), total_));
    job_.SelectFont(0);
  }

  bool NextPage() {
    if (pageOpen_) {
      Footer();
      job_.EndPage();
      // Cleared before StartPage is tried, so that if it fails, Finish finds no open page and
      // writes no footer.
      pageOpen_ = false;
    }
    if (!job_.StartPage()) return false;
    pageOpen_ = true;
    job_.SelectFont(kPrintBold | kPrintUnderline);
    job_.Print(2, title_ + " - " + date_);
    job_.SelectFont(0);
    count_ = 2;
    return true;
  }

  CPrintJob& job_;
  std::string title_;
  std::string date_;
  int lines_;
  int total_;
  int count_;
  bool pageOpen_ = false;
};

}  // namespace

std::vector<std::string> ListingPrintLines(const std::string& listing) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t end = listing.find('\n', start);
    if (end == std::string::npos) break;
    // The test end > start keeps a line feed at the very start of the text from being looked up at
    // position -1. "a\r\n" gives "a" and then an empty last line.
    size_t stop = end > start && listing[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(listing.substr(start, stop - start));
    start = end + 1;
  }
  lines.push_back(listing.substr(start));
  return lines;
}

int ListingPageCount(size_t lines, int linesPerPage) {
  size_t perPage = static_cast<size_t>(std::max(1, linesPerPage - 3));
  // Rounds up: at 57 lines a page, 57 lines make 113 / 57 = 1 page and 58 make 114 / 57 = 2.
  return static_cast<int>((lines + perPage - 1) / perPage);
}

std::string ListingTitle(const CTarnwickDoc& area) {
  if (!area.areaHeader || area.areaHeader->name.empty()) return "Untitled world";
  return area.areaHeader->name;
}

std::string ListingDate(const std::tm& when) {
  char date[64];
  std::strftime(date, sizeof date, "%A, %B %d, %Y, ", &when);
  // Turns 24 hours into 12: hour 0 and hour 12 both show as 12, and 16 shows as 4.
  int hour = when.tm_hour % 12 == 0 ? 12 : when.tm_hour % 12;
  return date + Format("%i:%02i %s", hour, when.tm_min, when.tm_hour < 12 ? "AM" : "PM");
}

// The fallbacks repeat the defaults of SPrintPreferences, so a change to one belongs in the other
// as well.
SPrintPreferences PrintPreferencesFromSettings(const CSettingsStore& settings) {
  SPrintPreferences preferences;
  preferences.face = settings.GetString(kPrefsSection, "Font name", "Courier");
  preferences.fontSize = settings.GetInt(kPrefsSection, "Font size", 9);
  preferences.leftMarginMm = settings.GetInt(kPrefsSection, "Left margin", 15);
  preferences.topMarginMm = settings.GetInt(kPrefsSection, "Top margin", 15);
  preferences.linesPerPage = settings.GetInt(kPrefsSection, "Lines per page", 60);
  return preferences;
}

bool PrintAreaListing(const CTarnwickDoc& area, CPrintDevice& device, const SPrintPreferences& preferences,
                      bool showPrograms, const std::function<std::tm()>& now) {
  CWorkspace& workspace = area.workspace;
  CProgress& progress = workspace.progress;
  progress.SetStatusText("Generating print file...");
  std::string listing = AreaListing(area, showPrograms);
  progress.SetStatusText("Counting pages...");
  std::vector<std::string> lines = ListingPrintLines(listing);
  progress.EndStatusProgress();

  std::string title = ListingTitle(area);
  int pages = ListingPageCount(lines.size(), preferences.linesPerPage);
  SPrintJobSetup setup{title,
                       1,
                       pages,
                       preferences.leftMarginMm,
                       preferences.topMarginMm,
                       preferences.fontSize,
                       preferences.fontSize,
                       preferences.face};
  CPrintJob job(device, workspace.prompter);
  // End is called on this path too, so each job that was tried is also ended.
  if (!job.Begin(setup)) {
    job.End();
    return false;
  }
  progress.SetStatusText("Printing area...");
  // The clock is read once, after Begin has succeeded, so every page bears the same time.
  CListingPages layout(job, title, ListingDate(now()), preferences.linesPerPage, pages);
  for (const std::string& line : lines)
    if (!layout.PrintLine(line)) break;
  layout.Finish();
  // Read before End, so the result rests on how the printing itself went.
  bool cancelled = job.Cancelled();
  job.End();
  if (cancelled) workspace.prompter.MessageBox("Printing cancelled", EIcon::Exclamation);
  progress.EndStatusProgress();
  return !cancelled;
}
