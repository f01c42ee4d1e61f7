// The editor's tools as a user meets them, under Qt's offscreen platform: the walkthrough, the
// name generator, the XML export, printing (to PDF, read back with poppler's tools), context
// help, the keys of the main window, and opening many files at once.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWhatsThis>
#include <memory>

#include "app/AboutDlg.h"
#include "app/ActionTable.h"
#include "app/ChildFrame.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/NameGeneratorDlg.h"
#include "app/PrefsDlg.h"
#include "app/QtPrintDevice.h"
#include "app/TarnwickApp.h"
#include "app/WalkthroughDlg.h"
#include "app/WarningsDlg.h"
#include "tools/AreaListing.h"
#include "tools/ListingPrint.h"
#include "views/FindDialogs.h"
#include "views/FormView.h"
#include "views/ScreenFont.h"

#include "support/EditorTestBase.h"
#include "support/ModalScript.h"
#include "support/QtTestFiles.h"

namespace {

// Rooms 5000 and 5004 joined by an exit north, a help and a reset of a missing mobile.
const char* const kCountedArea =
    "#AREA Reed Hollow~\n\n"
    "#HELPS\n0 TARN~\nThe tarn is cold.\n~\n0 $~\n\n"
    "#ROOMS\n#5000\nA hollow among reeds~\nReeds.\n~\n0 0 1\nD0\nNorth.\n~\n~\n0 0 5004\nS\n"
    "#5004\nA bank~\nMud.\n~\n0 0 1\nS\n#0\n\n"
    "#RESETS\nM 0 5999 1 5000\nS\n\n#$\n";

// A ROM area: "#AREA" alone on its line, then the file name, the name and the credits.
const char* const kRomArea =
    "#AREA\nmarsh.are~\nThe Marsh~\n{ 1 50} Reedcutter Marsh~\n5300 5399\n\n"
    "#ROOMS\n#5300\nA reed bed~\nReeds sway.\n~\n0 0 1\nS\n#0\n\n#$\n";

// Builds the smallest area the list tests need: one room with the given vnum, no exits and no
// resets. CleanArea("Pool A", 5100) starts with "#AREA Pool A~" and holds "#5100". The arg() calls
// run in turn, so a name containing "%2" would take up the vnum itself.
QByteArray CleanArea(const char* name, int vnum) {
  return QString("#AREA %1~\n\n#ROOMS\n#%2\nA still pool~\nWater.\n~\n0 0 1\nS\n#0\n\n#$\n")
      .arg(name)
      .arg(vnum)
      .toLatin1();
}

// Output of one of poppler's tools on the PDF; fails the test when the tool is missing.
QString Poppler(const char* tool, const QStringList& arguments) {
  // findExecutable gives an empty string when the tool is not on the PATH. qFatal ends the whole
  // test program, so the process below never starts with an empty program name.
  QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) qFatal("%s is missing: install poppler-utils (scripts/test does)", tool);
  QProcess process;
  process.start(program, arguments);
  // A tool that prints nothing gives an empty string here. PdfPages turns that into 0 and PdfText
  // finds no header in it, so the callers' own checks fail.
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the count from the "Pages:" line of pdfinfo, so "Pages:   4" gives 4. Without such a line
// captured(1) is empty and toInt() gives 0.
int PdfPages(const QString& pdf) {
  static const QRegularExpression kPages("Pages:\\s+(\\d+)");
  return kPages.match(Poppler("pdfinfo", {pdf})).captured(1).toInt();
}

// The "-" sends the text to standard output, where Poppler picks it up. With -layout the words of
// one printed line stay on one line, which the searches for "Page 1 of N" rely on.
QString PdfText(const QString& pdf) { return Poppler("pdftotext", {"-layout", pdf, "-"}); }

// True when the anchor's block lies inside the browser's visible part.
bool AnchorShown(CHelpWindow& help, const QString& anchor) {
  QTextBrowser* browser = help.Browser();
  QTextDocument* document = browser->document();
  // An anchor name is part of the character format of a text fragment, so the search goes through
  // the fragments of each block and uses the position of the first block that carries it.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
        // The block's top and the scroll bar's value are both in document pixels, so they compare
        // directly. One pixel above the edge still counts: scrolled to 400 in a viewport 300 high,
        // tops from 399 to just under 700 are shown.
        qreal top = document->documentLayout()->blockBoundingRect(block).top();
        int shown = browser->verticalScrollBar()->value();
        return top >= shown - 1 && top < shown + browser->viewport()->height();
      }
  // An anchor the loaded page does not have counts as not shown.
  return false;
}

// Answers every modal dialog of a bulk open: the list file in the file dialog, and any message
// box, counted with its text and answered with the given button.
class CBulkAnswers : public QObject {
 public:
  // A modal dialog runs its own event loop inside the command that opened it, and a timer still
  // fires there. The object must exist before the command is triggered; once it is destroyed, the
  // polling ends and later dialogs stay unanswered.
  CBulkAnswers(QString file, QMessageBox::StandardButton answer) : file_(std::move(file)), answer_(answer) {
    connect(&timer_, &QTimer::timeout, this, &CBulkAnswers::Poll);
    timer_.start(5);
  }
  QStringList messages;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog can stay the active modal widget for some polls after its answer, and last_ keeps
    // it from being answered twice. As a QPointer it turns null when the dialog is deleted, so a
    // new dialog at the same address is not mistaken for the old one.
    if (!modal || modal == last_) return;
    last_ = modal;
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) ChooseFile(dialog, file_);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages << box->text();
      // button() gives null when the box does not offer the wanted answer, as with a plain
      // message, and then Ok is clicked. A box met here has to offer one of the two.
      box->button(box->button(answer_) ? answer_ : QMessageBox::Ok)->click();
    }
  }

  QString file_;
  QMessageBox::StandardButton answer_;
  QTimer timer_;
  QPointer<QWidget> last_;
};

}  // namespace

// Each private slot after the three set-up slots is one test. Qt Test calls init() before and
// cleanup() after each of them, so open areas and loaded names do not carry over from one test to
// the next.
class ToolsTest : public CEditorTestBase {
  Q_OBJECT

 private:
  QString Write(const QString& name, const QByteArray& text) { return WriteFile(name, text); }

  // The area resets mobile 5999, which it does not define, so the warnings are switched off before
  // the file is read. A failure ends in qFatal because QVERIFY expands to a plain return, which a
  // function returning a reference cannot use. The reference is good only while the area's window
  // is open.
  CChildFrame& OpenCounted() {
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    bool opened = Frame().OpenFile(Write("counted.are", kCountedArea).toStdString());
    if (!opened) qFatal("counted.are did not open");
    return *Frame().ActiveChild();
  }

  // topLevelWidgets() also lists hidden windows, so only the visible ones are counted; a window
  // that was closed but still exists does not appear in the result.
  static QList<CWarningsDlg*> WarningsWindows() {
    QList<CWarningsDlg*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<CWarningsDlg*>(widget); dialog && dialog->isVisible()) windows << dialog;
    return windows;
  }

  // Every tab of the first item of each kind in the area has its part of the manual.
  void CheckFormTopics(CHelpWindow& help, CChildFrame& area) {
    // A failed QVERIFY2 in this helper returns from the helper alone; the calling test is marked
    // as failed but goes on.
    CTarnwickDoc& doc = area.Document();
    // The lists hold different item types, so the lambda is generic and its stated return type
    // brings them all to the base pointer. An empty list gives null, which the loop below skips.
    auto first = [](const auto& list) -> CMUDitem* { return list.empty() ? nullptr : list.front().get(); };
    std::vector<CMUDitem*> items = {doc.areaHeader.get(), first(doc.mobileList), first(doc.objectList),
                                    first(doc.roomList),  first(doc.resetList),  first(doc.shopList),
                                    first(doc.helpList)};
    // Exits belong to a room and have no list in the document, so the first room has to supply
    // one. If it has no exits, a null is added and skipped.
    if (!doc.roomList.empty()) items.push_back(first(doc.roomList.front()->exits));
    for (CMUDitem* item : items) {
      if (!item) continue;
      // The item must be shown first, since ItemForm() gives the form of the item on display.
      item->Show();
      CFormView* shown = area.View()->ItemForm();
      QTabWidget* tabs = shown ? shown->Tabs() : nullptr;
      // A form without tabs still has one topic, so the loop runs once for it with an empty tab
      // name.
      for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        QString topic = FormTopic(static_cast<int>(item->viewClass), tabs ? tabs->tabText(tab) : QString());
        QVERIFY2(help.HasTopic(topic), qPrintable(topic));
      }
    }
  }

 private slots:
  void initTestCase() { UseOwnSettings(); }
  void init() { StartApp(); }
  void cleanup() { StopApp(); }

  // The walk starts in the selected room, moves, refuses what it does not know, keeps its
  // check boxes for the next walk, and leaves the last room selected.
  void walkthroughFromTheSelectedRoom() {
    CChildFrame& child = OpenCounted();
    child.Document().roomList.front()->Show();
    QStringList captions;
    CModalScript script;
    // The step runs while the dialog is open, so it is queued before the command is triggered. It
    // fills captions by reference, and QTRY_VERIFY waits for the step to finish before captions is
    // compared.
    script.Then<CWalkthroughDlg>([&](CWalkthroughDlg* dialog) {
      captions << dialog->windowTitle();
      QCOMPARE(dialog->Output()->font(), ScreenFont(app_->Settings()));
      QVERIFY(dialog->Output()->toPlainText().startsWith("A hollow among reeds\nReeds.\n"));
      // Room 5000 has a single exit, D0 to 5004, so "n" leads to "A bank", the second caption
      // collected.
      QTest::keyClicks(dialog->CommandLine(), "n");
      QTest::keyClick(dialog->CommandLine(), Qt::Key_Return);
      captions << dialog->windowTitle();
      QTest::keyClicks(dialog->CommandLine(), "dance");
      QTest::keyClick(dialog->CommandLine(), Qt::Key_Return);
      QVERIFY(dialog->isVisible());  // Enter ran the command and left the dialog open
      QVERIFY(dialog->Output()->toPlainText().endsWith("\nHuh?"));
      // The refused command stays in the line fully selected, so the next key typed replaces it.
      QCOMPARE(dialog->CommandLine()->selectedText(), QString("dance"));
      // Ticking the box rewrites the text at once, without another command: "A bank" becomes
      // "#5004 A bank". The window title carries the vnum in either state.
      dialog->ShowVnums()->setChecked(true);
      QVERIFY(dialog->Output()->toPlainText().startsWith("#5004 A bank\n"));
      QTest::keyClick(dialog->CommandLine(), Qt::Key_Escape);
    });
    Trigger("areaWalkthrough");
    QTRY_VERIFY(script.Done());
    QCOMPARE(captions, (QStringList{"#5000 A hollow among reeds", "#5004 A bank"}));
    // Room 5004 is the last in the file and so the back of the list; the walk that began at 5000
    // ended there.
    QCOMPARE(child.View()->SelectedItem(), child.Document().roomList.back().get());

    CModalScript again;
    again.Then<CWalkthroughDlg>([](CWalkthroughDlg* dialog) {
      QVERIFY(dialog->ShowVnums()->isChecked());
      QCOMPARE(dialog->windowTitle(), QString("#5004 A bank"));  // the selected room
      dialog->reject();
    });
    Trigger("areaWalkthrough");
    QTRY_VERIFY(again.Done());

    // An area with helps and no rooms offers nowhere to walk. The command's state is brought up to
    // date by UpdateUi(), so that call has to come before the check.
    QVERIFY(Frame().OpenFile(Write("helps.are", "#HELPS\n0 TARN~\nCold.\n~\n0 $~\n\n#$\n").toStdString()));
    Frame().UpdateUi();
    QVERIFY(!Frame().Action("areaWalkthrough")->isEnabled());
    QVERIFY(Frame().Action("areaWalkthrough")->shortcuts().contains(QKeySequence("Ctrl+W")));
  }

  void nameGeneratorAsksForItsFileOnce() {
    // Each section holds one entry, which makes the random choice certain: "Ar", "we" and "th"
    // give "Arweth". The file also covers section names in mixed case, spaces around an entry, and
    // a line before the first section, which must not turn up in a name.
    QString names = Write("names.txt", "ignored\n[START]\nAr\n[Middle]\n we \n[end]\nth\n[stop]\n");
    CModalScript cancelled;
    cancelled.Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    Trigger("editGenerateName");
    QTRY_VERIFY(cancelled.Done());  // no names, no dialog

    QStringList shown;
    CModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, names); });
    script.Then<CNameGeneratorDlg>([&](CNameGeneratorDlg* dialog) {
      shown << dialog->Name()->text();
      dialog->findChild<QPushButton*>("tryAgain")->click();
      // Reading selectedText() instead of text() also checks that the new name is selected, ready
      // to copy. It equals the first name because there is nothing else to choose.
      shown << dialog->Name()->selectedText();
      QVERIFY(dialog->Name()->isReadOnly());
      dialog->reject();
    });
    Trigger("editGenerateName");
    QTRY_VERIFY(script.Done());
    QCOMPARE(shown, (QStringList{"Arweth", "Arweth"}));

    // Loaded now: straight to the dialog.
    CModalScript loaded;
    loaded.Then<CNameGeneratorDlg>([](CNameGeneratorDlg* dialog) { dialog->reject(); });
    Trigger("editGenerateName");
    QTRY_VERIFY(loaded.Done());
    QVERIFY(Frame().Action("editGenerateName")->shortcuts().contains(QKeySequence("Ctrl+E")));

    // A file without [end] is refused, and the next Generate name asks again.
    QString broken = Write("broken.txt", "[start]\nA\n[middle]\nb\n");
    CModalScript reload;
    reload.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, broken); });
    reload.ThenMessage();
    Trigger("editReloadNames");
    QTRY_VERIFY(reload.Done());
    QCOMPARE(reload.messages, QStringList{"No [end] in names file"});
    CModalScript asks;
    asks.Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    Trigger("editGenerateName");
    QTRY_VERIFY(asks.Done());
  }

  void xmlExportIntoAChosenFolder() {
    OpenCounted();
    // The folder is new and empty, so the first export has nothing to ask about and its only
    // message is the result. It is deleted with its files when the test ends.
    QTemporaryDir out;
    CModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* dialog) {
      QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
      ChooseFile(dialog, out.path());
    });
    script.ThenMessage();
    Trigger("fileExportXml");
    QTRY_VERIFY(script.Done());
    // Rooms 5000 and 5004, the one exit north and the M reset make up the counts. One takes the
    // singular and zero the plural; the help entry is not counted.
    QCOMPARE(script.messages, QStringList{"Exported 2 rooms, 1 exit, 0 mobiles, 0 objects, 1 reset.\r\n\r\n"});
    // The byte array copies the characters while the temporary string still exists, so it stays
    // good after this statement.
    QByteArray rooms = qttestfiles::ReadBytes(QDir(out.path()).filePath("rooms.xml")).c_str();
    QVERIFY(rooms.contains("short=\"A hollow among reeds\""));
    for (const char* name : {"mobs.xml", "objects.xml", "resets.xml"}) QVERIFY(QFile::exists(QDir(out.path()).filePath(name)));

    // The files are there now: No leaves them as they are.
    QVERIFY(qttestfiles::WriteBytes(QDir(out.path()).filePath("rooms.xml"), "kept"));
    CModalScript again;
    again.Then<QFileDialog>([&](QFileDialog* dialog) { ChooseFile(dialog, out.path()); });
    again.ThenMessage(QMessageBox::No);
    Trigger("fileExportXml");
    QTRY_VERIFY(again.Done());
    // value(0) gives an empty string if no message came, so the check fails instead of reading
    // past the end of the list.
    QVERIFY(again.messages.value(0).startsWith("rooms.xml, mobs.xml, objects.xml, resets.xml are already in "));
    QCOMPARE(qttestfiles::ReadBytes(QDir(out.path()).filePath("rooms.xml")), std::string("kept"));
  }

  // File > Print through the real print dialog into a PDF file: every page, then page 2 only.
  void printsTheListingToPdf() {
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    app_->Settings().SetInt("Global prefs", "Lines per page", 30);
    QVERIFY(Frame().OpenFile(CTarnwickApp::DataFile("examples/smaug/tarnwick.are").toStdString()));
    CTarnwickDoc& doc = Frame().ActiveChild()->Document();
    // The expected count is worked out by the same listing functions from the open document, so a
    // change to the example area does not break the test.
    int pages = ListingPageCount(ListingPrintLines(AreaListing(doc, false)).size(), 30);
    // With more than two pages, page 2 is neither the whole listing nor its end, so printing it
    // alone really tests the range.
    QVERIFY(pages > 2);
    // Prints through the dialog into the given file. A from of 0 leaves the dialog at all pages;
    // otherwise from and to are page numbers counted from 1, both included.
    auto print = [&](const QString& pdf, int from, int to) {
      CModalScript script;
      script.Then<QPrintDialog>([&](QPrintDialog* dialog) {
        // The object names here and below belong to the widgets of Qt's own print dialog, not to
        // the editor. QVERIFY inside the step only leaves the step.
        auto* printers = dialog->findChild<QComboBox*>("printers");
        QVERIFY(printers);
        printers->setCurrentIndex(printers->findText("PDF", Qt::MatchContains));
        dialog->findChild<QLineEdit*>("filename")->setText(pdf);
        if (from > 0) {
          dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
          dialog->findChild<QSpinBox*>("from")->setValue(from);
          dialog->findChild<QSpinBox*>("to")->setValue(to);
        }
        // The call is queued, so the dialog closes from the event loop after this step has
        // returned, not in the middle of it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
      });
      Trigger("filePrint");
      QTRY_VERIFY(script.Done());
    };
    QString all = files_.filePath("all.pdf");
    print(all, 0, 0);
    QCOMPARE(PdfPages(all), pages);
    QString text = PdfText(all);
    QVERIFY2(text.contains("Tarnwick Village - "), qPrintable(text.left(400)));
    QVERIFY(text.contains(QString("Page 1 of %1").arg(pages)));
    // One arg() call fills both places, as they carry the same number: with 7 pages the text
    // sought is "Page 7 of 7".
    QVERIFY(text.contains(QString("Page %1 of %1").arg(pages)));
    QVERIFY(Frame().isEnabled());
    // findChild also finds hidden children, so the printing window has to be deleted, not just
    // hidden, for this to pass.
    QVERIFY(!Frame().findChild<CPrintStatusDlg*>());

    CModalScript setup;
    setup.Then<QPageSetupDialog>([](QPageSetupDialog* dialog) { dialog->reject(); });
    Trigger("filePrintSetup");
    QTRY_VERIFY(setup.Done());

    QString second = files_.filePath("second.pdf");
    print(second, 2, 2);
    // One page comes out, but its header still gives the page count of the full listing.
    QCOMPARE(PdfPages(second), 1);
    QVERIFY(PdfText(second).contains(QString("Page 2 of %1").arg(pages)));
  }

  // Cancel in the printing window stops before the next page and says so.
  void printingCancelledFromTheStatusWindow() {
    OpenCounted();
    app_->Settings().SetInt("Global prefs", "Lines per page", 10);
    // The file name is set on the frame's printer beforehand, so the script has nothing to fill in
    // and only accepts the dialog.
    Frame().Printer().setOutputFileName(files_.filePath("cancelled.pdf"));
    // Clicks Cancel in the moment the printing window is shown, since a timer could come too late
    // for a short listing. Returning false lets every event go on to its receiver. A local class
    // cannot have Q_OBJECT, and this one needs no signals or slots.
    class CCancelOnShow : public QObject {
     protected:
      bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
          if (auto* status = qobject_cast<CPrintStatusDlg*>(watched))
            status->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        return false;
      }
    } cancelOnShow;
    // Installed on the application, the filter sees the events of all its objects, so it finds the
    // printing window without knowing when it is created. If a check returns early, the filter's
    // destructor takes it off again.
    qApp->installEventFilter(&cancelOnShow);
    CModalScript script;
    script.Then<QPrintDialog>([](QPrintDialog* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); });
    script.ThenMessage();
    Trigger("filePrint");
    QTRY_VERIFY(script.Done());
    qApp->removeEventFilter(&cancelOnShow);
    QCOMPARE(script.messages, QStringList{"Printing cancelled"});
    QVERIFY(Frame().isEnabled());
  }

  void commandLinePrintsAndQuits() {
    QString area = Write("counted.are", kCountedArea);
    QString pdf = files_.filePath("printed.pdf");
    QTemporaryDir config;
    QProcess editor;
    // The editor runs here as a process of its own. An empty configuration folder keeps the user's
    // settings out of the result, and the offscreen platform lets it run without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(environment);
    editor.start(TARNWICK_EDITOR, {"--print", "--print-to", pdf, area});
    QVERIFY(editor.waitForFinished(120000));
    QCOMPARE(editor.exitCode(), 0);
    QCOMPARE(PdfPages(pdf), 1);
    QVERIFY(PdfText(pdf).contains("Reed Hollow - "));
  }

  // F1 opens the manual at the form, tab or dialog in use; every command and page has a part.
  void contextHelpOpensTheSection() {
    app_->Settings().SetInt("Global prefs", "Show warnings", 0);
    QVERIFY(Frame().OpenFile(CTarnwickApp::DataFile("examples/smaug/tarnwick.are").toStdString()));
    CChildFrame& child = *Frame().ActiveChild();
    child.Document().mobileList.front()->Show();
    CFormView* form = child.View()->ItemForm();
    QVERIFY(form && form->Tabs());
    int stats = -1;
    // A tab's text may hold a "&" that marks its shortcut letter, so it is removed before
    // comparing. tabText() returns a copy, so the tab itself keeps its text.
    for (int tab = 0; tab < form->Tabs()->count(); ++tab)
      if (form->Tabs()->tabText(tab).remove('&') == "Stats") stats = tab;
    form->Tabs()->setCurrentIndex(stats);
    QWidget* field = form->Tabs()->currentWidget()->findChild<QLineEdit*>();
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    CHelpWindow* help = Frame().HelpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->Topic(), QString("form-mobile-stats"));
    // Polled, because the browser need not have scrolled to the section by the time the key press
    // returns.
    QTRY_VERIFY(AnchorShown(*help, "form-mobile-stats"));

    // This also moves the manual away from the mobile's section, so finding that topic again below
    // proves that the What's This click brought it back.
    QTest::keyClick(child.View(), Qt::Key_F1);
    QCOMPARE(help->Topic(), QString("area-tree"));

    // What's This?, then a click on the form: the form's part.
    Trigger("helpContext");
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // Stands in for the user's click: the event is sent straight to the field, with the same point
    // given in the field's own and in screen coordinates.
    QHelpEvent whatsThis(QEvent::WhatsThis, QPoint(1, 1), field->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(field, &whatsThis);
    QTRY_VERIFY(!QWhatsThis::inWhatsThisMode());
    QCOMPARE(help->Topic(), QString("form-mobile-stats"));

    // F1 on a highlighted menu command: that command's part.
    QMenu* fileMenu = nullptr;
    for (QMenu* menu : Frame().findChildren<QMenu*>())
      if (menu->title() == "&File") fileMenu = menu;
    QVERIFY(fileMenu);
    // The command is only highlighted, not run, so no page setup dialog opens.
    fileMenu->setActiveAction(Frame().Action("filePrintSetup"));
    QTest::keyClick(fileMenu, Qt::Key_F1);
    QCOMPARE(help->Topic(), QString("filePrintSetup"));

    // Over a modal dialog the help window goes with the dialog, so it can be used.
    CModalScript script;
    script.Then<CWalkthroughDlg>([&](CWalkthroughDlg* dialog) {
      QTest::keyClick(dialog->CommandLine(), Qt::Key_F1);
      QCOMPARE(Frame().HelpWindow()->Topic(), QString("walkthrough"));
      QCOMPARE(Frame().HelpWindow()->parentWidget(), dialog);
      dialog->reject();
    });
    Trigger("areaWalkthrough");
    QTRY_VERIFY(script.Done());
    // A child widget is destroyed with its parent, so the help window has to return to the main
    // frame when the dialog goes.
    QTRY_COMPARE(Frame().HelpWindow()->parentWidget(), static_cast<QWidget*>(&Frame()));
    QTRY_VERIFY(AnchorShown(*Frame().HelpWindow(), "walkthrough"));

    // Every command, dialog and form page of the example worlds has its part of the manual.
    for (const SActionRow& row : MainFrameActions()) QVERIFY2(help->HasTopic(row.name), row.name);
    size_t count = 0;
    // DialogTopics returns an array and writes its length to count.
    const SDialogTopic* topics = DialogTopics(count);
    for (size_t i = 0; i < count; ++i) QVERIFY2(help->HasTopic(topics[i].topic), topics[i].topic);
    CPrefsDlg prefs(app_->Settings(), &Frame());
    for (int page = 0; page < prefs.Pages()->count(); ++page) {
      prefs.Pages()->setCurrentIndex(page);
      // The topic depends on the page in front, so each page is made current before asking; the
      // dialog itself is never shown.
      QString topic = HelpTopicFor(&prefs, Frame());
      QVERIFY2(help->HasTopic(topic), qPrintable(topic));
    }
    CheckFormTopics(*help, child);
    // The ROM example, read with the ROM configuration, shows the ROM forms.
    child.Document().SetModifiedFlag(false);
    // With the modified flag cleared, closing has no changes to ask about. The area behind child
    // is closed here, so child must not be used after this line.
    Frame().OnCloseAll();
    app_->Settings().SetString("Global prefs", "ROM configuration file", CTarnwickApp::DataFile("config/rom24.dat").toStdString());
    // The file name has to be in the settings before this call, which is what makes the new
    // configuration take effect.
    app_->LoadConfiguration();
    QVERIFY(Frame().OpenFileAs(CTarnwickApp::DataFile("examples/rom/tarnwick_rom.are").toStdString(), EAreaType::Rom));
    CheckFormTopics(*help, *Frame().ActiveChild());

    // The about box's links open the manual.
    CAboutDlg about(&Frame(), [this](const QString& topic) { Frame().ShowHelp(topic); });
    // The link's "help:" prefix is dropped and "support" goes to the callback, which opens the
    // manual there.
    about.FollowLink("help:support");
    QCOMPARE(help->Topic(), QString("support"));
  }

  // A list of a good area, a ROM area and a damaged one, opened as SMAUG: one question for
  // the ROM area, one window for what failed, no message box per file.
  void areaListWithFailingFilesGivesOneWindow() {
    Write("good.are", CleanArea("Pool A", 5100));
    Write("rom.are", kRomArea);
    Write("broken.are", "#AREA Broken~\n#NOSUCHSECTION\n");
    QString list = Write("area.lst", "good.are\nrom.are\nbroken.are\n$\n");
    {
      // The block limits the answers to this one command. The damaged file raises no box of its
      // own, so the question about rom.are is the only message.
      CBulkAnswers answers(list, QMessageBox::No);
      Trigger("fileOpenAreaList");
      QCOMPARE(answers.messages.size(), 1);
      QVERIFY2(answers.messages[0].startsWith("rom.are could not be read as a SMAUG area, but it reads as a ROM area."),
               qPrintable(answers.messages[0]));
    }
    // The No leaves rom.are closed and broken.are cannot be read, which leaves good.are alone.
    QCOMPARE(Frame().Children().size(), 1);
    QList<CWarningsDlg*> windows = WarningsWindows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->windowTitle(), QString("Problems opening areas"));
    QString report = windows[0]->Edit()->toPlainText();
    QVERIFY(report.contains(files_.filePath("broken.are") + " could not be opened:"));
    QVERIFY(report.contains("    Unexpected file format."));
    QVERIFY(report.contains(files_.filePath("rom.are") + " could not be opened:\n    Not a SMAUG area file (it reads as a ROM area)."));
    QVERIFY(!report.contains("good.are"));
    windows[0]->close();

    // Yes opens it as ROM.
    {
      CBulkAnswers answers(list, QMessageBox::Yes);
      Trigger("fileOpenAreaList");
      QCOMPARE(answers.messages.size(), 1);
    }
    // The good area is already open and is not opened a second time, so the ROM area makes two. It
    // was opened last and therefore stands at the back.
    QCOMPARE(Frame().Children().size(), 2);
    QCOMPARE(Frame().Children().back()->Document().areaType, EAreaType::Rom);
  }

  // The stock ROM area list with the default type SMAUG: one question, then one window.
  void stockRomListAsSmaugCostsOneWindow() {
    qttestfiles::ECorpus state;
    std::string corpus = qttestfiles::CorpusDir(state);
    // A corpus folder that is named but absent fails the test, so a mistyped path does not pass as
    // a skip; with no corpus named, the test is skipped.
    if (state == qttestfiles::ECorpus::NamedButMissing) QFAIL("TARNWICK_CORPUS names a missing folder");
    if (corpus.empty()) QSKIP("no corpus");
    QString list = QString::fromStdString(corpus) + "/rom24/area.lst";
    CBulkAnswers answers(list, QMessageBox::No);
    Trigger("fileOpenAreaList");
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages[0].contains("could not be read as SMAUG areas, but they read as ROM areas"),
             qPrintable(answers.messages[0]));
    QCOMPARE(WarningsWindows().size(), 1);
    QVERIFY(Frame().isEnabled());
  }

  // The first start takes four fifths of the screen; the title, the commands and the Window
  // menu follow the area shown on top after a list loads.
  void titleSizeAndActiveAreaFollowTheShownArea() {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The product is taken before the division, in whole numbers: 801 pixels give 3204 / 5 = 640.
    QCOMPARE(Frame().geometry().size(), QSize(screen.width() * 4 / 5, screen.height() * 4 / 5));
    QCOMPARE(Frame().windowTitle(), QString("Tarnwick"));
    Write("a.are", CleanArea("Pool A", 5100));
    Write("b.are", CleanArea("Pool B", 5200));
    // This list has no closing "$" line; the end of the file ends it too.
    QString list = Write("area.lst", "a.are\nb.are\n");
    {
      CBulkAnswers answers(list, QMessageBox::Ok);
      Trigger("fileOpenAreaList");
      QVERIFY(answers.messages.isEmpty());
    }
    QMdiArea* mdi = Frame().MdiArea();
    // In stacking order the last window is the topmost one.
    QMdiSubWindow* top = mdi->subWindowList(QMdiArea::StackingOrder).last();
    QCOMPARE(Frame().ActiveChild(), qobject_cast<CChildFrame*>(top->widget()));
    QCOMPARE(Frame().ActiveChild()->windowTitle(), QString("b.are"));
    // The main title uses the area's name, while the child window above shows its file name.
    QCOMPARE(Frame().windowTitle(), QString("Tarnwick - Pool B"));
    QMenu* windowMenu = nullptr;
    for (QMenu* menu : Frame().findChildren<QMenu*>())
      if (menu->title() == "&Window") windowMenu = menu;
    QVERIFY(windowMenu);
    // The signal is sent by hand, as Qt would before opening the menu, so that the entries and
    // check marks are current.
    emit windowMenu->aboutToShow();
    QStringList checked;
    for (QAction* action : windowMenu->actions())
      if (action->isChecked()) checked << action->text();
    QCOMPARE(checked, QStringList{"&2 b.are"});

    Trigger("fileNew");
    QCOMPARE(Frame().windowTitle(), QString("Tarnwick - Untitled"));
  }

  void panesClipboardAndFind() {
    CChildFrame& child = OpenCounted();
    child.Document().roomList.front()->Show();
    child.View()->setFocus();
    QVERIFY(child.View()->hasFocus());
    Frame().UpdateUi();
    QVERIFY(!Frame().Action("editPaste")->isEnabled());
    Trigger("windowNextPane");
    QWidget* focus = QApplication::focusWidget();
    // Any widget inside the second pane will do, since which field takes the focus depends on the
    // form.
    QVERIFY(focus && child.Splitter()->widget(1)->isAncestorOf(focus));
    Trigger("windowPreviousPane");
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(child.View()));

    auto* name = child.View()->ItemForm()->findChild<QLineEdit*>("name");
    QVERIFY(name);
    name->setFocus();
    // Emptied first, so the text compared after Paste can only come from the clipboard.
    name->clear();
    QApplication::clipboard()->setText("A wet hollow");
    Trigger("editPaste");
    QCOMPARE(name->text(), QString("A wet hollow"));
    name->selectAll();
    Trigger("editCut");
    QCOMPARE(name->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QString("A wet hollow"));
    QVERIFY(Frame().Action("editUndo")->shortcuts().contains(QKeySequence("Alt+Backspace")));

    // Find opens with the last search selected, so typing replaces it.
    SFindOptions options;
    options.history = {"reeds"};
    CFindDlg find(options, &Frame());
    QCOMPARE(find.Text()->lineEdit()->selectedText(), QString("reeds"));
  }
};

// Supplies main() with the application object the widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(ToolsTest)
#include "ToolsTest.moc"
