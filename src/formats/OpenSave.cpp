/*
 * Moves an area document between its file and memory, putting each decision to the user through
 * the workspace's prompter. Opening reads the bytes, settles the type and only then parses, since
 * the parse needs to know the form. Save, Save As and the save on closing all end in
 * SaveAreaDocument, which takes the new path and title only once the writer has succeeded. Each
 * step returns false to stop the ones after it. The "Show warnings" setting is shared state: the
 * list opening switches it off, and WantsWarningsWindow reads it.
 */
#include "formats/OpenSave.h"

#include "formats/AreaList.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/FormConversion.h"
#include "model/ItemWarnings.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "text/FileIO.h"

namespace {

constexpr const char* kPrefsSection = "Global prefs";
constexpr const char* kDefaultAreaTypeName = "Default area type";
constexpr const char* kShowWarningsName = "Show warnings";
// Save As offers the forms as its filters, SMAUG's and ROM's first (kAreaTypes order).
constexpr const char* kSaveAsFilter = "SMAUG area (*.are)|*.are|ROM area (*.are)|*.are|All files (*.*)|*.*||";

// Puts "Show warnings" back to its earlier value however the load ends.
class CShowWarningsOff {
 public:
  // The initialiser reads the old value before the body overwrites it. The settings store must
  // outlive this object, because the destructor writes to it.
  explicit CShowWarningsOff(CSettingsStore& settings) : settings_(settings), was_(ShowWarnings(settings)) {
    SetShowWarnings(settings_, false);
  }
  ~CShowWarningsOff() { SetShowWarnings(settings_, was_); }
  // A copy would put the setting back a second time, possibly while areas are still loading.
  CShowWarningsOff(const CShowWarningsOff&) = delete;
  CShowWarningsOff& operator=(const CShowWarningsOff&) = delete;

 private:
  CSettingsStore& settings_;
  bool was_;
};

}  // namespace

EAreaType DefaultAreaType(const CSettingsStore& settings) {
  // 0 means ask the user and 2 means ROM; a missing entry, 1 or a value such as 7 gives SMAUG.
  int value = settings.GetInt(kPrefsSection, kDefaultAreaTypeName, 1);
  return value == 0 ? EAreaType::Unset : value == 2 ? EAreaType::Rom : EAreaType::Smaug;
}

bool ShowWarnings(const CSettingsStore& settings) {
  return settings.GetInt(kPrefsSection, kShowWarningsName, 1) != 0;
}

void SetShowWarnings(CSettingsStore& settings, bool on) {
  settings.SetInt(kPrefsSection, kShowWarningsName, on ? 1 : 0);
}

std::string AreaFileName(const std::string& path) {
  // "areas/town.are" gives "town.are"; a path without a slash comes back whole, and one ending in
  // a slash gives an empty name.
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SettleAreaTypeForOpen(CTarnwickDoc& doc) {
  if (doc.areaType != EAreaType::Unset) return true;
  EAreaType chosen = doc.workspace.prompter.AskAreaType();
  // Cancel leaves the document's type unset, so a later attempt asks again.
  if (chosen == EAreaType::Unset) return false;
  doc.areaType = chosen;
  return true;
}

bool OpenAreaDocument(CTarnwickDoc& doc, const std::string& path) {
  CPrompter& prompter = doc.workspace.prompter;
  CFileBytes bytes;
  // A file that cannot be read (a device, a pipe) is refused before the type is asked.
  if (!ReadAreaFileBytes(doc, path, bytes) || !SettleAreaTypeForOpen(doc)) return false;
  {
    CWaitCursor wait(prompter);
    if (!LoadArea(doc, bytes)) {
      prompter.MessageBox("Unexpected file format.", EIcon::Exclamation);
      return false;
    }
  }
  // Reached only after a successful load; a failed one leaves path and title as they were, though
  // a type the user chose stays set.
  doc.pathName = path;
  doc.title = AreaFileName(path);
  doc.SetModifiedFlag(false);
  return true;
}

bool ConfirmTypeChange(const CTarnwickDoc& doc, const std::string& path) {
  // An area loaded as SMAUG and now ROM raises the question only when it goes back to its own
  // path; under another name the original file is not overwritten.
  if (doc.areaType == doc.areaTypeAtLoad || path != doc.pathName) return true;
  std::string question = Format(
      "You have changed the type of this area from %s to %s.\n\nYou are advised to do a \"Save As\" and save "
      "under a different name as some features of areas are not common to both area types.\n\nDo you wish to "
      "continue with the save?",
      AreaTypeName(doc.areaTypeAtLoad), AreaTypeName(doc.areaType));
  return doc.workspace.prompter.MessageBox(question, EIcon::Question, EButtons::YesNo) == EAnswer::Yes;
}

bool SaveAreaDocument(CTarnwickDoc& doc, const std::string& path, const std::function<bool()>& formsSave) {
  // The forms go first so that the type check and the writer both see the fields they store. An
  // empty function means there are no forms to ask.
  if (formsSave && !formsSave()) {
    doc.workspace.prompter.MessageBox("Document not saved.", EIcon::Exclamation);
    return false;
  }
  if (!ConfirmTypeChange(doc, path)) return false;
  {
    CWaitCursor wait(doc.workspace.prompter);
    if (!SaveAreaFile(doc, path)) return false;
  }
  doc.pathName = path;
  doc.title = AreaFileName(path);
  return true;
}

SFileDialog AreaFileDialog(const std::string& title, const std::string& defaultName, bool forSave) {
  return {title, defaultName, "are", "Area files (*.are)|*.are|All files (*.*)|*.*||", !forSave, forSave};
}

SFileDialog AreaSaveAsDialog(const CTarnwickDoc& doc, int& filter) {
  SFileDialog dialog = AreaFileDialog("Save As", doc.title, true);
  dialog.filter = kSaveAsFilter;
  // The dialog keeps a pointer to the caller's filter, so that variable must live until the dialog
  // has been answered.
  filter = static_cast<int>(AreaTypeChoice(doc.areaType));
  dialog.filterIndex = &filter;
  return dialog;
}

bool SaveAreaDocumentAs(CTarnwickDoc& doc, const std::function<bool()>& formsSave, const FConvertArea& convert) {
  std::string path = doc.pathName;
  int filter = 0;
  if (!doc.workspace.prompter.AskSaveFileName(AreaSaveAsDialog(doc, filter), path)) return false;
  // "All files" keeps the area's own form.
  EAreaType form = filter == 0 || filter == 1 ? AreaTypeOfChoice(static_cast<size_t>(filter)) : doc.areaType;
  // Choosing "All files" (filter 2) for a ROM area gives ROM again and ends here, with no
  // conversion. Choosing filter 1 for a SMAUG area goes on below.
  if (form == doc.areaType) return SaveAreaDocument(doc, path, formsSave);
  // The forms store their fields before the values are converted.
  if (formsSave && !formsSave()) {
    doc.workspace.prompter.MessageBox("Document not saved.", EIcon::Exclamation);
    return false;
  }
  CItemWarnings conversion;
  if (convert) {
    // A refused conversion stops before anything is written.
    if (!convert(form, conversion)) return false;
  } else {
    ConvertAreaForm(doc, form, conversion);
  }
  // formsSave is left out because the forms have already stored their fields; running it again
  // could put values from before the conversion back.
  if (!SaveAreaDocument(doc, path)) return false;
  // Added after the save so that the conversion's text stands ahead of the warnings already there.
  // With 2 from the conversion and a count of 3, the total becomes 5.
  doc.warnings.insert(0, conversion.text);
  doc.warningCount += conversion.count;
  return true;
}

bool SaveAreaDocumentInPlace(CTarnwickDoc& doc, const std::function<bool()>& formsSave, const FConvertArea& convert) {
  if (doc.pathName.empty()) return SaveAreaDocumentAs(doc, formsSave, convert);
  return SaveAreaDocument(doc, doc.pathName, formsSave);
}

bool SaveModifiedDocument(CTarnwickDoc& doc, const std::function<bool()>& formsSave) {
  // Runs before the modified check, so that an entry still pending in a form can count as a
  // change.
  if (formsSave && !formsSave()) return false;
  if (!doc.IsModified()) return true;
  EAnswer answer = doc.workspace.prompter.MessageBox(Format("Save changes to %s?", doc.title.c_str()),
                                                      EIcon::Exclamation, EButtons::YesNoCancel);
  if (answer == EAnswer::No) return true;
  // An answer other than Yes or No keeps the document open.
  if (answer != EAnswer::Yes) return false;
  // The forms stored their fields above already.
  return SaveAreaDocumentInPlace(doc);
}

std::string WarningsReport(const CTarnwickDoc& doc, const std::string& name) {
  return Format("Problems %s area: ", doc.operationWord.c_str()) + name + "\r\n\r\n" + doc.warnings + "\r\n" +
         "Press <Esc> to dismiss this window";
}

void TakeConversionWarnings(CTarnwickDoc& doc, const CItemWarnings& conversion) {
  doc.operationWord = "converting";
  doc.warnings = conversion.text;
  doc.warningCount = conversion.count;
  try {
    // A trial write: only its warnings and their count are used. If it throws, neither addition
    // below has run.
    SAreaWriteResult written = WriteArea(doc, AreaSaveOptions(doc));
    doc.warnings += written.warnings;
    doc.warningCount += written.warningCount;
  } catch (const CErrorException&) {
    // The save will say so itself (a missing skills table); the conversion's warnings stand.
  }
}

bool WantsWarningsWindow(const CTarnwickDoc& doc) {
  // The text decides, not warningCount.
  return !doc.warnings.empty() && ShowWarnings(doc.workspace.settings);
}

int OpenAreaList(CWorkspace& workspace,
                 const std::function<bool(const std::string& path, EAreaType type)>& openAs) {
  CPrompter& prompter = workspace.prompter;
  EAreaType type = DefaultAreaType(workspace.settings);
  // The type is settled once, before the loop, and applies to each area in the list.
  if (type == EAreaType::Unset) {
    type = prompter.AskAreaType();
    if (type == EAreaType::Unset) return 0;
  }
  SFileDialog dialog{"Select area list file", "area.lst", "lst",
                     "Area list files (*.lst)|*.lst|All files (*.*)|*.*||", true, false};
  std::string listPath;
  if (!prompter.AskOpenFileName(dialog, listPath)) return 0;
  std::vector<std::string> paths;
  if (!ReadAreaList(workspace, listPath, paths)) return 0;
  // Created only after the last early return, so cancelling a prompt never touches the setting.
  CShowWarningsOff quiet(workspace.settings);
  int opened = 0;
  OpenListedAreas(workspace, paths, [&](const std::string& path) {
    // Only areas that openAs accepts are counted: five tried with two refused gives 3.
    if (openAs(path, type)) ++opened;
  });
  return opened;
}
