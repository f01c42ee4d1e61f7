#pragma once
// An exit of a room.
#include <cstdint>
#include <string>

#include "platform/PackedText.h"

#include "model/FieldTable.h"
#include "model/Item.h"
#include "platform/AreaType.h"

class CRoom;
struct SLimits;

// The exit flag (bit 0) that marks a door.
inline constexpr uint64_t kExitIsDoor = 1;

// Every field of an exit; a duplicate copies them all. Ordered to leave no padding: a large
// world holds hundreds of thousands of exits.
struct SExitFields {
  explicit SExitFields(const SLimits& limits);

  CPackedText keywords;     // door keywords
  CPackedText description;  // what is seen looking that way
  uint64_t flags = 0;       // bit 0 marks a door
  int32_t toVnum = -1;      // destination room
  int32_t key = 0;          // vnum of the key object
  int32_t direction = 0;    // from the direction list
  int32_t distance = 0;
};

// The direction that leads back: north and south, east and west, up and down, northeast and
// southwest, northwest and southeast; somewhere leads back somewhere. -1 for any other value.
int32_t ReverseDirection(int32_t direction);
// The exit flags an area file's door lock code stands for: 1 a door, 2 a pick-proof door, and
// in ROM areas 3 a door proof against passing, 4 both; any other number is the flag set itself.
uint64_t ExitFlagsOfLocks(EAreaType form, uint64_t locks);
// The ROM lock code that stands for exactly these flags; 0 when none does.
int32_t RomLockOf(uint64_t flags);

class CExit : public CMUDitem, public SExitFields {
 public:
  explicit CExit(CRoom& room);

  // Copies the fields its table marks as duplicated.
  void CopyFieldsFrom(const CExit& original) { CopyDuplicatedFields(original, *this); }

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "exit"; }
  bool CanDuplicate() const override { return true; }
  bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const override;
};
