#pragma once
// The spelling part of an area check: which texts the "SpellCheckOptions" bits select, and
// one item's list of reported words, so that a word is reported once per item.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CCheckReport;
class CMUDitem;
class CSettingsStore;
class CSpellEngine;

// Bits of the "SpellCheckOptions" setting.
enum ESpellOption : uint32_t {
  kSpellEnabled = 1u << 0,          // connect the spell-check engine
  kSpellWhenClosingEdit = 1u << 1,  // check the "Edit" dialog's text on OK
  kSpellOnAreaCheck = 1u << 2,
  kSpellWhenViewingItem = 1u << 3,  // check a form's text fields when it saves
  kSpellAcceptName = 1u << 4,       // an item's name is valid spelling for that item
  kSpellHelpText = 1u << 5,
  kSpellMobileName = 1u << 6,
  kSpellMobileShort = 1u << 7,
  kSpellMobileLong = 1u << 8,
  kSpellMobileDescription = 1u << 9,
  kSpellObjectName = 1u << 10,
  kSpellObjectShort = 1u << 11,
  kSpellObjectLong = 1u << 12,
  kSpellExtraDescriptions = 1u << 13,
  kSpellObjectAction = 1u << 14,
  kSpellRoomName = 1u << 15,
  kSpellRoomDescription = 1u << 16,
  kSpellExitDescriptions = 1u << 17,
};

// The "SpellCheckOptions" bits of the settings ("Global prefs").
uint32_t SpellOptionsFromSettings(const CSettingsStore& settings);

// The spelling checks of one item. Without an engine nothing is checked.
class CItemSpelling {
 public:
  CItemSpelling(CSpellEngine* engine, uint32_t options, CCheckReport& report, const CMUDitem& item)
      : engine_(engine), options_(options), report_(report), item_(item) {}

  // Takes the name's words as known, without a report, when the options accept names.
  void AcceptName(std::string_view name);
  // Checks the text when the option is set; a warning on the item lists the new words.
  // Gives how many were reported.
  int Check(uint32_t option, std::string_view text);

 private:
  CSpellEngine* engine_;
  uint32_t options_;
  CCheckReport& report_;
  const CMUDitem& item_;
  std::vector<std::string> words_;
};
