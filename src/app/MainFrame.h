#pragma once
// The main window: menus and toolbar from the action table, the area windows in an MDI
// area, the status bar with its "Modified" pane and progress, and the commands that act on
// the program or on every open area.
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "platform/AreaType.h"
#include "tools/NameGenerator.h"
#include "tools/Walkthrough.h"
#include "tools/XmlExport.h"
#include "views/TarnwickView.h"

class CAreaChecker;

class CChildFrame;
class CHelpWindow;
class CTarnwickApp;
class QUndoGroup;
class CTarnwickDoc;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(CTarnwickApp& app);
  ~CMainFrame() override;

  // Shows the window with the placement saved at the last exit (maximised the first time).
  void RestorePlacementAndShow();

  // Opens an area in a new window: with the "Default area type" (asking when it is 0), or
  // with the given type. A file that reads only in the other form is offered in that form;
  // one that cannot be read is reported in one message box. False when nothing opened.
  bool OpenFile(const std::string& path);
  bool OpenFileAs(const std::string& path, EAreaType type);
  // Opens several files in the default type (asked once when it is 0): their problems go into
  // one warnings window. Gives the number opened.
  int OpenFiles(const QStringList& paths);

  // The printer File > Print and Print Setup use; its settings last for the run.
  QPrinter& Printer();
  // Prints the area's listing: with the print dialog, or straight to the printer as set up.
  bool PrintListing(CTarnwickDoc& doc, bool withDialog);
  // The help window at a section of the manual (its contents when the topic is empty).
  CHelpWindow* ShowHelp(const QString& topic);
  CHelpWindow* HelpWindow() const;

  // "Tarnwick - " and the name of the active area (nothing after it without a header).
  void SetTitleForArea(CTarnwickDoc* doc);
  // Re-evaluates which commands are enabled and checked, and the "Modified" pane.
  void UpdateUi();

  QAction* Action(const char* name) const;
  CChildFrame* ActiveChild() const;
  QList<CChildFrame*> Children() const;
  QMdiArea* MdiArea() const { return mdi_; }
  QLabel* ModifiedPane() const { return modifiedPane_; }
  QStringList RecentFiles() const;

  // Commands of the action table.
  void OnNew();
  void OnOpen();
  void OnOpenAsSmaug();
  void OnOpenAsRom();
  void OnOpenAreaList();
  void OnClose();
  void OnSave();
  void OnSaveAs();
  void OnPreferences();
  void OnExit();
  void OnIgnoreValidationErrors();
  void OnToggleToolbar();
  void OnToggleStatusBar();
  void OnRecentWarnings();
  void OnPrint();
  void OnPrintSetup();
  void OnAreaSummary();
  void OnExportMushcode();
  void OnExportXml();
  void OnExportMapLevel() { ExportMap(false); }
  void OnExportMapArea() { ExportMap(true); }
  // The area's map as SVG or PNG, by the name the user gives.
  void ExportMap(bool allLevels);
  void OnWalkthrough();
  void OnGenerateName();
  void OnReloadNames();
  void OnCut();
  void OnCopy();
  void OnPaste();
  void OnNextPane();
  void OnPreviousPane();
  void OnHelpTopics();
  void OnHelp();
  void OnContextHelp();
  void OnCheckArea();
  void OnCheckAllAreas();
  void OnWorldVnums();
  void OnRenumber();
  void OnLoadSkills();
  void OnSaveSkills();
  void OnCloseSkills();
  void OnLoadCommands();
  void OnSaveCommands();
  void OnCloseCommands();
  void OnLoadSocials();
  void OnSaveSocials();
  void OnCloseSocials();
  void OnEditSkills();
  void OnEditCommands();
  void OnEditSocials();
  void OnCloseAll();
  void OnCascade();
  void OnTile();
  void OnTipOfTheDay();
  void OnAbout();
  // The area tree's commands on the active area window (MainFrameItems.cpp).
  void OnUndo();
  void OnRedo();
  void OnUndoHistory();
  void OnGoToVnum();
  void OnRefresh();
  void OnAddItem();
  void OnDuplicateItem();
  void OnRemoveItem();
  void OnFind();
  void OnFindNext();
  // Each also sets its action's text for the selection ("Undo Delete room #3001").
  bool CanUndo() const;
  bool CanRedo() const;
  // The undo group's active stack is the active area window's.
  void FollowActiveStack() const;
  bool CanAddItem() const;
  bool CanDuplicateItem() const;
  bool CanRemoveItem() const;
  bool CanFindNext() const;
  bool CanCut() const;
  bool CanCopy() const;
  bool CanPaste() const;
  SViewServices& ViewServices();

  // When commands are enabled or checked.
  bool HasActiveArea() const;
  bool ActiveAreaModified() const;
  bool ActiveAreaHasWarnings() const;
  bool ActiveAreaHasRooms() const;
  bool HasAreas() const;
  bool IgnoringValidationErrors() const;
  bool ToolbarShown() const;
  bool StatusBarShown() const;
  bool SkillsEmpty() const;
  bool SkillsSavable() const;
  bool SkillsLoaded() const;
  bool CommandsEmpty() const;
  bool CommandsSavable() const;
  bool CommandsLoaded() const;
  bool SocialsEmpty() const;
  bool SocialsSavable() const;
  bool SocialsLoaded() const;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildActions();
  QMenu* MenuFor(const QString& path);
  void FillRecentMenu();
  void FillWindowMenu();
  void AddRecentFile(const std::string& path);
  void OpenAs(EAreaType type);
  struct SOpenBatch;
  bool OpenInBatch(const std::string& path, EAreaType type);
  bool ReadsAs(const std::string& path, EAreaType type);
  int FinishBatch(SOpenBatch& batch);
  // Makes the window the active one, with the title, commands and Window menu following it.
  void ShowArea(QMdiSubWindow* window);
  void MovePaneFocus(bool forward);
  // Shows the document in a new, maximised area window.
  CChildFrame* AddChildWindow(std::unique_ptr<CTarnwickDoc> doc);
  // The warnings window after a load or a save of the document, when wanted.
  void ShowWarningsAfter(CTarnwickDoc& doc, const std::string& path);
  void SaveActive(bool saveAs);
  void ShowCheckReport(const CAreaChecker& checker);
  bool CloseAllAreas();

  CTarnwickApp& app_;
  QMdiArea* mdi_;
  QUndoGroup* undoGroup_;  // the area windows' undo stacks; the active window's is active
  QLabel* modifiedPane_;
  QToolBar* toolbar_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  std::map<QString, QMenu*> menus_;
  std::map<std::string, QAction*> actions_;
  QList<QAction*> windowListActions_;
  QString title_;
  SViewServices viewServices_;
  SOpenBatch* batch_ = nullptr;
  QPointer<QMdiSubWindow> shown_;  // the area window opened last
  std::unique_ptr<QPrinter> printer_;
  SWalkthroughOptions walkOptions_;
  CNameGenerator names_;
  CXmlResetIds xmlResetIds_;
  QPointer<CHelpWindow> help_;
  QMetaObject::Connection focusWatch_;
};
