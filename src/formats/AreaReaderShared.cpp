// #SHOPS, #REPAIRS, #SPECIALS and #HELPS, read the same in both forms, and the item parts
// both forms share.
#include "formats/AreaReaderContext.h"
#include "formats/AreaReaderSections.h"
#include "model/TarnwickDoc.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

void ReadShopsSection(CAreaLoad& load) {
  for (;;) {
    int32_t keeper = load.Number();
    if (keeper == 0) return;
    CShop& shop = *load.doc.shopList.emplace_back(std::make_unique<CShop>(load.doc));
    shop.keeper = keeper;
    for (int32_t& type : shop.buyTypes) type = load.Number();
    shop.profitBuy = load.Number();
    shop.profitSell = load.Number();
    shop.openHour = load.Number();
    shop.closeHour = load.Number();
    load.DiscardRestOfLine();  // the keeper's name, as a comment
    if (!load.doc.FindMobileInAnyArea(keeper)) load.doc.AddWarning("Load_shops: Mobile %i is not defined.", keeper);
  }
}

void ReadRepairsSection(CAreaLoad& load) {
  for (;;) {
    int32_t keeper = load.Number();
    if (keeper == 0) return;
    CRepair& repair = *load.doc.repairList.emplace_back(std::make_unique<CRepair>(load.doc));
    repair.keeper = keeper;
    for (int32_t& type : repair.fixTypes) type = load.Number();
    repair.profitFix = load.Number();
    repair.repairType = load.Number();
    repair.openHour = load.Number();
    repair.closeHour = load.Number();
    load.DiscardRestOfLine();
    if (!load.doc.FindMobileInAnyArea(keeper)) load.doc.AddWarning("Load_repairs: Mobile %i is not defined.", keeper);
  }
}

void ReadSpecialsSection(CAreaLoad& load) {
  for (;;) {
    char letter = load.Letter();
    switch (letter) {
      case '*':
        load.DiscardRestOfLine();
        break;
      case 'M': {
        int32_t vnum = load.Number();
        // The mobile may live in another open area; its special is set there.
        CMobile* mobile = load.doc.FindMobileInAnyArea(vnum);
        if (!mobile) ThrowError("Load_specials: mob %i is not in area.", vnum);
        std::string name = load.Word();
        if (!load.tables.List(EList::Special).ValueOf(name, false, mobile->special))
          ThrowError("Load_specials: mob %i special function %s does not exist.", vnum, name.c_str());
        load.DiscardRestOfLine();
        break;
      }
      case 'S':
        return;
      default:
        ThrowError("Load_specials: letter '%c' not *, M, or S.", letter);
    }
  }
}

void ReadHelpsSection(CAreaLoad& load) {
  for (;;) {
    int32_t level = load.Number();
    std::string keywords = load.String();
    if (!keywords.empty() && keywords.front() == '$') return;
    std::string text = load.Text();
    if (keywords.empty()) continue;
    auto help = std::make_unique<CHelp>(load.doc);
    help->level = level;
    help->keywords = std::move(keywords);
    help->text = std::move(text);
    load.doc.helpList.push_back(std::move(help));
  }
}

void CapitaliseFirst(std::string& text) {
  if (!text.empty()) text.front() = ToUpperChar(text.front());
}

void ReadMobileTexts(CAreaLoad& load, CMobile& mobile) {
  mobile.name = load.String();
  mobile.shortDescription = load.String();
  mobile.longDescription = load.String();
  // The long description is written with its "~" on the next line.
  std::string& longDescription = mobile.longDescription;
  if (longDescription.ends_with("\r\n")) longDescription.resize(longDescription.size() - 2);
  int32_t limit = load.limits.general.maxdescriptionlength;
  if (static_cast<int64_t>(longDescription.size()) > limit)
    load.doc.AddWarning("Mob %i description \"%s\" more than %i characters", mobile.vnum, longDescription.c_str(),
                        limit);
  mobile.description = load.Text();
  CapitaliseFirst(mobile.longDescription);
  CapitaliseFirst(mobile.description);
}

void ReadDice(CAreaLoad& load, int32_t& count, int32_t& size, int32_t& plus) {
  count = load.Number();
  load.Letter();
  size = load.Number();
  load.Letter();
  plus = load.Number();
}

void ReadAffect(CAreaLoad& load, CMUDObject& object) {
  CAffect& affect = *object.affects.emplace_back(std::make_unique<CAffect>(object));
  affect.location = load.Number();
  affect.modifier = load.Number();  // an amount: widened with its sign
}

void ReadExtraDescription(CAreaLoad& load, CMUDitem& owner, ItemList<CExtraDescription>& list) {
  CExtraDescription& extra = *list.emplace_back(std::make_unique<CExtraDescription>(owner));
  extra.keywords = load.String();
  extra.description = load.Text();
}

CExit& NewExit(CAreaLoad& load, CRoom& room) {
  int32_t direction = load.Number();
  if (!load.tables.List(EList::Direction).Contains(direction))
    ThrowError("Fread_rooms: vnum %d has bad door number %d.", room.vnum, direction);
  CExit& exit = *room.exits.emplace_back(std::make_unique<CExit>(room));
  exit.direction = direction;
  return exit;
}
