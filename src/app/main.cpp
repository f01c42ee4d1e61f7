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
#include "text/FileIO.h"

namespace {

// One non-empty variable is enough, and no connection is tried. An empty value counts as unset, so
// DISPLAY="" alone gives false. QT_QPA_PLATFORM counts because it can select a Qt platform such as
// offscreen that needs no display server.
bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication is constructed, which aborts the process when it cannot reach a
  // display.
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "tarnwick: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop "
                 "session, or under a virtual display: xvfb-run -a tarnwick [AREA_FILE...]\n");
    return 2;
  }
  RaiseOpenFileLimit();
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
  QCommandLineOption print({"p", "print"}, "Print the listing of each area file and quit, without showing the editor.");
  QCommandLineOption printTo("print-to",
                             "With --print: the printer to use, or a PDF file (NAME.pdf) to print into; the default "
                             "printer otherwise.",
                             "PRINTER");
  parser.addOption(print);
  parser.addOption(printTo);
  parser.addPositionalArgument("files", "Area files to open.", "[AREA_FILE...]");
  // Ends the process itself for --help, --version or an unknown option, so nothing below runs
  // then.
  parser.process(application);

  // Declared after application so that it is destroyed first: widgets must not outlive the
  // QApplication.
  CTarnwickApp app;
  // Printing wins over --screenshots and never enters the event loop.
  if (parser.isSet(print)) return app.PrintFiles(parser.positionalArguments(), parser.value(printTo)) ? 0 : 1;
  bool shooting = parser.isSet(screenshots);
  // An area that fails to open is named in a window; the editor runs on.
  if (!app.Start(parser.positionalArguments(), !shooting) && shooting) return 1;
  if (shooting) {
    QString dir = parser.value(screenshots);
    // The zero timer fires once exec() is running; exit() called before that would have no effect.
    // dir is copied because it goes out of scope before the lambda runs, while app outlives the
    // loop.
    QTimer::singleShot(0, &application, [&app, dir] { QApplication::exit(WriteScreenshots(app, dir) ? 0 : 1); });
  }
  return application.exec();
}
