#pragma once
// The controls of a table of server data fields (serverdata/TableFields.h), one builder for
// the command, social and affect dialogs and the pages of the skill sheet: a field kind maps
// to one kind of control, laid out as labelled rows in one or more columns. The form loads
// the values of a record and hands back what its controls offer; the checks and the storing
// are the core's.
#include <QDialog>
#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "serverdata/TableFields.h"

class CTables;

// Shows a refusal or a question as the editor's message boxes do.
void ShowTableMessage(QWidget* parent, const std::string& text, EIcon icon = EIcon::Exclamation);
bool AskTableQuestion(QWidget* parent, const std::string& text);

class CTableFieldForm : public QWidget {
  Q_OBJECT
 public:
  CTableFieldForm(std::vector<STableFieldLook> looks, const CTables& tables, int columns = 1,
                  QWidget* parent = nullptr);

  void Load(const std::vector<TableValue>& values);
  // What each control offers, in field order.
  std::vector<TableEntry> Entries() const;

  size_t FieldCount() const { return looks_.size(); }
  // The field with the label; none without one.
  std::optional<size_t> FieldLabelled(const char* label) const;
  QWidget* Control(size_t field) const { return controls_[field]; }
  QWidget* Control(const char* label) const;
  // The focus on the field's control, its text selected.
  void Focus(size_t field);
  // Fills a function drop-down from the list, keeping its text; none (Count) turns it off.
  void SetFunctionList(size_t field, EList list);

 private:
  QWidget* MakeControl(size_t field);
  void LoadControl(size_t field, const TableValue& value);

  std::vector<STableFieldLook> looks_;
  const CTables& tables_;
  std::vector<QWidget*> controls_;
};

// Checks what the form's controls offer against the fields and stores it into the record; a
// refusal is shown, the focus goes to its field, and the answer is false.
template <class TRecord>
bool StoreFormFields(CTableFieldForm& form, std::span<const STableField<TRecord>> fields, TRecord& record,
                     const SLimits& limits, const SNameRule& names = {}) {
  STableCheck check = CheckTableEntries(fields, form.Entries(), limits, names);
  if (!check.passed) {
    ShowTableMessage(&form, check.message, check.icon);
    form.Focus(check.field);
    return false;
  }
  StoreTableEntries(fields, check.values, record);
  return true;
}

// A dialog around one form with OK and Cancel; OK stores the fields, or shows why it cannot
// and stays open with the focus on the field that refused.
class CTableFieldDlg : public QDialog {
  Q_OBJECT
 public:
  CTableFieldForm* Form() const { return form_; }
  void accept() override;

 protected:
  CTableFieldDlg(const QString& caption, std::vector<STableFieldLook> looks, const CTables& tables, QWidget* parent);
  // Checks the controls and stores them; false after a refusal.
  virtual bool Store() = 0;

 private:
  CTableFieldForm* form_;
};
