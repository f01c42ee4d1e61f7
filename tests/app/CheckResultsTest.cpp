// The check results window goes to the item of a problem on a double click, and Area > World
// vnums shows the open areas' ranges; under Qt's offscreen platform.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "app/CheckResultsDlg.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TarnwickApp.h"
#include "app/WorldVnumsDlg.h"
#include "model/TarnwickDoc.h"
#include "views/TarnwickView.h"

#include "support/ModalScript.h"
#include "support/QtTestFiles.h"

namespace {

// Room 9001 leads north to a room no area has; that exit starts on line 13.
const char* const kHollow =
    "#AREA   Broken Hollow~\n"
    "\n"
    "#ROOMS\n"
    "#9001\n"
    "A hollow~\n"
    "A hollow.\n"
    "~\n"
    "0 0 1\n"
    "D1\n"
    "~\n"
    "~\n"
    "0 0 9002\n"
    "D0\n"
    "~\n"
    "~\n"
    "0 0 9055\n"
    "S\n"
    "#9002\n"
    "A bank~\n"
    "Mud.\n"
    "~\n"
    "0 0 1\n"
    "D3\n"
    "~\n"
    "~\n"
    "0 0 9001\n"
    "S\n"
    "#0\n"
    "\n"
    "#$\n";

// Another area, whose room lies above the hollow's.
const char* const kBank = "#AREA   River Bank~\n\n#ROOMS\n#9040\nA ford~\nWater.\n~\n0 0 1\nS\n#0\n\n#$\n";

}  // namespace

// Opens small areas written to a temporary directory, fires menu actions on a freshly started app
// and reads back what the result windows show. The settings path is redirected once, before the
// first QSettings exists; init then writes a new ini file and starts the app, and cleanup closes
// the report windows before it drops the app. The check results window stays open beside the main
// window and is looked up among the top-level widgets, while the vnums dialog is answered by a
// script that has to be filled before the action is triggered.
class CheckResultsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsDir_;
  QTemporaryDir files_;
  std::unique_ptr<CTarnwickApp> app_;

  CMainFrame& Frame() { return app_->MainFrame(); }

  QString WriteArea(const QString& name, const char* text) {
    QString path = files_.filePath(name);
    // A failed write yields a null string, since QVERIFY cannot be used in a function that returns
    // a value.
    return qttestfiles::WriteBytes(path, text) ? path : QString();
  }

  static CCheckResultsDlg* ResultsWindow() {
    // The list also holds hidden top-level widgets, so visibility is checked as well as the type.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<CCheckResultsDlg*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
  }

  // The report line that holds the text.
  static int LineHolding(const CCheckResultsDlg& dialog, const QString& text) {
    // indexOf takes a regular expression only as a match of the whole string, hence the ".*" on
    // both sides. The result counts from 0, as block numbers do, and is -1 when no line holds the
    // text.
    QRegularExpression holding(".*" + QRegularExpression::escape(text) + ".*");
    return dialog.Edit()->toPlainText().split('\n').indexOf(holding);
  }

  // A double click in the middle of a report line, as the user gives it.
  static void DoubleClickLine(CCheckResultsDlg& dialog, int line) {
    QPlainTextEdit* edit = dialog.Edit();
    QTextCursor cursor(edit->document()->findBlockByNumber(line));
    edit->setTextCursor(cursor);
    // cursorRect is in viewport coordinates, so the line must be scrolled into view or the click
    // would miss it.
    edit->ensureCursorVisible();
    // The caret stands at the start of the line; 20 pixels to the right lands on its text.
    QPoint at = edit->cursorRect(cursor).center() + QPoint(20, 0);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, at);
  }

  void Trigger(const char* action) {
    QAction* found = Frame().Action(action);
    QVERIFY2(found, action);
    // Brings the enabled states up to date before they are tested. A failed QVERIFY here leaves
    // only this helper, and the calling test runs on.
    Frame().UpdateUi();
    QVERIFY2(found->isEnabled(), action);
    found->trigger();
  }

 private slots:
  void initTestCase() {
    // Has no effect on QSettings objects that already exist, so it must come before the first one.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  }

  void init() {
    QFile::remove(settingsDir_.filePath("Quorvane/Tarnwick.ini"));
    {
      // The inner block destroys this object, which writes its values out, before the app starts
      // and reads them.
      QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick");
      ini.setValue("Miscellaneous/First time", 0);
      ini.setValue("Miscellaneous/Version", 134);
      ini.setValue("Global prefs/Show warnings", 0);
    }
    app_ = std::make_unique<CTarnwickApp>();
    QVERIFY(app_->Start({}, true));
  }

  void cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<CWarningsDlg*>(widget)) widget->close();
    QApplication::processEvents();
    app_.reset();
  }

  // A double click on a problem shows its item; the line under the caret shows its file and
  // line; once the item's area is closed the window says so and goes nowhere.
  void doubleClickGoesToTheProblemsItem() {
    QString path = WriteArea("hollow.are", kHollow);
    QVERIFY(Frame().OpenFile(path.toStdString()));
    CChildFrame* child = Frame().ActiveChild();
    QVERIFY(child);
    CTarnwickDoc& doc = child->Document();
    const CExit* north = doc.roomList.front()->exits.back().get();
    // Moves the selection to room 9002, so that finding the exit selected later can only be the
    // double click's doing.
    doc.roomList.back()->Show();

    Trigger("areaCheck");
    CCheckResultsDlg* results = ResultsWindow();
    QVERIFY(results);
    QCOMPARE(results->windowTitle(), QString("Area check results"));
    int line = LineHolding(*results, "Exit north of room 9001 leads to room 9055, which no area holds");
    QVERIFY(line > 0);
    QVERIFY(results->Edit()->toPlainText().split('\n').value(line).startsWith("** Exit: North to #9055"));

    DoubleClickLine(*results, line);
    QCOMPARE(child->View()->SelectedItem(), static_cast<const CMUDitem*>(north));
    QCOMPARE(results->Place()->text(), path + ":13 (exit-missing-room) - double-click to go to the item");

    // A line that names no item leaves the selection where it is.
    doc.roomList.back()->Show();
    DoubleClickLine(*results, 0);
    QVERIFY(!results->GoToLine(0));
    QCOMPARE(child->View()->SelectedItem(), static_cast<const CMUDitem*>(doc.roomList.back().get()));
    QCOMPARE(results->Place()->text(), QString("Double-click a problem to go to its item."));

    // The results window outlives the area. After this, child, doc and north belong to a closed
    // area, so only results and line are used.
    Trigger("fileClose");
    QTRY_VERIFY(app_->Workspace().openAreas.empty());
    DoubleClickLine(*results, line);
    QCOMPARE(results->Place()->text(), QString("Exit: North to #9055 (not in area) is in no open area any more."));
  }

  void worldVnumsOfTheOpenAreas() {
    QVERIFY(!Frame().Action("areaWorldVnums")->isEnabled());
    QVERIFY(Frame().OpenFile(WriteArea("hollow.are", kHollow).toStdString()));
    QVERIFY(Frame().OpenFile(WriteArea("bank.are", kBank).toStdString()));
    QStringList rooms, overlaps;
    CModalScript script;
    script.Then<CWorldVnumsDlg>([&](CWorldVnumsDlg* dialog) {
      QTableWidget* table = dialog->Table();
      for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 2)->text() == "rooms") {
          QStringList cells;
          // One string per row keeps the comparison below to a plain list of strings.
          for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
          rooms << cells.join('|');
        }
      for (int row = 0; row < dialog->Overlaps()->count(); ++row) overlaps << dialog->Overlaps()->item(row)->text();
      // Ends the dialog so that the trigger below can return.
      dialog->reject();
    });
    Trigger("areaWorldVnums");
    QTRY_VERIFY(script.Done());
    // Rooms 9001 and 9002 give the range 9001-9002 with 2 rooms; a single room is still written as
    // a range, 9040-9040.
    QCOMPARE(rooms, (QStringList{"hollow.are|Broken Hollow|rooms|9001-9002|2|9001|9002|0",
                                 "bank.are|River Bank|rooms|9040-9040|1|9040|9040|0"}));
    QCOMPARE(overlaps, QStringList{"No overlapping ranges."});
  }
};

QTEST_MAIN(CheckResultsTest)
#include "CheckResultsTest.moc"
