#include "views/ScreenFont.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/SettingsStore.h"
#include "views/ViewText.h"

QFont ScreenFont(const CSettingsStore& settings) {
  QFont font(FromBytes(settings.GetString("Global prefs", "Screen font name", "FixedSys")));
  font.setPointSize(settings.GetInt("Global prefs", "Screen font size", 9));
  font.setStyleHint(QFont::TypeWriter);
  // A face this machine lacks (the default one is a Windows face) falls back to the
  // system's fixed font rather than a proportional one.
  if (!QFontInfo(font).fixedPitch()) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(font.pointSize());
    return fixed;
  }
  return font;
}
