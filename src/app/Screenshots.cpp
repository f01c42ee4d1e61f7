#include "app/Screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QRegularExpression>
#include <QSplitter>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <functional>
#include <memory>

#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/NameGeneratorDlg.h"
#include "app/QtPrintDevice.h"
#include "app/WalkthroughDlg.h"
#include "app/AreaSummaryDlg.h"
#include "app/AreaTypeDlg.h"
#include "app/CheckResultsDlg.h"
#include "app/ChildFrame.h"
#include "app/HunspellEngine.h"
#include "app/LoadProgressDlg.h"
#include "app/MainFrame.h"
#include "app/PrefsDlg.h"
#include "app/QtPrompter.h"
#include "app/RenumberDlg.h"
#include "app/SpellOptionsDlg.h"
#include "app/QtText.h"
#include "app/TarnwickApp.h"
#include "app/TipDlg.h"
#include "app/WarningsDlg.h"
#include "app/WorldVnumsDlg.h"
#include "analysis/AreaChecker.h"
#include "analysis/Renumber.h"
#include "formats/AreaReader.h"
#include "formats/OpenSave.h"
#include "model/FormConversion.h"
#include "model/ItemWarnings.h"
#include "model/ReferenceLines.h"
#include "views/AddExitDlg.h"
#include "views/EditCommand.h"
#include "views/MapView.h"
#include "model/Edit.h"
#include "model/FieldTable.h"
#include "tables/ConfigFile.h"
#include "views/Choosers.h"
#include "views/FormView.h"
#include "views/ReferencesPage.h"
#include "views/RoomWorkbench.h"
#include "views/SkillsSheet.h"
#include "views/SpellCheckDlg.h"
#include "views/TableEditDlgs.h"
#include "views/TableListDlgs.h"
#include "tools/AreaSummary.h"
#include "tools/NameGenerator.h"
#include "tools/Walkthrough.h"

namespace {

// The first entry of a table, or none.
template <class TRecord>
const TRecord* FirstRecord(const std::vector<TRecord>& records) {
  return records.empty() ? nullptr : &records.front();
}

// The first skill with affects (the Stats page shows them), else the first skill.
const CSkill* SkillToShow(const std::vector<CSkill>& skills) {
  for (const CSkill& skill : skills)
    if (!skill.affects.empty()) return &skill;
  return FirstRecord(skills);
}

// The vnum of the first item of a list; -1 for an empty list.
template <class List>
int32_t FirstVnum(const List& items) {
  return items.empty() ? -1 : items.front()->vnum;
}

bool Shoot(QWidget& widget, const QString& dir, const QString& name) {
  widget.show();
  widget.raise();
  QApplication::processEvents();
  return widget.grab().save(QDir(dir).filePath(name + ".png"));
}

// The first item of a list, or none.
template <class List>
CMUDitem* FirstOf(const List& items) {
  return items.empty() ? nullptr : items.front().get();
}

// The first child (exit, program, affect) of the first item of a list that has one.
template <class List, class Children>
CMUDitem* FirstChild(const List& items, Children children) {
  for (const auto& item : items)
    if (CMUDitem* child = FirstOf(children(*item))) return child;
  return nullptr;
}

// The form of each item beside the tree: its first tab under the given name, each further tab
// under the name and the tab's title.
bool ShootForms(CMainFrame& frame, CChildFrame& child, const std::vector<std::pair<CMUDitem*, QString>>& forms,
                const QString& dir) {
  bool ok = true;
  for (const auto& [item, name] : forms) {
    if (!item) continue;
    item->Show();
    CFormView* form = child.View()->ItemForm();
    if (form) form->Tabs()->setCurrentIndex(0);
    ok = Shoot(frame, dir, name) && ok;
    for (int tab = 1; form && tab < form->Tabs()->count(); ++tab) {
      form->Tabs()->setCurrentIndex(tab);
      QString title = form->Tabs()->tabText(tab).toLower().remove('&');
      title.replace(QRegularExpression("[^a-z0-9]+"), "-");
      ok = Shoot(frame, dir, QString("%1-%2").arg(name, title)) && ok;
    }
    if (form) form->Tabs()->setCurrentIndex(0);
  }
  return ok;
}

// The room workbench of the room with the most references, a mobile reset selected, and the
// Add exit dialog over it with a direction chosen.
bool ShootRoomWorkbench(CChildFrame& child, const QString& dir) {
  CTarnwickDoc& doc = child.Document();
  CRoom* busiest = nullptr;
  size_t most = 0;
  for (const auto& room : doc.roomList)
    if (size_t lines = RoomReferenceLines(*room).size(); !busiest || lines > most) busiest = room.get(), most = lines;
  if (!busiest) return true;
  busiest->Show();
  CFormView* form = child.View()->ItemForm();
  if (!form) return false;
  form->Tabs()->setCurrentIndex(0);
  auto* workbench = form->findChild<CRoomWorkbench*>();
  if (workbench && workbench->References()->List()->count() > 0) workbench->References()->List()->setCurrentRow(0);
  bool ok = Shoot(*child.window(), dir, "room-workbench");
  CAddExitDlg addExit(*busiest, true, child.window());
  addExit.DirectionCombo()->setCurrentIndex(addExit.DirectionCombo()->count() > 4 ? 4 : 0);
  return Shoot(addExit, dir, "add-exit") && ok;
}

// The results of checking every open area, with the caret on the first problem when there is
// one, and the world's vnums.
bool ShootCheckResults(CTarnwickApp& app, QWidget& frame, const QString& dir) {
  CAreaChecker checker(app.Workspace());
  checker.CheckAllAreas();
  CCheckResultsDlg results(checker, app.Workspace(), app.Settings(), &frame);
  results.setAttribute(Qt::WA_DeleteOnClose, false);
  results.show();
  QApplication::processEvents();
  if (!checker.Problems().empty()) {
    int line = static_cast<int>(checker.Problems().front().reportLine);
    results.Edit()->setTextCursor(QTextCursor(results.Edit()->document()->findBlockByNumber(line)));
    results.Edit()->centerCursor();
  }
  bool ok = Shoot(results, dir, "check-results");
  CWorldVnumsDlg vnums(SurveyWorldVnums(app.Workspace().openAreas), &frame);
  return Shoot(vnums, dir, "world-vnums") && ok;
}

// A ROM mobile and weapon of a world with words of its own: the race and the weapon class the
// tables lack or call otherwise, shown as the file names them.
bool ShootOwnWords(CMainFrame& frame, const QString& dir) {
  QTemporaryDir folder;
  QString path = folder.filePath("hobbits.are");
  QFile file(path);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) return false;
  file.write("#AREA\nhobbits.are~\nHobbiton~\n{ All } Tester~\n6000 6099\n\n#MOBILES\n#6000\nhobbit~\n"
             "a hobbit~\nA hobbit smokes a pipe here.\n~\nSmall and round.\n~\nhobbit~\nA 0 0 0\n"
             "1 0 1d1+0 1d1+0 1d1+0 punch\n0 0 0 0\n0 0 0 0\nstanding standing neutral 0\n0 0 small 0\n#0\n\n"
             "#OBJECTS\n#6001\nspear~\na spear~\nA spear lies here.~\nwood~\nweapon 0 AN\nspear 1 6 stab 0\n"
             "1 5 10 P\n#0\n\n#$\n");
  file.close();
  if (!frame.OpenFileAs(ToPath(path), EAreaType::Rom)) return false;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<CWarningsDlg*>(window)) window->close();
  CChildFrame* child = frame.ActiveChild();
  if (!child) return false;
  CTarnwickDoc& doc = child->Document();
  bool ok = ShootForms(frame, *child, {{FirstOf(doc.mobileList), "rom-own-words-mobile"},
                                       {FirstOf(doc.objectList), "rom-own-words-object"}},
                       dir);
  frame.OnClose();
  return ok;
}

// The area window with its map pane given most of the room.
bool ShootMapWindow(CMainFrame& frame, CChildFrame& child, const QString& dir, const QString& name) {
  frame.resize(1500, 900);
  child.showMaximized();
  child.Splitter()->setSizes({220, 380, 900});
  QApplication::processEvents();
  return Shoot(frame, dir, name);
}

// Midgaard of the real-world ROM areas (when they are there) on its map, the temple selected;
// the empty map of a new area with its header; and that area built on the map: its first
// room, a room dug east, one north of that, a link back to the first room, names set.
bool ShootMaps(CMainFrame& frame, const QString& dir) {
  bool ok = true;
  const QByteArray corpus = qgetenv("TARNWICK_CORPUS");
  QString midgaard = corpus.isEmpty() ? CTarnwickApp::DataFile("../shared/corpus/rom24/midgaard.are")
                                      : QString::fromLocal8Bit(corpus) + "/rom24/midgaard.are";
  if (!midgaard.isEmpty() && QFileInfo::exists(midgaard) && frame.OpenFileAs(ToPath(midgaard), EAreaType::Rom)) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<CWarningsDlg*>(window)) window->close();
    if (CChildFrame* child = frame.ActiveChild()) {
      if (CRoom* temple = child->Document().FindRoom(3001)) child->View()->SelectItem(*temple);
      ok = ShootMapWindow(frame, *child, dir, "map-midgaard") && ok;
      frame.OnClose();
    }
  }
  // A new area: its empty map asks for the header, then, with the header, for the first room.
  frame.OnNew();
  CChildFrame* child = frame.ActiveChild();
  if (!child) return false;
  CTarnwickDoc& doc = child->Document();
  QUndoStack& undo = child->View()->UndoStack();
  ok = ShootMapWindow(frame, *child, dir, "map-empty-no-header") && ok;
  PushEdit(undo, MakeAddEdit(doc, EItemView::Area));
  if (!doc.areaHeader) return false;
  PushEdit(undo, MakeSetFieldsEdit(*doc.areaHeader, {{FieldTableOf(EItemView::Area).Find("name"), std::string("Fenwick")}}));
  child->View()->SelectItem(*doc.areaHeader);
  ok = ShootMapWindow(frame, *child, dir, "map-empty") && ok;
  CMapView& map = *child->Map();
  map.MakeRoomAt({0, 0, 0});  // 9900
  map.DigFromSelected(1);     // east: 9901
  map.DigFromSelected(0);     // north of 9901: 9902
  map.DragEnded(map.Layout().IndexOf(9902), map.RoomCentre(map.Layout().IndexOf(9900)), false);  // southwest to 9900
  const char* names[] = {"The Village Green", "Mill Lane", "The Old Mill"};
  const SField* nameField = FieldTableOf(EItemView::Room).Find("name");
  for (int32_t vnum = 9900; vnum <= 9902; ++vnum)
    if (CRoom* room = doc.FindRoom(vnum); room && nameField)
      PushEdit(undo, MakeSetFieldsEdit(*room, {{nameField, std::string(names[vnum - 9900])}}));
  map.Select(map.Layout().IndexOf(9902));
  ok = ShootMapWindow(frame, *child, dir, "map-dug") && ok;
  doc.SetModifiedFlag(false);  // the picture is taken: the area closes unsaved, without asking
  frame.OnClose();
  return ok;
}

}  // namespace

bool WriteScreenshots(CTarnwickApp& app, const QString& dir) {
  QDir().mkpath(dir);
  CMainFrame& frame = app.MainFrame();
  frame.showNormal();
  frame.resize(1180, 740);
  bool ok = Shoot(frame, dir, "editor");

  // The tree with the form of the first room, mobile and object, of the area header, of the
  // last reset and first shop (single forms with Choose and Go to beside their numbers), and of
  // the first exit, program and affect.
  if (CChildFrame* child = frame.ActiveChild()) {
    CTarnwickDoc& doc = child->Document();
    auto firstReset = [&doc](char command) -> CMUDitem* {
      for (const auto& reset : doc.resetList)
        if (reset->command == command) return reset.get();
      return nullptr;
    };
    ok = ShootForms(frame, *child,
                    {{FirstOf(doc.roomList), "tree-room"},
                     {FirstOf(doc.mobileList), "tree-mobile"},
                     {FirstOf(doc.objectList), "tree-object"},
                     {doc.areaHeader.get(), "tree-area"},
                     {firstReset('M'), "tree-reset-mobile"},
                     {firstReset('E'), "tree-reset-equip"},
                     {firstReset('D'), "tree-reset-door"},
                     {FirstOf(doc.shopList), "tree-shop"},
                     {FirstOf(doc.repairList), "tree-repair"},
                     {FirstChild(doc.roomList, [](const CRoom& room) -> auto& { return room.exits; }), "tree-exit"},
                     {FirstChild(doc.mobileList, [](const CMobile& mobile) -> auto& { return mobile.programs; }),
                      "tree-program"},
                     {FirstChild(doc.objectList, [](const CMUDObject& object) -> auto& { return object.affects; }),
                      "tree-affect"}},
                    dir) &&
         ok;
    ok = ShootRoomWorkbench(*child, dir) && ok;
    child->View()->SelectSection(ESection::Area);
  }

  ok = ShootCheckResults(app, frame, dir) && ok;

  QString report = "Problems loading area: example.are\n\n(no area open)";
  CTarnwickDoc emptyArea(app.Workspace());
  CTarnwickDoc* area = &emptyArea;
  if (CChildFrame* child = frame.ActiveChild()) {
    area = &child->Document();
    report = ToQString(WarningsReport(*area, area->title));
  }
  // The open area read again and changed to the other form, as on its Name tab.
  QString conversionReport = report;
  CTarnwickDoc converted(app.Workspace());
  converted.areaType = area->areaType;
  if (!area->pathName.empty() && LoadAreaFile(converted, area->pathName)) {
    converted.title = area->title;
    CItemWarnings conversion;
    ConvertAreaForm(converted, area->areaType == EAreaType::Rom ? EAreaType::Smaug : EAreaType::Rom, conversion);
    TakeConversionWarnings(converted, conversion);
    conversionReport = ToQString(WarningsReport(converted, converted.title));
  }
  const std::function<std::unique_ptr<QWidget>()> makers[] = {
      [&] { return std::make_unique<CAreaTypeDlg>(&frame); },
      [&] { return std::make_unique<CWarningsDlg>(report, QString(), app.Settings(), &frame); },
      [&] { return std::make_unique<CWarningsDlg>(conversionReport, QString(), app.Settings(), &frame); },
      [&] { return std::make_unique<CAboutDlg>(&frame, [&frame](const QString& topic) { frame.ShowHelp(topic); }); },
      [&] { return std::make_unique<CTipDlg>(app.Settings(), CTarnwickApp::DataFile("tips.txt"), &frame); },
      [&] { return std::make_unique<CAreaSummaryDlg>(CountAreaSummary(*area), &frame); },
      [&] {
        return std::make_unique<CRenumberDlg>(MeasureAreaVnums(*area), app.Workspace().limits.general.maxvnum,
                                              &frame);
      },
      [&] { return std::make_unique<CChooseMobileDlg>(*area, FirstVnum(area->mobileList), &frame); },
      [&] {
        return std::make_unique<CChooseObjectDlg>(*area, FirstVnum(area->objectList), EObjectChooserMode::All, 0,
                                                  &frame);
      },
      [&] { return std::make_unique<CSkillsListDlg>(app.Workspace(), &frame); },
      [&] { return std::make_unique<CCommandsListDlg>(app.Workspace(), &frame); },
      [&] { return std::make_unique<CSocialsListDlg>(app.Workspace(), &frame); },
      [&] {
        return std::make_unique<CEditCommandDlg>(app.Workspace(), FirstRecord(app.Workspace().serverData.commands),
                                                 &frame);
      },
      [&] {
        return std::make_unique<CEditSocialDlg>(app.Workspace(), FirstRecord(app.Workspace().serverData.socials), &frame);
      },
      [&] {
        const CSkill* skill = SkillToShow(app.Workspace().serverData.skills);
        CSkillAffect affect = skill && !skill->affects.empty() ? skill->affects.front() : NewSkillAffect();
        return std::make_unique<CEditSkillAffectDlg>(app.Workspace(), affect, &frame);
      },
      [&]() -> std::unique_ptr<QWidget> {
        int filter = 0;
        std::unique_ptr<QFileDialog> dialog = SaveFileDialog(AreaSaveAsDialog(*area, filter), area->pathName, &frame);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        return dialog;
      },
  };
  const char* names[] = {"area-type",    "warnings",      "conversion-warnings", "about",         "tip",         "area-summary",
                         "renumber",     "choose-mobile", "choose-object", "skills-list", "commands-list",
                         "socials-list", "edit-command",  "edit-social",   "edit-skill-affect", "save-as"};
  for (size_t i = 0; i < std::size(makers); ++i) {
    std::unique_ptr<QWidget> dialog = makers[i]();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    ok = Shoot(*dialog, dir, names[i]) && ok;
  }

  CPrefsDlg prefs(app.Settings(), &frame);
  const char* pageNames[] = {"preferences-files", "preferences-general", "preferences-printing",
                             "preferences-spell-check"};
  for (int page = 0; page < prefs.Pages()->count(); ++page) {
    prefs.Pages()->setCurrentIndex(page);
    prefs.adjustSize();
    ok = Shoot(prefs, dir, pageNames[page]) && ok;
  }

  CSkillsSheet skillSheet(app.Workspace(), SkillToShow(app.Workspace().serverData.skills), &frame);
  for (int page = 0; page < skillSheet.Pages()->count(); ++page) {
    skillSheet.Pages()->setCurrentIndex(page);
    ok = Shoot(skillSheet, dir, "edit-skill-" + skillSheet.Pages()->tabText(page).toLower()) && ok;
  }

  CSpellOptionsDlg spellOptions(app.Settings(), &frame);
  ok = Shoot(spellOptions, dir, "spell-options") && ok;
  // The spelling check on a short misspelt text, when the dictionary is installed.
  std::string missing;
  if (auto engine = CHunspellEngine::Open(SSpellDictionaries::FromSettings(app.Settings(), DefaultPersonalWordList()),
                                          missing)) {
    QPlainTextEdit text("You stand on the shore of a dark tarn. Reeds bend in the wnid.");
    CSpellCheckDlg check(*engine, &text, &frame);
    check.Advance();
    ok = Shoot(check, dir, "check-spelling") && ok;
  }

  // The walkthrough in the first room with vnums shown, after a look and an unknown command.
  if (CChildFrame* child = frame.ActiveChild(); child && !child->Document().roomList.empty()) {
    SWalkthroughOptions walkOptions{true, true};
    CWalkthroughDlg walk(child->Document(), *child->Document().roomList.front(), walkOptions, app.Settings(), &frame);
    walk.CommandLine()->setText("dance");
    walk.RunCommand();
    ok = Shoot(walk, dir, "walkthrough") && ok;
  }
  CNameGenerator generator(7);
  std::string error;
  if (generator.ReadNamesFile(ToPath(CTarnwickApp::DataFile("examples/names.txt")), error)) {
    CNameGeneratorDlg nameDialog(generator, ToQString(generator.NextName()), &frame);
    ok = Shoot(nameDialog, dir, "name-generator") && ok;
  }
  CPrintStatusDlg printStatus("Tarnwick Village", "PDF printer", "arealisting.pdf", &frame);
  printStatus.SetPage(2);
  ok = Shoot(printStatus, dir, "print-status") && ok;
  CWarningsDlg problems("Problems opening areas\n\n/home/builder/rom/midgaard.are could not be opened:\n"
                        "    Not a SMAUG area file (it reads as a ROM area).\n\n"
                        "/home/builder/rom/broken.are could not be opened:\n    Area section must start with a \"#\"\n"
                        "    Error occurred at (line 3) \"Cobble Ness Light~\"\n    Unexpected file format.\n\n"
                        "Press <Esc> to dismiss this window",
                        "Problems opening areas", app.Settings(), &frame);
  problems.setAttribute(Qt::WA_DeleteOnClose, false);
  ok = Shoot(problems, dir, "problems-opening") && ok;
  if (CHelpWindow* help = frame.ShowHelp("walkthrough")) ok = Shoot(*help, dir, "help-window") && ok;


  {
    // The progress window disables the main window for as long as it lives.
    CLoadProgressDlg progress("Loading areas ...", 0, 3, &frame);
    progress.SetStatus("Loading tarnwick.are ...");
    progress.SetPos(1);
    ok = Shoot(progress, dir, "load-progress") && ok;
  }

  // The forms that differ in ROM areas: a mobile, an object with an affect of kind resist, and
  // the area header, from the ROM example beside the SMAUG one, with the ROM configuration
  // (last, as it replaces the tables).
  QString romExample = CTarnwickApp::DataFile("examples/rom/tarnwick_rom.are");
  QString romConfig = CTarnwickApp::DataFile("config/rom24.dat");
  // The SMAUG area closes first: its forms hold values the ROM limits refuse.
  if (frame.ActiveChild()) frame.OnClose();
  if (!romExample.isEmpty() && !romConfig.isEmpty() && LoadConfigFile(app.Workspace(), ToPath(romConfig), EAreaType::Rom) &&
      frame.OpenFileAs(ToPath(romExample), EAreaType::Rom)) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<CWarningsDlg*>(window)) window->close();
    if (CChildFrame* child = frame.ActiveChild()) {
      CTarnwickDoc& doc = child->Document();
      ok = ShootForms(frame, *child,
                      {{FirstOf(doc.mobileList), "rom-mobile"},
                       {FirstChild(doc.objectList, [](const CMUDObject& object) -> auto& { return object.affects; }),
                        "rom-affect"},
                       {doc.areaHeader.get(), "rom-area"}},
                      dir) &&
           ok;
    }
    ok = ShootOwnWords(frame, dir) && ok;
    ok = ShootMaps(frame, dir) && ok;
  }
  return ok;
}
