// The pages of the tabbed forms under Qt's offscreen platform: the flag set page, the flag
// chooser's numbered names, the references lists with Go to, the per-kind layout of the tabs,
// the remembered tab and Ctrl+Tab.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <map>
#include <memory>

#include "ViewsFixture.h"
#include "model/FieldTable.h"
#include "platform/Recording.h"
#include "platform/SettingsStore.h"
#include "serverdata/ServerDataFiles.h"
#include "tables/FlagNames.h"
#include "views/ChoiceDialogs.h"
#include "views/FlagSetPage.h"
#include "views/ReferencesPage.h"
#include "views/SummaryPage.h"
#include "views/ViewText.h"

namespace {

QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

QListWidgetItem* LineWithText(QListWidget* list, const QString& text) {
  QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

QStringList TabTitles(const QTabWidget* tabs) {
  QStringList titles;
  for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
  return titles;
}

const EItemView kAllViews[] = {EItemView::Area,   EItemView::Mobile,  EItemView::Object,
                               EItemView::ObjectAffect, EItemView::ObjectExtraDescription,
                               EItemView::Room,   EItemView::RoomExit, EItemView::RoomMap,
                               EItemView::Reset,  EItemView::Shop,    EItemView::Repair,
                               EItemView::Help,   EItemView::MUDProgram};

}  // namespace

class PagesTest : public CViewsTestBase {
  Q_OBJECT

  static CFlagSetPage* FlagPage(CFormView* form, const char* field) {
    return qobject_cast<CFlagSetPage*>(form->ControlOf(field));
  }

 private slots:
  void init() { QVERIFY(Start()); }
  void cleanup() { Stop(); }

  // Names for bits 0-4 only and a value with bits 0 and 40: the unnamed set bit shows as
  // "Flag 40", can be deleted, and is never offered again.
  void flagPageUnnamedBit() {
    CFlagNames names;
    const char* const named[] = {"Npc", "sentinel", "Aggressive", "Wimpy", "Pet"};
    for (int bit = 0; bit < 5; ++bit) names.SetName(bit, named[bit]);
    CFlagSetPage page(names, EAreaType::Smaug, false);
    page.SetValue((uint64_t{1} << 0) | (uint64_t{1} << 40));
    QCOMPARE(Lines(page.SetList()), QStringList({"Flag 40", "Npc"}));
    // Sorted by text without regard to case.
    QCOMPARE(Lines(page.NotSetList()), QStringList({"Aggressive", "Pet", "sentinel", "Wimpy"}));
    QVERIFY(!page.InsertButton()->isEnabled());
    QVERIFY(!page.DeleteButton()->isEnabled());

    LineWithText(page.SetList(), "Flag 40")->setSelected(true);
    QVERIFY(page.DeleteButton()->isEnabled());
    QVERIFY(!page.InsertButton()->isEnabled());
    page.DeleteButton()->click();
    QCOMPARE(page.Value(), uint64_t{1});
    QCOMPARE(Lines(page.SetList()), QStringList({"Npc"}));
    QVERIFY(!LineWithText(page.NotSetList(), "Flag 40"));
    QVERIFY(!page.DeleteButton()->isEnabled());

    // Insert sets every selected bit; a double click on Set clears its line's bit.
    LineWithText(page.NotSetList(), "Pet")->setSelected(true);
    LineWithText(page.NotSetList(), "Wimpy")->setSelected(true);
    page.InsertButton()->click();
    QCOMPARE(page.Value(), uint64_t{0b11001});
    QListWidgetItem* npc = LineWithText(page.SetList(), "Npc");
    page.SetList()->setCurrentItem(npc);  // as the double click's first click does
    emit page.SetList()->itemDoubleClicked(npc);
    QCOMPARE(page.Value(), uint64_t{0b11000});
  }

  // "Show flag numbers": the page's "%02d. %s" and the chooser's "%2i. %s" in SMAUG areas, the
  // bit's letter in ROM areas (A-Z, then a for bit 26).
  void numberedFlagNames_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("pageLine");
    QTest::addColumn<QString>("chooserBox");
    QTest::newRow("smaug bit 0") << int(EAreaType::Smaug) << 0 << "01. Npc" << " 1. Npc";
    QTest::newRow("smaug bit 11") << int(EAreaType::Smaug) << 11 << "12. Npc" << "12. Npc";
    QTest::newRow("rom bit 0") << int(EAreaType::Rom) << 0 << "A. Npc" << "A. Npc";
    QTest::newRow("rom bit 25") << int(EAreaType::Rom) << 25 << "Z. Npc" << "Z. Npc";
    QTest::newRow("rom bit 26") << int(EAreaType::Rom) << 26 << "a. Npc" << "a. Npc";
  }
  void numberedFlagNames() {
    QFETCH(int, type);
    QFETCH(int, bit);
    QFETCH(QString, pageLine);
    QFETCH(QString, chooserBox);
    CFlagNames names;
    names.SetName(bit, "Npc");
    CFlagSetPage page(names, static_cast<EAreaType>(type), true);
    page.SetValue(0);
    QCOMPARE(Lines(page.NotSetList()), QStringList({pageLine}));
    CChooseFlagsDlg chooser(names, static_cast<EAreaType>(type), true);
    QCOMPARE(chooser.Box(bit)->text(), chooserBox);
    CChooseFlagsDlg plain(names, static_cast<EAreaType>(type), false);
    QCOMPARE(plain.Box(bit)->text(), QString("Npc"));
  }

  // The preference reaches the mobile's Actions page through the workspace's settings.
  void flagNumbersFromSettings() {
    settings_.SetInt("Global prefs", "Show flag numbers", 1);
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.FindMobile(7100)->Show();
    CFlagSetPage* actions = FlagPage(area->Form(), "act");
    QVERIFY(actions);
    QVERIFY(Lines(actions->SetList()).contains("01. Npc"));
  }

  // A flag page change is part of the form's one undoable save; undo and redo give back the
  // bytes before and after it.
  void flagPageChangeUndoRedo() {
    auto area = OpenExample();
    QVERIFY(area);
    CMobile* mobile = area->doc.FindMobile(7100);
    const std::string before = area->Saved();
    mobile->Show();
    CFlagSetPage* actions = FlagPage(area->Form(), "act");
    QVERIFY(actions);
    LineWithText(actions->NotSetList(), "Aggressive")->setSelected(true);
    actions->InsertButton()->click();
    qobject_cast<QLineEdit*>(area->Form()->ControlOf("level"))->setText("13");
    QVERIFY(area->view->SaveForm());
    QCOMPARE(area->view->UndoStack().count(), 1);
    const std::string after = area->Saved();
    QVERIFY(after != before);
    QVERIFY(mobile->act & (uint64_t{1} << 5));
    QCOMPARE(mobile->level, 13);
    area->view->OnUndo();
    QCOMPARE(area->Saved(), before);
    // The open page follows the undo.
    QVERIFY(!Lines(FlagPage(area->Form(), "act")->SetList()).contains("Aggressive"));
    area->view->OnRedo();
    QCOMPARE(area->Saved(), after);
    // Leaving the form unchanged adds no step.
    QVERIFY(area->view->SaveForm());
    QCOMPARE(area->view->UndoStack().count(), 1);
  }

  // The mobile's References list, Go to enabled only with a line selected, and Go to selecting
  // the reset that loads the mobile.
  void referencesPageGoTo() {
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.FindMobile(7100)->Show();
    QTabWidget* tabs = area->Form()->Tabs();
    QCOMPARE(tabs->tabText(tabs->count() - 1), QString("References"));
    auto* page = tabs->widget(tabs->count() - 1)->findChild<CReferencesPage*>();
    QVERIFY(page);
    CReset* load = nullptr;
    for (const auto& reset : area->doc.resetList)
      if (!load && reset->command == 'M' && reset->argument1 == 7100) load = reset.get();
    QVERIFY(load);
    QStringList expected = {"#7102 The Lantern and Eel"};
    for (auto it = std::next(std::find_if(area->doc.resetList.begin(), area->doc.resetList.end(),
                                          [load](const auto& r) { return r.get() == load; }));
         it != area->doc.resetList.end() && (*it)->command == 'G'; ++it)
      expected << FromBytes((*it)->GetSummary());
    QCOMPARE(Lines(page->List()), expected);
    QVERIFY(!page->GoToButton()->isEnabled());
    page->List()->setCurrentRow(0);
    QVERIFY(page->GoToButton()->isEnabled());
    page->GoToButton()->click();
    QCOMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(load));
  }

  // The mobile's Summary works its averages out in whole numbers: 12d10+60 hits, 2d4+3 damage.
  void mobileSummary() {
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.FindMobile(7100)->Show();
    auto* summary = area->Form()->Tabs()->widget(0)->findChild<CSummaryPage*>();
    QVERIFY(summary);
    QCOMPARE(summary->Box("Average:")->text(), QString("Hit = 90, Damage = 5"));
    QCOMPARE(summary->Box("Actions:")->text(), QString("Npc Sentinel Stayarea"));
    QVERIFY(summary->Box("Speaks:"));
  }

  // The room's Summary: its boxes and the entrance list, whose Go to shows the room it comes from.
  void roomSummaryEnteredFrom() {
    auto area = OpenExample();
    QVERIFY(area);
    CRoom* room = area->doc.FindRoom(7100);
    room->Show();
    QTabWidget* tabs = area->Form()->Tabs();
    QCOMPARE(TabTitles(tabs), QStringList({"Summary", "Name", "Flags"}));
    auto* summary = tabs->widget(0)->findChild<CSummaryPage*>();
    QVERIFY(summary);
    QCOMPARE(summary->Box("Vnum:")->text(), QString("7100"));
    QCOMPARE(summary->Box("Type:")->text(), QString("In a field"));
    QList<CReferencesPage*> lists = tabs->widget(0)->findChildren<CReferencesPage*>();
    QCOMPARE(lists.size(), 2);
    QCOMPARE(Lines(lists[0]->List()), QStringList({"West from #7101 (Tarnwick Green)"}));
    lists[0]->List()->setCurrentRow(0);
    emit lists[0]->List()->itemDoubleClicked(lists[0]->List()->item(0));
    QCOMPARE(area->view->SelectedItem(), static_cast<CMUDitem*>(area->doc.FindRoom(7101)));
  }

  // The Stats tab chosen on one mobile opens on the next mobile; Ctrl+Tab wraps from the last
  // tab to the first and Ctrl+Shift+Tab back.
  void rememberedTabAndCtrlTab() {
    auto area = OpenExample();
    QVERIFY(area);
    area->doc.FindMobile(7100)->Show();
    QTabWidget* tabs = area->Form()->Tabs();
    tabs->setCurrentIndex(TabTitles(tabs).indexOf("Stats"));
    area->view->SelectItem(*area->doc.FindMobile(7101));
    QCOMPARE(&area->Form()->Item(), static_cast<CMUDitem*>(area->doc.FindMobile(7101)));
    tabs = area->Form()->Tabs();
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Stats"));

    QWidget* level = area->Form()->ControlOf("level");
    const int last = tabs->count() - 1;
    tabs->setCurrentIndex(last);
    QTest::keyClick(level, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QTest::keyClick(level, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), last);
    // The keys work from a flag page's lists too.
    QTest::keyClick(FlagPage(area->Form(), "act")->SetList(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
  }

  // Every field a form shows in an area type is on exactly one tab of its kind's layout.
  void everyShownFieldOnOneTab() {
    for (EItemView view : kAllViews) {
      for (EAreaType type : {EAreaType::Smaug, EAreaType::Rom}) {
        std::map<const SField*, int> seen;
        for (const SFormTab& tab : FormTabs(view, type))
          for (const SFormGroup& group : tab.groups)
            for (const auto& row : group.rows)
              for (const SField* field : row) ++seen[field];
        for (const SField& field : FieldTableOf(view).Fields()) {
          const int expected = field.ShownIn(type) ? 1 : 0;
          QVERIFY2(seen[&field] == expected,
                   qPrintable(QString("%1 of view %2, area type %3: on %4 tabs")
                                  .arg(field.name).arg(int(view)).arg(int(type)).arg(seen[&field])));
        }
      }
    }
  }

  // The tabs of each kind, which depend on the area type; a mobile's flag sets are listed on
  // one "Flags" tab, by the titles their tabs would have.
  void tabTitlesByKind_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("flagSets");
    const QStringList mobileTabs = {"Summary", "Name", "Stats", "Flags", "References"};
    const QStringList mobileFlags = {"Actions", "Affected by", "Attacks"};
    QTest::newRow("smaug mobile") << int(EItemView::Mobile) << int(EAreaType::Smaug) << mobileTabs
                                  << (mobileFlags + QStringList{"Defenses", "Body parts", "Resistant", "Immmune",
                                                                "Susceptible", "Speaks", "Speaking"});
    QTest::newRow("rom mobile") << int(EItemView::Mobile) << int(EAreaType::Rom) << mobileTabs
                                << (mobileFlags +
                                    QStringList{"Form", "Body parts", "Resistant", "Immmune", "Susceptible"});
    QTest::newRow("object") << int(EItemView::Object) << int(EAreaType::Rom)
                            << QStringList{"Summary", "Name", "Stats", "Object Flags", "Wear Flags", "References"}
                            << QStringList();
    QTest::newRow("exit") << int(EItemView::RoomExit) << int(EAreaType::Smaug) << QStringList{"Details", "Flags"}
                          << QStringList();
    QTest::newRow("smaug area") << int(EItemView::Area) << int(EAreaType::Smaug)
                                << QStringList{"Name", "Vnums", "Ranges / Economy", "Flags", "Climate", "Neighbours"}
                                << QStringList();
    QTest::newRow("rom area") << int(EItemView::Area) << int(EAreaType::Rom) << QStringList{"Name", "Vnums"}
                              << QStringList();
    QTest::newRow("single form") << int(EItemView::ObjectAffect) << int(EAreaType::Rom) << QStringList{""}
                                 << QStringList();
  }
  void tabTitlesByKind() {
    QFETCH(int, view);
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, flagSets);
    QStringList actual;
    QStringList listed;
    for (const SFormTab& tab : FormTabs(static_cast<EItemView>(view), static_cast<EAreaType>(type))) {
      actual << QString::fromStdString(tab.title);
      if (tab.kind == EFormPage::FlagList)
        for (const auto& row : tab.groups.front().rows) listed << row.front()->label;
    }
    QCOMPARE(actual, titles);
    QCOMPARE(listed, flagSets);
  }
};

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
