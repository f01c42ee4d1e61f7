// The header sections that follow #AREA, read the same in both forms.
#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/Area.h"

// Each reader takes its fields from the load's reader in file order and stores them straight into
// the one area that load.Header() gives, so that header must exist first. A section met twice
// overwrites its earlier values, except neighbours, which add up.
void ReadAuthorSection(CAreaLoad& load) { load.Header().author = load.String(); }

void ReadVersionSection(CAreaLoad& load) { load.Header().version = load.Number(); }

void ReadNeighborSection(CAreaLoad& load) { load.Header().neighbors.emplace_back(load.String()); }

void ReadClimateSection(CAreaLoad& load) {
  CArea& area = load.Header();
  area.climateTemperature = load.Number();
  area.climatePrecipitation = load.Number();
  area.climateWind = load.Number();
}

void ReadRangesSection(CAreaLoad& load) {
  CArea& area = load.Header();
  // Each line overwrites all four limits, so the last one before "$" counts; a line "5 10" leaves
  // both hard limits at 0.
  for (;;) {
    std::string line = load.reader.ReadLine();
    if (line.front() == '$') return;
    std::array<int32_t, 4> ranges;
    ScanLineNumbers(line, ranges);
    area.lowSoftRange = ranges[0];
    area.highSoftRange = ranges[1];
    area.lowHardRange = ranges[2];
    area.highHardRange = ranges[3];
  }
}

void ReadResetMessageSection(CAreaLoad& load) { load.Header().resetMessage = load.String(); }

void ReadFlagsSection(CAreaLoad& load) {
  CArea& area = load.Header();
  // Both numbers come from one line: "4" alone gives a reset frequency of 0.
  auto numbers = load.ScannedLine<2>();
  area.flags = LowHalf(numbers[0]);
  area.resetFrequency = numbers[1];
}

void ReadEconomySection(CAreaLoad& load) {
  CArea& area = load.Header();
  area.highEconomy = load.Number();
  area.lowEconomy = load.Number();
}
