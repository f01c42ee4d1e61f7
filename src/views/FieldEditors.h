#pragma once
// One editor class per kind of field. An editor builds the controls of one field of a form,
// loads the item's value into them and reads the typed value back through the field's rules;
// the form builder (FormView.cpp) lays out what they build and commits what they read.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/FieldTable.h"

class QLabel;
class QWidget;

// What the other editors of the same form hold now, by field name.
struct SFormPeers {
  // The text of the field's box ("" for a field without one).
  std::function<QString(const char* name)> text;
  // The number typed into the field's box, or the value of the entry chosen in its list.
  std::function<std::optional<int64_t>(const char* name)> number;
};

class CFieldEditor {
 public:
  enum class ERead { Value, Unchanged, Refused };

  CFieldEditor(const SField& field, CMUDitem& item) : field_(field), item_(item) {}
  virtual ~CFieldEditor() = default;
  CFieldEditor(const CFieldEditor&) = delete;
  CFieldEditor& operator=(const CFieldEditor&) = delete;

  const SField& Field() const { return field_; }
  // What the form's layout places.
  QWidget* Widget() const { return widget_; }
  // The control that takes the focus, named after the field.
  QWidget* Editor() const { return editor_; }

  // Fills the controls from the item.
  virtual void Load() = 0;
  // The typed value, checked by the field's rules; a refusal has shown its message and put
  // the focus on the control.
  ERead Read(FieldValue& value);
  // What the box holds now, as text and as a number (see SFormPeers).
  virtual QString TypedText() const { return {}; }
  virtual std::optional<int64_t> TypedNumber() const { return std::nullopt; }
  // Puts a value into the box as if typed (a suggestion); the item gets it when the form saves.
  virtual void SetTypedText(const QString&) {}
  // Follows what the other editors of the form hold now.
  virtual void Follow() {}
  // The line-width rule, which a save applies to every long text before anything else.
  virtual bool PassesLineWidth() { return true; }
  // The builder chose, under its table name, the value the file named by a word of its own
  // (model/KeptWords.h): the word goes even though the value stays.
  virtual bool DropsKeptWord() const { return false; }
  // The interactive spelling check of a text whose own option is on.
  void CheckSpelling(uint32_t options);

  // The label of the field's row, which the editor may rename (an object value by item type).
  void SetRowLabel(QLabel* label) { rowLabel_ = label; }
  ERead Refuse(const std::string& message);
  // Brings the editor's tab to the front and the focus to its control.
  void Focus();

 protected:
  // The value as typed, before the field's rules.
  virtual ERead ReadTyped(FieldValue& value) = 0;

  const SField& field_;
  CMUDitem& item_;
  QWidget* widget_ = nullptr;
  QWidget* editor_ = nullptr;
  QLabel* rowLabel_ = nullptr;
};

// The editor of a field's kind. A flag field gets a whole flag set page.
std::unique_ptr<CFieldEditor> MakeFieldEditor(const SField& field, CMUDitem& item, QWidget* parent,
                                              const SFormPeers& peers);

// A whole number as a form shows it: optional blanks and sign, then digits only.
std::optional<int64_t> ParseInteger(const QString& text);
