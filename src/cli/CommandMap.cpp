// `map AREA OUT.svg|OUT.png [--level N]`: draws the area's map, every level stacked (or the
// one level asked for), as an SVG or PNG picture. Moved rooms are read from the area's side file.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tools/ExportFiles.h"
#include "tools/MapDrawing.h"
#include "tools/MapLayout.h"
#include "tools/MapPositionsFile.h"

int RunMapCommand(SCliContext& context) {
  std::string levelText;
  std::vector<std::string> paths;
  std::string problem;
  if (!ParseCliCommandLine(context, {CliValue("--level", levelText)}, {"AREA", "OUT"}, paths, problem))
    return CliUsageError(context, problem);
  long long level = 0;
  // Without --level the number stays 0, but the later filter tests levelText, so 0 then means
  // every level. The range -1000000 to 1000000 is checked here, before any file is opened.
  if (!levelText.empty() && !ParseCliNumber("--level", levelText, -1000000, 1000000, level, problem))
    return CliUsageError(context, problem);
  // The ending is compared case by case: "map.png" gives PNG, while "map.PNG" is turned down.
  // Testing it before the load means a bad OUT ends as a usage error without reading the area.
  const bool png = paths[1].ends_with(".png");
  if (!png && !paths[1].ends_with(".svg"))
    return CliUsageError(context, "map writes SVG or PNG: OUT must end in .svg or .png");
  CliArea area = LoadCliArea(context, paths[0]);
  if (!area) return kCliFileError;
  const SMapLayout layout = LayOutMap(*area, ReadMapPositions(MapPositionsPath(paths[0])));
  std::vector<SMapLevelDrawing> levels;
  // A level that the layout doesn't hold matches nothing and leaves the list empty, which the next
  // test reports.
  for (int each : layout.levels)
    if (levelText.empty() || each == level) levels.push_back(DrawMapLevel(layout, each));
  if (levels.empty()) {
    std::fprintf(stderr, "tarnwick-cli: map: the area has no rooms on level %lld\n", level);
    return kCliFileError;
  }
  if (png) {
    std::string error;
    // WriteMapPng hands its error back as text, so the message is shown here; WriteOutputFile gets
    // the prompter itself.
    if (WriteMapPng(levels, paths[1], error)) return kCliDone;
    CPrompter& prompter = context.prompter;
    prompter.MessageBox(Format("Unable to write file: %s\n%s", paths[1].c_str(), error.c_str()), EIcon::Exclamation);
    return kCliFileError;
  }
  // areaHeader may be null, in which case the document's own title heads the picture.
  const std::string title = area->areaHeader ? area->areaHeader->name : area->title;
  return WriteOutputFile(context.prompter, paths[1], MapSvg(levels, title)) ? kCliDone : kCliFileError;
}
