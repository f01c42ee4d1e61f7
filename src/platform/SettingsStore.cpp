/*
 * Keeps settings as text under a section and name pair; numbers are converted on the way in and
 * out, so both kinds of access share one value.
 */
#include "platform/SettingsStore.h"

#include <cstdlib>

int CMemorySettingsStore::GetInt(const std::string& section, const std::string& name,
                                 int fallback) const {
  auto found = values_.find({section, name});
  // The fallback covers only a missing entry; a stored text without a leading number reads as 0.
  return found == values_.end() ? fallback : std::atoi(found->second.c_str());
}

void CMemorySettingsStore::SetInt(const std::string& section, const std::string& name, int value) {
  values_[{section, name}] = std::to_string(value);
}

std::string CMemorySettingsStore::GetString(const std::string& section, const std::string& name,
                                            const std::string& fallback) const {
  auto found = values_.find({section, name});
  return found == values_.end() ? fallback : found->second;
}

void CMemorySettingsStore::SetString(const std::string& section, const std::string& name,
                                     const std::string& value) {
  values_[{section, name}] = value;
}
