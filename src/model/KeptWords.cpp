/*
 * Remembers, per field, the word a file used and the value it was read as. Keep and CopyField both
 * clear the field first, and WordFor gives the word back only while the value is unchanged.
 */
#include "model/KeptWords.h"

#include <algorithm>

#include "model/MUDObject.h"
#include "model/Mobile.h"

const std::string* CKeptWords::WordFor(std::string_view field, int64_t value) const {
  for (const SWord& kept : words_)
    if (kept.field == field && kept.value == value) return &kept.word;
  return nullptr;
}

const std::string* CKeptWords::AnyWordFor(std::string_view field) const {
  for (const SWord& kept : words_)
    if (kept.field == field) return &kept.word;
  return nullptr;
}

void CKeptWords::Keep(std::string_view field, std::string word, int32_t value) {
  // Removing the old word first keeps one word per field, so WordFor cannot find an outdated one.
  Forget(field);
  words_.push_back({std::string(field), std::move(word), value});
}

void CKeptWords::Forget(std::string_view field) {
  std::erase_if(words_, [field](const SWord& kept) { return kept.field == field; });
}

void CKeptWords::CopyField(const CKeptWords& other, std::string_view field) {
  Forget(field);
  for (const SWord& kept : other.words_)
    if (kept.field == field) words_.push_back(kept);
}

// The pointer leads into the item itself and is valid only as long as the item lives.
CKeptWords* KeptWordsOf(CMUDitem& item) {
  if (auto* mobile = dynamic_cast<CMobile*>(&item)) return &mobile->keptWords;
  if (auto* object = dynamic_cast<CMUDObject*>(&item)) return &object->keptWords;
  return nullptr;
}

// Casting const away changes nothing, as the other overload only takes an address, and the return
// type makes the result const again.
const CKeptWords* KeptWordsOf(const CMUDitem& item) { return KeptWordsOf(const_cast<CMUDitem&>(item)); }
