// The editor's windows under Qt's offscreen platform, driven as a user would: menu commands
// are triggered and the dialogs they open are answered by a script that waits for them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "app/AreaSummaryDlg.h"
#include "app/AreaTypeDlg.h"
#include "app/ChildFrame.h"
#include "app/LoadProgressDlg.h"
#include "app/MainFrame.h"
#include "app/PrefsDlg.h"
#include "app/RenumberDlg.h"
#include "app/TarnwickApp.h"
#include "app/TipDlg.h"
#include "app/WarningsDlg.h"
#include "formats/AreaReader.h"
#include "views/AreaTreeModel.h"
#include "views/FormView.h"
#include "views/ScreenFont.h"
#include "views/TarnwickView.h"

#include "support/EditorTestBase.h"
#include "support/ModalScript.h"

namespace {

// Plays a user's session against the running program: scripts are queued for the dialogs a command
// will open, the command is triggered, and the documents, windows, settings and files are checked
// afterwards. The short area texts are written to disk by each test that needs them, some free of
// problems and some made to cause warnings. A script has to be filled before its trigger, because
// a modal dialog holds up the triggering call until it is answered. Every test gets its own app
// from init and gives it up in cleanup, so tests share no open areas.
const char* const kSmallArea =
    "#AREA Reed Hollow~\n\n"
    "#ROOMS\n#5000\nA hollow among reeds~\nReeds.\n~\n0 0 1\nS\n#0\n\n"
    "#RESETS\nM 0 5999 1 5000\nS\n\n#$\n";

// Has no reset to a missing mobile, so it loads without warnings; for tests in which a warnings
// window would be in the way.
const char* const kCleanArea =
    "#AREA Still Pool~\n\n"
    "#ROOMS\n#5100\nA still pool~\nWater.\n~\n0 0 1\nS\n#0\n\n#$\n";

// A reset message and an exit to the northeast, which ROM areas cannot hold.
const char* const kMarshArea =
    "#AREA Reed Marsh~\n\n#RESETMSG Frogs croak.~\n\n"
    "#ROOMS\n#5100\nA marsh~\nWet.\n~\n0 0 1\nD6\n~\n~\n0 -1 5100\nS\n#0\n\n#$\n";

// A help, two rooms joined by an exit, and a reset.
const char* const kCountedArea =
    "#AREA Reed Hollow~\n\n"
    "#HELPS\n0 TARN~\nThe tarn is cold.\n~\n0 $~\n\n"
    "#ROOMS\n#5000\nA hollow among reeds~\nReeds.\n~\n0 0 1\nD0\nNorth.\n~\n~\n0 0 5004\nS\n"
    "#5004\nA bank~\nMud.\n~\n0 0 1\nS\n#0\n\n"
    "#RESETS\nM 0 5999 1 5000\nS\n\n#$\n";

// Runs an action the first time a child widget is added to the watched widget (an area's
// window to the main window's workspace): a moment that comes at the same point of the work
// however fast the machine is.
class CChildAddedFilter : public QObject {
 public:
  // The action takes no argument on purpose: when ChildAdded arrives, the new child may not be
  // fully constructed yet.
  explicit CChildAddedFilter(std::function<void()> act) : act_(std::move(act)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // exchange empties act_ before the call, so a ChildAdded raised by the action itself, or any
    // later one, does not run it again.
    if (event->type() == QEvent::ChildAdded && act_) std::exchange(act_, nullptr)();
    // The event is passed on, so the watched widget still handles its new child.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> act_;
};

}  // namespace

// Each test opens what it needs through Frame() or a menu command; the app, the temporary
// directory and helpers such as Trigger and ChooseFile come from the base class.
class EditorTest : public CEditorTestBase {
  Q_OBJECT

 private:
  // The QSettings object beneath the app's settings wrapper, needed to sync it before the ini file
  // is read through a second object.
  QSettings& Ini() { return app_->Settings().Settings(); }

  // The default text holds a reset for mobile 5999, which the area lacks, and so brings up a
  // warnings window; pass kCleanArea to avoid that.
  QString WriteArea(const QString& name, const char* text = kSmallArea) { return WriteFile(name, text); }

  // Finds area check reports as well as load warnings, because qobject_cast also accepts derived
  // classes. Hidden windows are left out, so a closed one no longer counts.
  static QList<CWarningsDlg*> WarningsWindows() {
    QList<CWarningsDlg*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<CWarningsDlg*>(widget); dialog && dialog->isVisible()) windows << dialog;
    return windows;
  }

  // Gives the first match, so an older report with the same title has to be closed before a new
  // one is looked up.
  static CWarningsDlg* WarningsWindowTitled(const QString& title) {
    for (CWarningsDlg* dialog : WarningsWindows())
      if (dialog->windowTitle() == title) return dialog;
    return nullptr;
  }

  // Works on a list collected beforehand, so closing a window does not disturb the loop. The
  // pending events are then handled before the caller goes on.
  static void CloseWarningsWindows() {
    for (CWarningsDlg* dialog : WarningsWindows()) dialog->close();
    QApplication::processEvents();
  }

 private slots:
  void initTestCase() { UseOwnSettings(); }
  void init() { StartApp(); }
  void cleanup() { StopApp(); }

  void openThroughTheRealDialogs() {
    // With 0 stored, opening a file asks for its type.
    app_->Settings().SetInt("Global prefs", "Default area type", 0);
    QString path = WriteArea("hollow.are", kCleanArea);
    CModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, path); });
    // OK without a choice is refused with a message; then SMAUG.
    script.Then<CAreaTypeDlg>([](CAreaTypeDlg* dialog) {
      // Queued rather than called, so that this step has returned before accept runs and puts up
      // its refusal message.
      QTimer::singleShot(0, dialog, &CAreaTypeDlg::accept);
    });
    script.ThenMessage(QMessageBox::Ok);
    // The refused dialog is still there to be answered, so the same type is expected a second
    // time.
    script.Then<CAreaTypeDlg>([](CAreaTypeDlg* dialog) {
      dialog->SmaugButton()->click();
      dialog->accept();
    });
    Trigger("fileOpen");
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages, QStringList{"Please choose an area type before proceeding"});
    QCOMPARE(Frame().Children().size(), 1);
    CChildFrame* child = Frame().ActiveChild();
    QVERIFY(child);
    QCOMPARE(child->Document().areaType, EAreaType::Smaug);
    QCOMPARE(child->windowTitle(), QString("hollow.are"));
    // The search stops at the first hit, so a size of 1 means that the room is somewhere in the
    // tree, not that it occurs only once.
    QVERIFY(child->View()->Model().match(child->View()->Model().index(0, 0), Qt::DisplayRole, "A still pool", 1, Qt::MatchContains | Qt::MatchRecursive).size() == 1);
    // The main window shows the area's name, the child window its file name.
    QCOMPARE(Frame().windowTitle(), QString("Tarnwick - Still Pool"));
    QCOMPARE(Frame().RecentFiles().value(0), path);
    QVERIFY(Frame().Action("fileSave")->isEnabled());  // a change may still sit in the form
    // The area loaded without problems, so there are no warnings to show again.
    QVERIFY(!Frame().Action("areaRecentWarnings")->isEnabled());

    // F12 reads a file as ROM without asking.
    QString helps = WriteArea("helps.are", "#HELPS\n0 TARN~\nThe tarn is cold.\n~\n0 $~\n\n#$\n");
    CModalScript romScript;
    // The default type is still 0, yet no step for CAreaTypeDlg is queued: this command must not
    // ask.
    romScript.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, helps); });
    Trigger("fileOpenAsRom");
    QTRY_VERIFY(romScript.Done());
    QTRY_COMPARE(Frame().Children().size(), 2);
    QCOMPARE(Frame().ActiveChild()->Document().areaType, EAreaType::Rom);
  }

  void warningsWindowsAndRecentWarnings() {
    QString path = WriteArea("hollow.are");
    QVERIFY(Frame().OpenFile(path.toStdString()));
    // Opening the same path again loads it a second time, which gives the second warnings window.
    QVERIFY(Frame().OpenFile(path.toStdString()));
    QList<CWarningsDlg*> windows = WarningsWindows();
    QCOMPARE(windows.size(), 2);
    QString text = windows[0]->Edit()->toPlainText();
    QVERIFY(text.startsWith("Problems loading area: hollow.are\n\n"));
    // The reset loads mobile 5999, which the area does not define.
    QVERIFY(text.contains("5999"));
    QVERIFY(text.endsWith("Press <Esc> to dismiss this window"));
    QCOMPARE(windows[0]->windowTitle(), QString("Problems in area"));
    QVERIFY(IsMonospaced(windows[0]->Edit()->font()));
    // The key is sent to the text control, not the window, so the control must not keep Escape to
    // itself.
    QTest::keyClick(windows[0]->Edit(), Qt::Key_Escape);
    QTRY_COMPARE(WarningsWindows().size(), 1);
    CloseWarningsWindows();

    // The setting only suppresses the window: the warnings are still kept, and the menu command
    // below shows them.
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    QVERIFY(Frame().OpenFile(path.toStdString()));
    QVERIFY(WarningsWindows().isEmpty());
    Trigger("areaRecentWarnings");
    QCOMPARE(WarningsWindows().size(), 1);
    QVERIFY(WarningsWindows()[0]->Edit()->toPlainText().startsWith("Problems loading area: hollow.are"));
  }

  void typeChangeQuestion() {
    QString path = WriteArea("hollow.are", kCleanArea);
    QVERIFY(Frame().OpenFile(path.toStdString()));
    CTarnwickDoc& doc = Frame().ActiveChild()->Document();
    // The open form is stored before the save: it keeps within ROM's limits as within SMAUG's.
    app_->Workspace().romLimits = app_->Workspace().limits;
    // Set directly on the document and not through the form, so no conversion runs; the save finds
    // a type that differs from the one the file was loaded with.
    doc.areaType = EAreaType::Rom;
    doc.SetModifiedFlag();
    Frame().UpdateUi();
    QCOMPARE(Frame().ModifiedPane()->text(), QString("Modified"));

    CModalScript script;
    // No abandons the save: the area stays modified and the file keeps its exact bytes.
    script.ThenMessage(QMessageBox::No);
    Trigger("fileSave");
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages.size(), 1);
    QVERIFY(script.messages[0].startsWith("You have changed the type of this area from SMAUG to ROM."));
    QVERIFY(doc.IsModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(kCleanArea));

    QString other = files_.filePath("hollow_rom.are");
    CModalScript saveAs;
    // Only the file dialog is scripted, as saving under a new name does not put the type question.
    saveAs.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, other); });
    Trigger("fileSaveAs");
    QTRY_VERIFY(saveAs.Done());
    QVERIFY(!doc.IsModified());
    QCOMPARE(Frame().ActiveChild()->windowTitle(), QString("hollow_rom.are"));
    QCOMPARE(Frame().ModifiedPane()->text(), QString());
    // The new file holds the area in ROM form, and the old one is as it was.
    CTarnwickDoc reread(app_->Workspace());
    // Must be set before the load, so that the file is read as ROM.
    reread.areaType = EAreaType::Rom;
    QVERIFY(LoadAreaFile(reread, other.toStdString()));
    QCOMPARE(reread.areaHeader->name, std::string("Still Pool"));
    QCOMPARE(reread.roomList.size(), size_t{1});
    QCOMPARE(reread.roomList.front()->vnum, 5100);
    QCOMPARE(reread.roomList.front()->name, std::string("A still pool"));
    // The first readAll left the position at the end; without the seek the second would return
    // nothing.
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll(), QByteArray(kCleanArea));
  }

  // The type changed on the area's form shows what the conversion changed and what a save in
  // the new form leaves out, as a Save As in that form does.
  void typeChangeOnTheAreaFormShowsTheConversionWarnings() {
    QString path = WriteArea("marsh.are", kMarshArea);
    QVERIFY(Frame().OpenFile(path.toStdString()));
    // Nothing is shown on loading, so the single window found later can only come from the type
    // change.
    QVERIFY(WarningsWindows().isEmpty());
    CTarnwickDoc& doc = Frame().ActiveChild()->Document();
    doc.areaHeader->Show();
    CTarnwickView* view = Frame().ActiveChild()->View();
    auto* type = qobject_cast<QComboBox*>(view->ItemForm()->ControlOf("areaType"));
    QVERIFY(type);
    // Only changes the control; the document's type changes when SaveForm commits the form.
    type->setCurrentIndex(type->findText("ROM"));
    QVERIFY(view->SaveForm());
    QCOMPARE(doc.areaType, EAreaType::Rom);
    QList<CWarningsDlg*> windows = WarningsWindows();
    // One window carries both kinds of loss: the reset message, and the exit in direction 6 from
    // the D6 line.
    QCOMPARE(windows.size(), 1);
    QString text = windows[0]->Edit()->toPlainText();
    QVERIFY2(text.startsWith("Problems converting area: marsh.are\n\n"), qPrintable(text));
    QVERIFY2(text.contains("SMAUG only: reset message \"Frogs croak.\" - not kept in ROM"), qPrintable(text));
    QVERIFY2(text.contains("Exit direction 6 has no ROM counterpart, exit not saved"), qPrintable(text));
    // Undone, nothing is shown: the area is back in its own form.
    view->OnUndo();
    QCOMPARE(doc.areaType, EAreaType::Smaug);
    // Still 1 because the earlier window was never closed; undo must not add another.
    QCOMPARE(WarningsWindows().size(), 1);
  }

  // Ctrl+S with a change still in the open form: the form is committed, the file holds the
  // change, and the modified mark follows undo and redo past the save.
  void inPlaceSaveCommitsTheOpenForm() {
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    QString path = WriteArea("hollow.are", kCleanArea);
    QVERIFY(Frame().OpenFile(path.toStdString()));
    CChildFrame* child = Frame().ActiveChild();
    CTarnwickDoc& doc = child->Document();
    // Selects the room, which opens its form in the view.
    doc.roomList.front()->Show();
    QVERIFY(child->View()->ItemForm());
    auto* name = child->View()->ItemForm()->findChild<QLineEdit*>("name");
    QVERIFY(name);
    name->setText("A pool gone quiet");
    QVERIFY(!doc.IsModified());  // typed, not yet committed

    QAction* save = nullptr;
    // Looked up by shortcut instead of by name, so the test also proves that Ctrl+S is bound to a
    // command.
    for (QAction* action : Frame().findChildren<QAction*>())
      if (action->shortcuts().contains(QKeySequence("Ctrl+S"))) save = action;
    QVERIFY(save);
    Frame().UpdateUi();
    // Save has to be enabled although the document is not marked modified, because the typed text
    // is known only to the form so far.
    QVERIFY(save->isEnabled());
    save->trigger();
    QVERIFY(!doc.IsModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray saved = file.readAll();
    // The tilde ends the string in the file, so the whole name is matched and not just a part of
    // it.
    QVERIFY2(saved.contains("A pool gone quiet~"), saved.constData());
    QVERIFY(!saved.contains("A still pool~"));

    // The saved state lies after the rename. Undo steps away from it, so the area counts as
    // modified; redo comes back to it and the mark clears.
    Trigger("editUndo");
    QVERIFY(doc.IsModified());
    QCOMPARE(doc.roomList.front()->name, std::string("A still pool"));
    QCOMPARE(Frame().ModifiedPane()->text(), QString("Modified"));
    Trigger("editRedo");
    QVERIFY(!doc.IsModified());
    QCOMPARE(doc.roomList.front()->name, std::string("A pool gone quiet"));
    QCOMPARE(Frame().ModifiedPane()->text(), QString());
  }

  void openAreaListWithCancel() {
    QString list = WriteArea("area.lst", "one.are\ntwo.are\nthree.are\n$\n");
    WriteArea("one.are", kCleanArea);
    WriteArea("two.are", kCleanArea);
    WriteArea("three.are", kCleanArea);
    // Set to 1 so that the last check can tell whether loading the list left the setting alone.
    app_->Settings().SetInt("Global prefs", "Show warnings", 1);
    CModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, list); });
    // Cancel the moment the first area's window is made: the next area must not load.
    CChildAddedFilter cancelOnFirstWindow([this] {
      // The filter runs inside the load, while the progress dialog is up, and its first push
      // button is taken as Cancel.
      if (CLoadProgressDlg* dialog = app_->Progress().Dialog()) dialog->findChild<QPushButton*>()->click();
    });
    // QMdiArea keeps its subwindows as children of the viewport, so that is the widget to watch,
    // not the area itself.
    Frame().findChild<QMdiArea*>()->viewport()->installEventFilter(&cancelOnFirstWindow);
    Trigger("fileOpenAreaList");
    QTRY_VERIFY(script.Done());
    QTRY_VERIFY(!app_->Progress().Dialog());
    // The first area, whose window was already being made, is finished; the second and third are
    // not loaded.
    QCOMPARE(Frame().Children().size(), 1);
    QVERIFY(Frame().isEnabled());
    QCOMPARE(app_->Settings().GetInt("Global prefs", "Show warnings", -1), 1);
  }

  // A damaged area in the list is named in one window, not in a message box of its own; the
  // rest loads.
  void openAreaListPastADamagedArea() {
    QString list = WriteArea("area.lst", "broken.are\none.are\n");
    // The unknown section name makes the reader give up on this file with the message checked
    // below.
    WriteArea("broken.are", "#AREA Broken~\n#NOSUCHSECTION\n");
    WriteArea("one.are", kCleanArea);
    CModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, list); });
    Trigger("fileOpenAreaList");
    QTRY_VERIFY(script.Done());
    // Only one.are opens, and the failure before it in the list does not stop it.
    QTRY_COMPARE(Frame().Children().size(), 1);
    QVERIFY(Frame().isEnabled());
    CWarningsDlg* report = WarningsWindowTitled("Problems opening areas");
    QVERIFY(report);
    QString text = report->Edit()->toPlainText();
    QVERIFY(text.contains(files_.filePath("broken.are") + " could not be opened:"));
    QVERIFY(text.contains("Unexpected file format."));
  }

  void closeAllWithCancel() {
    for (const char* name : {"a.are", "b.are", "c.are"})
      QVERIFY(Frame().OpenFile(WriteArea(name, kCleanArea).toStdString()));
    QList<CChildFrame*> children = Frame().Children();
    // The middle one of three is changed, so the test sees what happens both before and after the
    // question.
    children[1]->Document().SetModifiedFlag();
    CModalScript script;
    // The areas are closed in order: a.are goes without a question, b.are asks, and Cancel stops
    // there, so b.are and c.are remain.
    script.ThenMessage(QMessageBox::Cancel);
    Trigger("windowCloseAll");
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages, QStringList{"Save changes to b.are?"});
    QTRY_COMPARE(Frame().Children().size(), 2);
    QCOMPARE(Frame().Children()[0]->windowTitle(), QString("b.are"));
  }

  void preferencesRoundTrip() {
    CModalScript script;
    script.Then<CPrefsDlg>([](CPrefsDlg* dialog) {
      dialog->findChild<QComboBox*>("Default area type")->setCurrentIndex(0);
      dialog->findChild<QComboBox*>("New file line ends")->setCurrentIndex(1);
      dialog->findChild<QLineEdit*>("SMAUG configuration file")->setText("");
      dialog->findChild<QCheckBox*>("Show warnings")->setChecked(false);
      // setChecked works on a disabled box too, so this tests the dialog's handling of a bit set
      // while it cannot be clicked.
      dialog->findChild<QCheckBox*>("spellBit1")->setChecked(true);  // while spell check is off
      dialog->findChild<QCheckBox*>("spellBit0")->setChecked(true);
      dialog->findChild<QCheckBox*>("spellBit1")->setChecked(true);
      dialog->findChild<QCheckBox*>("spellBit0")->setChecked(false);
      dialog->accept();
    });
    Trigger("filePreferences");
    QTRY_VERIFY(script.Done());
    // Writes the app's values to the file so that the separate QSettings object below sees them.
    Ini().sync();
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick");
    QCOMPARE(ini.value("Global prefs/Default area type").toInt(), 0);
    QCOMPARE(ini.value("Global prefs/New file line ends").toInt(), 1);
    QCOMPARE(ini.value("Global prefs/Show warnings").toInt(), 0);
    QCOMPARE(ini.value("Global prefs/SMAUG configuration file").toString(), QString());
    // Bit 0 ends cleared and bit 1 set, so the stored number is 2: an option is kept even while
    // spell check is off.
    QCOMPARE(ini.value("Global prefs/SpellCheckOptions").toInt(), 2);
    // Not touched in the dialog; accepting must leave it at 60.
    QCOMPARE(ini.value("Global prefs/Lines per page").toInt(), 60);

    // The sheet shows what is stored; Cancel stores nothing.
    CModalScript again;
    again.Then<CPrefsDlg>([](CPrefsDlg* dialog) {
      // A check that fails in here returns from the step before reject, which leaves the sheet
      // open.
      QCOMPARE(dialog->findChild<QComboBox*>("Default area type")->currentIndex(), 0);
      QVERIFY(!dialog->findChild<QCheckBox*>("spellBit1")->isEnabled());
      QVERIFY(dialog->findChild<QCheckBox*>("spellBit1")->isChecked());
      // A change made only to be thrown away: the stored value must still be 0 after reject.
      dialog->findChild<QComboBox*>("Default area type")->setCurrentIndex(2);
      dialog->reject();
    });
    Trigger("filePreferences");
    QTRY_VERIFY(again.Done());
    QCOMPARE(app_->Settings().GetInt("Global prefs", "Default area type", -1), 0);
  }

  void droppedFilesOpen() {
    QString path = WriteArea("dropped.are", kCleanArea);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // Qt sends a drop only to a widget that accepted the drag, so both events are sent by hand in
    // that order. The mime data must outlive both.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    // Polls, because the file may be opened only after the drop event has returned.
    QTRY_COMPARE(Frame().Children().size(), 1);
    QCOMPARE(Frame().ActiveChild()->windowTitle(), QString("dropped.are"));
  }

  // The server data tables are asked first; Cancel keeps the program running.
  void exitCancelledByAChangedTable() {
    CServerTables& tables = app_->Workspace().serverData;
    tables.socials.push_back(CSocial{});
    tables.socials.back().name = "wave";
    tables.socialsChanged = true;
    // The window must be visible beforehand, or the visibility check after Cancel would prove
    // nothing.
    Frame().show();
    CModalScript script;
    script.ThenMessage(QMessageBox::Cancel);
    Trigger("fileExit");
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages, QStringList{"Socials file has changed. Save it?"});
    QVERIFY(Frame().isVisible());
    QCOMPARE(tables.socials.size(), size_t{1});
    // Clears the mark again so that shutting down in cleanup has no changed table to ask about.
    tables.socialsChanged = false;
  }

  void tipOfTheDayResumesAndRestarts() {
    // Holds two tips: the lines that start with a semicolon or a space and the blank line are
    // skipped.
    QString tips = WriteArea("tips.txt", ";comment\n indented line\nFirst tip\n\nSecond tip\n");
    // Makes a new dialog over the same settings and file each time, so the place reached has to
    // survive from one dialog to the next.
    auto shown = [&](int nextClicks) {
      CTipDlg dialog(app_->Settings(), tips, &Frame());
      for (int i = 0; i < nextClicks; ++i) dialog.NextButton()->click();
      QString text = dialog.TipLabel()->text();
      dialog.reject();
      return text;
    };
    QCOMPARE(shown(0), QString("First tip"));
    QCOMPARE(shown(0), QString("Second tip"));  // resumes where the last one stopped
    QCOMPARE(shown(0), QString("First tip"));   // wraps at the end
    QFile file(tips);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Qt can set a file's time only while the file is open. Here it goes back a day, so a
    // different time must count as a change, not just a later one.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    file.close();
    // The last call showed the first tip. Resuming would show the second and the click would wrap
    // to the first; starting again shows the first and the click gives the second.
    QCOMPARE(shown(1), QString("Second tip"));  // a changed file starts again: first, then next

    CTipDlg missing(app_->Settings(), files_.filePath("none.txt"), &Frame());
    QCOMPARE(missing.TipLabel()->text(), QString("Tips file does not exist in the prescribed directory"));
    QVERIFY(!missing.NextButton()->isEnabled());
  }

  void welcomeThenUpgradeNotes() {
    app_->Settings().SetInt("Miscellaneous", "First time", 1);
    CModalScript script;
    // Any QDialog matches this step, so its title is recorded and compared afterwards to make sure
    // it was the right one.
    script.Then<QDialog>([&script](QDialog* dialog) {
      script.messages << dialog->windowTitle();
      dialog->accept();
    });
    // Returns only after the note is answered, so the results can be checked without polling.
    app_->ShowWelcomeOrUpgradeNote();
    QCOMPARE(script.messages, QStringList{"Welcome to Tarnwick!"});
    QCOMPARE(app_->Settings().GetInt("Miscellaneous", "First time", -1), 0);
    QCOMPARE(app_->Settings().GetInt("Miscellaneous", "Version", -1), 134);

    struct SCase {
      int stored;
      bool note;
      int areaTypeAfter;
    };
    // Version 100 gets the note and has its default area type reset from 1 to 0; 120 gets the note
    // and keeps 1; 200 gets no note, and its stored version still becomes 134.
    const SCase cases[] = {{100, true, 0}, {120, true, 1}, {200, false, 1}};
    for (const SCase& c : cases) {
      app_->Settings().SetInt("Miscellaneous", "Version", c.stored);
      // Put back for each case, since the first one changes it to 0.
      app_->Settings().SetInt("Global prefs", "Default area type", 1);
      CModalScript upgrade;
      if (c.note)
        upgrade.Then<QDialog>([&upgrade](QDialog* dialog) {
          upgrade.messages << dialog->windowTitle();
          dialog->accept();
        });
      app_->ShowWelcomeOrUpgradeNote();
      // Without a note the script has no steps and the list of titles must stay empty.
      QCOMPARE(upgrade.messages, c.note ? QStringList{"Thanks for upgrading Tarnwick!"} : QStringList{});
      QCOMPARE(app_->Settings().GetInt("Global prefs", "Default area type", -1), c.areaTypeAfter);
      QCOMPARE(app_->Settings().GetInt("Miscellaneous", "Version", -1), 134);
    }
  }

  void areaCommandsGreyedAndCheckReports() {
    const char* const areaCommands[] = {"fileAreaSummary", "fileExportMushcode", "areaCheck", "areaCheckAll",
                                        "areaRenumber"};
    // No area is open yet, so each of these commands must be disabled.
    for (const char* name : areaCommands) QVERIFY2(!Frame().Action(name)->isEnabled(), name);
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    QVERIFY(Frame().OpenFile(WriteArea("helps.are", "#HELPS\n0 TARN~\nCold.\n~\n0 $~\n\n#$\n").toStdString()));
    Frame().UpdateUi();
    QVERIFY(!Frame().Action("fileExportMushcode")->isEnabled());  // no rooms
    for (const char* name : {"fileAreaSummary", "areaCheck", "areaCheckAll", "areaRenumber"})
      QVERIFY2(Frame().Action(name)->isEnabled(), name);

    // The sample area joins helps.are, so the check of all areas later has two to report on.
    QString example = CTarnwickApp::DataFile("examples/smaug/tarnwick.are");
    QVERIFY(!example.isEmpty());
    QVERIFY(Frame().OpenFile(example.toStdString()));
    Trigger("areaCheck");
    CWarningsDlg* report = WarningsWindowTitled("Area check results");
    QVERIFY(report);
    QStringList lines = report->Edit()->toPlainText().split('\n');
    QVERIFY2(lines.value(0).startsWith("Checking area Tarnwick Village on "), qPrintable(lines.value(0)));
    QCOMPARE(lines.value(1), QString("Author: The Tarnwick Project"));
    QCOMPARE(lines.value(2), QString("Reset message: A bell rings out from the chapel across the still water "
                                     "of the tarn."));
    QCOMPARE(lines.value(3), QString("Levels: Soft: 1 to 15, Hard: 0 to 65"));
    QVERIFY(lines.contains("End of area check."));
    // The separator with the area's name belongs to the check of all areas; a single check goes
    // without it.
    QVERIFY(!report->Edit()->toPlainText().contains("--------------- Area:"));
    // The next report has the same title, and the lookup by title could otherwise return this one.
    CloseWarningsWindows();

    Trigger("areaCheckAll");
    report = WarningsWindowTitled("Area check results");
    QVERIFY(report);
    QString all = report->Edit()->toPlainText();
    QVERIFY(all.contains("--------------- Area: Tarnwick Village ---------------"));
    // This file has no #AREA section, so its file name stands in for the area's name.
    QVERIFY(all.contains("--------------- Area: helps.are ---------------"));
    QVERIFY(!app_->Progress().Dialog());
    QVERIFY(Frame().isEnabled());
  }

  void areaSummaryCounts() {
    // The reset names mobile 5999, which the area lacks; without this setting a warnings window
    // would open on loading.
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    QVERIFY(Frame().OpenFile(WriteArea("counted.are", kCountedArea).toStdString()));
    QStringList labels;
    QList<long long> values;
    CModalScript script;
    script.Then<CAreaSummaryDlg>([&](CAreaSummaryDlg* dialog) {
      for (QLineEdit* field : dialog->Fields()) {
        values << field->text().toLongLong();
        // Each label is found through its buddy, which ties the caption to the very field whose
        // number was just read.
        for (QLabel* label : dialog->findChildren<QLabel*>())
          if (label->buddy() == field) labels << label->text();
      }
      dialog->reject();
    });
    Trigger("fileAreaSummary");
    QTRY_VERIFY(script.Done());
    // "Programs:" appears three times, after the mobiles, the objects and the rooms with their
    // exits, so the order matters as much as the text.
    QCOMPARE(labels, (QStringList{"Helps:", "Mobiles:", "Programs:", "Objects:", "Affects:", "Programs:", "Resets:",
                                  "Rooms:", "Exits:", "Programs:", "Shops:", "Repairs:"}));
    // One help, one reset, two rooms and one exit; the "0 $~" line that closes the helps is not
    // counted.
    QCOMPARE(values, (QList<long long>{1, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0}));
  }

  // Rooms 5000 and 5004 move to 6000 and, compacted, 6001; the exit and the reset follow.
  void renumberThroughTheDialog() {
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    QVERIFY(Frame().OpenFile(WriteArea("counted.are", kCountedArea).toStdString()));
    QStringList highs;
    CModalScript script;
    script.Then<CRenumberDlg>([&](CRenumberDlg* dialog) {
      // The area has no mobiles, so there is nothing to renumber in that row.
      QVERIFY(!dialog->NewLowEdit(CRenumberDlg::kMobiles)->isEnabled());
      dialog->NewLowEdit(CRenumberDlg::kRooms)->setValue(6000);
      // The gaps are kept at first: 5004 lies 4 above 5000, so the new high is 6004. Once
      // compacted, two rooms from 6000 on end at 6001.
      highs << dialog->NewHighEdit(CRenumberDlg::kRooms)->text();
      dialog->CompactBox(CRenumberDlg::kRooms)->setChecked(true);
      highs << dialog->NewHighEdit(CRenumberDlg::kRooms)->text();
      dialog->accept();
    });
    script.ThenMessage(QMessageBox::Ok);
    Trigger("areaRenumber");
    QTRY_VERIFY(script.Done());
    QCOMPARE(highs, (QStringList{"6004", "6001"}));
    QCOMPARE(script.messages, QStringList{"Area renumbered"});
    CTarnwickDoc& doc = Frame().ActiveChild()->Document();
    QCOMPARE(doc.roomList.front()->vnum, 6000);
    QCOMPARE(doc.roomList.back()->vnum, 6001);
    QCOMPARE(doc.roomList.front()->exits.front()->toVnum, 6001);
    // The third argument of an M reset is its room, so it moves from 5000 to 6000 with that room.
    QCOMPARE(doc.resetList.front()->argument3, 6000);
    QVERIFY(doc.IsModified());

    // Nothing asked to move: the area stays as it is.
    CModalScript unchanged;
    // The dialog opens with the present vnums filled in, so accepting it untouched asks for no
    // move.
    unchanged.Then<CRenumberDlg>([](CRenumberDlg* dialog) { dialog->accept(); });
    unchanged.ThenMessage(QMessageBox::Ok);
    Trigger("areaRenumber");
    QTRY_VERIFY(unchanged.Done());
    QCOMPARE(unchanged.messages, QStringList{"No renumbering requested - all vnums the same"});
    QCOMPARE(doc.roomList.front()->vnum, 6000);
  }
};

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
