/*
 * Runs the main window: it builds menus and toolbar from the table of action rows, holds the area
 * windows in an MDI area and carries out the commands on the active one. A triggered action calls
 * its row's member function and then UpdateUi, which asks the rows' query functions what to enable
 * and check. Activating another area switches the undo stack and the title in the same way.
 * Documents, server tables and settings belong to the application object, which therefore has to
 * outlive the frame. Closing asks the server tables first, then the areas, and any refusal keeps
 * the window open.
 */
#include "app/MainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <ctime>

#include "app/AboutDlg.h"
#include "app/ActionTable.h"
#include "app/AppSettings.h"
#include "app/AreaSummaryDlg.h"
#include "app/ChildFrame.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/PrefsDlg.h"
#include "app/RenumberDlg.h"
#include "app/QtText.h"
#include "app/TarnwickApp.h"
#include "app/TipDlg.h"
#include "app/WarningsDlg.h"
#include "app/CheckResultsDlg.h"
#include "app/WorldVnumsDlg.h"
#include "analysis/AreaChecker.h"
#include "analysis/SpellingCheck.h"
#include "analysis/Renumber.h"
#include "model/Edit.h"
#include "views/EditCommand.h"
#include "views/MapView.h"
#include "views/TableListDlgs.h"
#include "views/TarnwickView.h"
#include "formats/OpenSave.h"
#include "tools/AreaListing.h"
#include "tools/AreaSummary.h"
#include "tools/MushExport.h"
#include "serverdata/ServerDataFiles.h"

namespace {

const QString kGeometryKey = QString(kMainWindow) + "/geometry";
const QString kStateKey = QString(kMainWindow) + "/state";

// Renumbering shows its warnings in a warnings window of the main window.
class CWarningsWindowOf : public CWarningsWindow {
 public:
  // Only references are kept, so the settings must outlive this object; OnRenumber uses it as a
  // local for a single run.
  CWarningsWindowOf(const CSettingsStore& settings, QWidget* parent) : settings_(settings), parent_(parent) {}
  void ShowWarnings(const std::string& title, const std::string& text) override {
    CWarningsDlg::Show(ToQString(text), ToQString(title), settings_, parent_);
  }

 private:
  const CSettingsStore& settings_;
  QWidget* parent_;
};

// The desktop theme's icon wins, then the style's standard one, else an empty icon. themeIcon is
// dereferenced, so a row without one needs an empty string, not null.
QIcon RowIcon(const SActionRow& row, const QStyle& style) {
  if (*row.themeIcon && QIcon::hasThemeIcon(row.themeIcon)) return QIcon::fromTheme(row.themeIcon);
  if (row.fallbackIcon != kNoIcon) return style.standardIcon(row.fallbackIcon);
  return {};
}

}  // namespace

CMainFrame::CMainFrame(CTarnwickApp& app)
    : app_(app), mdi_(new QMdiArea(this)), undoGroup_(new QUndoGroup(this)), modifiedPane_(new QLabel(this)),
      names_(static_cast<unsigned>(std::time(nullptr))) {
  setObjectName("mainFrame");
  setWindowIcon(QIcon(":/tarnwick/tarnwick.svg"));
  setCentralWidget(mdi_);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setAcceptDrops(true);
  // Wide enough for the word even while the pane is empty, so the status bar does not shift as the
  // mark comes and goes.
  modifiedPane_->setMinimumWidth(fontMetrics().horizontalAdvance("Modified") + 12);
  modifiedPane_->setAlignment(Qt::AlignCenter);
  auto* messagePane = new QLabel(kIdleStatus, this);
  messagePane->setObjectName(kMessagePaneName);
  statusBar()->addWidget(messagePane);
  statusBar()->addPermanentWidget(modifiedPane_);
  // Has to run before the first UpdateUi, which looks up the action of each row and uses it
  // without a null check.
  BuildActions();
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
    CChildFrame* child = ActiveChild();
    // With no area active the group gets no stack, so undo and redo have nothing to act on.
    undoGroup_->setActiveStack(child ? &child->View()->UndoStack() : nullptr);
    SetTitleForArea(child ? &child->Document() : nullptr);
    UpdateUi();
  });
  // Cut, Copy and Paste follow the text box that has the focus.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateUi(); });
  InstallHelpKeys(*this);
  SetTitleForArea(nullptr);
  UpdateUi();
}

CMainFrame::~CMainFrame() {
  // Deleting the area windows below can move the focus, and the handler would then call UpdateUi
  // on a frame that is being taken apart.
  disconnect(focusWatch_);
  // The area windows go first: their documents refer to the workspace.
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
}

// Finds or makes the menu for a path whose parts are separated by slashes. For "A/B" it calls
// itself for "A", adds "B" to that menu and caches each under its full path, so rows naming the
// same path share one menu. Opening a menu refreshes the actions first, since a selection or table
// may have changed without a command.
QMenu* CMainFrame::MenuFor(const QString& path) {
  auto found = menus_.find(path);
  if (found != menus_.end()) return found->second;
  qsizetype slash = path.lastIndexOf('/');
  QMenu* menu = slash < 0 ? menuBar()->addMenu(path) : MenuFor(path.left(slash))->addMenu(path.mid(slash + 1));
  connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateUi);
  menus_[path] = menu;
  return menu;
}

void CMainFrame::BuildActions() {
  toolbar_ = addToolBar("Toolbar");
  // saveState and restoreState recognise a toolbar by its object name; changing it loses the
  // placement users have stored.
  toolbar_->setObjectName("toolbar");
  const char* lastToolbarMenu = nullptr;
  // The table's order is the order within the menus and on the toolbar, and a menu appears where
  // its first row stands.
  for (const SActionRow& row : MainFrameActions()) {
    QMenu* menu = MenuFor(row.menu);
    if (row.separatorBefore) menu->addSeparator();
    auto* action = new QAction(RowIcon(row, *style()), row.text, this);
    action->setObjectName(row.name);
    QList<QKeySequence> keys;
    // A row may list several shortcuts: "Ctrl+X;Shift+Del" gives two keys, and an empty text gives
    // none.
    for (const QString& key : QString(row.shortcuts).split(';', Qt::SkipEmptyParts)) keys << QKeySequence(key);
    action->setShortcuts(keys);
    action->setCheckable(row.checked != nullptr);
    // The member pointer is copied into the handler. UpdateUi follows each command, so a command
    // need not refresh the actions itself when it ends.
    connect(action, &QAction::triggered, this, [this, run = row.run] {
      (this->*run)();
      UpdateUi();
    });
    menu->addAction(action);
    if (row.toolbar) {
      // A button without an icon shows a short, fixed text, whatever the menu says for the selection.
      action->setIconText(QString(row.text).remove('&').remove("..."));
      // Toolbar buttons are grouped by menu: a separator is added when the menu differs from that
      // of the previous button, and none before the first. The texts are compared, not the
      // pointers.
      if (lastToolbarMenu && QString(lastToolbarMenu) != row.menu) toolbar_->addSeparator();
      toolbar_->addAction(action);
      lastToolbarMenu = row.menu;
    }
    actions_[row.name] = action;
    // The recent files stand above Exit.
    if (std::string(row.name) == "filePreferences") {
      menu->addSeparator();
      recentMenu_ = menu->addMenu("Recent &Files");
      connect(recentMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillRecentMenu);
    }
  }
  // Returns the menu the rows already made, or adds it now. The list of windows is filled in each
  // time it opens.
  windowMenu_ = MenuFor("&Window");
  connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);
}

QAction* CMainFrame::Action(const char* name) const {
  auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

// Brings actions, status pane and title in line with the current state. It runs after commands, on
// focus changes and whenever a menu opens, so the query functions it calls should stay quick and
// change nothing.
void CMainFrame::UpdateUi() {
  for (const SActionRow& row : MainFrameActions()) {
    QAction* action = Action(row.name);
    // A row without an enabled function is available at all times.
    action->setEnabled(!row.enabled || (this->*row.enabled)());
    // setChecked emits toggled but not triggered, so this does not run the command again.
    if (row.checked) action->setChecked((this->*row.checked)());
  }
  modifiedPane_->setText(ActiveAreaModified() ? "Modified" : "");
  if (recentMenu_) recentMenu_->setEnabled(!RecentFiles().isEmpty());
  // The area's name may have changed on its form.
  CChildFrame* child = ActiveChild();
  SetTitleForArea(child ? &child->Document() : nullptr);
}

void CMainFrame::ShowArea(QMdiSubWindow* window) {
  if (window) mdi_->setActiveSubWindow(window);
  UpdateUi();
}

// The first start takes four fifths of the screen, centred; later starts come back as they
// were left.
void CMainFrame::RestorePlacementAndShow() {
  QSettings& settings = app_.Settings().Settings();
  // On the first start the stored value is empty and restoreGeometry returns false, which selects
  // the default placement below.
  bool placed = restoreGeometry(settings.value(kGeometryKey).toByteArray());
  restoreState(settings.value(kStateKey).toByteArray());
  if (!placed) {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // An available area of 1920 by 1080 gives a window of 1536 by 864. Multiplying before dividing
    // keeps the integer result exact to the pixel.
    QSize size(screen.width() * 4 / 5, screen.height() * 4 / 5);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen));
  }
  show();
}

CChildFrame* CMainFrame::ActiveChild() const {
  QMdiSubWindow* window = mdi_->activeSubWindow();
  // activeSubWindow is null while a window outside the MDI area, such as a dialog, is active;
  // currentSubWindow still names the area the user was working on.
  if (!window) window = mdi_->currentSubWindow();
  return window ? qobject_cast<CChildFrame*>(window->widget()) : nullptr;
}

QList<CChildFrame*> CMainFrame::Children() const {
  QList<CChildFrame*> children;
  // Creation order keeps an area's number in the Window menu from changing as the user switches
  // between windows.
  for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
    if (auto* child = qobject_cast<CChildFrame*>(window->widget())) children << child;
  return children;
}

// "Tarnwick - " and the area's name, or its file's name when it has no header or name yet;
// "Tarnwick" alone without an area.
void CMainFrame::SetTitleForArea(CTarnwickDoc* doc) {
  if (isMinimized()) return;
  // title_ is set before the window's title, because changeEvent compares the two and would put
  // the old text back.
  title_ = "Tarnwick";
  if (doc) {
    std::string name = doc->areaHeader ? doc->areaHeader->name : std::string();
    title_ += " - " + ToQString(name.empty() ? doc->title : name);
  }
  if (windowTitle() != title_) setWindowTitle(title_);
}

// A maximised area window would add its own caption to the title: the title stays the
// area's name.
void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Setting the title sends this event once more; by then both texts are equal, so the recursion
  // ends after one step.
  if (event->type() == QEvent::WindowTitleChange && !title_.isEmpty() && windowTitle() != title_)
    setWindowTitle(title_);
}

// Saving and closing -------------------------------------------------------------------

void CMainFrame::SaveActive(bool saveAs) {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  CTarnwickDoc& doc = child->Document();
  // SaveForms can refuse, and the save functions receive it as a callback with a result, so they
  // can learn of that.
  auto forms = [child] { return child->SaveForms(); };
  // A save in the other form converts the area as one undoable step.
  auto convert = [child, &doc](EAreaType form, CItemWarnings& warnings) {
    std::unique_ptr<CEdit> edit = MakeAreaTypeEdit(doc, form, &warnings);
    // No edit means there is nothing to convert, which counts as success. Otherwise the result is
    // whether the edit was pushed onto the undo stack.
    return !edit || PushEdit(child->View()->UndoStack(), std::move(edit));
  };
  bool saved = saveAs ? SaveAreaDocumentAs(doc, forms, convert) : SaveAreaDocumentInPlace(doc, forms, convert);
  if (!saved) return;
  // Reached only after a successful save, so a cancelled or failed one leaves the clean mark, the
  // recent files and the caption as they were.
  child->View()->UndoStack().setClean();
  child->Map()->SaveKeptCells();  // a new area's rooms placed by hand, now beside its file
  child->UpdateCaption();
  // pathName is read after the save, so that Save As records the file's new place.
  AddRecentFile(doc.pathName);
  SetTitleForArea(&doc);
  ShowWarningsAfter(doc, doc.pathName);
}

void CMainFrame::OnSave() { SaveActive(false); }
void CMainFrame::OnSaveAs() { SaveActive(true); }

void CMainFrame::OnClose() {
  if (QMdiSubWindow* window = mdi_->activeSubWindow()) window->close();
}

bool CMainFrame::CloseAllAreas() {
  // Stops at the first window that refuses to close; those closed before it stay closed.
  for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder))
    if (!window->close()) return false;
  return true;
}

void CMainFrame::OnCloseAll() { CloseAllAreas(); }
void CMainFrame::OnCascade() { mdi_->cascadeSubWindows(); }
void CMainFrame::OnTile() { mdi_->tileSubWindows(); }

void CMainFrame::OnExit() { close(); }

// The server data tables close first (each may ask to save), then the areas; the window's
// placement is kept for the next start.
void CMainFrame::closeEvent(QCloseEvent* event) {
  CWorkspace& workspace = app_.Workspace();
  // The close functions' own results are not used: the changed marks read afterwards decide
  // whether the window may go.
  bool (*const closeTables[])(CServerDataContext&) = {CloseSocialsFile, CloseCommandsFile, CloseSkillsFile};
  for (auto closeTable : closeTables) closeTable(workspace);
  const CServerTables& tables = workspace.serverData;
  // A table that closed lost its mark; one still marked was kept, emptied by the editors or not.
  bool tableKept = tables.socialsChanged || tables.commandsChanged || tables.skillsChanged;
  // With a table kept, the test ends before CloseAllAreas, so the areas stay open and nobody is
  // asked about them.
  if (tableKept || !CloseAllAreas()) {
    event->ignore();
    // Some tables or areas may have closed before the refusal, so the commands are brought up to
    // date for what is left.
    UpdateUi();
    return;
  }
  QSettings& settings = app_.Settings().Settings();
  // The placement is stored only once closing is certain, in the form that RestorePlacementAndShow
  // reads.
  settings.setValue(kStateKey, saveState());
  settings.setValue(kGeometryKey, saveGeometry());
  event->accept();
}

// Other commands -----------------------------------------------------------------------

void CMainFrame::OnPreferences() {
  CPrefsDlg dialog(app_.Settings(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Read again from the settings, since the dialog receives those and not the application's copy.
  // The value is a set of bits, of which kSpellEnabled decides below whether the checker is
  // connected.
  app_.spellCheckOptions = app_.Settings().GetInt(kPrefs, kSpellCheckOptions, 0);
  app_.LoadConfiguration();
  if (app_.spellCheckOptions & kSpellEnabled) app_.ConnectSpellChecker();
  else app_.DisconnectSpellChecker();
}

void CMainFrame::OnIgnoreValidationErrors() { app_.ignoreValidationErrors = !app_.ignoreValidationErrors; }
// isHidden tells whether the bar itself was hidden; isVisible would also be false while the main
// window is not on show.
void CMainFrame::OnToggleToolbar() { toolbar_->setVisible(toolbar_->isHidden()); }
void CMainFrame::OnToggleStatusBar() { statusBar()->setVisible(statusBar()->isHidden()); }

void CMainFrame::OnRecentWarnings() {
  CChildFrame* child = ActiveChild();
  // A document without warnings opens no window, even if the command is reached some other way
  // than through an enabled action.
  if (!child || child->Document().warnings.empty()) return;
  CTarnwickDoc& doc = child->Document();
  CWarningsDlg::Show(ToQString(WarningsReport(doc, doc.title)), {}, app_.Settings(), this);
}

// Area commands ------------------------------------------------------------------------

void CMainFrame::OnAreaSummary() {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  CAreaSummaryDlg(CountAreaSummary(child->Document()), this).exec();
}

void CMainFrame::OnExportMushcode() {
  if (CChildFrame* child = ActiveChild()) ExportMushcode(child->Document());
}

void CMainFrame::ShowCheckReport(const CAreaChecker& checker) {
  CCheckResultsDlg::Show(checker, app_.Workspace(), app_.Settings(), this);
}

// The forms on show store their fields first: the check reads what the builder sees.
void CMainFrame::OnCheckArea() {
  CChildFrame* child = ActiveChild();
  // A form that cannot store its fields stops the check, so no report is made from half-entered
  // values.
  if (!child || !child->SaveForms()) return;
  CAreaChecker checker(app_.Workspace());
  checker.CheckArea(child->Document());
  ShowCheckReport(checker);
}

void CMainFrame::OnCheckAllAreas() {
  if (!HasAreas()) return;
  CAreaChecker checker(app_.Workspace());
  checker.CheckAllAreas();
  ShowCheckReport(checker);
}

void CMainFrame::OnWorldVnums() {
  if (!HasAreas()) return;
  CWorldVnumsDlg(SurveyWorldVnums(app_.Workspace().openAreas), this).exec();
}

void CMainFrame::OnRenumber() {
  CChildFrame* child = ActiveChild();
  if (!child || !child->SaveForms()) return;
  CTarnwickDoc& doc = child->Document();
  // The forms were stored just above, so the measured vnums include what was typed last. The limit
  // comes from the workspace's settings for the server, not from the area.
  CRenumberDlg dialog(MeasureAreaVnums(doc), app_.Workspace().limits.general.maxvnum, this);
  if (dialog.exec() != QDialog::Accepted) return;
  CWarningsWindowOf window(app_.Settings(), this);
  // Renumbering is one undo step: the edit records what the renumbering rewrote.
  SRenumberRequest request = dialog.Request();
  CTarnwickView& view = *child->View();
  // The callback captures locals by reference, among them the request and the warnings window, so
  // it may run only while this method does. Without a resulting edit nothing goes onto the undo
  // stack.
  auto edit = MakeAreaRewriteEdit(doc, "Renumber area", [&] { return RenumberArea(doc, request, &window); });
  if (edit) PushEdit(view.UndoStack(), std::move(edit));
}

void CMainFrame::OnLoadSkills() { AskAndLoadSkillsFile(app_.Workspace()); }
void CMainFrame::OnSaveSkills() { SaveSkillsFile(app_.Workspace()); }
void CMainFrame::OnCloseSkills() { CloseSkillsFile(app_.Workspace()); }
void CMainFrame::OnLoadCommands() { AskAndLoadCommandsFile(app_.Workspace()); }
void CMainFrame::OnSaveCommands() { SaveCommandsFile(app_.Workspace()); }
void CMainFrame::OnCloseCommands() { CloseCommandsFile(app_.Workspace()); }
void CMainFrame::OnLoadSocials() { AskAndLoadSocialsFile(app_.Workspace()); }
void CMainFrame::OnSaveSocials() { SaveSocialsFile(app_.Workspace()); }
void CMainFrame::OnCloseSocials() { CloseSocialsFile(app_.Workspace()); }

// The lists change their tables at once; Save follows their changed marks.
void CMainFrame::OnEditSkills() {
  CSkillsListDlg(app_.Workspace(), this).exec();
  UpdateUi();
}
void CMainFrame::OnEditCommands() {
  CCommandsListDlg(app_.Workspace(), this).exec();
  UpdateUi();
}
void CMainFrame::OnEditSocials() {
  CSocialsListDlg(app_.Workspace(), this).exec();
  UpdateUi();
}

void CMainFrame::OnTipOfTheDay() {
  // A tips.txt in the current directory takes precedence over the one among the program's data
  // files.
  QString tips = QFileInfo::exists("tips.txt") ? QFileInfo("tips.txt").absoluteFilePath()
                                                : CTarnwickApp::DataFile("tips.txt");
  CTipDlg(app_.Settings(), tips, this).exec();
}

void CMainFrame::OnAbout() {
  CAboutDlg(this, [this](const QString& topic) { ShowHelp(topic); }).exec();
}

void CMainFrame::FillWindowMenu() {
  // Deleting an action also takes it out of the menu. The list must be cleared right after, or the
  // next opening would delete the same pointers again.
  for (QAction* action : windowListActions_) delete action;
  windowListActions_.clear();
  QList<CChildFrame*> children = Children();
  if (children.isEmpty()) return;
  windowListActions_ << windowMenu_->addSeparator();
  int number = 0;
  for (CChildFrame* child : children) {
    // The first area reads "&1" and its caption, so the digit serves as its access key.
    QAction* action = windowMenu_->addAction(QString("&%1 %2").arg(++number).arg(child->windowTitle()));
    action->setCheckable(true);
    action->setChecked(child == ActiveChild());
    // The MDI area wraps a child frame in a sub-window, which is thus its parent;
    // setActiveSubWindow needs that wrapper, not the frame.
    QMdiSubWindow* window = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    connect(action, &QAction::triggered, this, [this, window] { mdi_->setActiveSubWindow(window); });
    windowListActions_ << action;
  }
}

// When commands are enabled ------------------------------------------------------------

bool CMainFrame::HasActiveArea() const { return ActiveChild() != nullptr; }
// This and the next two queries return false without an active area, so the null test has to stay
// in front of the use of the document.
bool CMainFrame::ActiveAreaModified() const {
  CChildFrame* child = ActiveChild();
  return child && child->Document().IsModified();
}
bool CMainFrame::ActiveAreaHasWarnings() const {
  CChildFrame* child = ActiveChild();
  return child && !child->Document().warnings.empty();
}
bool CMainFrame::ActiveAreaHasRooms() const {
  CChildFrame* child = ActiveChild();
  return child && !child->Document().roomList.empty();
}
// Counts windows, not the active one, so it also holds while no area is active.
bool CMainFrame::HasAreas() const { return !mdi_->subWindowList().isEmpty(); }
bool CMainFrame::IgnoringValidationErrors() const { return app_.ignoreValidationErrors; }
bool CMainFrame::ToolbarShown() const { return !toolbar_->isHidden(); }
bool CMainFrame::StatusBarShown() const { return !statusBar()->isHidden(); }
bool CMainFrame::SkillsEmpty() const { return app_.Workspace().serverData.skills.empty(); }
// Needs both entries and the changed mark: a table emptied in its editor gives false here even
// while marked, whereas closeEvent looks at the mark alone.
bool CMainFrame::SkillsSavable() const { return SkillsLoaded() && app_.Workspace().serverData.skillsChanged; }
bool CMainFrame::SkillsLoaded() const { return !SkillsEmpty(); }
bool CMainFrame::CommandsEmpty() const { return app_.Workspace().serverData.commands.empty(); }
bool CMainFrame::CommandsSavable() const {
  return CommandsLoaded() && app_.Workspace().serverData.commandsChanged;
}
bool CMainFrame::CommandsLoaded() const { return !CommandsEmpty(); }
bool CMainFrame::SocialsEmpty() const { return app_.Workspace().serverData.socials.empty(); }
bool CMainFrame::SocialsSavable() const { return SocialsLoaded() && app_.Workspace().serverData.socialsChanged; }
bool CMainFrame::SocialsLoaded() const { return !SocialsEmpty(); }
