/*
 * Holds the fixed vocabulary of IF lines: the tests with the kinds of their argument and value,
 * the direction words and the operators. The lookups scan these tables and compare whole words
 * exactly, so the caller lowers the case of a word first. The program analyser takes a row from
 * FindIfTest and lets its two kinds decide how the rest of the test is read.
 */
#include "analysis/IfTests.h"

#include <algorithm>
#include <iterator>

namespace {

using A = EIfArgument;
using V = EIfValue;

// The kinds decide which numbers renumbering may change. With the row of "inroom", the test
// "inroom(3001) == 3005" has 3001 moved as a mobile vnum and 3005 as a room vnum, while a kPlain
// number stays as written. A wrong kind here would thus alter the wrong numbers in a program's
// text. Names must be in lower case, or a lowered word would not match them.
const SIfTest kIfTests[] = {
    {"rand", A::kPlain, V::kNone},

    {"otypehere", A::kPlain, V::kPlain},
    {"otyperoom", A::kPlain, V::kPlain},
    {"otypecarry", A::kPlain, V::kPlain},
    {"otypewear", A::kPlain, V::kPlain},
    {"otypeinv", A::kPlain, V::kPlain},
    {"number", A::kPlain, V::kPlain},
    {"name", A::kPlain, V::kPlain},

    {"economy", A::kRoomVnum, V::kPlain},
    // The servers count the mobiles of that vnum in the room, so its argument is a mobile vnum.
    {"mobinroom", A::kMobileVnum, V::kPlain},

    {"ismobinvis", A::kMobileVnum, V::kNone},
    {"ispc", A::kMobileVnum, V::kNone},
    {"isnpc", A::kMobileVnum, V::kNone},
    {"ispkill", A::kMobileVnum, V::kNone},
    {"isdevoted", A::kMobileVnum, V::kNone},
    {"canpkill", A::kMobileVnum, V::kNone},
    {"ismounted", A::kMobileVnum, V::kNone},
    {"isgood", A::kMobileVnum, V::kNone},
    {"isneutral", A::kMobileVnum, V::kNone},
    {"isevil", A::kMobileVnum, V::kNone},
    {"isfight", A::kMobileVnum, V::kNone},
    {"isimmort", A::kMobileVnum, V::kNone},
    {"ischarmed", A::kMobileVnum, V::kNone},
    {"isfollow", A::kMobileVnum, V::kNone},

    {"timeskilled", A::kMobileVnum, V::kPlain},
    {"mobinvislevel", A::kMobileVnum, V::kPlain},
    {"isaffected", A::kMobileVnum, V::kPlain},
    {"hitprcnt", A::kMobileVnum, V::kPlain},
    {"norecall", A::kMobileVnum, V::kPlain},
    {"sex", A::kMobileVnum, V::kPlain},
    {"position", A::kMobileVnum, V::kPlain},
    {"doingquest", A::kMobileVnum, V::kPlain},
    {"ishelled", A::kMobileVnum, V::kPlain},
    {"level", A::kMobileVnum, V::kPlain},
    {"goldamt", A::kMobileVnum, V::kPlain},
    {"class", A::kMobileVnum, V::kPlain},
    {"race", A::kMobileVnum, V::kPlain},
    {"clan", A::kMobileVnum, V::kPlain},
    {"deity", A::kMobileVnum, V::kPlain},
    {"guild", A::kMobileVnum, V::kPlain},
    {"clantype", A::kMobileVnum, V::kPlain},
    {"favor", A::kMobileVnum, V::kPlain},
    {"str", A::kMobileVnum, V::kPlain},
    {"wis", A::kMobileVnum, V::kPlain},
    {"int", A::kMobileVnum, V::kPlain},
    {"dex", A::kMobileVnum, V::kPlain},
    {"con", A::kMobileVnum, V::kPlain},
    {"cha", A::kMobileVnum, V::kPlain},
    {"lck", A::kMobileVnum, V::kPlain},

    {"inroom", A::kMobileVnum, V::kRoomVnum},
    {"wasinroom", A::kMobileVnum, V::kRoomVnum},

    {"iswearing", A::kMobileVnum, V::kObjectVnum},
    {"iscarrying", A::kMobileVnum, V::kObjectVnum},

    {"ovnumhere", A::kObjectVnum, V::kPlain},
    {"ovnumroom", A::kObjectVnum, V::kPlain},
    {"ovnumwear", A::kObjectVnum, V::kPlain},
    {"ovnumcarry", A::kObjectVnum, V::kPlain},
    {"ovnuminv", A::kObjectVnum, V::kPlain},
    {"objtype", A::kObjectVnum, V::kPlain},
    {"objval0", A::kObjectVnum, V::kPlain},
    {"objval1", A::kObjectVnum, V::kPlain},
    {"objval2", A::kObjectVnum, V::kPlain},
    {"objval3", A::kObjectVnum, V::kPlain},
    {"objval4", A::kObjectVnum, V::kPlain},
    {"objval5", A::kObjectVnum, V::kPlain},

    {"isclosed", A::kDirection, V::kNone},
    {"islocked", A::kDirection, V::kNone},
    {"isopen", A::kDirection, V::kNone},
    {"isunlocked", A::kDirection, V::kNone},
};

// Whole words, not beginnings: "n" and "ne" are separate entries and "north" is not accepted.
const std::string_view kDirectionWords[] = {"n", "s", "e", "w", "ne", "nw", "se", "sw", "u", "d", "somewhere"};
// Since whole tokens are compared, "<" standing before "<=" does not hide it.
const std::string_view kOperators[] = {"==", "!=", "/", "!/", "<", ">", "<=", ">=", "&", "|"};

template <class TList>
bool Contains(const TList& list, std::string_view word) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

}  // namespace

// The view is of a static table, so it stays valid after the call and needs no release.
std::span<const SIfTest> IfTests() { return kIfTests; }

// The pointer leads into the static table and is not the caller's to free. The comparison is of
// characters, not of addresses.
const SIfTest* FindIfTest(std::string_view name) {
  for (const SIfTest& test : kIfTests)
    if (name == test.name) return &test;
  return nullptr;
}

bool IsDirectionWord(std::string_view word) { return Contains(kDirectionWords, word); }

bool IsIfOperator(std::string_view word) { return Contains(kOperators, word); }
