#pragma once
// The settings store of the editor: an INI file through QSettings (organisation "Quorvane",
// application "Tarnwick"), sections as groups.
#include <QSettings>

#include "platform/SettingsStore.h"

class CQtSettingsStore : public CSettingsStore {
 public:
  CQtSettingsStore();
  int GetInt(const std::string& section, const std::string& name, int fallback) const override;
  void SetInt(const std::string& section, const std::string& name, int value) override;
  std::string GetString(const std::string& section, const std::string& name,
                        const std::string& fallback) const override;
  void SetString(const std::string& section, const std::string& name, const std::string& value) override;

  // For what only Qt stores: window geometry and state, the recent-file list.
  QSettings& Settings() { return settings_; }

 private:
  mutable QSettings settings_;
};
