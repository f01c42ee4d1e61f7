#pragma once
// The tests a MUD program may make in its IF, OR and AND lines, with what their bracketed
// argument and the value after the operator hold, and the words and operators they use.
#include <span>
#include <string_view>

// What a bracketed argument holds.
enum class EIfArgument { kPlain, kObjectVnum, kRoomVnum, kMobileVnum, kDirection };
// What the value after the operator holds; kNone: the test stands alone, with no operator
// and no value.
enum class EIfValue { kNone, kPlain, kObjectVnum, kRoomVnum };

struct SIfTest {
  const char* name;
  EIfArgument argument;
  EIfValue value;
};

// Every test, in table order.
std::span<const SIfTest> IfTests();
// The test of that name (lower case, exact); null when there is none.
const SIfTest* FindIfTest(std::string_view name);

// The exit directions an exit test accepts ("n", "ne", ..., "somewhere").
bool IsDirectionWord(std::string_view word);
// The comparison operators ("==", "!=", "/", "!/", "<", ">", "<=", ">=", "&", "|").
bool IsIfOperator(std::string_view word);
