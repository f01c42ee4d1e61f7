#pragma once
// What a number field of a form offers beside its box: a read-only text saying what the
// number means, a "Choose ..." button that opens the right chooser, and a "Go to" button
// that shows the item the number names. Vnum fields (teleport, exit destination and key,
// keepers), the six object values (by the object's item type) and the reset arguments (by the
// reset's command) have them; other fields have none.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/FieldTable.h"

class QWidget;

class CValueAssist {
 public:
  // The text typed into another field's box of the same form, by field name.
  using FTyped = std::function<QString(const char* fieldName)>;

  // None when the field has no meaning, chooser or go-to on this item.
  static std::unique_ptr<CValueAssist> For(const SField& field, CMUDitem& item, FTyped typed);

  using FChoose = std::function<std::optional<int64_t>(QWidget*, int64_t)>;

  // What an assist is made of; each part may be empty.
  struct SParts {
    std::function<std::optional<QString>()> label;
    std::function<std::string(int64_t)> meaning;
    std::function<FChoose()> chooser;
    std::function<bool()> chooseEnabled;
    std::function<CMUDitem*(int64_t)> goTo;
    std::function<bool()> goToApplies;
  };

  // What an object value's row is called for the object's item type as it stands now; none
  // keeps the field's own label.
  std::optional<QString> Label() const { return parts_.label ? parts_.label() : std::nullopt; }
  bool HasMeaning() const { return static_cast<bool>(parts_.meaning); }
  std::string Meaning(int64_t value) const { return parts_.meaning ? parts_.meaning(value) : std::string(); }
  // Whether the value has a chooser now (an object value's depends on the item type).
  bool CanChoose() const { return parts_.chooser && parts_.chooser(); }
  // Whether the chooser has something to choose for what the form holds now (a reset's
  // arguments follow its typed command).
  bool ChooseEnabled() const { return !parts_.chooseEnabled || parts_.chooseEnabled(); }
  // The chosen value; none when the chooser was cancelled or chose nothing.
  std::optional<int64_t> Choose(QWidget* parent, int64_t value) const;
  bool HasGoTo() const { return static_cast<bool>(parts_.goTo); }
  // Whether a "Go to" makes sense now (an object value's depends on the item type).
  bool GoToApplies() const { return parts_.goTo && (!parts_.goToApplies || parts_.goToApplies()); }
  // The item the value names; none when no open area holds it.
  CMUDitem* GoToTarget(int64_t value) const { return parts_.goTo ? parts_.goTo(value) : nullptr; }

 private:
  SParts parts_;
};
