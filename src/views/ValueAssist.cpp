#include "views/ValueAssist.h"

#include <QMessageBox>

#include "model/Exit.h"
#include "model/MUDObject.h"
#include "model/Reset.h"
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
  if (vnum == -1) return std::nullopt;
  return vnum;
}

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

std::optional<int64_t> ChooseFromList(QWidget* parent, const CValueList& list, int32_t current, const char* title) {
  CChooseValueDlg dialog(list, current, title, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value();
}

// The chooser of an object value in its slot.
FChoose ValueChooser(CMUDObject& object, const SObjectValueSlot& slot) {
  CTarnwickDoc& doc = object.document;
  const CTables& tables = doc.workspace.tables;
  switch (slot.kind) {
    case EFieldKind::Skill:
      return [&doc](QWidget* parent, int64_t value) -> std::optional<int64_t> {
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
        auto entry = static_cast<int32_t>(static_cast<int64_t>(conditions.Size()) - value);
        std::optional<int64_t> chosen = ChooseFromList(parent, conditions, entry, "Choose weapon condition");
        if (!chosen) return std::nullopt;
        return tables.WeaponConditionFromEntry(static_cast<int32_t>(*chosen));
      };
    case EFieldKind::YesNo: {
      QString question = slot.question;
      return [question](QWidget* parent, int64_t value) -> std::optional<int64_t> {
        QMessageBox box(QMessageBox::Question, "Tarnwick", question,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        box.setDefaultButton(value != 0 ? QMessageBox::Yes : QMessageBox::No);
        int answer = box.exec();
        if (answer == QMessageBox::Cancel) return std::nullopt;
        return answer == QMessageBox::Yes ? 1 : 0;
      };
    }
    case EFieldKind::Flags:
      for (const SFlagsChooser& chooser : kFlagsChoosers)
        if (chooser.flags == slot.flags)
          return [&doc, chooser](QWidget* parent, int64_t value) -> std::optional<int64_t> {
            CChooseFlagsDlg dialog(doc.workspace.tables.Flags(chooser.flags), doc.areaType,
                                   ShowFlagNumbers(doc.workspace.settings), 32, parent);
            dialog.setWindowTitle(chooser.title);
            dialog.SetValue(static_cast<uint64_t>(value));
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return static_cast<int64_t>(dialog.Value());
          };
      return nullptr;
    case EFieldKind::ObjectVnum:
      return ChooseObject(doc, EObjectChooserMode::Takeable);
    case EFieldKind::RoomVnum:
      return ChooseRoom(doc);
    default:
      return nullptr;
  }
}

int32_t TypedNumber(const CValueAssist::FTyped& typed, const char* fieldName, int32_t otherwise) {
  bool ok = false;
  int32_t number = typed ? typed(fieldName).trimmed().toInt(&ok) : 0;
  return ok ? number : otherwise;
}

char TypedCommand(const CValueAssist::FTyped& typed, const CReset& reset) {
  QString command = typed ? typed("command").trimmed() : QString();
  return command.isEmpty() ? reset.command : command.at(0).toUpper().toLatin1();
}

const char* const kNotImplementedChoose = "Choosing for this reset type not implemented yet, sorry";

// What a reset argument names, by the reset's command; one table for its chooser, its Go to
// and whether its "Choose ..." is live.
enum class EResetTarget { None, Mobile, Object, Room, Container, DoorExit, WearLocation };
struct SResetArgument {
  int argument;
  std::string_view commands;
  EResetTarget target;
};
constexpr SResetArgument kResetArguments[] = {
    {1, "M", EResetTarget::Mobile},   {1, "DR", EResetTarget::Room},    {1, "EGHOP", EResetTarget::Object},
    {2, "D", EResetTarget::DoorExit}, {3, "MO", EResetTarget::Room},    {3, "P", EResetTarget::Container},
    {3, "E", EResetTarget::WearLocation},
};

EResetTarget ResetTarget(int argument, char command) {
  for (const SResetArgument& entry : kResetArguments)
    if (entry.argument == argument && entry.commands.find(command) != std::string_view::npos) return entry.target;
  return EResetTarget::None;
}

}  // namespace

std::optional<int64_t> CValueAssist::Choose(QWidget* parent, int64_t value) const {
  FChoose choose = chooser_ ? chooser_() : nullptr;
  if (!choose) return std::nullopt;
  return choose(parent, value);
}

std::unique_ptr<CValueAssist> CValueAssist::For(const SField& field, CMUDitem& item, FTyped typed) {
  auto assist = std::make_unique<CValueAssist>();
  CTarnwickDoc& doc = item.document;
  std::string_view name = field.name;
  if (auto* object = dynamic_cast<CMUDObject*>(&item); object && name.starts_with("value")) {
    // What a value means follows the object's item type, which a save of the form may change.
    auto index = static_cast<size_t>(name.back() - '0');
    auto slot = [&doc, object, index] { return ObjectValueSlot(doc.areaType, object->itemType, index); };
    assist->label_ = [slot] { return std::optional<QString>(slot().label); };
    assist->meaning_ = [&doc, slot](int64_t value) { return ObjectValueMeaning(doc, slot(), value); };
    assist->chooser_ = [object, slot] { return ValueChooser(*object, slot()); };
    assist->goToApplies_ = [slot] {
      EFieldKind kind = slot().kind;
      return kind == EFieldKind::ObjectVnum || kind == EFieldKind::RoomVnum;
    };
    assist->goTo_ = [&doc, slot](int64_t value) -> CMUDitem* {
      EFieldKind kind = slot().kind;
      if (kind == EFieldKind::ObjectVnum) return doc.FindObjectInAnyArea(static_cast<int32_t>(value));
      if (kind == EFieldKind::RoomVnum) return doc.FindRoomInAnyArea(static_cast<int32_t>(value));
      return nullptr;
    };
    return assist;
  }
  if (auto* reset = dynamic_cast<CReset*>(&item); reset && name.starts_with("argument") && name != "argument4") {
    int argument = name.back() - '0';
    // What each argument names follows the command typed on the form.
    auto target = [reset, argument, typed] { return ResetTarget(argument, TypedCommand(typed, *reset)); };
    auto typedArgument1 = [reset, typed] { return TypedNumber(typed, "argument1", reset->argument1); };
    FChoose choose = [&doc, target, typedArgument1](QWidget* parent, int64_t value) -> std::optional<int64_t> {
      switch (target()) {
        case EResetTarget::Mobile:
          return ChooseMobile(doc)(parent, value);
        case EResetTarget::Object:
          return ChooseObject(doc, EObjectChooserMode::All)(parent, value);
        case EResetTarget::Room:
          return ChooseRoom(doc)(parent, value);
        case EResetTarget::Container:
          return ChooseObject(doc, EObjectChooserMode::Container, kItemContainer)(parent, value);
        case EResetTarget::DoorExit: {
          const CRoom* room = doc.FindRoomInAnyArea(typedArgument1());
          if (!room) return std::nullopt;
          CChooseExitDlg dialog(*room, static_cast<int32_t>(value), parent);
          if (dialog.exec() != QDialog::Accepted) return std::nullopt;
          return Chosen(dialog.Direction());
        }
        case EResetTarget::WearLocation: {
          const CMUDObject* object = doc.FindObjectInAnyArea(typedArgument1());
          if (!object) return std::nullopt;
          CEquipLocationDlg dialog(*object, static_cast<int32_t>(value), parent);
          if (dialog.exec() != QDialog::Accepted) return std::nullopt;
          return dialog.Location();
        }
        case EResetTarget::None:
          break;
      }
      QMessageBox::information(parent, "Tarnwick", kNotImplementedChoose);
      return std::nullopt;
    };
    assist->chooser_ = [choose] { return choose; };
    assist->chooseEnabled_ = [target] { return target() != EResetTarget::None; };
    assist->goTo_ = [&doc, target, typedArgument1](int64_t value) -> CMUDitem* {
      auto vnum = static_cast<int32_t>(value);
      switch (target()) {
        case EResetTarget::Mobile:
          return doc.FindMobileInAnyArea(vnum);
        case EResetTarget::Object:
        case EResetTarget::Container:
          return doc.FindObjectInAnyArea(vnum);
        case EResetTarget::Room:
          return doc.FindRoomInAnyArea(vnum);
        case EResetTarget::DoorExit:
          return CTarnwickDoc::FindExit(doc.FindRoomInAnyArea(typedArgument1()), vnum);
        default:
          return nullptr;
      }
    };
    return assist;
  }
  FChoose choose;
  switch (field.kind) {
    case EFieldKind::MobileVnum:
      choose = ChooseMobile(doc);
      assist->goTo_ = GoToMobile(doc);
      break;
    case EFieldKind::ObjectVnum:
      choose = ChooseObject(doc, EObjectChooserMode::All);
      assist->goTo_ = GoToObject(doc);
      break;
    case EFieldKind::RoomVnum:
      choose = ChooseRoom(doc);
      assist->goTo_ = GoToRoom(doc);
      break;
    default:
      return nullptr;
  }
  assist->chooser_ = [choose] { return choose; };
  const SField* shown = &field;
  assist->meaning_ = [&item, shown](int64_t value) { return VnumFieldMeaning(item, *shown, value); };
  return assist;
}
