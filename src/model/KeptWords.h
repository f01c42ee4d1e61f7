#pragma once
// Words a file names coded values by that are not the name the tables give the value: a word
// the tables lack (read as the fallback value), an abbreviation, a name in other letter case,
// a second name of the same value. The writer puts each back as read while its field still
// holds the value the word was read as; an edit that sets the field drops the word.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CMUDitem;

class CKeptWords {
 public:
  // The word kept for the field (named as in the field tables) while it holds the value; null
  // otherwise.
  const std::string* WordFor(std::string_view field, int64_t value) const;
  // Any word kept for the field, whatever it holds now.
  const std::string* AnyWordFor(std::string_view field) const;
  void Keep(std::string_view field, std::string word, int32_t value);
  void Forget(std::string_view field);
  // Takes the other's word for the field, or none when it has none.
  void CopyField(const CKeptWords& other, std::string_view field);
  bool Empty() const { return words_.empty(); }
  bool operator==(const CKeptWords&) const = default;

 private:
  struct SWord {
    std::string field;
    std::string word;
    int32_t value = 0;
    bool operator==(const SWord&) const = default;
  };
  std::vector<SWord> words_;
};

// The kept words of a mobile or an object; null for the other kinds of item.
CKeptWords* KeptWordsOf(CMUDitem& item);
const CKeptWords* KeptWordsOf(const CMUDitem& item);
