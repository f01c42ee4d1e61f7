#pragma once
// The right-hand pane of an area window. CFormView edits one item: its controls are built
// from the item kind's field table by one builder (a field kind maps to one kind of control),
// laid out in tabs by the layout table in FormView.cpp. Save() reads and checks every control
// and commits the changed fields as one undoable edit; it refuses with a message and leaves
// the focus on the control that failed. CBlankView stands for a section node.
#include <QTabWidget>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "model/FieldTable.h"

class CEdit;
class CTarnwickDoc;
class CTreeHost;
class QUndoStack;

// What forms need from their window and the application.
struct SFormContext {
  CTreeHost* tree = nullptr;
  QUndoStack* undo = nullptr;
  const bool* ignoreValidationErrors = nullptr;
  std::map<EItemView, int>* rememberedTabs = nullptr;
};

class CBlankView : public QWidget {
  Q_OBJECT
 public:
  explicit CBlankView(QWidget* parent = nullptr);
};

class CFieldControl;

class CFormView : public QWidget {
  Q_OBJECT

 public:
  CFormView(CMUDitem& item, const SFormContext& context, QWidget* parent = nullptr);
  ~CFormView() override;

  CMUDitem& Item() const { return item_; }
  // Fills the controls from the item.
  void Load();
  // Checks the controls and commits what changed; false after a message when one refuses.
  bool Save();
  QTabWidget* Tabs() const { return tabs_; }
  // The control of a field, for tests and the focus.
  QWidget* ControlOf(const char* fieldName) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The vnum checks; a range widened on the user's word comes back as an edit to push.
  bool CheckOwnVnum(CFieldControl& control, int64_t vnum, std::unique_ptr<CEdit>& widenRange);
  CMUDitem& item_;
  SFormContext context_;
  QTabWidget* tabs_;
  std::vector<std::unique_ptr<CFieldControl>> controls_;
};
