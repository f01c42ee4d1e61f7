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
#include "views/TarnwickView.h"

class CAreaChecker;

class CChildFrame;
class CTarnwickApp;
class CTarnwickDoc;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(CTarnwickApp& app);
  ~CMainFrame() override;

  // Shows the window with the placement saved at the last exit (maximised the first time).
  void RestorePlacementAndShow();

  // Opens an area in a new window: with the "Default area type" (asking when it is 0), or
  // with the given type. False when nothing opened.
  bool OpenFile(const std::string& path);
  bool OpenFileAs(const std::string& path, EAreaType type);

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
  void OnAreaSummary();
  void OnExportMushcode();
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
  bool CanAddItem() const;
  bool CanDuplicateItem() const;
  bool CanRemoveItem() const;
  bool CanFindNext() const;
  SViewServices& ViewServices();

  // When commands are enabled or checked.
  bool HasActiveArea() const;
  bool ActiveAreaModified() const;
  bool ActiveAreaHasWarnings() const;
  bool ActiveAreaHasRooms() const;
  // Printing writes the listing to a file; there is no printer output yet.
  bool ActiveAreaPrintsToFile() const;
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
  // Shows the document in a new, maximised area window.
  CChildFrame* AddChildWindow(std::unique_ptr<CTarnwickDoc> doc);
  // The warnings window after a load or a save of the document, when wanted.
  void ShowWarningsAfter(CTarnwickDoc& doc, const std::string& path);
  void SaveActive(bool saveAs);
  void ShowCheckReport(const CAreaChecker& checker);
  bool CloseAllAreas();

  CTarnwickApp& app_;
  QMdiArea* mdi_;
  QLabel* modifiedPane_;
  QToolBar* toolbar_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  std::map<QString, QMenu*> menus_;
  std::map<std::string, QAction*> actions_;
  QList<QAction*> windowListActions_;
  QString title_;
  SViewServices viewServices_;
};
