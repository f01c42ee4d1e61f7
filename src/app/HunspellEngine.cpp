/*
 * Checks spelling with hunspell for words held in Latin-1, converting them when the dictionary is
 * in UTF-8. Settings give the folder, the dictionary names and the personal list; Open turns them
 * into paths, checks that the files exist and builds the engine, whose constructor feeds the
 * personal words to hunspell. Added words go both to hunspell and to the personal file, while
 * ignored words stay in memory and are gone with the engine.
 */
#include "app/HunspellEngine.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <filesystem>

#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "text/FileIO.h"

namespace {

std::string Trimmed(const std::string& text) { return std::string(Trim(text)); }

// "en_US, de_DE.dic" → {"en_US", "de_DE"}.
std::vector<std::string> DictionaryNames(const std::string& names) {
  std::vector<std::string> found;
  size_t start = 0;
  // For "en_US, de_DE.dic" the comma is at 5, so the second piece starts at 6, is trimmed and
  // loses its last four characters. Then start is 17, past the size of 16, and the loop ends.
  // Empty pieces, as after a trailing comma, are dropped.
  while (start <= names.size()) {
    size_t comma = names.find(',', start);
    if (comma == std::string::npos) comma = names.size();
    std::string name = Trimmed(names.substr(start, comma - start));
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dic") == 0) name.resize(name.size() - 4);
    if (!name.empty()) found.push_back(name);
    start = comma + 1;
  }
  return found;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

bool FileExists(const std::string& path) {
  // The overload with an error code does not throw; a path that cannot be examined counts as not
  // found.
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

SSpellDictionaries SSpellDictionaries::FromSettings(const CSettingsStore& settings, const std::string& defaultPersonal) {
  auto value = [&](const char* name, const std::string& fallback) {
    std::string stored = Trimmed(settings.GetString(kSpellSection, name, ""));
    return stored.empty() ? fallback : stored;
  };
  // The order must match the fields of SSpellDictionaries: folder, names, personal. A stored value
  // that is empty after trimming gives way to its default.
  return {value(kMainLexPath, kDefaultLexPath), value(kMainLexFiles, kDefaultLexFiles),
          value(kUserLexFiles, defaultPersonal)};
}

void SSpellDictionaries::Store(CSettingsStore& settings) const {
  settings.SetString(kSpellSection, kMainLexPath, folder);
  settings.SetString(kSpellSection, kMainLexFiles, names);
  settings.SetString(kSpellSection, kUserLexFiles, personal);
}

std::vector<std::string> DictionariesIn(const std::string& folder) {
  std::vector<std::string> names;
  QDir dir(QString::fromStdString(folder));
  // The result is sorted by name. completeBaseName drops just the last suffix, so a.b.dic is
  // looked up with a.b.aff.
  for (const QFileInfo& dic : dir.entryInfoList({"*.dic"}, QDir::Files | QDir::Readable, QDir::Name))
    if (dir.exists(dic.completeBaseName() + ".aff")) names.push_back(Utf8(dic.completeBaseName()));
  return names;
}

// utf8_ is read from hunspell_, so hunspell_ must stay declared before it in the class: members
// are initialised in that order. The personal words are loaded last because ToDictionary needs
// both.
CHunspellEngine::CHunspellEngine(std::unique_ptr<Hunspell> hunspell, std::string personalFile)
    : hunspell_(std::move(hunspell)), utf8_(hunspell_->get_dict_encoding() == "UTF-8"),
      personalFile_(std::move(personalFile)) {
  LoadPersonalWords();
}

// Defined here, where Hunspell is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
CHunspellEngine::~CHunspellEngine() = default;

std::unique_ptr<CHunspellEngine> CHunspellEngine::Open(const SSpellDictionaries& dictionaries, std::string& missing) {
  std::vector<std::string> names = DictionaryNames(dictionaries.names);
  // Keeps names.front() below valid when the setting holds nothing but commas.
  if (names.empty()) names.push_back(kDefaultLexFiles);
  std::vector<std::string> files;
  auto inFolder = [&](const std::string& name) { return (std::filesystem::path(dictionaries.folder) / name).string(); };
  std::string aff = inFolder(names.front() + ".aff");
  // The affix file goes first, so files[1] is the first dictionary and the further ones start at
  // index 2.
  files.push_back(aff);
  for (const std::string& name : names) files.push_back(inFolder(name + ".dic"));
  for (const std::string& file : files)
    if (!FileExists(file)) {
      missing = file;
      return nullptr;
    }
  auto hunspell = std::make_unique<Hunspell>(aff.c_str(), files[1].c_str());
  // Further dictionaries share the first one's affix rules.
  for (size_t i = 2; i < files.size(); ++i) hunspell->add_dic(files[i].c_str());
  // The constructor is private, which rules out make_unique here.
  return std::unique_ptr<CHunspellEngine>(new CHunspellEngine(std::move(hunspell), dictionaries.personal));
}

std::string CHunspellEngine::ToDictionary(const std::string& word) const {
  if (!utf8_) return word;
  // Latin-1 to UTF-8: the single byte E9 (é) becomes the two bytes C3 A9. For other encodings the
  // bytes pass unchanged.
  return Utf8(QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
}

std::string CHunspellEngine::FromDictionary(const std::string& word) const {
  if (!utf8_) return word;
  QString text = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
  // A letter such as œ (U+0153) lies above 0xFF and has no Latin-1 byte. The empty result makes
  // Suggest drop the whole suggestion rather than offer a damaged word.
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })) return {};
  return text.toLatin1().toStdString();
}

bool CHunspellEngine::IsCorrect(const std::string& word) {
  // Ignored words are compared exactly as given, before any conversion, so another capitalisation
  // of the word is still checked.
  return ignored_.count(word) != 0 || hunspell_->spell(ToDictionary(word));
}

std::vector<std::string> CHunspellEngine::Suggest(const std::string& word) {
  std::vector<std::string> suggestions;
  for (const std::string& suggestion : hunspell_->suggest(ToDictionary(word))) {
    std::string latin1 = FromDictionary(suggestion);
    if (!latin1.empty()) suggestions.push_back(latin1);
  }
  return suggestions;
}

void CHunspellEngine::IgnoreWord(const std::string& word) { ignored_.insert(word); }

bool CHunspellEngine::AddWord(const std::string& word, std::string& error) {
  hunspell_->add(ToDictionary(word));
  if (std::find(personalWords_.begin(), personalWords_.end(), word) != personalWords_.end()) return true;
  personalWords_.push_back(word);
  std::string bytes;
  // The file is written anew from the whole list, in UTF-8, so the words loaded at the start have
  // to be in personalWords_ too.
  for (const std::string& each : personalWords_)
    bytes += Utf8(QString::fromLatin1(each.data(), static_cast<qsizetype>(each.size()))) + "\n";
  std::error_code ignored;
  std::filesystem::path folder = std::filesystem::path(personalFile_).parent_path();
  // A bare file name has no folder to make. An error here is not reported; the outcome is that of
  // the write below.
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  return WriteFileAtomically(personalFile_, bytes, error);
}

// A file that is not there yet has no words; lines that are not UTF-8 are taken as Latin-1.
void CHunspellEngine::LoadPersonalWords() {
  std::string bytes;
  if (!ReadWholeFile(personalFile_, bytes)) return;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = Trimmed(bytes.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    std::string word = line;
    QString decoded = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    // Invalid bytes decode to U+FFFD, which encodes back differently, so the comparison tells
    // whether the line was UTF-8. A lone E9 fails it and is kept as the Latin-1 é.
    if (Utf8(decoded) == line && std::none_of(decoded.begin(), decoded.end(), [](QChar c) { return c.unicode() > 0xFF; }))
      word = decoded.toLatin1().toStdString();
    if (std::find(personalWords_.begin(), personalWords_.end(), word) != personalWords_.end()) continue;
    personalWords_.push_back(word);
    hunspell_->add(ToDictionary(word));
  }
}
