#pragma once
// The right-hand pane of an area window. CFormView edits one item: its controls are built
// from the item kind's field table by one builder (a field kind maps to one editor class,
// FieldEditors.h), laid out in tabs by the layout table of the kind in FormView.cpp (tabs of
// grouped fields with their notes and buttons, one flag set page per flag field or one tab
// listing them all, read-only Summary and References pages). Save() reads and checks every
// editor and commits the changed fields as one undoable edit; it refuses with a message and
// leaves the focus on the control that failed. The form follows its document: every change
// made to it, here or elsewhere, undo and redo included, loads the form again. CBlankView stands
// for a section row.
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DocumentObserver.h"
#include "model/FieldTable.h"
#include "model/ItemWarnings.h"

class CEdit;
class CTarnwickDoc;
class QUndoStack;

// What a tab of a form shows.
enum class EFormPage {
  Fields,      // controls of fields, in groups
  FlagSet,     // one flag field on a CFlagSetPage
  FlagList,    // every flag field of the kind, chosen from a list beside their flag set page
  Summary,     // read-only boxes (with the entrance and reference lists for a room)
  References,  // what refers to the item, with Go to
};

// A group of rows on a tab, framed when it has a title; a row holds one field or several side
// by side (dice, ranges). Notes follow the rows, then the group's buttons (named in the
// form's button table, as "suggestHitDice").
struct SFormGroup {
  const char* title = nullptr;
  int column = 0;
  std::vector<std::vector<const SField*>> rows;
  std::vector<std::string> notes = {};
  std::vector<std::string> buttons = {};
};

struct SFormTab {
  std::string title;
  EFormPage kind = EFormPage::Fields;
  std::vector<SFormGroup> groups;  // the fields, for Fields, FlagSet and FlagList tabs
};

// The tabs of a kind's form for an area type, in order, without tabs that would show no field.
// A form of a kind that is not tabbed has one tab, shown without a tab bar.
std::vector<SFormTab> FormTabs(EItemView view, EAreaType areaType);
bool IsTabbedForm(EItemView view);

// What forms need from their window and the application.
struct SFormContext {
  QUndoStack* undo = nullptr;
  // The undo stack of the window that shows another open area; none when no window does.
  std::function<QUndoStack*(const CTarnwickDoc&)> undoOf;
  // Shows the label the item's tree row reads while the form holds values not yet saved; none
  // gives the row the item's own summary back.
  std::function<void(const CMUDitem&, std::optional<std::string>)> previewLabel;
  const bool* ignoreValidationErrors = nullptr;
  std::map<EItemView, int>* rememberedTabs = nullptr;
  bool* makeReverseExit = nullptr;  // the Add exit dialog's choice, remembered for the run
  // Shows what changing the area's form converted and left out; none in tests of forms alone.
  std::function<void(CTarnwickDoc&, const CItemWarnings&)> areaConverted;
};

class CBlankView : public QWidget {
  Q_OBJECT
 public:
  explicit CBlankView(QWidget* parent = nullptr);
};

class CFieldEditor;
class CFormPanel;
class CShop;
struct SFormPeers;

class CFormView : public QWidget, private CDocumentObserver {
  Q_OBJECT

 public:
  CFormView(CMUDitem& item, const SFormContext& context, QWidget* parent = nullptr);
  ~CFormView() override;

  // Stops following the document: the form is going.
  void Detach();
  CMUDitem& Item() const { return item_; }
  // Fills the controls from the item.
  void Load();
  // Checks the controls and commits what changed; false after a message when one refuses.
  bool Save();
  QTabWidget* Tabs() const { return tabs_; }
  // The control of a field, for tests and the focus.
  QWidget* ControlOf(const char* fieldName) const;
  // Puts a value into a field's box as if typed; false when the form has no such box.
  bool SetTypedText(const char* fieldName, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // CDocumentObserver: the form loads again after each change; it stops following once its
  // item (or the item that holds it) leaves the document.
  void ItemAboutToBeRemoved(CMUDitem& item) override;
  void ChangesDone() override;

  // The vnum checks; a range widened on the user's word comes back as an edit to push.
  bool CheckOwnVnum(CFieldEditor& editor, int64_t vnum, std::unique_ptr<CEdit>& widenRange);
  // A program's typed text meets the analyser; false when its error stands (the report shown).
  bool CheckProgramText(CFieldEditor& editor, const std::string& text);
  QWidget* FieldsPage(const SFormTab& tab);
  QWidget* FlagSetPage(const SFormTab& tab);
  QWidget* FlagListPage(const SFormTab& tab);
  CFieldEditor& AddEditor(const SField& field, QWidget* parent);
  SFormPeers Peers() const;
  CFieldEditor* EditorOf(std::string_view fieldName) const;
  QWidget* SummaryPage();
  QWidget* ReferencesPage();
  // Saves what the tab being left holds; a refusal brings its tab back.
  void OnTabChanged();
  // Every editor follows what the others hold now.
  void FollowTypedValues();
  // Refills the read-only pages from the item.
  void RefillReadOnlyPages();

  // A hand-made panel of the form (reset form, room workbench, selling list), loaded and saved
  // with the fields.
  CFormPanel* AddPanel(CFormPanel* panel);
  // The shop's fields with the list of what its keeper sells below them.
  QWidget* WithSellingList(QWidget* fields, CShop& shop);

  CMUDitem& item_;
  SFormContext context_;
  QTabWidget* tabs_;
  std::vector<std::unique_ptr<CFieldEditor>> editors_;
  std::vector<CFormPanel*> panels_;
  std::vector<std::function<void()>> readOnlyRefills_;
  EAreaType loadedAreaType_ = EAreaType::Unset;
  bool saving_ = false;
  bool following_ = false;
  bool attached_ = true;
};
