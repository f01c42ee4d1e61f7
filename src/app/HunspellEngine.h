#pragma once
// The spell-check engine of the editor: hunspell over a dictionary pair (NAME.aff and
// NAME.dic in a folder) and a personal word list, one word per line in UTF-8.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/SpellEngine.h"

class CSettingsStore;
class Hunspell;

// Where the dictionaries are. Settings section "SSCE"; an empty or missing value takes the
// default.
struct SSpellDictionaries {
  std::string folder;      // "MainLexPath"
  std::string names;       // "MainLexFiles": dictionary names separated by commas, ".dic" optional
  std::string personal;    // "UserLexFiles": the personal word list file

  static SSpellDictionaries FromSettings(const CSettingsStore& settings, const std::string& defaultPersonal);
  void Store(CSettingsStore& settings) const;
};

inline constexpr const char* kSpellSection = "SSCE";
inline constexpr const char* kMainLexPath = "MainLexPath";
inline constexpr const char* kMainLexFiles = "MainLexFiles";
inline constexpr const char* kUserLexFiles = "UserLexFiles";
inline constexpr const char* kDefaultLexPath = "/usr/share/hunspell";
inline constexpr const char* kDefaultLexFiles = "en_US";

class CHunspellEngine : public CSpellEngine {
 public:
  ~CHunspellEngine() override;

  // The engine over the dictionaries; none with the name of the file that was not found in
  // `missing` (the personal word list may be missing: it is made by the first added word).
  static std::unique_ptr<CHunspellEngine> Open(const SSpellDictionaries& dictionaries, std::string& missing);

  bool IsCorrect(const std::string& word) override;
  std::vector<std::string> Suggest(const std::string& word) override;
  bool AddWord(const std::string& word, std::string& error) override;
  void IgnoreWord(const std::string& word) override;

  const std::set<std::string>& IgnoredWords() const { return ignored_; }

 private:
  CHunspellEngine(std::unique_ptr<Hunspell> hunspell, std::string personalFile);
  // Words as the dictionary spells them (its own encoding) and back to Latin-1; a
  // suggestion Latin-1 cannot hold comes back empty.
  std::string ToDictionary(const std::string& word) const;
  std::string FromDictionary(const std::string& word) const;
  void LoadPersonalWords();

  std::unique_ptr<Hunspell> hunspell_;
  bool utf8_;
  std::string personalFile_;
  std::vector<std::string> personalWords_;  // Latin-1, in the order added
  std::set<std::string> ignored_;
};

// The names of the dictionaries in a folder: every NAME.dic with its NAME.aff beside it.
std::vector<std::string> DictionariesIn(const std::string& folder);
