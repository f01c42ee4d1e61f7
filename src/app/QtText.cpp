/*
 * Converts text between byte strings and QString, trying UTF-8 first on the way in.
 */
#include "app/QtText.h"

#include <QStringDecoder>

QString ToQString(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // An error switches the whole text to Latin-1, not just the bad bytes: E9 20 is no valid UTF-8
  // and becomes é and a space.
  if (!decoder.hasError()) return text;
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToPath(const QString& text) { return text.toStdString(); }

std::string ToLatin1(const QString& text) {
  QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
