#include "model/Reset.h"

#include "model/FieldTable.h"
#include "model/ItemFormView.h"
#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "tables/Tables.h"

CReset::CReset(CTarnwickDoc& doc) : CMUDitem(EItemView::Reset, doc) {}

void CReset::AttachToView(CTreeHost& tree, CItemFormView& view) { view.AttachReset(tree, *this); }

std::string CReset::RoomText(int32_t vnum) const { return NamedItemText(document, EItemView::Room, vnum); }

std::string CReset::MobileText(int32_t vnum) const { return NamedItemText(document, EItemView::Mobile, vnum); }

std::string CReset::ObjectText(int32_t vnum) const { return NamedItemText(document, EItemView::Object, vnum); }

std::string CReset::GetSummary() const {
  const CTables& tables = Tables();
  switch (command) {
    case 'M':
      return Format("Mob: %s => %s", MobileText(argument1).c_str(), RoomText(argument3).c_str());
    case 'O':
      return Format("Object: %s => %s", ObjectText(argument1).c_str(), RoomText(argument3).c_str());
    case 'P':
      return Format("Put: %s => %s", ObjectText(argument1).c_str(), ObjectText(argument3).c_str());
    case 'G':
      return Format("-- Give:  %s", ObjectText(argument1).c_str());
    case 'E':
      return Format("-- Equip: %s (%s)", ObjectText(argument1).c_str(),
                    tables.List(EList::WearList).NameOf(argument3, false).c_str());
    case 'D':
      return Format("Door: %s/%s => %s", RoomText(argument1).c_str(),
                    tables.List(EList::Direction).NameOf(argument2, false).c_str(), LockStateText(argument3));
    case 'R':
      return Format("Rand: %s (%i exit%s)", RoomText(argument1).c_str(), argument2, PluralS(argument2));
    default:
      return Format("%c %i %i %i %i", command, extra, argument1, argument2, argument3);
  }
}

void CReset::Delete() {
  if (document.DeleteResets({this}) == 0)
    document.workspace.prompter.MessageBox(
        Format("Could not find reset \"%s\" in list of resets", GetSummary().c_str()), EIcon::Stop);
}

CReset* CReset::InsertAfter(CTreeHost* tree, bool select) {
  ItemList<CReset>& list = document.resetList;
  auto self = list.begin();
  while (self != list.end() && self->get() != this) ++self;
  if (self == list.end()) return nullptr;
  CReset& added = **list.insert(std::next(self), std::make_unique<CReset>(document));
  int32_t position = 0;
  for (auto& reset : list) reset->order = position++;
  if (tree) {
    HTreeNode section = tree->SectionNode(ESection::Resets);
    if (section != HTreeNode::None) {
      added.InsertNode(*tree, section, ENodePlace::Last);
      tree->SortChildrenByOrder(section, [](const CMUDitem& item) -> std::optional<int> {
        const auto* reset = dynamic_cast<const CReset*>(&item);
        return reset ? std::optional<int>(reset->order) : std::nullopt;
      });
      if (select) tree->SelectNode(added.treeNode);
    }
  }
  document.SetModifiedFlag();
  return &added;
}

CMUDitem* CReset::AddChild(CTreeHost* tree, bool select) { return InsertAfter(tree, select); }

void CReset::CopyFieldsFrom(const CReset& original) {
  CopyDuplicatedFields(original, *this);
}

void CReset::Duplicate(CTreeHost* tree) { FillDuplicate(InsertAfter(tree, false), *this); }
