#include "model/References.h"

#include "model/TarnwickDoc.h"
#include "platform/Prompter.h"

bool DeleteReferencingItems(CTarnwickDoc& doc, const CMUDitem& deleted,
                            const std::vector<SReferencingItem>& references) {
  if (references.empty()) return true;
  std::vector<SReferenceLine> lines;
  for (const SReferencingItem& reference : references) {
    std::string text = reference.item->CapitalisedTypeName() + ": ";
    if (reference.owner) text += reference.owner->GetSummary() + ": ";
    text += reference.item->GetSummary();
    lines.push_back({std::move(text), true});
  }
  if (!doc.workspace.prompter.AskDeleteReferences(deleted.GetSummary(), lines)) return false;

  // Resets go in one walk of the reset list; the others (exits) one by one.
  std::vector<const CReset*> resets;
  std::vector<CMUDitem*> others;
  for (size_t i = 0; i < references.size(); ++i) {
    if (i >= lines.size() || !lines[i].selected) continue;
    if (const auto* reset = dynamic_cast<const CReset*>(references[i].item))
      resets.push_back(reset);
    else
      others.push_back(references[i].item);
  }
  for (CMUDitem* item : others) item->Delete();
  doc.DeleteResets(resets);
  return true;
}
