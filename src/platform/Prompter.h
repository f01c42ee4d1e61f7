#pragma once
// How the core reaches the user: message boxes, small choice dialogs and file names.
// The editor implements it with Qt dialogs, the command-line driver with standard error,
// tests with CRecordingPrompter.
#include <string>
#include <vector>

#include "platform/AreaType.h"

enum class EIcon { Exclamation, Information, Question, Stop };
enum class EButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class EAnswer { Ok, Cancel, Yes, No };

// What a file dialog shows. The filter is in the "Label (*.ext)|*.ext||" form.
struct SFileDialog {
  std::string title;
  std::string defaultName;
  std::string defaultExtension;
  std::string filter;
  bool mustExist = false;
  bool overwritePrompt = false;
  // When given: the filter (by its place in `filter`) the dialog starts on, and then the one
  // the user chose.
  int* filterIndex = nullptr;
};

// One line of the "Delete referencing items?" dialog.
struct SReferenceLine {
  std::string text;
  bool selected = true;
  int goesWith = -1;  // the line this one goes with while that one is selected (-1: none)
};

class CPrompter {
 public:
  virtual ~CPrompter() = default;

  virtual EAnswer MessageBox(const std::string& text, EIcon icon = EIcon::Exclamation,
                             EButtons buttons = EButtons::Ok) = 0;

  // File dialogs: true with the chosen path, false on Cancel.
  virtual bool AskOpenFileName(const SFileDialog& dialog, std::string& path) = 0;
  virtual bool AskSaveFileName(const SFileDialog& dialog, std::string& path) = 0;

  // "Add what?": the index of the chosen entry (the first is preselected), -1 on Cancel.
  virtual int AskAddWhat(const std::vector<std::string>& choices) = 0;

  // "Delete referencing items?": shows the item's summary and the referencing lines,
  // all selected; the user may deselect some. False on Cancel.
  virtual bool AskDeleteReferences(const std::string& itemSummary,
                                   std::vector<SReferenceLine>& lines) = 0;

  // "Area type to open...": 1 SMAUG, 2 ROM, 0 on Cancel.
  virtual EAreaType AskAreaType() = 0;

  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
};

// Shows the wait cursor for as long as it lives, also when the work ends with an exception.
class CWaitCursor {
 public:
  explicit CWaitCursor(CPrompter& prompter) : prompter_(prompter) { prompter_.BeginWaitCursor(); }
  ~CWaitCursor() { prompter_.EndWaitCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  CPrompter& prompter_;
};
