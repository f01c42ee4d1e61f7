/*
 * Reads and writes the editor's settings in a per-user INI file, with section and name joined into
 * one QSettings key.
 */
#include "app/QtSettingsStore.h"

namespace {

// The slash makes the section a group, so the same name in two sections stays two values.
QString Key(const std::string& section, const std::string& name) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(name);
}

}  // namespace

CQtSettingsStore::CQtSettingsStore() : settings_(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Tarnwick") {}

int CQtSettingsStore::GetInt(const std::string& section, const std::string& name, int fallback) const {
  bool ok = false;
  int value = settings_.value(Key(section, name)).toInt(&ok);
  // A missing key and a text that is no number both fail the conversion and give the fallback.
  return ok ? value : fallback;
}

void CQtSettingsStore::SetInt(const std::string& section, const std::string& name, int value) {
  settings_.setValue(Key(section, name), value);
}

// Texts are stored as UTF-8 (file names on Linux are bytes in UTF-8 by convention).
std::string CQtSettingsStore::GetString(const std::string& section, const std::string& name,
                                        const std::string& fallback) const {
  QVariant value = settings_.value(Key(section, name));
  // A stored empty text counts as a value; only a missing key gives the fallback.
  return value.isValid() ? value.toString().toStdString() : fallback;
}

void CQtSettingsStore::SetString(const std::string& section, const std::string& name,
                                 const std::string& value) {
  settings_.setValue(Key(section, name), QString::fromStdString(value));
}
