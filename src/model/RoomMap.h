#pragma once
// One map entry of a room.
#include <cstdint>
#include <string>

#include "model/FieldTable.h"
#include "model/Item.h"

class CRoom;

// Every field of a map entry; a duplicate copies them all.
struct SRoomMapFields {
  int32_t mapVnum = 0;
  int32_t x = 0;
  int32_t y = 0;
  char entry = 'N';  // the map symbol
};

class CRoomMap : public CMUDitem, public SRoomMapFields {
 public:
  explicit CRoomMap(CRoom& room);

  // Copies the fields its table marks as duplicated.
  void CopyFieldsFrom(const CRoomMap& original) { CopyDuplicatedFields(original, *this); }

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "room map"; }
  bool CanDuplicate() const override { return true; }
};
