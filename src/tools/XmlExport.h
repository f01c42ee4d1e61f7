#pragma once
// The XML export: rooms.xml, mobs.xml, objects.xml and resets.xml, a flat attribute format in
// which every item is an `item` element with string, number and flag groups, and exits carry
// direction patterns and movement messages. Only items of the area itself take part. The
// area is not changed.
#include <ctime>
#include <functional>
#include <string>

class CTarnwickDoc;

// Identifiers of exported resets: a prefix fixed from the local time when the first one is
// needed, then a full stop and a counter that goes on from export to export. The
// application keeps one for the whole run.
class CXmlResetIds {
 public:
  using Clock = std::function<std::tm()>;
  // The clock gives the local time; by default the system's.
  explicit CXmlResetIds(Clock clock = LocalTime);
  std::string Next();

  static std::tm LocalTime();

 private:
  Clock clock_;
  std::string prefix_;
  long long counter_ = 0;
};

struct SXmlExportCounts {
  int rooms = 0;
  int exits = 0;
  int mobiles = 0;
  int objects = 0;
  int resets = 0;
};

// The four files' texts; each adds to the counts.
std::string RoomsXml(const CTarnwickDoc& area, SXmlExportCounts& counts);
std::string MobsXml(const CTarnwickDoc& area, SXmlExportCounts& counts);
std::string ObjectsXml(const CTarnwickDoc& area, SXmlExportCounts& counts);
std::string ResetsXml(const CTarnwickDoc& area, CXmlResetIds& ids, SXmlExportCounts& counts);

std::string XmlExportSummary(const SXmlExportCounts& counts);

// Writes the four files, in that order, into the folder, then shows the summary
// (information icon). A file that cannot be written is reported and ends the export: the
// files before it stay written, the ones after it are not written, no summary is shown.
bool ExportXmlTo(const CTarnwickDoc& area, const std::string& folder, CXmlResetIds& ids);

// The menu command: writes into the current folder.
bool ExportXml(const CTarnwickDoc& area, CXmlResetIds& ids);
