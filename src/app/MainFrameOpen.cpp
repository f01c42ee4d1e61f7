// Opening areas: one file, many files (an area list, a drop, the command line), the recent
// files. When several files open at once their problems are gathered into one warnings
// window; a file that fails in the chosen form but reads in the other is offered in that form.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/QtText.h"
#include "app/TarnwickApp.h"
#include "app/WarningsDlg.h"
#include "formats/AreaReader.h"
#include "formats/OpenSave.h"
#include "platform/Text.h"

namespace {

constexpr int kRecentFileCount = 9;
const QString kRecentKey = "Recent File List/files";
// How many names a question lists before "and N more".
constexpr size_t kNamesListed = 12;

EAreaType OtherType(EAreaType type) { return type == EAreaType::Rom ? EAreaType::Smaug : EAreaType::Rom; }

std::string Indented(const std::string& text) {
  std::string out = "    ";
  for (char c : text) {
    if (c == '\r') continue;
    out += c;
    if (c == '\n') out += "    ";
  }
  return out;
}

}  // namespace

// What a batch of files did: the failures with their messages, the ones that read in the other
// form, and (with "Show warnings") the warnings of those that opened.
struct CMainFrame::SOpenBatch {
  bool many = false;
  struct SProblem {
    std::string path;
    std::vector<std::string> messages;
  };
  std::vector<SProblem> failed;
  std::vector<SProblem> warned;
  std::vector<std::string> otherForm;
  EAreaType otherType = EAreaType::Unset;
};

bool CMainFrame::OpenFile(const std::string& path) { return OpenFileAs(path, EAreaType::Unset); }

bool CMainFrame::OpenFileAs(const std::string& path, EAreaType type) {
  SOpenBatch batch;
  SOpenBatch* outer = std::exchange(batch_, &batch);
  bool opened = OpenInBatch(path, type);
  batch_ = outer;
  return FinishBatch(batch) > 0 || opened;
}

int CMainFrame::OpenFiles(const QStringList& paths) {
  if (paths.size() == 1) return OpenFile(ToPath(paths.front())) ? 1 : 0;
  // One type for the whole batch: asked once when the preferences say to ask.
  EAreaType type = DefaultAreaType(app_.Settings());
  if (type == EAreaType::Unset && (type = app_.Prompter().AskAreaType()) == EAreaType::Unset) return 0;
  SOpenBatch batch;
  batch.many = true;
  SOpenBatch* outer = std::exchange(batch_, &batch);
  int opened = 0;
  for (const QString& path : paths)
    if (OpenInBatch(ToPath(path), type)) ++opened;
  batch_ = outer;
  return opened + FinishBatch(batch);
}

// Opens the file in the type with its messages gathered; a failure goes into the batch, with
// the file offered in the other form when it reads that way.
bool CMainFrame::OpenInBatch(const std::string& path, EAreaType type) {
  auto doc = std::make_unique<CTarnwickDoc>(app_.Workspace());
  if (type != EAreaType::Unset) doc->areaType = type;
  std::string absolute = ToPath(QFileInfo(ToQString(path)).absoluteFilePath());
  CGatheredMessages gathered(app_.Prompter());
  if (!OpenAreaDocument(*doc, absolute)) {
    std::vector<std::string> messages = gathered.Take();
    // Nothing to report when the type question was cancelled.
    if (doc->areaType == EAreaType::Unset) return false;
    EAreaType other = OtherType(doc->areaType);
    doc.reset();
    if (ReadsAs(absolute, other)) {
      batch_->otherForm.push_back(absolute);
      batch_->otherType = other;
    } else {
      batch_->failed.push_back({absolute, std::move(messages)});
    }
    return false;
  }
  std::vector<std::string> messages = gathered.Take();
  CTarnwickDoc& opened = *doc;
  // The new window builds its tree and map from the loaded document.
  AddChildWindow(std::move(doc));
  AddRecentFile(absolute);
  SetTitleForArea(&opened);
  if (WantsWarningsWindow(opened)) {
    if (batch_->many)
      batch_->warned.push_back({absolute, {opened.warnings}});
    else
      ShowWarningsAfter(opened, absolute);
  }
  // Messages a load showed without failing (there are none today) are not lost.
  if (!messages.empty()) batch_->warned.push_back({absolute, std::move(messages)});
  UpdateUi();
  return true;
}

// A trial read, its messages dropped: does the file read as an area of this type?
bool CMainFrame::ReadsAs(const std::string& path, EAreaType type) {
  CGatheredMessages quiet(app_.Prompter());
  CTarnwickDoc trial(app_.Workspace());
  trial.areaType = type;
  std::string bytes;
  return ReadAreaFileBytes(trial, path, bytes) && LoadArea(trial, std::move(bytes));
}

// Offers the files that read in the other form (one question), then reports what failed: one
// message box for a single file, one warnings window for many. Gives the number opened.
int CMainFrame::FinishBatch(SOpenBatch& batch) {
  int opened = 0;
  if (!batch.otherForm.empty()) {
    const char* chosen = AreaTypeName(OtherType(batch.otherType));
    const char* other = AreaTypeName(batch.otherType);
    std::string question;
    if (batch.otherForm.size() == 1) {
      question = Format("%s could not be read as a %s area, but it reads as a %s area.\n\nOpen it as a %s area?",
                        AreaFileName(batch.otherForm.front()).c_str(), chosen, other, other);
    } else {
      std::string names;
      for (size_t i = 0; i < batch.otherForm.size() && i < kNamesListed; ++i)
        names += (i ? ", " : "") + AreaFileName(batch.otherForm[i]);
      if (batch.otherForm.size() > kNamesListed) names += Format(" and %zu more", batch.otherForm.size() - kNamesListed);
      question = Format("%zu area files could not be read as %s areas, but they read as %s areas:\n\n%s\n\n"
                        "Open them as %s areas?",
                        batch.otherForm.size(), chosen, other, names.c_str(), other);
    }
    if (app_.Prompter().MessageBox(question, EIcon::Question, EButtons::YesNo) == EAnswer::Yes) {
      SOpenBatch* outer = std::exchange(batch_, &batch);
      for (const std::string& path : batch.otherForm)
        if (OpenInBatch(path, batch.otherType)) ++opened;
      batch_ = outer;
    } else {
      for (const std::string& path : batch.otherForm)
        batch.failed.push_back({path, {Format("Not a %s area file (it reads as a %s area).", chosen, other)}});
    }
  }
  if (!batch.many) {
    auto say = [this](const SOpenBatch::SProblem& problem) {
      std::string text;
      for (const std::string& message : problem.messages) text += (text.empty() ? "" : "\n\n") + message;
      app_.Prompter().MessageBox(AreaFileName(problem.path) + ":\n\n" + text, EIcon::Exclamation, EButtons::Ok);
    };
    for (const SOpenBatch::SProblem& problem : batch.failed) say(problem);
    for (const SOpenBatch::SProblem& problem : batch.warned) say(problem);
    return opened;
  }
  if (batch.failed.empty() && batch.warned.empty()) return opened;
  std::string report = "Problems opening areas\r\n\r\n";
  for (const SOpenBatch::SProblem& problem : batch.failed) {
    report += problem.path + " could not be opened:\r\n";
    for (const std::string& message : problem.messages) report += Indented(message) + "\r\n";
    report += "\r\n";
  }
  for (const SOpenBatch::SProblem& problem : batch.warned) {
    report += problem.path + " opened with warnings:\r\n";
    for (const std::string& message : problem.messages) report += Indented(message) + "\r\n";
    report += "\r\n";
  }
  report += "Press <Esc> to dismiss this window";
  CWarningsDlg::Show(ToQString(report), "Problems opening areas", app_.Settings(), this);
  return opened;
}

void CMainFrame::ShowWarningsAfter(CTarnwickDoc& doc, const std::string& path) {
  if (!WantsWarningsWindow(doc)) return;
  CWarningsDlg::Show(ToQString(WarningsReport(doc, AreaFileName(path))), {}, app_.Settings(), this);
}

void CMainFrame::OpenAs(EAreaType type) {
  std::string path;
  if (!app_.Prompter().AskOpenFileName(AreaFileDialog("Open", "", false), path)) return;
  OpenFileAs(path, type);
}

void CMainFrame::OnOpen() { OpenAs(EAreaType::Unset); }
void CMainFrame::OnOpenAsSmaug() { OpenAs(EAreaType::Smaug); }
void CMainFrame::OnOpenAsRom() { OpenAs(EAreaType::Rom); }

void CMainFrame::OnNew() {
  auto doc = std::make_unique<CTarnwickDoc>(app_.Workspace());
  doc->title = "Untitled";
  CTarnwickDoc& created = *doc;
  AddChildWindow(std::move(doc));
  SetTitleForArea(&created);
}

CChildFrame* CMainFrame::AddChildWindow(std::unique_ptr<CTarnwickDoc> doc) {
  auto* child = new CChildFrame(std::move(doc), nullptr, &ViewServices());
  QMdiSubWindow* window = mdi_->addSubWindow(child);
  window->setWindowIcon(windowIcon());
  connect(child, &CChildFrame::closed, this, [this] {
    // The closing window is still the active one: the title follows once it has gone.
    QMetaObject::invokeMethod(this, [this] {
      CChildFrame* active = ActiveChild();
      SetTitleForArea(active ? &active->Document() : nullptr);
      UpdateUi();
    }, Qt::QueuedConnection);
  });
  window->showMaximized();
  mdi_->setActiveSubWindow(window);
  shown_ = window;
  return child;
}

void CMainFrame::OnOpenAreaList() {
  SOpenBatch batch;
  batch.many = true;
  SOpenBatch* outer = std::exchange(batch_, &batch);
  OpenAreaList(app_.Workspace(), [this](const std::string& path, EAreaType type) { return OpenInBatch(path, type); });
  batch_ = outer;
  FinishBatch(batch);
  ShowArea(shown_);
}

// Recent files -------------------------------------------------------------------------

QStringList CMainFrame::RecentFiles() const {
  return app_.Settings().Settings().value(kRecentKey).toStringList();
}

void CMainFrame::AddRecentFile(const std::string& path) {
  QStringList files = RecentFiles();
  files.removeAll(ToQString(path));
  files.prepend(ToQString(path));
  while (files.size() > kRecentFileCount) files.removeLast();
  app_.Settings().Settings().setValue(kRecentKey, files);
}

void CMainFrame::FillRecentMenu() {
  recentMenu_->clear();
  int number = 0;
  for (const QString& file : RecentFiles()) {
    QAction* action = recentMenu_->addAction(QString("&%1 %2").arg(++number).arg(QDir::toNativeSeparators(file)));
    connect(action, &QAction::triggered, this, [this, file] {
      if (!OpenFile(ToPath(file)) && !QFileInfo::exists(file)) {
        QStringList files = RecentFiles();
        files.removeAll(file);
        app_.Settings().Settings().setValue(kRecentKey, files);
      }
    });
  }
}

// Drag and drop of area files ----------------------------------------------------------

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
  QStringList files;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  event->acceptProposedAction();
  // Opening may ask questions: not inside the drop's own event.
  QMetaObject::invokeMethod(this, [this, files] { OpenFiles(files); }, Qt::QueuedConnection);
}
