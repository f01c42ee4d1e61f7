#include "model/Mobile.h"

#include "model/FieldTable.h"
#include "model/ItemText.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/Tables.h"

SMobileProfile::SMobileProfile(const SLimits& limits)
    : name(limits.mobiles.defaultname),
      shortDescription(limits.mobiles.defaultshortdescription),
      longDescription(limits.mobiles.defaultlongdescription),
      description(limits.mobiles.defaultdescription) {}

CMobile::CMobile(CTarnwickDoc& doc) : CMUDitem(EItemView::Mobile, doc), SMobileProfile(doc.Limits()) {
  // A new mobile stands: the position list's standing entry ("stand" in ROM configurations),
  // which a SMAUG server reads as standing, a ROM file names, and the form shows. 12, where the
  // list has no such entry, is standing to a SMAUG server too.
  int32_t standing = 0;
  if (doc.Tables().List(EList::Position).ValueOf("stand", true, standing))
    position = defaultPosition = standing;
}

std::string CMobile::GetSummary() const { return Joined({"#", vnum, " ", shortDescription}); }

bool CMobile::Matches(const std::string& text, bool matchCase, ESearchKind kind) const {
  switch (kind) {
    case ESearchKind::Detail:
      return SearchedFieldsContain(*this, text, matchCase) ||
             TextContains(Format("Str: %i, Int: %i, Wis: %i, Dex: %i, Con: %i, Cha: %i, Lck: %i", strength,
                                 intelligence, wisdom, dexterity, constitution, charisma, luck),
                          text, matchCase);
    case ESearchKind::Vnum:
      return VnumMatches(text, 'M', vnum);
    default:
      return DefaultMatch(text, matchCase, kind);
  }
}
