/*
 * Fills a document through one public call, Generate, which writes the area header and then runs
 * one private Add method per item, numbered from zero. Each Add method builds its item whole and
 * moves it into the document's list, so the document owns everything afterwards. Items refer to
 * one another by vnum, worked out as a base plus an index, so a link can be written before its
 * target exists. All variation comes from Mix, which depends on nothing but its arguments, so
 * equal sizes give equal worlds from run to run.
 */
#pragma once
// Builds large synthetic areas in memory for the benchmarks: rooms in a grid with exits,
// descriptions and extra descriptions; mobiles with programs; objects of the common item
// types with affects; resets that place them; a few shops and helps. Every coded value is one
// the built-in tables name, so the same world saves cleanly in both forms.
#include <cstdint>
#include <memory>
#include <string>

#include "model/TarnwickDoc.h"
#include "platform/Text.h"

// How many of each item to make; shops follow from the mobiles and helps are a fixed number. A
// world with resets needs at least one room, mobile and object, because AddReset uses those counts
// as divisors.
struct SWorldSize {
  int32_t rooms = 0;
  int32_t mobiles = 0;
  int32_t objects = 0;
  int32_t resets = 0;
};

class CWorldGenerator {
 public:
  // The bases lie 300,000 apart, so room and mobile numbers stay clear of the next range up to
  // that many items of each.
  static constexpr int32_t kFirstRoom = 100000;
  static constexpr int32_t kFirstMobile = 400000;
  static constexpr int32_t kFirstObject = 700000;

  // Keeps a reference, so the document must outlive the generator.
  explicit CWorldGenerator(CTarnwickDoc& doc) : doc_(doc) {}

  // Fills an empty document.
  void Generate(const SWorldSize& size) {
    // Stored before any item is made: AddRoom checks exits against the room count and AddReset
    // picks its targets within these counts.
    size_ = size;
    auto header = std::make_unique<CArea>(doc_);
    header->name = "Synthetic world";
    header->author = "bench";
    header->resetMessage = "The ground trembles.";
    header->resetFrequency = 15;
    SetRange(header->roomLowVnum, header->roomHighVnum, kFirstRoom, size.rooms);
    SetRange(header->mobLowVnum, header->mobHighVnum, kFirstMobile, size.mobiles);
    SetRange(header->objLowVnum, header->objHighVnum, kFirstObject, size.objects);
    doc_.areaHeader = std::move(header);
    for (int32_t i = 0; i < size.rooms; ++i) AddRoom(i);
    for (int32_t i = 0; i < size.mobiles; ++i) AddMobile(i);
    for (int32_t i = 0; i < size.objects; ++i) AddObject(i);
    for (int32_t i = 0; i < size.resets; ++i) AddReset(i);
    // One shop for each full hundred mobiles, kept by mobiles 0, 100, 200 and so on: 250 mobiles
    // give two shops, with keepers 400000 and 400100.
    for (int32_t i = 0; i < size.mobiles / 100; ++i) AddShop(i * 100);
    for (int32_t i = 0; i < 50; ++i) AddHelp(i);
    // Comes last because the Add methods push straight into the document's lists.
    doc_.Reindex();
  }

 private:
  // Both ends are inclusive: 3,000 rooms give 100000 to 102999. A count of zero gives a range of
  // one number, not a high end below the low one.
  static void SetRange(int32_t& low, int32_t& high, int32_t first, int32_t count) {
    low = first;
    high = first + (count > 0 ? count - 1 : 0);
  }

  // A varied but repeatable number below limit.
  static int32_t Mix(int32_t seed, int32_t limit) {
    // Unsigned arithmetic makes the overflow of the product wrap, where signed overflow would be
    // undefined. The shift folds high bits into the low ones before the remainder is taken. Seed 1
    // gives 2654356959, so Mix(1, 4) is 3 and Mix(1, 10) is 9; seed 0 gives 0 for every limit. The
    // limit must be above zero. Calls with the same seed and limit agree, so a mobile's race and
    // damage type are equal.
    uint32_t x = static_cast<uint32_t>(seed) * 2654435761u;
    x ^= x >> 15;
    return static_cast<int32_t>(x % static_cast<uint32_t>(limit));
  }

  static std::string Paragraph(const char* subject, int32_t index, int lines) {
    static const char* const kLines[] = {
        "Worn flagstones run between walls of grey stone, their joints filled with moss",
        "and the dust of many travellers. A cold draught comes from somewhere ahead,",
        "carrying the smell of wet earth and old smoke from a fire long since dead.",
        "Faint scratches on the walls might be letters, or only the work of time."};
    std::string text = Format("This is %s %d.", subject, index);
    // The starting line turns with the index, so neighbouring items differ: room 5 with three
    // lines takes entries 1, 2 and 3.
    for (int line = 0; line < lines; ++line) text += "\r\n" + std::string(kLines[(index + line) % 4]);
    return text + "\r\n";
  }

  void AddRoom(int32_t i) {
    auto room = std::make_unique<CRoom>(doc_);
    room->vnum = kFirstRoom + i;
    room->name = Format("A passage in the synthetic world (%d)", i);
    room->description = Paragraph("room", i, 3);
    // Varies bits 2 and 3 only, giving 0, 4, 8 or 12; room 1 gets 3 << 2 = 12.
    room->flags = static_cast<uint64_t>(Mix(i, 4)) << 2;
    room->sector = Mix(i, 10);
    // A corridor of rooms: east and west to the neighbours, north and south every few rooms.
    const int32_t width = 100;
    struct SWay {
      int32_t direction;
      int32_t offset;
    };
    // Room 250 looks at 251, 249, 350 and 150. Directions 1 and 3 are kept wherever the target
    // exists, running on across row ends (room 99 leads to room 100), while 0 and 2 also need Mix
    // to give 0, about one time in three.
    for (SWay way : {SWay{1, 1}, SWay{3, -1}, SWay{0, width}, SWay{2, -width}}) {
      int32_t to = i + way.offset;
      if (to < 0 || to >= size_.rooms || (way.direction % 2 == 0 && Mix(i + way.direction, 3) != 0)) continue;
      auto exit = std::make_unique<CExit>(*room);
      exit->direction = way.direction;
      exit->toVnum = kFirstRoom + to;
      exit->description = "The passage goes on.";
      // The sum is the same from either side, so both exits between two rooms agree on having a
      // door: rooms 7 and 8 both use seed 15.
      bool door = Mix(i + to, 5) == 0;
      exit->keywords = door ? "door oak" : "";
      exit->flags = door ? 1 : 0;
      exit->key = door ? kFirstObject : 0;
      room->exits.push_back(std::move(exit));
    }
    if (i % 4 == 0)
      AddExtraDescription(*room, room->extraDescriptions, "walls scratches",
                          Paragraph("a close look at the walls", i, 1));
    doc_.roomList.push_back(std::move(room));
  }

  void AddMobile(int32_t i) {
    auto mobile = std::make_unique<CMobile>(doc_);
    mobile->vnum = kFirstMobile + i;
    mobile->name = Format("guard warden synthetic%d", i);
    mobile->shortDescription = Format("a synthetic warden (%d)", i);
    mobile->longDescription = "A synthetic warden stands here, watching the passage.";
    mobile->description = Paragraph("a warden", i, 4);
    mobile->level = 1 + Mix(i, 50);
    mobile->act = 1 | (static_cast<uint64_t>(Mix(i, 8)) << 5);
    // Spans -1000 to 1000 inclusive, hence the limit of 2001.
    mobile->alignment = Mix(i, 2001) - 1000;
    mobile->hitNoDice = 1 + Mix(i, 10);
    mobile->hitSizeDice = 8;
    mobile->hitPlus = Mix(i, 100);
    mobile->damNoDice = 1 + Mix(i, 4);
    mobile->damSizeDice = 6;
    mobile->damPlus = Mix(i, 5);
    mobile->gold = Mix(i, 1000);
    mobile->exp = Mix(i, 5000);
    mobile->position = 8;
    mobile->defaultPosition = 8;
    mobile->sex = Mix(i, 3);
    mobile->race = Mix(i, 10);
    mobile->damageType = Mix(i, 10);
    mobile->size = Mix(i, 6);
    mobile->material = "flesh";
    AddProgram(*mobile, mobile->programs, 8, "50", "say Halt, $n! Who goes there?\r\nemote looks you over.");
    AddProgram(*mobile, mobile->programs, 3, "10",
               "if rand(50)\r\n  say The passages are quiet tonight.\r\nelse\r\n  emote yawns.\r\nendif");
    doc_.mobileList.push_back(std::move(mobile));
  }

  static void AddProgram(CMUDitem& owner, ItemList<CMUDprogram>& programs, int32_t type, const char* arguments,
                         const char* text) {
    auto program = std::make_unique<CMUDprogram>(owner);
    program->progType = type;
    program->arguments = arguments;
    program->text = text;
    programs.push_back(std::move(program));
  }

  static void AddExtraDescription(CMUDitem& owner, ItemList<CExtraDescription>& list, const char* keywords,
                                  std::string description) {
    auto extra = std::make_unique<CExtraDescription>(owner);
    extra->keywords = keywords;
    extra->description = std::move(description);
    list.push_back(std::move(extra));
  }

  void AddObject(int32_t i) {
    static constexpr int32_t kItemTypes[] = {1, 5, 9, 13, 15, 17};
    auto object = std::make_unique<CMUDObject>(doc_);
    object->vnum = kFirstObject + i;
    // The limit must match the length of kItemTypes. Object 1 draws index 3, so its type is 13.
    object->itemType = kItemTypes[Mix(i, 6)];
    object->name = Format("relic synthetic%d", i);
    object->shortDescription = Format("a synthetic relic (%d)", i);
    object->longDescription = "A synthetic relic lies here, gathering dust.";
    object->material = "iron";
    object->extraFlags = static_cast<uint64_t>(Mix(i, 16));
    object->wearFlags = 1 | (static_cast<uint64_t>(Mix(i, 4)) << 3);
    object->values = {Mix(i, 5), Mix(i + 1, 5), Mix(i + 2, 5), Mix(i + 3, 5), 0, 0};
    // Type 5 replaces the general values with a set of its own; only the first of them varies,
    // from 1 to 8.
    if (object->itemType == 5) object->values = {1 + Mix(i, 8), 2, 6, 3, 0, 0};
    object->weight = 1 + Mix(i, 20);
    object->cost = Mix(i, 10000);
    object->level = Mix(i, 50);
    object->condition = 100;
    for (int32_t location : {18, 19}) {
      auto affect = std::make_unique<CAffect>(*object);
      affect->location = location;
      affect->modifier = 1 + Mix(i + location, 3);
      object->affects.push_back(std::move(affect));
    }
    if (i % 3 == 0) AddExtraDescription(*object, object->extraDescriptions, "relic", Paragraph("a relic", i, 1));
    doc_.objectList.push_back(std::move(object));
  }

  void AddReset(int32_t i) {
    auto reset = std::make_unique<CReset>(doc_);
    int32_t room = kFirstRoom + Mix(i, size_.rooms);
    int32_t object = kFirstObject + Mix(i, size_.objects);
    // The commands repeat in fours as M, E, G, O, so each E and G comes after an M in the list.
    // That order matters, since these two act on the mobile loaded last.
    switch (i % 4) {
      case 0:
        reset->command = 'M';
        reset->argument1 = kFirstMobile + Mix(i, size_.mobiles);
        reset->argument2 = 1;
        reset->argument3 = room;
        break;
      case 1:
        reset->command = 'E';
        reset->argument1 = object;
        reset->argument2 = 1;
        reset->argument3 = 16;
        break;
      case 2:
        reset->command = 'G';
        reset->argument1 = object;
        reset->argument2 = 1;
        break;
      default:
        reset->command = 'O';
        reset->argument1 = object;
        reset->argument3 = room;
        break;
    }
    doc_.resetList.push_back(std::move(reset));
  }

  // Takes an index, not a vnum; it must be below the mobile count for the keeper to exist.
  void AddShop(int32_t mobileIndex) {
    auto shop = std::make_unique<CShop>(doc_);
    shop->keeper = kFirstMobile + mobileIndex;
    shop->buyTypes = {5, 9, 13, 0, 0};
    doc_.shopList.push_back(std::move(shop));
  }

  void AddHelp(int32_t i) {
    auto help = std::make_unique<CHelp>(doc_);
    help->level = 0;
    help->keywords = Format("SYNTHETIC%d", i);
    help->text = Paragraph("help text", i, 4);
    doc_.helpList.push_back(std::move(help));
  }

  CTarnwickDoc& doc_;
  SWorldSize size_;
};
