#include "views/ScreenFont.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/SettingsStore.h"
#include "views/ViewText.h"

bool IsMonospaced(const QFont& font) {
  // What a fixed font is for: every character as wide as any other. Some monospaced faces
  // (Noto Sans Mono) do not report themselves as fixed-pitch.
  QFontMetrics metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

QFont ScreenFont(const CSettingsStore& settings) {
  QFont font(FromBytes(settings.GetString("Global prefs", "Screen font name", "FixedSys")));
  font.setPointSize(settings.GetInt("Global prefs", "Screen font size", 9));
  font.setStyleHint(QFont::TypeWriter);
  // A face this machine lacks (the default one is a Windows face) falls back to the
  // system's fixed font rather than a proportional one.
  if (!IsMonospaced(font)) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(font.pointSize());
    return fixed;
  }
  return font;
}
