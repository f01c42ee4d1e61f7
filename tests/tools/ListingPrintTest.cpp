// The print engine and the printed listing, on a device that records every text it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/RecordingPrintDevice.h"
#include "tools/AreaListing.h"
#include "tools/ListingPrint.h"
#include "tools/PrintJob.h"
#include "tools/ToolsFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Gives the printed header a known time. The year counts from 1900 and the month from 0, so 2
// means March. The weekday is set by hand, because nothing here works it out from the date.
std::tm FixedTime() {
  std::tm when{};
  when.tm_year = 125, when.tm_mon = 2, when.tm_mday = 2, when.tm_wday = 0;
  when.tm_hour = 16, when.tm_min = 5;
  return when;
}

class PrintJobTest : public toolstest::ToolsAreaTest {
 protected:
  CRecordingPrintDevice device;
  // The tests below rely on a last page of 3, a left margin of 15 mm, a top margin of 10 mm and
  // lines of 12 points.
  SPrintJobSetup setup{"Midgaard", 1, 3, 15, 10, 12, 12, "Courier"};
};

TEST_F(PrintJobTest, MarginsFontsAndLinesInDeviceUnits) {
  // The resolutions and offsets differ across and down, so a mix-up of the two axes would show in
  // the positions.
  device.metrics = {600, 300, 20, 10};
  CPrintJob job(device, Prompter());
  ASSERT_TRUE(job.Begin(setup));
  ASSERT_TRUE(job.StartPage());
  // The advance takes effect after the text is drawn: "cd" is printed with 1 yet stays beside
  // "ab", and "ef" is the first text on the next line.
  job.Print(0, "ab");
  job.SelectFont(kPrintBold);
  job.Print(1, "cd");
  job.SelectFont(9);   // out of range: still bold
  job.SelectFont(-1);
  job.Print(1, "ef");
  job.EndPage();
  job.End();
  // 15 / 25.4 * 600 is 354.3, cut to 354, and 10 / 25.4 * 300 is 118.1, cut to 118. A line is 12 /
  // 72 * 300 = 50 units plus the leading of 2.
  int left = 354 - 20;  // 15 mm at 600 per inch, less the printable area's offset
  int top = 118 - 10;   // 10 mm at 300 per inch
  int line = 50 + 2;    // 12 points at 300 per inch, and the device's leading
  ASSERT_EQ(device.pages.size(), 1u);
  const auto& texts = device.pages[0];
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].x, left);
  EXPECT_EQ(texts[0].y, top);
  EXPECT_EQ(texts[1].x, left + 2 * device.characterWidth);  // an advance of 0 continues the line
  EXPECT_EQ(texts[1].y, top);
  EXPECT_EQ(texts[1].style, kPrintBold);
  EXPECT_EQ(texts[2].x, left);
  EXPECT_EQ(texts[2].y, top + line);
  EXPECT_EQ(texts[2].style, kPrintBold);
  // The sum of the advances 0, 1 and 1, not the number of texts.
  EXPECT_EQ(job.LineCount(), 2);
  EXPECT_TRUE(device.documentEnded);
  EXPECT_TRUE(device.finished);
  // 1 mm at 72 per inch is about 3 units, less than the offset of 5, so the result is held at 0.
  EXPECT_EQ(MarginPixels(72, 1, 5), 0);  // never negative
}

TEST_F(PrintJobTest, ChosenRangeSkipsPagesButCountsThem) {
  device.range = {true, 2, 2};
  CPrintJob job(device, Prompter());
  ASSERT_TRUE(job.Begin(setup));
  Texts answers;
  for (const char* text : {"one", "two", "three"}) {
    if (!job.StartPage()) break;
    // Print answers true on page 1, though it is skipped, because the chosen page is still to
    // come. It answers false on page 3, past the range, which tells the caller to stop.
    answers.push_back(job.Print(1, text) ? "go on" : "stop");
    job.EndPage();
  }
  job.End();
  EXPECT_EQ(answers, (Texts{"go on", "go on", "stop"}));
  ASSERT_EQ(device.pages.size(), 1u);
  EXPECT_EQ(device.Texts(0), Texts{"two"});
  EXPECT_EQ(device.pageNumbersShown, std::vector<int>{2});
  EXPECT_EQ(device.dialogs.at(0).lastPage, 3);
}

TEST_F(PrintJobTest, UnknownTotalPrintsEveryPageAndFailuresStopTheJob) {
  // A last page of 0 means the total is not known, so the range set on the next line is ignored.
  setup.lastPage = 0;
  device.range = {true, 2, 2};  // the dialog offered no page numbers
  {
    // The inner scope destroys the job without a call to End, so the checks after it see what the
    // destructor did.
    CPrintJob job(device, Prompter());
    ASSERT_TRUE(job.Begin(setup));
    for (int page = 0; page < 3; ++page) {
      ASSERT_TRUE(job.StartPage());
      job.Print(1, "x");
      job.EndPage();
    }
  }  // the job ends itself
  EXPECT_EQ(device.pages.size(), 3u);
  EXPECT_TRUE(device.finished);

  CRecordingPrintDevice failing;
  failing.failStartPage = true;
  CPrintJob job(failing, Prompter());
  ASSERT_TRUE(job.Begin(setup));
  // A failed page start is remembered: later calls fail as well, and the message list below holds
  // only one entry for it.
  EXPECT_FALSE(job.StartPage());
  EXPECT_FALSE(job.Print(1, "x"));
  EXPECT_FALSE(job.StartPage());
  job.End();

  CRecordingPrintDevice noFonts;
  noFonts.failFonts = true;
  CPrintJob fontless(noFonts, Prompter());
  EXPECT_FALSE(fontless.Begin(setup));
  fontless.End();
  // The device is finished even though Begin failed, and the same holds for the document that
  // would not start.
  EXPECT_TRUE(noFonts.finished);
  CRecordingPrintDevice stuck;
  stuck.failStartDocument = true;
  CPrintJob unstarted(stuck, Prompter());
  EXPECT_FALSE(unstarted.Begin(setup));
  unstarted.End();
  EXPECT_TRUE(stuck.finished);
  // The messages of the three failed jobs collect in one list, in the order the jobs ran.
  EXPECT_EQ(Messages(), (Texts{"Error occurred starting a new page", "Unable to create a font for printing",
                               "Unable to start printing on that printer"}));

  CRecordingPrintDevice declined;
  declined.choosePrinter = false;
  CPrintJob none(declined, Prompter());
  EXPECT_FALSE(none.Begin(setup));
  none.End();
  EXPECT_FALSE(declined.finished);  // nothing was started
}

TEST(ListingPages, PageCountsAndReadBack) {
  struct SCase {
    size_t lines;
    int perPage;
    int pages;
  };
  // Each page gives up 3 lines to the header, an empty line and the footer, so 60 per page leaves
  // 57: 57 lines fit on one page and 58 need two. With 3 or fewer per page one line is still
  // printed on each, so 5 lines take 5 pages.
  const SCase cases[] = {{57, 60, 1}, {58, 60, 2}, {114, 60, 2}, {115, 60, 3}, {5, 3, 5}, {5, 1, 5}, {1, 10, 1}};
  for (const SCase& c : cases) EXPECT_EQ(ListingPageCount(c.lines, c.perPage), c.pages) << c.lines << "/" << c.perPage;
  // The line break at the end leaves an empty last entry, which counts as a line when pages are
  // worked out.
  EXPECT_EQ(ListingPrintLines("a\r\nb\r\n"), (Texts{"a", "b", ""}));
  EXPECT_EQ(ListingDate(FixedTime()), "Sunday, March 02, 2025, 4:05 PM");
}

class ListingPrintTest : public toolstest::ToolsAreaTest {
 protected:
  CRecordingPrintDevice device;
  SPrintPreferences preferences;

  // Passes the fixed clock so that the header text is known. The false leaves out program texts
  // and has to match the flag in ListingLines, or the page counts would differ.
  bool Print() { return PrintAreaListing(*doc, device, preferences, false, FixedTime); }
  size_t ListingLines() const { return ListingPrintLines(AreaListing(*doc, false)).size(); }
};

TEST_F(ListingPrintTest, PagesHaveHeaderLinesAndFooter) {
  preferences.linesPerPage = 20;
  doc->areaHeader->author = "Builder";
  ASSERT_TRUE(Print());
  size_t lines = ListingLines();
  int pages = ListingPageCount(lines, 20);
  // With a single page, the comparison of footer heights below would prove nothing.
  ASSERT_GT(pages, 1);
  ASSERT_EQ(device.pages.size(), static_cast<size_t>(pages));
  EXPECT_EQ(device.dialogs.at(0).lastPage, pages);
  size_t printed = 0;
  for (int page = 0; page < pages; ++page) {
    Texts texts = device.Texts(page);
    SCOPED_TRACE(page);
    EXPECT_EQ(texts.front(), "Midgaard - Sunday, March 02, 2025, 4:05 PM");
    EXPECT_EQ(device.pages[page].front().style, kPrintBold | kPrintUnderline);
    EXPECT_EQ(texts.back(), "Page " + std::to_string(page + 1) + " of " + std::to_string(pages));
    EXPECT_EQ(device.pages[page].back().style, kPrintBold);
    // The footer stands at the same height on every page, the last one too.
    EXPECT_EQ(device.pages[page].back().y, device.pages[0].back().y);
    EXPECT_EQ(texts.size(), 20u - 3 + 1 + 2);  // header, 17 lines, an empty line and the footer
    // Takes off the header, the empty line and the footer. A short last page is filled up to 17
    // lines and the filling is counted too, hence "at least" in the check after the loop.
    printed += texts.size() - 3;
  }
  EXPECT_GE(printed, lines);
  EXPECT_EQ(device.Texts(0).at(1), "Author: Builder");
  EXPECT_EQ(Messages(), Texts{});
  auto& calls = workspace.Progress().calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "status Printing area..."), calls.end());
}

TEST_F(ListingPrintTest, CancelStopsAtTheNextPageAndSaysSo) {
  preferences.linesPerPage = 20;
  // Page 1 is already out when the cancel comes, so one page is recorded and the device is still
  // finished.
  device.cancelBeforePage = 2;
  EXPECT_FALSE(Print());
  EXPECT_EQ(device.pages.size(), 1u);
  EXPECT_TRUE(device.finished);
  EXPECT_EQ(Messages(), Texts{"Printing cancelled"});
}

TEST_F(ListingPrintTest, AnAreaWithoutHeaderIsUntitled) {
  doc->areaHeader.reset();
  // Large enough to hold the whole listing on one page.
  preferences.linesPerPage = 500;
  ASSERT_TRUE(Print());
  ASSERT_EQ(device.pages.size(), 1u);
  EXPECT_EQ(device.Texts(0).front(), "Untitled world - Sunday, March 02, 2025, 4:05 PM");
}

}  // namespace
