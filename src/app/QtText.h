#pragma once
// Texts cross between the core (bytes, mostly Latin-1) and the widgets here only.
#include <QString>
#include <string>

// Bytes that form valid UTF-8 (file names, the editor's own messages) are read as UTF-8;
// anything else is Latin-1, so every byte shows as some character.
QString ToQString(const std::string& bytes);
// File names and settings go back as UTF-8.
std::string ToPath(const QString& text);
// Area texts go back as Latin-1, one byte per character.
std::string ToLatin1(const QString& text);
