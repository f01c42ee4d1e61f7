// The editor's entry point: checks for a display, then starts the application with the area
// files named on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/AppSettings.h"
#include "app/Screenshots.h"
#include "app/TarnwickApp.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "tarnwick: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop "
                 "session, or under a virtual display: xvfb-run -a tarnwick [AREA_FILE...]\n");
    return 2;
  }
  QApplication application(argc, argv);
  QApplication::setOrganizationName("Quorvane");
  QApplication::setApplicationName("Tarnwick");
  QApplication::setApplicationDisplayName("Tarnwick");
  QApplication::setApplicationVersion(kVersionText);
  QApplication::setDesktopFileName("tarnwick");

  QCommandLineParser parser;
  parser.setApplicationDescription("Editor for the area files of SMAUG and ROM MUD servers.");
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption screenshots("screenshots", "Open the areas, write pictures of the editor's windows into DIR, and quit.",
                                 "DIR");
  parser.addOption(screenshots);
  parser.addPositionalArgument("files", "Area files to open.", "[AREA_FILE...]");
  parser.process(application);

  CTarnwickApp app;
  bool shooting = parser.isSet(screenshots);
  if (!app.Start(parser.positionalArguments(), !shooting)) return 1;
  if (shooting) {
    QString dir = parser.value(screenshots);
    QTimer::singleShot(0, &application, [&app, dir] { QApplication::exit(WriteScreenshots(app, dir) ? 0 : 1); });
  }
  return application.exec();
}
