#pragma once
// A room with its map entries, exits, extra descriptions and programs.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/PackedText.h"

#include "model/Exit.h"
#include "model/ExtraDescription.h"
#include "model/FieldTable.h"
#include "model/Item.h"
#include "model/MUDprogram.h"
#include "model/RoomMap.h"

struct SLimits;

// The room flag (bit 22) that makes a room teleport whoever is in it.
inline constexpr uint64_t kRoomTeleport = uint64_t{1} << 22;

// The fields a duplicate copies.
struct SRoomProfile {
  explicit SRoomProfile(const SLimits& limits);

  CPackedText name;
  CPackedText description;
  uint64_t flags = 0;
  int32_t sector = 0;
  int32_t teleVnum = 0;
  int32_t teleDelay = 0;
  int32_t tunnel = 0;
};

// Fields of the ROM form only; a duplicate leaves them at their defaults.
struct SRoomRomFields {
  int32_t healRate = 100;  // the rate of a room without "H"/"M" line
  int32_t manaRate = 100;
  CPackedText clan;
  CPackedText owner;
};

class CRoom : public CMUDitem, public SRoomProfile, public SRoomRomFields {
 public:
  explicit CRoom(CTarnwickDoc& document);

  // Change it through CTarnwickDoc::SetVnum once the room is in the document's list.
  int32_t vnum = 0;
  ItemList<CRoomMap> roomMaps;
  ItemList<CExit> exits;
  ItemList<CExtraDescription> extraDescriptions;
  ItemList<CMUDprogram> programs;

  // Copies the fields its table marks as duplicated.
  void CopyFieldsFrom(const CRoom& original) { CopyDuplicatedFields(original, *this); }

  bool Teleports() const { return (flags & kRoomTeleport) != 0; }

  std::string GetSummary() const override;
  const char* GetTypeName() const override { return "room"; }
  bool CanAddChild() const override { return true; }
  const char* GetAddCaption() const override { return "description/exit/map/program"; }
  bool CanDuplicate() const override { return true; }
  bool Matches(const std::string& text, bool matchCase, ESearchKind kind) const override;
};
