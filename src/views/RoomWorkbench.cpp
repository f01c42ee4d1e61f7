/*
 * Joins two reference lists of a room with buttons that add or remove resets and exits. A click
 * runs a member function that asks through dialogs, builds an edit and pushes it for undo;
 * cancelling a dialog ends the action with nothing added or deleted. The lists drive the buttons:
 * a refill notes which rows load a mobile, and a selection change then asks each button's
 * condition again. Lines may belong to other areas, so a selected item is checked afresh before it
 * is used.
 */
#include "views/RoomWorkbench.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/ReferenceLines.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"
#include "views/AddExitDlg.h"
#include "views/Choosers.h"
#include "views/MessageBoxes.h"
#include "views/ReferencesPage.h"
#include "views/ViewText.h"

namespace {

// The vnum the chooser gave on OK; -1 on Cancel or when nothing was chosen.
int32_t ChosenVnum(CChooseAreaItemDlg& chooser) {
  return chooser.exec() == QDialog::Accepted ? chooser.Vnum() : -1;
}

}  // namespace

CRoomWorkbench::CRoomWorkbench(CRoom& room, const SFormContext& context, QWidget* parent)
    : CFormPanel(parent), room_(room), context_(context),
      entrances_(new CReferencesPage("&Entered from:", [&room] { return RoomEntranceLines(room); }, this)),
      references_(new CReferencesPage("&References:", [&room] { return RoomReferenceLines(room); }, this)) {
  setObjectName("roomWorkbench");
  entrances_->setObjectName("enteredFrom");
  references_->setObjectName("references");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(entrances_, 1);
  layout->addWidget(references_, 2);
  AddActions(*entrances_, {{"Add exit...", "addExit", &CRoomWorkbench::AddExit, &CRoomWorkbench::Always}});
  AddActions(*references_, {
                               {"Remove...", "remove", &CRoomWorkbench::Remove, &CRoomWorkbench::LineSelected},
                               {"Equip...", "equip", &CRoomWorkbench::Equip, &CRoomWorkbench::MobileResetSelected},
                               {"Give...", "give", &CRoomWorkbench::Give, &CRoomWorkbench::MobileResetSelected},
                               {"Add mob...", "addMobile", &CRoomWorkbench::AddMobile, &CRoomWorkbench::Always},
                               {"Add object...", "addObject", &CRoomWorkbench::AddObject, &CRoomWorkbench::Always},
                           });
  // The buttons beside both lists share one width, so the lists line up.
  QList<QPushButton*> buttons = findChildren<QPushButton*>();
  int widest = 0;
  for (QPushButton* button : buttons) widest = std::max(widest, button->sizeHint().width());
  // findChildren() searches nested widgets too, so the pages' own "Go to" buttons are included.
  // This has to come after AddActions(), or the later buttons would keep their own widths.
  for (QPushButton* button : buttons) button->setFixedWidth(widest);
  connect(references_, &CReferencesPage::refilled, this, &CRoomWorkbench::NoteMobileResets);
  connect(references_, &CReferencesPage::selectionChanged, this, &CRoomWorkbench::FollowSelection);
  // The first fill comes after the connections, so it also notes the mobile rows and sets the
  // buttons' initial state.
  Load();
}

void CRoomWorkbench::AddActions(CReferencesPage& list, std::initializer_list<SAction> actions) {
  for (const SAction& action : actions) {
    QPushButton* button = list.AddButton(action.text, action.name);
    connect(button, &QPushButton::clicked, this, [this, run = action.run] { (this->*run)(); });
    // The condition is kept beside its button as a member function pointer, for FollowSelection()
    // to call.
    buttons_.emplace_back(button, action.enabled);
  }
}

void CRoomWorkbench::Load() {
  entrances_->Refill();
  references_->Refill();
}

void CRoomWorkbench::NoteMobileResets() {
  // Read while the lines are fresh: an item of another area may go before the next refill.
  mobileRows_.clear();
  const std::vector<SReferringLine>& lines = references_->Lines();
  for (size_t row = 0; row < lines.size(); ++row)
    if (const auto* reset = dynamic_cast<const CReset*>(lines[row].item); reset && LoadsMobile(reset->command))
      mobileRows_.insert(static_cast<int>(row));
}

void CRoomWorkbench::FollowSelection() {
  for (auto& [button, enabled] : buttons_) button->setEnabled((this->*enabled)());
}

bool CRoomWorkbench::LineSelected() const { return references_->SelectedItem() != nullptr; }

bool CRoomWorkbench::MobileResetSelected() const {
  // Works from the noted row numbers and does not touch the item, which may have been removed
  // since the refill.
  return LineSelected() && mobileRows_.count(references_->List()->currentRow()) != 0;
}

CReset* CRoomWorkbench::SelectedMobileReset() const {
  if (!MobileResetSelected()) return nullptr;
  auto* reset = dynamic_cast<CReset*>(references_->CheckedSelectedItem());
  // The command is tested again because it may have changed since the rows were noted. The cast
  // also gives null when the check found the line outdated and refilled the list.
  return reset && LoadsMobile(reset->command) ? reset : nullptr;
}

void CRoomWorkbench::Push(std::unique_ptr<CEdit> edit) {
  PushOn(context_, std::move(edit));
  // The edit can change what refers to the room, so both lists are read again.
  Load();
}

void CRoomWorkbench::Remove() {
  // The check comes before the question, so the summary shown and the deletion concern an item
  // that still exists.
  CMUDitem* item = references_->CheckedSelectedItem();
  if (!item) return;
  if (!AskYesNo(this, Format("OK to delete %s %s?", item->GetTypeName(), item->GetSummary().c_str()))) return;
  Push(MakeDeleteEdit(*item, {}));
}

void CRoomWorkbench::Equip() { AddToMobile('E'); }
void CRoomWorkbench::Give() { AddToMobile('G'); }

// Serves Equip and Give, which differ in the objects offered and in the location: 'E' asks for
// one, 'G' leaves it 0.
void CRoomWorkbench::AddToMobile(char command) {
  CReset* mobileReset = SelectedMobileReset();
  if (!mobileReset) return;
  CTarnwickDoc& doc = room_.document;
  const bool equip = command == 'E';
  CChooseObjectDlg chooser(doc, -1, equip ? EObjectChooserMode::Wearable : EObjectChooserMode::Takeable, 0, this);
  int32_t vnum = ChosenVnum(chooser);
  if (vnum == -1) return;
  int32_t location = 0;
  if (equip) {
    const CMUDObject* object = doc.FindObjectInAnyArea(vnum);
    // The location dialog needs the object itself, so a vnum that no area resolves ends the
    // action.
    if (!object) return;
    CEquipLocationDlg where(*object, EquipLocationFor(*object), this);
    if (where.exec() != QDialog::Accepted) return;
    location = where.Location();
  }
  // The new reset goes into the document of the mobile's reset, which need not be the room's.
  CTarnwickDoc& resets = mobileReset->document;
  Push(MakeAddResetEdit(resets, {command, 1, vnum, 1, location}, mobileReset));
}

void CRoomWorkbench::AddMobile() {
  CChooseMobileDlg chooser(room_.document, -1, this);
  if (int32_t vnum = ChosenVnum(chooser); vnum != -1) AddToRoom('M', vnum);
}

void CRoomWorkbench::AddObject() {
  CChooseObjectDlg chooser(room_.document, -1, EObjectChooserMode::All, 0, this);
  if (int32_t vnum = ChosenVnum(chooser); vnum != -1) AddToRoom('O', vnum);
}

// Puts the vnum in argument1 and this room in argument3; the other fields keep their defaults.
// Object 3010 in room 3001 gives 'O' with 3010 and 3001. The null says that no mobile's reset is
// involved.
void CRoomWorkbench::AddToRoom(char command, int32_t vnum) {
  CTarnwickDoc& doc = room_.document;
  SNewReset fields;
  fields.command = command;
  fields.argument1 = vnum;
  fields.argument3 = room_.vnum;
  Push(MakeAddResetEdit(doc, fields, nullptr));
}

void CRoomWorkbench::AddExit() {
  CTarnwickDoc& doc = room_.document;
  const CValueList& directions = doc.Tables().List(EList::Direction);
  // The checkbox starts from the shared setting when the context has one, and otherwise unticked.
  CAddExitDlg dialog(room_, context_.makeReverseExit && *context_.makeReverseExit, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Stored as soon as the first dialog is accepted, so the choice is remembered even if a later
  // step is cancelled.
  if (context_.makeReverseExit) *context_.makeReverseExit = dialog.MakeReverse();
  const int32_t direction = dialog.Direction();
  if (!ConfirmAnotherExit(this, room_, direction, false)) return;
  CChooseRoomDlg chooser(doc, -1, this);
  // Cancel is told from -1 here, unlike in ChosenVnum(): OK with no room chosen goes on and adds
  // an exit whose target is -1.
  if (chooser.exec() != QDialog::Accepted) return;
  const int32_t toVnum = chooser.Vnum();
  // The exits of one area are added as one step; a reverse exit in another open area is a
  // step of that area's window.
  std::vector<SNewExit> here;
  std::vector<SNewExit> elsewhere;
  if (dialog.MakeReverse()) {
    CRoom* target = toVnum == -1 ? nullptr : doc.FindRoomInAnyArea(toVnum);
    const int32_t back = ReverseDirection(direction);
    // These two warnings drop just the reverse exit; the forward one is still added.
    if (!target) {
      WarnBox(this, "Cannot create reverse exit - destination room not selected");
    } else if (back < 0) {
      WarnBox(this, Format("Cannot create reverse exit - no direction leads back from %s",
                        directions.NameOf(direction, false).c_str()));
    } else {
      // Declining here abandons both exits, since nothing has been pushed yet.
      if (!ConfirmAnotherExit(this, *target, back, true)) return;
      (&target->document == &doc ? here : elsewhere).push_back({target, back, room_.vnum});
    }
  }
  // For an exit from room 3001 to 3054 in the same area with a reverse, here holds the exit of
  // 3054 back to 3001 and then this one, as a single undo step.
  here.push_back({&room_, direction, toVnum});
  // A reverse exit in another document is pushed first, as its own edit. PushOn() is used
  // directly, without the list reload that Push() adds.
  PushOn(context_, MakeAddExitsEdit(elsewhere));
  PushOn(context_, MakeAddExitsEdit(here));
  // Showing the new exit opens its form in place of this one.
  if (!room_.exits.empty()) room_.exits.back()->Show();
}
