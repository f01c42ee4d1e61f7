/*
 * Counts an area's contents and lays the counts out as labelled rows. CountAreaSummary reads the
 * document's lists into an SAreaSummary, and SummaryFields turns that plain struct into rows
 * without needing the document again.
 */
#include "tools/AreaSummary.h"

#include "model/TarnwickDoc.h"

namespace {

// The total size of one child list over every item of a list.
template <class T, class Child>
long long CountChildren(const ItemList<T>& items, ItemList<Child> T::*children) {
  // The member pointer chooses which child list is added up: two mobiles with 3 and 1 programs
  // give 4, and an empty list gives 0.
  long long total = 0;
  for (const auto& item : items) total += static_cast<long long>(((*item).*children).size());
  return total;
}

template <class T>
long long Count(const ItemList<T>& items) {
  return static_cast<long long>(items.size());
}

}  // namespace

SAreaSummary CountAreaSummary(const CTarnwickDoc& area) {
  SAreaSummary summary;
  summary.helps = Count(area.helpList);
  summary.mobiles = Count(area.mobileList);
  summary.mobilePrograms = CountChildren(area.mobileList, &CMobile::programs);
  summary.objects = Count(area.objectList);
  summary.objectAffects = CountChildren(area.objectList, &CMUDObject::affects);
  summary.objectPrograms = CountChildren(area.objectList, &CMUDObject::programs);
  summary.resets = Count(area.resetList);
  summary.rooms = Count(area.roomList);
  summary.roomExits = CountChildren(area.roomList, &CRoom::exits);
  summary.roomPrograms = CountChildren(area.roomList, &CRoom::programs);
  summary.shops = Count(area.shopList);
  summary.repairs = Count(area.repairList);
  return summary;
}

std::vector<SSummaryField> SummaryFields(const SAreaSummary& summary) {
  // Three rows bear the label "Programs:", so a row is told apart by its place in the vector, not
  // by its label.
  return {
      {"Helps:", summary.helps},       {"Mobiles:", summary.mobiles},       {"Programs:", summary.mobilePrograms},
      {"Objects:", summary.objects},   {"Affects:", summary.objectAffects}, {"Programs:", summary.objectPrograms},
      {"Resets:", summary.resets},     {"Rooms:", summary.rooms},           {"Exits:", summary.roomExits},
      {"Programs:", summary.roomPrograms}, {"Shops:", summary.shops},      {"Repairs:", summary.repairs},
  };
}
