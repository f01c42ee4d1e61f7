#pragma once
// The open and save steps of an area document that do not depend on any window: settling
// the area type before a read, the checks before a save, the question asked when an area is
// saved over its own file in the other form, the text of the warnings window, and Open Area
// List. Everything the user sees goes through the workspace's prompter and progress.
#include <functional>
#include <string>
#include <vector>

#include "platform/AreaType.h"
#include "platform/Prompter.h"

class CItemWarnings;
class CSettingsStore;
class CTarnwickDoc;
class CWorkspace;

// The "Global prefs" settings the workflow reads.
EAreaType DefaultAreaType(const CSettingsStore& settings);
bool ShowWarnings(const CSettingsStore& settings);
void SetShowWarnings(CSettingsStore& settings, bool on);

// Asks for the type when the document has none yet. False on Cancel (nothing was shown).
bool SettleAreaTypeForOpen(CTarnwickDoc& doc);

// Reads the file (a failure, a device or a pipe included, is reported at once), settles the
// type, then loads the file into the empty document. A file in a form the reader
// cannot read past is reported with the reader's messages and then "Unexpected file format.".
// On success the document takes the path and the file name as its title.
bool OpenAreaDocument(CTarnwickDoc& doc, const std::string& path);

// The question asked before saving over the document's own file after its type changed:
// true when the save may go on.
bool ConfirmTypeChange(const CTarnwickDoc& doc, const std::string& path);

// Saves the document to path. formsSave (when given) asks the open forms to store their
// fields; a refusal shows "Document not saved." and fails the save. Then the type-change
// question, then the writer. On success the document takes the path and its file name.
bool SaveAreaDocument(CTarnwickDoc& doc, const std::string& path,
                      const std::function<bool()>& formsSave = {});

// The file dialog of Save As and Open for area files.
SFileDialog AreaFileDialog(const std::string& title, const std::string& defaultName, bool forSave);

// The Save As dialog: the forms as its filters, starting on the area's own (filter receives
// the choice).
SFileDialog AreaSaveAsDialog(const CTarnwickDoc& doc, int& filter);

// Converts the document into another form by meaning, listing what had no counterpart (the
// editor does it as an undoable edit); false when it did not.
using FConvertArea = std::function<bool(EAreaType form, CItemWarnings& warnings)>;

// Save As: asks for a file name (starting from the document's path, or its title for a new
// area) and the form ("SMAUG area" / "ROM area", starting on the area's own), converts the
// area into a form other than its own through convert (without one, in place), then
// SaveAreaDocument; the conversion's warnings open the document's warnings. False on Cancel
// or failure.
bool SaveAreaDocumentAs(CTarnwickDoc& doc, const std::function<bool()>& formsSave = {},
                        const FConvertArea& convert = {});
// Save: to the document's own file, or Save As for an area that has none yet.
bool SaveAreaDocumentInPlace(CTarnwickDoc& doc, const std::function<bool()>& formsSave = {},
                             const FConvertArea& convert = {});

// Before a modified document closes: the forms store their fields (a refusal stops the close
// without a message), then "Save changes to TITLE?" - Yes saves (closing stops when the save
// fails), No closes without saving, Cancel stops. True when closing may go on.
bool SaveModifiedDocument(CTarnwickDoc& doc, const std::function<bool()>& formsSave = {});

// The text of a warnings window for the document's warnings: "Problems loading area: NAME",
// a blank line, the warnings, and how to dismiss the window.
std::string WarningsReport(const CTarnwickDoc& doc, const std::string& name);

// After the area's form was changed (the area type on its Name tab): the document's warnings
// become the conversion's, then those a save in the new form would give, as after a Save As
// in that form; the operation word is "converting".
void TakeConversionWarnings(CTarnwickDoc& doc, const CItemWarnings& conversion);
// True when a load or save should open the warnings window ("Show warnings" and warnings).
bool WantsWarningsWindow(const CTarnwickDoc& doc);

// The file's name without its folder.
std::string AreaFileName(const std::string& path);

// Open Area List: settles the type (asking when "Default area type" is 0), asks for the list
// file, and opens each named area not open yet through openAs, showing the progress dialog
// with its Cancel. "Show warnings" is off while the areas load and keeps its value afterwards.
// Gives the number of areas opened.
int OpenAreaList(CWorkspace& workspace,
                 const std::function<bool(const std::string& path, EAreaType type)>& openAs);
