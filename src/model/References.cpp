#include "model/References.h"

#include "model/TarnwickDoc.h"
#include "platform/Prompter.h"

namespace {

void AddMobileReferences(const CMobile& mobile, std::vector<SReferencingItem>& references) {
  for (const auto& reset : mobile.document.resetList)
    if (reset->command == 'M' && reset->argument1 == mobile.vnum) references.push_back({reset.get()});
}

void AddObjectReferences(const CMUDObject& object, std::vector<SReferencingItem>& references) {
  const CTarnwickDoc& document = object.document;
  const CReset* lastMobileReset = nullptr;
  for (const auto& reset : document.resetList) {
    switch (reset->command) {
      case 'M':
        lastMobileReset = reset.get();
        break;
      case 'E':
      case 'G':
        if (reset->argument1 == object.vnum)
          references.push_back(
              {reset.get(), lastMobileReset ? document.FindMobile(lastMobileReset->argument1) : nullptr});
        break;
      case 'H':
      case 'O':
        if (reset->argument1 == object.vnum) references.push_back({reset.get()});
        break;
      case 'P':
        if (reset->argument1 == object.vnum || reset->argument3 == object.vnum) references.push_back({reset.get()});
        break;
      default:
        break;
    }
  }
}

void AddRoomReferences(const CRoom& target, std::vector<SReferencingItem>& references) {
  const CTarnwickDoc& document = target.document;
  for (const auto& room : document.roomList) {
    if (room.get() == &target) continue;
    for (const auto& exit : room->exits)
      if (exit->toVnum == target.vnum) references.push_back({exit.get(), room.get()});
  }
  for (const auto& reset : document.resetList) {
    bool onRoom = ((reset->command == 'D' || reset->command == 'R') && reset->argument1 == target.vnum) ||
                  ((reset->command == 'M' || reset->command == 'O') && reset->argument3 == target.vnum);
    if (onRoom) references.push_back({reset.get()});
  }
}

}  // namespace

std::vector<SReferencingItem> FindReferencingItems(const CMUDitem& item) {
  std::vector<SReferencingItem> references;
  if (const auto* mobile = dynamic_cast<const CMobile*>(&item)) AddMobileReferences(*mobile, references);
  else if (const auto* object = dynamic_cast<const CMUDObject*>(&item)) AddObjectReferences(*object, references);
  else if (const auto* room = dynamic_cast<const CRoom*>(&item)) AddRoomReferences(*room, references);
  return references;
}

bool ChooseReferencesToDelete(CTarnwickDoc& doc, const CMUDitem& deleted,
                              const std::vector<SReferencingItem>& references, std::vector<CMUDitem*>& chosen) {
  chosen.clear();
  if (references.empty()) return true;
  std::vector<SReferenceLine> lines;
  for (const SReferencingItem& reference : references) {
    std::string text = reference.item->CapitalisedTypeName() + ": ";
    if (reference.owner) text += reference.owner->GetSummary() + ": ";
    text += reference.item->GetSummary();
    lines.push_back({std::move(text), true});
  }
  if (!doc.workspace.prompter.AskDeleteReferences(deleted.GetSummary(), lines)) return false;
  for (size_t i = 0; i < references.size(); ++i)
    if (i < lines.size() && lines[i].selected) chosen.push_back(references[i].item);
  return true;
}

bool DeleteReferencingItems(CTarnwickDoc& doc, const CMUDitem& deleted,
                            const std::vector<SReferencingItem>& references) {
  std::vector<CMUDitem*> chosen;
  if (!ChooseReferencesToDelete(doc, deleted, references, chosen)) return false;
  // Resets go in one walk of the reset list; the others (exits) one by one.
  std::vector<const CReset*> resets;
  std::vector<CMUDitem*> others;
  for (CMUDitem* item : chosen) {
    if (const auto* reset = dynamic_cast<const CReset*>(item)) resets.push_back(reset);
    else others.push_back(item);
  }
  for (CMUDitem* item : others) item->Delete();
  doc.DeleteResets(resets);
  return true;
}
