// The area tree and its forms under Qt's offscreen platform, driven as a user would: nodes
// are selected, controls typed into, and the dialogs that appear answered by a script.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/TarnwickApp.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/Edit.h"
#include "model/TarnwickDoc.h"
#include "platform/Recording.h"
#include "platform/SettingsStore.h"
#include "serverdata/ServerDataFiles.h"
#include "views/AreaTreeModel.h"
#include "views/ChoiceDialogs.h"
#include "views/EditCommand.h"
#include "views/EditTextDlg.h"
#include "views/FindDialogs.h"
#include "views/FormView.h"
#include "views/TarnwickView.h"
#include "ViewsFixture.h"

namespace {

// Every row of the tree under the parent, one line each: its depth and label.
void Walk(const QAbstractItemModel& model, const QModelIndex& parent, int depth, QStringList& lines) {
  // Asking a node for its row count makes its rows, so a full walk leaves the whole tree made.
  for (int row = 0; row < model.rowCount(parent); ++row) {
    QModelIndex index = model.index(row, 0, parent);
    lines << QString(depth, ' ') + index.data().toString();
    Walk(model, index, depth + 1, lines);
  }
}

QStringList Walk(const QAbstractItemModel& model) {
  QStringList lines;
  Walk(model, {}, 0, lines);
  return lines;
}

// A second, tiny area with a single room, #5100, whose title holds the text that the search across
// areas looks for.
const char* const kPoolArea =
    "#AREA Still Pool~\n\n"
    "#ROOMS\n#5100\nA still pool~\nWater.\n~\n0 0 1\nS\n#0\n\n#$\n";

}  // namespace

// Each test holds its areas as locals, so they are gone before cleanup() drops the workspace that
// their documents refer to.
class ViewsTest : public CViewsTestBase {
  Q_OBJECT

  QTemporaryDir settingsDir_;

  static void Type(QWidget* control, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    // A failed QVERIFY returns from this helper alone. The test is marked as failed but its next
    // lines still run.
    QVERIFY(edit);
    edit->setText(text);
  }

 private slots:
  void initTestCase() {
    // Must come before a QSettings object is made, since setPath() does not affect those that
    // exist. It sends the settings that the main window test clears and writes to a temporary
    // folder instead of the user's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  void init() { QVERIFY(Start()); }
  void cleanup() { Stop(); }

  void treeShowsSectionsAndItems() {
    auto area = Open(ExampleArea());
    QVERIFY(area);
    CAreaTreeModel& model = area->view->Model();
    QCOMPARE(model.rowCount(), 8);
    QStringList sections;
    for (int row = 0; row < 8; ++row) sections << model.index(row, 0).data().toString();
    // The sections come in this fixed order.
    QCOMPARE(sections, QStringList({"Area", "Helps", "Mobiles", "Objects", "Resets", "Rooms", "Shops", "Repairs"}));
    // One row for each room or reset in the document, with nothing grouped or left out.
    QCOMPARE(model.rowCount(model.SectionIndex(ESection::Rooms)),
             static_cast<int>(area->doc.roomList.size()));
    QCOMPARE(model.rowCount(model.SectionIndex(ESection::Resets)),
             static_cast<int>(area->doc.resetList.size()));
  }

  // The tree makes a node's rows when first asked for. Edits under rows made and not yet made,
  // and their undoing, leave it reading as a tree built afresh; rows are announced where their
  // parent's rows were made, and a row naming an item that changed without a row of its own
  // reads afresh.
  void rowsMadeOnDemandFollowEdits() {
    // Each step first brings the tree to a certain state, then makes an edit and pushes it, and
    // compares the number of row signals with what that state calls for.
    struct SStep {
      const char* name;
      std::function<void(SArea&)> makeRows;
      std::function<std::unique_ptr<CEdit>(SArea&)> edit;
      int announced;  // rows inserted and removed, as the signals count them
    };
    auto none = [](SArea&) {};
    // Expanding a section makes the rows directly under it and no deeper ones.
    auto rooms = [](SArea& area) { area.view->expand(area.view->Model().SectionIndex(ESection::Rooms)); };
    // Asking for an exit's index makes the rows on the way down to it, the room's own rows
    // included. The index itself is not needed.
    auto room = [](SArea& area) { area.view->Model().IndexOf(area.doc.FindRoom(7101)->exits.front().get()); };
    auto addRoom = [](SArea& area) { return MakeAddEdit(area.doc, EItemView::Room); };
    auto addExit = [](SArea& area) { return MakeAddExitsEdit({{area.doc.FindRoom(7101), 9, 7100}}); };
    auto deleteRoom = [](SArea& area) { return MakeDeleteEdit(*area.doc.FindRoom(7101), {}); };
    auto objects = [](SArea& area) { area.view->expand(area.view->Model().SectionIndex(ESection::Objects)); };
    // An affect for an object without children: its row gains its first row under it.
    auto firstAffect = [](SArea& area) -> std::unique_ptr<CEdit> {
      for (const auto& object : area.doc.objectList)
        if (!HasChildren(*object)) return MakeAddEdit(area.doc, EItemView::ObjectAffect, object.get());
      return nullptr;
    };
    // Nothing is announced under a parent whose rows have not been made, since the new row is
    // found when they are. The last entry is the exception: the object had nothing under it, so
    // going from no rows to one must be announced although its rows were never asked for.
    const SStep steps[] = {
        {"add room, rooms not made", none, addRoom, 0},
        {"add room, rooms shown", rooms, addRoom, 1},
        {"add exit, room's rows not made", rooms, addExit, 0},
        {"add exit, room's rows made", room, addExit, 1},
        {"delete room, rooms not made", none, deleteRoom, 0},
        {"delete room, its rows made", room, deleteRoom, 1},
        {"first affect of an object, its rows not made", objects, firstAffect, 1},
    };
    for (const SStep& step : steps) {
      // A new area for each step, so that rows made by one do not count as made for the next.
      auto area = OpenExample();
      QVERIFY(area);
      CAreaTreeModel& model = area->view->Model();
      // Just the sections exist at first, even though the view is already showing.
      QVERIFY2(model.NodeCount() == kSectionCount, step.name);
      step.makeRows(*area);
      // The spies start after makeRows, so they count the signals of the edit and not those of the
      // preparation.
      QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
      QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
      QVERIFY2(PushEdit(area->view->UndoStack(), step.edit(*area)), step.name);
      QCOMPARE(inserted.count() + removed.count(), step.announced);
      for (int pass = 0; pass < 2; ++pass) {
        // Built from the document as it is now, so in pass 0 it shows the edited area and in pass
        // 1 the undone one. Pass 0's walk has made the whole tree, so the undo is tried on a tree
        // with all its rows.
        CAreaTreeModel fresh(area->doc);
        QVERIFY2(Walk(model) == Walk(fresh), step.name);
        // The undo after pass 0 is what pass 1 checks; after pass 1 there is nothing left to undo.
        area->view->OnUndo();
      }
    }

    // A mobile without a row takes a new vnum: the made reset row that named it reads afresh.
    auto area = OpenExample();
    QVERIFY(area);
    CAreaTreeModel& model = area->view->Model();
    CMobile* eel = area->doc.FindMobile(7103);
    auto naming = std::find_if(area->doc.resetList.begin(), area->doc.resetList.end(),
                               [](const auto& reset) { return reset->command == 'M' && reset->argument1 == 7103; });
    QVERIFY(naming != area->doc.resetList.end());
    // Makes the rows under Resets but not those under Mobiles, so the mobile about to change has
    // no row of its own to be refreshed through.
    QModelIndex resetRow = model.IndexOf(naming->get());
    QVERIFY(resetRow.isValid());
    const QString before = resetRow.data().toString();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(PushEdit(area->view->UndoStack(), MakeVnumChangeEdit(*eel, 7150, nullptr)));
    // The label reading differently is not enough: a view repaints a row when dataChanged covers
    // it, so the signal is checked as well.
    QVERIFY(resetRow.data().toString() != before);
    bool refreshed = false;
    for (const QList<QVariant>& signal : changed) {
      QModelIndex top = signal.at(0).toModelIndex(), bottom = signal.at(1).toModelIndex();
      // One signal may cover a span of rows. The reset's row is refreshed if it lies between the
      // first and last row of a span under the same parent.
      refreshed |= top.parent() == resetRow.parent() && top.row() <= resetRow.row() && resetRow.row() <= bottom.row();
    }
    QVERIFY(refreshed);
  }

  // A refused save keeps the selection on the item and the item's value as it was.
  void refusedSaveKeepsSelection_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "level" << "12x" << "Please enter an integer.";
    QTest::newRow("tilde") << "shortDescription" << "Marda~Quill"
                           << "This field is not permitted to have a tilde (~) character in it";
    // The mobile being edited is the first in the list, so 7101 belongs to another one.
    QTest::newRow("used vnum") << "vnum" << "7101" << "This vnum is already used by mobile: #7101 Hesk Varlow.";
  }
  void refusedSaveKeepsSelection() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    auto area = Open(ExampleArea());
    QVERIFY(area);
    CMobile* mobile = area->doc.mobileList.front().get();
    std::string before = area->Saved();
    // Show() selects the item in the tree, which opens its form.
    mobile->Show();
    QVERIFY(area->Form());
    Type(area->Form()->ControlOf(field.toLatin1().constData()), typed);
    CModalScript script;
    script.ThenMessage(QMessageBox::Ok);
    // Moving to another item saves the open form first. The typed value is refused there, which
    // brings up the message.
    area->view->SelectItem(*area->doc.roomList.front());
    QTRY_VERIFY(script.Done());
    QCOMPARE(script.messages.value(0), message);
    // QTRY_COMPARE keeps the event loop running until the selection is back on the mobile or the
    // wait runs out, so it need not have returned by the time SelectItem() does.
    QTRY_COMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(mobile));
    QCOMPARE(&area->Form()->Item(), static_cast<CMUDitem*>(mobile));
    QCOMPARE(area->Saved(), before);
    // A refused save must leave no step behind, or Undo would appear to do nothing.
    QCOMPARE(area->view->UndoStack().count(), 0);
  }

  // Delete a room that exits and resets lead to, then undo: all of them come back.
  void deleteWithReferencesThenUndo() {
    auto area = Open(ExampleArea());
    QVERIFY(area);
    CRoom* room = area->doc.FindRoom(7102);
    QVERIFY(room);
    std::string before = area->Saved();
    size_t resets = area->doc.resetList.size();
    room->Show();
    CModalScript script;
    // Two dialogs follow each other: the question about the room, then the list of what leads to
    // it. Accepting the second goes ahead with the delete.
    script.ThenMessage(QMessageBox::Yes);
    int referenceLines = 0;
    script.Then<CDeleteReferencesDlg>([&referenceLines](CDeleteReferencesDlg* dialog) {
      referenceLines = dialog->List()->count();
      dialog->accept();
    });
    area->view->OnRemove();
    QVERIFY(script.Done());
    QCOMPARE(script.messages.value(0), QString("OK to delete room #7102 The Lantern and Eel?"));
    QVERIFY(referenceLines > 1);
    QVERIFY(!area->doc.FindRoom(7102));
    // The resets that named the room went with it.
    QVERIFY(area->doc.resetList.size() < resets);
    std::string after = area->Saved();
    QCOMPARE(area->view->UndoStack().undoText(), QString("Delete room #7102"));
    area->view->OnUndo();
    // Comparing the saved bytes covers exits, resets and their order in one check.
    QCOMPARE(area->Saved(), before);
    QVERIFY(area->doc.FindRoom(7102));
    QCOMPARE(area->doc.resetList.size(), resets);
    // The pointer was taken before the delete and has a row again, so undo puts back the same
    // object and not a copy.
    QVERIFY(area->view->Model().IndexOf(room).isValid());
    // Undo returned to the state that counts as unmodified, so the document has nothing to save;
    // the redo below marks it again.
    QVERIFY(!area->doc.IsModified());
    area->view->OnRedo();
    QCOMPARE(area->Saved(), after);
    QVERIFY(area->doc.IsModified());
  }

  // Every kind of step undone and redone saves exactly the area before and after it.
  void undoRedoOfEachStepKind() {
    auto area = Open(ExampleArea());
    QVERIFY(area);
    CTarnwickView& view = *area->view;
    std::string opened = area->Saved();
    struct SStep {
      const char* name;
      std::function<void()> run;
    };
    // The steps run one after another on the same area, each on what the last one left, so their
    // order matters: once the second has run, no mobile has vnum 7103, and later steps must use
    // others.
    const SStep steps[] = {
        {"form fields",
         [&] {
           area->doc.mobileList.front()->Show();
           Type(area->Form()->ControlOf("shortDescription"), "Marda Quill the innkeeper");
           Type(area->Form()->ControlOf("level"), "14");
           // Two fields saved together must make one undo step, as the loop below counts.
           QVERIFY(view.SaveForm());
         }},
        {"vnum change",
         [&] {
           // Counts the resets that load a given mobile, before and after the change, to show that
           // all of them moved to the new number.
           auto mobileResets = [&](int32_t vnum) {
             return std::count_if(area->doc.resetList.begin(), area->doc.resetList.end(),
                                  [vnum](const auto& reset) { return reset->command == 'M' && reset->argument1 == vnum; });
           };
           const auto resetsOfEel = mobileResets(7103);
           QVERIFY(resetsOfEel > 0);
           area->doc.FindMobile(7103)->Show();
           Type(area->Form()->ControlOf("vnum"), "7150");
           CModalScript script;
           script.ThenMessage(QMessageBox::Yes);  // widen the range
           // The new vnum, the wider range and the changed resets have to go into a single step,
           // so that one undo takes all three back.
           QVERIFY(view.SaveForm());
           QVERIFY(script.Done());
           QVERIFY(area->doc.FindMobile(7150));
           // The resets that loaded the mobile follow its new vnum.
           QCOMPARE(mobileResets(7103), 0);
           QCOMPARE(mobileResets(7150), resetsOfEel);
         }},
        {"add mobile", [&] { view.SelectSection(ESection::Mobiles); view.OnAdd(); }},
        {"add exit",
         [&] {
           area->doc.FindRoom(7100)->Show();
           CModalScript script;
           script.Then<CAddWhatDlg>([](CAddWhatDlg* dialog) {
             // Adding to a room asks what to add. The second radio button is the exit, as the
             // class of the selected item shows afterwards.
             dialog->findChildren<QRadioButton*>().at(1)->setChecked(true);
             dialog->accept();
           });
           view.OnAdd();
           QVERIFY(script.Done());
           QCOMPARE(view.SelectedItem()->viewClass, EItemView::RoomExit);
         }},
        {"duplicate mobile", [&] { area->doc.FindMobile(7101)->Show(); view.OnDuplicate(); }},
        {"delete mobile",
         [&] {
           area->doc.FindMobile(7104)->Show();
           CModalScript script;
           script.ThenMessage(QMessageBox::Yes);
           // Resets may still load this mobile, so the list of references comes up after the
           // question and must be accepted too.
           script.Then<CDeleteReferencesDlg>([](CDeleteReferencesDlg* dialog) { dialog->accept(); });
           view.OnRemove();
           QVERIFY(script.Done());
         }},
    };
    for (const SStep& step : steps) {
      std::string before = area->Saved();
      int count = view.UndoStack().count();
      step.run();
      // Some steps leave the form of a new item open. Saving it with nothing typed must succeed
      // and add no step, or the count on the next line would be off.
      QVERIFY2(view.SaveForm(), step.name);
      QVERIFY2(view.UndoStack().count() == count + 1, step.name);
      std::string after = area->Saved();
      // Without this a step that changed nothing would pass the undo and redo checks below.
      QVERIFY2(after != before, step.name);
      view.OnUndo();
      QVERIFY2(area->Saved() == before, step.name);
      view.OnRedo();
      // The step is left redone, so the next one starts from the changed area.
      QVERIFY2(area->Saved() == after, step.name);
    }
    // Undoing everything brings back the area as opened, no longer modified.
    while (view.UndoStack().canUndo()) view.OnUndo();
    // All six steps undone in a row, against the text from before the first: this catches an undo
    // that is right on its own but not after the others.
    QCOMPARE(area->Saved(), opened);
    QVERIFY(!area->doc.IsModified());
  }

  // A vnum below the area's range: No refuses; with Ignore validation errors on, Yes to
  // "Ignore this error?" goes on and renumbers without widening the range.
  void vnumRangeQuestion() {
    auto area = Open(ExampleArea());
    QVERIFY(area);
    CMobile* mobile = area->doc.FindMobile(7100);
    CArea& header = *area->doc.areaHeader;
    // A copy, because the header's own value would move if the range were widened.
    const int low = header.mobLowVnum;
    mobile->Show();
    Type(area->Form()->ControlOf("vnum"), QString::number(low - 1));
    CModalScript refuse;
    refuse.ThenMessage(QMessageBox::No);
    // No leaves the vnum out of range and the save refused. The form keeps the typed number, which
    // is why the second SaveForm() needs nothing typed.
    QVERIFY(!area->view->SaveForm());
    QVERIFY(refuse.Done());
    QCOMPARE(refuse.messages.value(0), QString("The vnum must be in the range %1 to %2.\n\nAdjust permitted range to include this in it?")
                                           .arg(low).arg(header.mobHighVnum));
    QCOMPARE(mobile->vnum, 7100);

    // The services hold a pointer to this flag, so the open area sees the change at once.
    ignore_ = true;
    CModalScript ignore;
    // The range question comes first as before. Its No now leads to a second question instead of a
    // refusal.
    ignore.ThenMessage(QMessageBox::No);
    ignore.ThenMessage(QMessageBox::Yes);
    QVERIFY(area->view->SaveForm());
    QVERIFY(ignore.Done());
    QCOMPARE(ignore.messages.value(1), QString("Ignore this error?"));
    QCOMPARE(mobile->vnum, low - 1);
    // The range must not follow the vnum: the mobile now lies one below it, by the user's choice.
    QCOMPARE(header.mobLowVnum, low);
    // With the lowest vnum of all the mobile comes first, so the list is in order after the
    // renumbering.
    QCOMPARE(area->doc.mobileList.front().get(), mobile);
    QCOMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(mobile));
    QCOMPARE(area->view->UndoStack().undoText(), QString("Renumber mobile #7100 to #%1").arg(low - 1));
    area->view->OnUndo();
    QCOMPARE(mobile->vnum, 7100);
  }

  // The line-width rule in the Edit dialog: a line of 80 characters is refused with its
  // number, one of 79 passes and the text ends with a line break.
  void editDialogLineWidth() {
    CEditTextDlg refused(*workspace_, "short\r\n" + std::string(80, 'x'), true, false);
    refused.show();
    CModalScript script;
    script.ThenMessage(QMessageBox::Ok);
    refused.accept();
    QVERIFY(script.Done());
    QVERIFY(script.messages.value(0).startsWith("The contents of line 2 exceeds the maximum permitted line width."));
    QVERIFY(refused.result() != QDialog::Accepted);

    CEditTextDlg passed(*workspace_, "short\r\n" + std::string(79, 'x'), true, false);
    passed.show();
    // No script stands by here, since 79 characters are within the limit and no message should
    // come up.
    passed.accept();
    QCOMPARE(passed.result(), int(QDialog::Accepted));
    QCOMPARE(passed.Text(), "short\r\n" + std::string(79, 'x') + "\r\n");
  }

  // The Area and Edit menus of the main window follow the selection and the undo stack.
  void mainWindowMenus() {
    {
      // The inner block ends before the application starts, because QSettings writes out what is
      // pending when it is destroyed.
      QSettings ini(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick");
      ini.clear();
      ini.setValue("Miscellaneous/First time", 0);
      ini.setValue("Miscellaneous/Version", 134);
      ini.setValue("Global prefs/Default area type", 1);
      ini.setValue("Global prefs/Show warnings", 0);
    }
    CTarnwickApp app;
    QVERIFY(app.Start({TARNWICK_SOURCE_DIR "/examples/smaug/tarnwick.are"}, false));
    CMainFrame& frame = app.MainFrame();
    CChildFrame* child = frame.ActiveChild();
    QVERIFY(child);
    CTarnwickDoc& doc = child->Document();
    doc.FindRoom(7102)->Show();
    frame.UpdateUi();
    // The texts follow the selected item: Add lists what a room can hold, and the other two name
    // its kind.
    QCOMPARE(frame.Action("areaAdd")->text(), QString("&Add description/exit/map/program"));
    QCOMPARE(frame.Action("areaDuplicate")->text(), QString("&Duplicate room"));
    QCOMPARE(frame.Action("areaRemove")->text(), QString("&Remove room"));
    // Nothing has been changed since the area was loaded.
    QVERIFY(!frame.Action("editUndo")->isEnabled());
    QVERIFY(frame.Action("editRedo")->shortcuts().contains(QKeySequence("Ctrl+Y")));

    CModalScript script;
    script.ThenMessage(QMessageBox::Yes);
    script.Then<CDeleteReferencesDlg>([](CDeleteReferencesDlg* dialog) { dialog->accept(); });
    // The trigger returns when the question and the list of references have both been answered.
    frame.Action("areaRemove")->trigger();
    QVERIFY(script.Done());
    QVERIFY(!doc.FindRoom(7102));
    frame.UpdateUi();
    // The menu text carries the name of the step, the same text that the undo stack gives.
    QCOMPARE(frame.Action("editUndo")->text(), QString("&Undo Delete room #7102"));
    QCOMPARE(frame.ModifiedPane()->text(), QString("Modified"));

    frame.Action("editUndo")->trigger();
    QVERIFY(doc.FindRoom(7102));
    // There is no call to UpdateUi() in between: triggering the action must itself bring the pane
    // and the menu texts up to date.
    QCOMPARE(frame.ModifiedPane()->text(), QString());
    QCOMPARE(frame.Action("editRedo")->text(), QString("&Redo Delete room #7102"));
    frame.Action("editRedo")->trigger();
    QVERIFY(!doc.FindRoom(7102));
    // The redo left the document modified; the mark is taken off before the application goes out
    // of scope.
    doc.SetModifiedFlag(false);
  }

  void findNextAcrossAreas() {
    auto first = Open(ExampleArea());
    auto second = Open(kPoolArea);
    QVERIFY(first && second);
    // Both views hold a reference to the same services, so options set after the areas were opened
    // apply to each of them.
    services_.find.history = {"still pool"};
    services_.find.kind = ESearchKind::Summary;
    services_.find.allAreas = true;
    first->view->SelectItem(*first->doc.FindRoom(7100));
    // The first area has no match, as the second half of the test shows, so the search goes on
    // into the other open area and selects the item in that area's own view.
    first->view->FindNext();
    QCOMPARE(second->view->SelectedItem(), static_cast<CMUDitem*>(second->doc.FindRoom(5100)));

    services_.find.allAreas = false;
    CModalScript script;
    script.ThenMessage(QMessageBox::Ok);
    // Same text, but now limited to the first area, so the search ends in a message.
    first->view->FindNext();
    QVERIFY(script.Done());
    QCOMPARE(script.messages.value(0), QString("Could not find \"still pool\" in item summaries."));

    // The leading r asks for a room. Case and the blank before the number do not matter.
    services_.find.history = {"r 7105"};
    services_.find.kind = ESearchKind::Vnum;
    first->view->FindNext();
    QCOMPARE(first->view->SelectedItem(), static_cast<CMUDitem*>(first->doc.FindRoom(7105)));
  }

  // The Find dialog's vnum rule and Go to Vnum's messages.
  void findAndGoToDialogs() {
    // Accepted are a number with or without a leading letter, in either case and with blanks
    // around it. Refused are a letter after the digits and a leading letter other than M, O or R.
    const std::pair<const char*, bool> vnumTexts[] = {{"r3001", true}, {"  M 12 ", true}, {"12a", false}, {"X12", false}};
    for (const auto& [text, accepted] : vnumTexts) {
      SFindOptions options;
      options.kind = ESearchKind::Vnum;
      CFindDlg dialog(options);
      dialog.Text()->setCurrentText(text);
      CModalScript script;
      if (!accepted) script.ThenMessage(QMessageBox::Ok);
      // Called through QDialog, where accept() is public whatever the access in the derived class.
      // It is virtual, so the dialog's own check still runs.
      static_cast<QDialog&>(dialog).accept();
      QVERIFY(script.Done());
      QVERIFY2((dialog.result() == QDialog::Accepted) == accepted, text);
      if (!accepted) QCOMPARE(script.messages.value(0), QString("VNUM must be numeric (optionally starting with M, O, or R)"));
    }
    auto area = Open(ExampleArea());
    QVERIFY(area);
    CGoToVnumDlg goTo;
    goTo.Vnum()->setText("7104");
    // The example area also has a mobile #7104, so the number alone does not settle the target:
    // the kind chosen here makes it the room.
    goTo.Kind(2)->setChecked(true);
    static_cast<QDialog&>(goTo).accept();
    // Accepting just closes the dialog; Go() then looks the item up in the given document and
    // selects it.
    goTo.Go(area->doc);
    QCOMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(area->doc.FindRoom(7104)));
  }
};

// Runs initTestCase() once, then init(), the test and cleanup() for each function and for each row
// of a data table.
QTEST_MAIN(ViewsTest)
#include "ViewsTest.moc"
