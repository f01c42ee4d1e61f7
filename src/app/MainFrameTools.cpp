// The main window's tools: the walkthrough, the name generator, the XML export, printing, the
// clipboard commands, moving between the panes of an area window, and help.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSplitter>
#include <QTextEdit>
#include <QWhatsThis>
#include <ctime>

#include "app/ChildFrame.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/NameGeneratorDlg.h"
#include "app/QtPrintDevice.h"
#include "app/QtText.h"
#include "app/TarnwickApp.h"
#include "app/WalkthroughDlg.h"
#include "views/MapView.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tools/AreaListing.h"
#include "tools/ExportFiles.h"
#include "tools/ListingPrint.h"

namespace {

// Handed to PrintAreaListing as a function, not as a time already taken. localtime_r fills the
// local struct, so no static buffer is shared with other callers.
std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The text box that has the focus (an editable combo box's line), or none.
QWidget* FocusedTextBox() {
  QWidget* focus = QApplication::focusWidget();
  // An editable combo box holds the focus on behalf of its line edit, so the line is what must
  // receive the clipboard slots. A combo box that only offers a list counts as no text box.
  if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->isEditable() ? combo->lineEdit() : nullptr;
  if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
    return focus;
  return nullptr;
}

// Line edits, text edits and plain text edits all have a Qt property of this name, so one lookup
// serves the three classes without casts.
bool Editable(QWidget* box) { return box && !box->property("readOnly").toBool(); }

void Send(const char* slot) {
  // The slot is called by name because the three classes share cut, copy and paste but no common
  // base that declares them. Without a focused text box nothing happens.
  if (QWidget* box = FocusedTextBox()) QMetaObject::invokeMethod(box, slot);
}

}  // namespace

void CMainFrame::OnWalkthrough() {
  CChildFrame* child = ActiveChild();
  // Typed values must reach the document before it is read, and a form that cannot be saved stops
  // the command.
  if (!child || !child->SaveForms()) return;
  CTarnwickDoc& doc = child->Document();
  CRoom* start = WalkthroughStartRoom(doc, child->View()->SelectedItem());
  if (!start) return;
  CWalkthroughDlg(doc, *start, walkOptions_, app_.Settings(), this).exec();
}

void CMainFrame::OnGenerateName() {
  std::string name = names_.GenerateName(app_.Prompter());
  if (name.empty()) return;
  CNameGeneratorDlg(names_, ToQString(name), this).exec();
}

void CMainFrame::OnReloadNames() { names_.LoadNames(app_.Prompter()); }

// The four files go into a folder the user chooses (starting at the area's own); files of
// those names already there are replaced only when the user agrees.
void CMainFrame::OnExportXml() {
  CChildFrame* child = ActiveChild();
  if (!child || !child->SaveForms()) return;
  CTarnwickDoc& doc = child->Document();
  // An area without a path starts in the current folder; one at /areas/town.are starts in /areas.
  QString start = doc.pathName.empty() ? QDir::currentPath() : QFileInfo(ToQString(doc.pathName)).absolutePath();
  QString folder = QFileDialog::getExistingDirectory(this, "Export XML files into", start);
  if (folder.isEmpty()) return;
  QStringList existing;
  // These names must match the files the export writes, or one of them could be replaced without
  // the question.
  for (const char* name : {"rooms.xml", "mobs.xml", "objects.xml", "resets.xml"})
    if (QFileInfo::exists(QDir(folder).filePath(name))) existing << name;
  if (!existing.isEmpty()) {
    std::string names = ToPath(existing.join(", "));
    std::string question =
        existing.size() == 1
            ? Format("%s is already in %s.\n\nReplace it?", names.c_str(), ToPath(folder).c_str())
            : Format("%s are already in %s.\n\nReplace them?", names.c_str(), ToPath(folder).c_str());
    // One answer covers all the files found: anything but Yes leaves the folder as it was, with no
    // partial export.
    if (app_.Prompter().MessageBox(question, EIcon::Question, EButtons::YesNo) != EAnswer::Yes) return;
  }
  ExportXmlTo(doc, ToPath(folder), xmlResetIds_);
}

void CMainFrame::ExportMap(bool allLevels) {
  CChildFrame* child = ActiveChild();
  if (!child || !child->SaveForms()) return;
  CTarnwickDoc& doc = child->Document();
  // The suffix is added to the whole name, so /areas/town.are suggests /areas/town.are.svg.
  QString start = doc.pathName.empty() ? QDir::currentPath() : ToQString(doc.pathName + ".svg");
  QString path = QFileDialog::getSaveFileName(this, "Export map", start, "SVG image (*.svg);;PNG image (*.png)");
  if (path.isEmpty()) return;
  CMapView& map = *child->Map();
  // The typed name decides the format, not the filter picked in the dialog: map.PNG gives a PNG,
  // while map.txt or a name without an extension gets SVG text.
  if (path.endsWith(".png", Qt::CaseInsensitive)) {
    if (!map.SavePng(path, allLevels))
      app_.Prompter().MessageBox(Format("Unable to write file: %s", ToPath(path).c_str()), EIcon::Exclamation,
                                 EButtons::Ok);
    return;
  }
  WriteOutputFile(app_.Prompter(), ToPath(path), map.Svg(allLevels));
}

QPrinter& CMainFrame::Printer() {
  // Built on first use and then kept, so Print Setup and printing work on the same object and a
  // page chosen in one holds for the other.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void CMainFrame::OnPrintSetup() { QPageSetupDialog(&Printer(), this).exec(); }

// The listing shows what the forms hold: they store their fields first.
void CMainFrame::OnPrint() {
  CChildFrame* child = ActiveChild();
  if (!child || !child->SaveForms()) return;
  // Printing to a file takes neither the printer nor the print dialog.
  if (ListingPrintsToFile(app_.Settings()))
    PrintAreaListingToFile(child->Document());
  else
    PrintListing(child->Document(), true);
}

bool CMainFrame::PrintListing(CTarnwickDoc& doc, bool withDialog) {
  CQtPrintDevice device(Printer(), this, withDialog);
  const CSettingsStore& settings = app_.Settings();
  return PrintAreaListing(doc, device, PrintPreferencesFromSettings(settings), ListingShowsPrograms(settings),
                          LocalNow);
}

void CMainFrame::OnCut() { Send("cut"); }
void CMainFrame::OnCopy() { Send("copy"); }
void CMainFrame::OnPaste() { Send("paste"); }
bool CMainFrame::CanCut() const { return Editable(FocusedTextBox()); }
// Copying needs only a focused text box, so it stays enabled in a read-only one, where Cut and
// Paste are not.
bool CMainFrame::CanCopy() const { return FocusedTextBox() != nullptr; }
bool CMainFrame::CanPaste() const { return Editable(FocusedTextBox()); }

// An area window has three panes, the tree, the form and the map: F6 goes to the next one and
// Shift+F6 to the one before; from outside them both go to the tree.
void CMainFrame::MovePaneFocus(bool forward) {
  CChildFrame* child = ActiveChild();
  if (!child) return;
  // The order matters: index 1 is taken as the form and index 2 as the map further down.
  QWidget* const panes[] = {child->View(), child->Splitter()->widget(1), child->Map()};
  QWidget* focus = QApplication::focusWidget();
  int next = 0;
  // Adding 2 modulo 3 is one step back without a negative number: from the tree (0) back gives 2,
  // the map, and from the map (2) forward gives 0, the tree. When no pane holds the focus, next
  // stays 0.
  for (int pane = 0; pane < 3; ++pane)
    if (focus && (focus == panes[pane] || panes[pane]->isAncestorOf(focus))) next = (pane + (forward ? 1 : 2)) % 3;
  if (next == 2) {
    // The map's focus goes to its canvas, not to the view around it.
    child->Map()->Canvas()->setFocus(Qt::OtherFocusReason);
    return;
  }
  QWidget* pane = panes[next];
  // The form's first control that takes the keyboard.
  for (QWidget* control = pane->nextInFocusChain(); next == 1 && control && control != pane;
       control = control->nextInFocusChain()) {
    // The focus chain is a ring through the whole window, so it also passes controls of other
    // panes. Coming back to the pane itself ends the search.
    if (!pane->isAncestorOf(control)) continue;
    if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  // Reached for the tree, and for a form in which no control can take the focus by Tab.
  pane->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::OnNextPane() { MovePaneFocus(true); }
void CMainFrame::OnPreviousPane() { MovePaneFocus(false); }

void CMainFrame::OnHelpTopics() { ShowHelp({}); }
// The widget with the focus is read before the help window opens, since opening it can move the
// focus.
void CMainFrame::OnHelp() { ShowHelp(HelpTopicFor(QApplication::focusWidget(), *this)); }
void CMainFrame::OnContextHelp() { QWhatsThis::enterWhatsThisMode(); }

// Null until help is first shown, and again once the window is destroyed, because the QPointer
// clears itself.
CHelpWindow* CMainFrame::HelpWindow() const { return help_; }

CHelpWindow* CMainFrame::ShowHelp(const QString& topic) {
  // Built again only if the earlier window has been destroyed; otherwise the same window moves to
  // the new topic. The main window is its parent and deletes it at the end.
  if (!help_) help_ = new CHelpWindow(CTarnwickApp::DataFile("manual/index.html"), this);
  help_->ShowTopic(topic);
  return help_;
}
