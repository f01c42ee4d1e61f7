#include "formats/AreaReaderLookups.h"

#include "serverdata/ServerTables.h"

bool CAreaWordLookups::ValueOf(EList list, const std::string& word, int32_t& value) {
  auto& cache = values_[static_cast<size_t>(list)];
  auto found = cache.find(word);
  if (found == cache.end()) {
    SValue looked;
    // The whole name gets no precedence: a name that is also the start of an earlier name
    // ("herb" after "herbcon") reads as the earlier one, as on the server.
    looked.found = tables_.List(list).ValueOf(word, true, looked.value);
    found = cache.emplace(word, looked).first;
  }
  value = found->second.value;
  return found->second.found;
}

int32_t CAreaWordLookups::SkillSlot(const std::string& word) {
  auto found = skillSlots_.find(word);
  if (found != skillSlots_.end()) return found->second;
  int32_t slot = serverData_.FindSkillSlot(word);
  skillSlots_.emplace(word, slot);
  return slot;
}
