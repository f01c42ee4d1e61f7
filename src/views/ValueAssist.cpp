/*
 * Gives a form field that holds a number the functions that label it, explain it, let the user
 * pick a new one in a dialog and jump to the item it names. CValueAssist::For picks one of three
 * builders by the field's assist kind, and each fills an SParts with closures. Those for object
 * values and reset numbers work out their answer afresh at each call, because the item type or the
 * typed command decides what the number means. The closures hold references to the document and
 * the item, so both must outlive the assist. An empty optional from a chooser means that nothing
 * is to change.
 */
#include "views/ValueAssist.h"

#include <QMessageBox>

#include "model/Exit.h"
#include "model/MUDObject.h"
#include "model/ObjectValues.h"
#include "model/Reset.h"
#include "model/ResetCommands.h"
#include "model/Room.h"
#include "model/TarnwickDoc.h"
#include "model/ValueMeaning.h"
#include "serverdata/ServerDataContext.h"
#include "tables/ItemTypes.h"
#include "views/ChoiceDialogs.h"
#include "views/FlagText.h"
#include "views/Choosers.h"
#include "views/ViewText.h"

namespace {

using FChoose = CValueAssist::FChoose;
using FGoTo = std::function<CMUDitem*(int64_t)>;

// A vnum a chooser gives back: -1 means nothing was chosen.
std::optional<int64_t> Chosen(int32_t vnum) {
  // Only -1 is filtered out; 0 passes as a real choice, which matters because exit directions go
  // through here as well as vnums.
  if (vnum == -1) return std::nullopt;
  return vnum;
}

// Runs any dialog that takes its parent as the last constructor argument and has a Vnum() to read.
// Cancelling and accepting without a choice both give nullopt, so callers need not tell them
// apart.
template <class Dialog, class... Args>
std::optional<int64_t> RunVnumChooser(QWidget* parent, Args&&... args) {
  Dialog dialog(std::forward<Args>(args)..., parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Chosen(dialog.Vnum());
}

FChoose ChooseMobile(CTarnwickDoc& doc) {
  return [&doc](QWidget* parent, int64_t value) {
    return RunVnumChooser<CChooseMobileDlg>(parent, doc, static_cast<int32_t>(value));
  };
}

// The item type stays 0 except for the container chooser of resets, which passes kItemContainer
// along with its mode.
FChoose ChooseObject(CTarnwickDoc& doc, EObjectChooserMode mode, int32_t itemType = 0) {
  return [&doc, mode, itemType](QWidget* parent, int64_t value) {
    return RunVnumChooser<CChooseObjectDlg>(parent, doc, static_cast<int32_t>(value), mode, itemType);
  };
}

FChoose ChooseRoom(CTarnwickDoc& doc) {
  return [&doc](QWidget* parent, int64_t value) {
    return RunVnumChooser<CChooseRoomDlg>(parent, doc, static_cast<int32_t>(value));
  };
}

// The Go to functions search every area rather than the field's own document alone, so the item
// found may belong to another document.
FGoTo GoToMobile(const CTarnwickDoc& doc) {
  return [&doc](int64_t value) -> CMUDitem* { return doc.FindMobileInAnyArea(static_cast<int32_t>(value)); };
}
FGoTo GoToObject(const CTarnwickDoc& doc) {
  return [&doc](int64_t value) -> CMUDitem* { return doc.FindObjectInAnyArea(static_cast<int32_t>(value)); };
}
FGoTo GoToRoom(const CTarnwickDoc& doc) {
  return [&doc](int64_t value) -> CMUDitem* { return doc.FindRoomInAnyArea(static_cast<int32_t>(value)); };
}

// The choosers of value lists, with their titles.
struct SListChooser {
  EList list;
  const char* title;
};
// A list missing from this table has no chooser: ValueChooser then returns null for a slot of that
// list. A new list needs a row here before its values can be picked.
constexpr SListChooser kListChoosers[] = {
    {EList::RomSkill, "Choose spell"},
    {EList::AttackList, "Choose weapon type"},
    {EList::Weapon, "Choose weapon class"},
    {EList::Liquid, "Choose liquid type"},
};

struct SFlagsChooser {
  EFlags flags;
  const char* title;
};
constexpr SFlagsChooser kFlagsChoosers[] = {
    {EFlags::Furniture, "Choose furniture flags"},
    {EFlags::Container, "Choose container flags"},
    {EFlags::Portal, "Choose portal flags"},
    {EFlags::WeaponFlags, "Choose weapon flags"},
};

// Returns the dialog's value as it is, with no -1 check; the weapon condition chooser relies on
// getting the list entry back and converts it itself.
std::optional<int64_t> ChooseFromList(QWidget* parent, const CValueList& list, int32_t current, const char* title) {
  CChooseValueDlg dialog(list, current, title, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value();
}

// The chooser of an object value in its slot.
FChoose ValueChooser(CMUDObject& object, const SObjectValueSlot& slot) {
  CTarnwickDoc& doc = object.document;
  const CTables& tables = doc.Tables();
  switch (slot.kind) {
    case EFieldKind::Skill:
      return [&doc](QWidget* parent, int64_t value) -> std::optional<int64_t> {
        // Checked at each click rather than when the chooser is built, so loading the skills table
        // later makes the same chooser work.
        if (doc.workspace.serverData.skills.empty()) {
          QMessageBox::warning(parent, "Tarnwick", "Please load the skills table before choosing spells");
          return std::nullopt;
        }
        CChooseSpellDlg dialog(doc.workspace, static_cast<int32_t>(value), parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Slot();
      };
    case EFieldKind::ListValue:
      for (const SListChooser& chooser : kListChoosers)
        if (chooser.list == slot.list)
          return [&tables, chooser](QWidget* parent, int64_t value) {
            return ChooseFromList(parent, tables.List(chooser.list), static_cast<int32_t>(value), chooser.title);
          };
      return nullptr;
    case EFieldKind::WeaponCondition:
      // The condition counts from the end of the list.
      return [&tables](QWidget* parent, int64_t value) -> std::optional<int64_t> {
        const CValueList& conditions = tables.List(EList::WeaponCondition);
        // Turns the stored condition into the list entry to preselect: with 5 entries, a value of
        // 2 gives entry 3. The size is made signed first, so a value beyond the size gives a
        // negative entry instead of wrapping round.
        auto entry = static_cast<int32_t>(static_cast<int64_t>(conditions.Size()) - value);
        std::optional<int64_t> chosen = ChooseFromList(parent, conditions, entry, "Choose weapon condition");
        if (!chosen) return std::nullopt;
        // The picked entry has to be turned back into a condition; returning it directly would
        // store the position counted from the wrong end.
        return tables.WeaponConditionFromEntry(static_cast<int32_t>(*chosen));
      };
    case EFieldKind::YesNo: {
      // The question is copied into its own QString because the slot passed in is a temporary in
      // ObjectValueParts, gone by the time the user clicks.
      QString question = slot.question;
      return [question](QWidget* parent, int64_t value) -> std::optional<int64_t> {
        QMessageBox box(QMessageBox::Question, "Tarnwick", question,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        // Any non-zero value counts as yes, and the answer is normalised: a value of 5 preselects
        // Yes, and confirming it gives 1.
        box.setDefaultButton(value != 0 ? QMessageBox::Yes : QMessageBox::No);
        int answer = box.exec();
        // Closing the box with Escape also counts as Cancel and leaves the value alone, which is
        // why the box has a third button.
        if (answer == QMessageBox::Cancel) return std::nullopt;
        return answer == QMessageBox::Yes ? 1 : 0;
      };
    }
    case EFieldKind::Flags:
      for (const SFlagsChooser& chooser : kFlagsChoosers)
        if (chooser.flags == slot.flags)
          return [&doc, chooser](QWidget* parent, int64_t value) -> std::optional<int64_t> {
            CChooseFlagsDlg dialog(doc.Tables().Flags(chooser.flags), doc.areaType,
                                   ShowFlagNumbers(doc.workspace.settings), 32, parent);
            dialog.setWindowTitle(chooser.title);
            // The present value must be set before exec, so that the dialog opens with the current
            // flags and accepting it unchanged gives them back.
            dialog.SetValue(static_cast<uint64_t>(value));
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return static_cast<int64_t>(dialog.Value());
          };
      return nullptr;
    case EFieldKind::ObjectVnum:
      // Object values offer the Takeable mode, unlike vnum fields and resets, which offer all
      // objects.
      return ChooseObject(doc, EObjectChooserMode::Takeable);
    case EFieldKind::RoomVnum:
      return ChooseRoom(doc);
    default:
      return nullptr;
  }
}

// What a reset number's box holds: its integer value, 0 for text that is not a number; the
// item's value when the form has no such box.
int32_t TypedNumber(const CValueAssist::FTyped& typed, const char* fieldName, int32_t itemValue) {
  // Without a typed source the stored value counts. Otherwise " 12 " gives 12, while "12x", an
  // empty box or a number too large for 32 bits gives 0.
  if (!typed) return itemValue;
  bool ok = false;
  int32_t number = typed(fieldName).trimmed().toInt(&ok);
  return ok ? number : 0;
}

// The command as the form holds it now: the first letter typed, in upper case, so "mob" gives 'M'.
// An empty box or a missing typed source falls back to the reset's stored command.
char TypedCommand(const CValueAssist::FTyped& typed, const CReset& reset) {
  QString command = typed ? typed("command").trimmed() : QString();
  return command.isEmpty() ? reset.command : command.at(0).toUpper().toLatin1();
}

const char* const kNotImplementedChoose = "Choosing for this reset type not implemented yet, sorry";

// The chooser of what a reset number names; none for what has no chooser.
FChoose ResetChooser(CTarnwickDoc& doc, EResetNames names, std::function<int32_t()> roomOfDoor) {
  switch (names) {
    case EResetNames::Mobile:
      return ChooseMobile(doc);
    case EResetNames::Object:
      return ChooseObject(doc, EObjectChooserMode::All);
    case EResetNames::Container:
      return ChooseObject(doc, EObjectChooserMode::Container, kItemContainer);
    case EResetNames::Room:
      return ChooseRoom(doc);
    case EResetNames::Door:
      return [&doc, roomOfDoor](QWidget* parent, int64_t value) -> std::optional<int64_t> {
        // The room is read from the form when the user clicks, so a room number just typed is the
        // one whose exits are offered. If no open area has that room, nothing is chosen.
        const CRoom* room = doc.FindRoomInAnyArea(roomOfDoor());
        if (!room) return std::nullopt;
        CChooseExitDlg dialog(*room, static_cast<int32_t>(value), parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return Chosen(dialog.Direction());
      };
    default:
      return nullptr;
  }
}

// A reset's number: its label, meaning, chooser and Go to follow the command and the other
// numbers as the form holds them, as the reset command table says.
CValueAssist::SParts ResetNumberParts(CReset& reset, EResetSlot slot, const CValueAssist::FTyped& typed) {
  CValueAssist::SParts parts;
  CTarnwickDoc& doc = reset.document;
  // These helpers copy the typed source but refer to the reset itself. They read the form at every
  // call, so a change to one box shows in the label, meaning and chooser of the others without
  // rebuilding the parts.
  auto command = [&reset, typed] { return TypedCommand(typed, reset); };
  auto values = [&reset, typed] {
    // Starts from the stored numbers and lays the typed ones over them, so a slot keeps its stored
    // value when there is no typed source.
    SResetValues typedValues = ResetValuesOf(reset);
    for (EResetSlot each : kResetSlots) {
      int32_t& value = typedValues[static_cast<size_t>(each)];
      value = TypedNumber(typed, ResetSlotFieldName(each), value);
    }
    return typedValues;
  };
  auto names = [command, slot] { return ResetArgumentOf(command(), slot).names; };
  // The Extra slot gets no label function, so nothing here changes its label with the command.
  if (slot != EResetSlot::Extra)
    parts.label = [command, slot] { return std::optional<QString>(ResetArgumentOf(command(), slot).label); };
  parts.meaning = [&doc, command, values, slot](int64_t value) {
    SResetValues shown = values();
    // The value asked about replaces what the box of this slot holds, since the two may differ;
    // the other slots keep their typed numbers, which the meaning may depend on.
    shown[static_cast<size_t>(slot)] = static_cast<int32_t>(value);
    return ResetArgumentMeaning(doc, command(), slot, shown);
  };
  // A slot that can never name an item stops here with only its label and meaning; chooser,
  // chooseEnabled and goTo stay unset.
  if (!ResetSlotCanName(slot)) return parts;
  auto roomOfDoor = [values] { return values()[static_cast<size_t>(EResetSlot::Arg1)]; };
  FChoose choose = [&doc, names, roomOfDoor](QWidget* parent, int64_t value) -> std::optional<int64_t> {
    // What the slot names is looked up at the click, so one function serves every command. The
    // message covers commands whose number has no chooser, the same case in which chooseEnabled
    // gives false.
    if (FChoose chooser = ResetChooser(doc, names(), roomOfDoor)) return chooser(parent, value);
    QMessageBox::information(parent, "Tarnwick", kNotImplementedChoose);
    return std::nullopt;
  };
  parts.chooser = [choose] { return choose; };
  parts.chooseEnabled = [&doc, names, roomOfDoor] { return ResetChooser(doc, names(), roomOfDoor) != nullptr; };
  parts.goTo = [&doc, names, roomOfDoor](int64_t value) -> CMUDitem* {
    auto vnum = static_cast<int32_t>(value);
    EResetNames named = names();
    // A door number is only a direction, so it needs the room in Arg1 to lead to an exit; the
    // other kinds are found by vnum alone.
    if (named == EResetNames::Door) return DoorExitOf(doc, roomOfDoor(), vnum);
    std::optional<EItemView> kind = NamedItemKind(named);
    return kind ? NamedItem(doc, *kind, vnum) : nullptr;
  };
  return parts;
}

// An object value: its label, meaning, chooser and Go to follow the object's item type, which
// a save of the form may change.
CValueAssist::SParts ObjectValueParts(CMUDObject& object, const SField& field, size_t index) {
  CValueAssist::SParts parts;
  CTarnwickDoc& doc = object.document;
  // Looks the slot up from the object's stored item type at each call. Keeping the result instead
  // would leave the old label and chooser in place after the type changes.
  auto slot = [&doc, &object, index] { return ObjectValueSlot(doc.areaType, object.itemType, index); };
  parts.label = [slot] { return std::optional<QString>(slot().label); };
  // A word the file named the value by, which a save writes back, is what the value means.
  parts.meaning = [&doc, &object, slot, name = field.name](int64_t value) {
    const std::string* word = slot().kind == EFieldKind::ListValue ? object.keptWords.WordFor(name, value) : nullptr;
    return word ? *word + " (as in the file)" : ObjectValueMeaning(doc, slot(), value);
  };
  // May give a null chooser, for example for a kind that ValueChooser doesn't handle; Choose
  // checks for that.
  parts.chooser = [&object, slot] { return ValueChooser(object, slot()); };
  parts.goToApplies = [slot] {
    EFieldKind kind = slot().kind;
    return kind == EFieldKind::ObjectVnum || kind == EFieldKind::RoomVnum;
  };
  parts.goTo = [&doc, slot](int64_t value) -> CMUDitem* {
    EFieldKind kind = slot().kind;
    if (kind == EFieldKind::ObjectVnum) return doc.FindObjectInAnyArea(static_cast<int32_t>(value));
    if (kind == EFieldKind::RoomVnum) return doc.FindRoomInAnyArea(static_cast<int32_t>(value));
    return nullptr;
  };
  return parts;
}

// A mobile, object or room vnum field (teleport, exit destination and key, keepers).
CValueAssist::SParts VnumFieldParts(const SField& field, CMUDitem& item) {
  CValueAssist::SParts parts;
  CTarnwickDoc& doc = item.document;
  // The kind of a vnum field is fixed, so its chooser and Go to are picked once here instead of at
  // each call. Every kind other than mobile and object is treated as a room.
  FChoose choose;
  switch (field.kind) {
    case EFieldKind::MobileVnum:
      choose = ChooseMobile(doc);
      parts.goTo = GoToMobile(doc);
      break;
    case EFieldKind::ObjectVnum:
      choose = ChooseObject(doc, EObjectChooserMode::All);
      parts.goTo = GoToObject(doc);
      break;
    default:
      choose = ChooseRoom(doc);
      parts.goTo = GoToRoom(doc);
      break;
  }
  parts.chooser = [choose] { return choose; };
  // Keeps a reference to the field description as well as the item, so the field must also outlive
  // the assist.
  parts.meaning = [&item, &field](int64_t value) { return VnumFieldMeaning(item, field, value); };
  return parts;
}

}  // namespace

std::optional<int64_t> CValueAssist::Choose(QWidget* parent, int64_t value) const {
  // There are two ways to have no chooser: the part was never set, or it returns null for the
  // present item type. Both give nullopt, just as a cancelled dialog does.
  FChoose choose = parts_.chooser ? parts_.chooser() : nullptr;
  if (!choose) return std::nullopt;
  return choose(parent, value);
}

// The assist kind alone decides the casts below, unchecked: an ObjectValue field must come with a
// CMUDObject and a ResetArgument field with a CReset. Only reset numbers use the typed source. A
// field without an assist gives null, which the caller must expect.
std::unique_ptr<CValueAssist> CValueAssist::For(const SField& field, CMUDitem& item, FTyped typed) {
  auto assist = std::make_unique<CValueAssist>();
  switch (field.assist.kind) {
    case EAssist::ObjectValue:
      assist->parts_ = ObjectValueParts(static_cast<CMUDObject&>(item), field, field.assist.index);
      return assist;
    case EAssist::ResetArgument:
      assist->parts_ = ResetNumberParts(static_cast<CReset&>(item), static_cast<EResetSlot>(field.assist.index), typed);
      return assist;
    case EAssist::Vnum:
      assist->parts_ = VnumFieldParts(field, item);
      return assist;
    case EAssist::None:
      break;
  }
  return nullptr;
}
