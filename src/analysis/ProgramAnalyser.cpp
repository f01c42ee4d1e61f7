/*
 * Checks a MUD program line by line, counts the uses of the commands, socials and skills it names,
 * collects the vnums given to its commands and can renumber vnums in the text. AnalyseProgram
 * makes sure the name indexes are ready and runs a CProgramAnalysis, which reads words through its
 * cursor and treats each as a keyword, command, social or skill. A fault is thrown and ends the
 * run, where it becomes the error text. Counts and renumbering done before the fault are not
 * undone.
 */
#include "analysis/ProgramAnalyser.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "analysis/IfTests.h"
#include "analysis/ProgramCursor.h"
#include "analysis/RenumberMap.h"
#include "platform/ErrorException.h"
#include "platform/Text.h"

namespace {

// The kind of vnum an if-check's argument or value names; none for the others.
std::optional<EVnumKind> NamedVnumKind(EIfArgument argument) {
  // Plain values and directions give no kind, which RenumberLastWord takes as a number to leave
  // alone.
  switch (argument) {
    case EIfArgument::kObjectVnum: return EVnumKind::Object;
    case EIfArgument::kRoomVnum: return EVnumKind::Room;
    case EIfArgument::kMobileVnum: return EVnumKind::Mobile;
    case EIfArgument::kPlain:
    case EIfArgument::kDirection: break;
  }
  return std::nullopt;
}

std::optional<EVnumKind> NamedVnumKind(EIfValue value) {
  switch (value) {
    case EIfValue::kObjectVnum: return EVnumKind::Object;
    case EIfValue::kRoomVnum: return EVnumKind::Room;
    case EIfValue::kNone:
    case EIfValue::kPlain: break;
  }
  return std::nullopt;
}

// One run of the analyser over one program. Given a list of unknown commands, the run
// reads on past every fault, collecting the unknown commands, and leaves the usage counts be.
class CProgramAnalysis {
 public:
  // The lookups, text and vnums are used by reference and must outlive the run. A null renumber
  // map leaves all numbers as they are.
  CProgramAnalysis(CProgramLookups& lookups, std::string& text, SProgramVnums& vnums, const CRenumberMap* renumber,
                   std::vector<SUnknownProgramCommand>* unknown = nullptr)
      : lookups_(lookups), cursor_(text), vnums_(vnums), renumber_(renumber), unknown_(unknown) {}

  // Collects the unknown commands; a line with another fault is passed over from there.
  void CollectUnknownCommands() {
    while (!cursor_.AtEnd()) {
      try {
        AnalyseLine();
      } catch (const CErrorException&) {
        // The fault leaves the cursor inside the line; without this skip, the rest of the line
        // would be read as a new command.
        cursor_.SkipLine();
      }
    }
  }

  // The error text; empty when the program is sound.
  std::string Run() {
    try {
      while (!cursor_.AtEnd()) AnalyseLine();
    } catch (const CErrorException& failure) {
      return Format("%s at line %i of program", failure.Message().c_str(), cursor_.Line());
    }
    // Reached only when no line had a fault, so an unclosed IF is reported last and without a line
    // number.
    if (openIfs_.empty()) return {};
    int open = static_cast<int>(openIfs_.size());
    bool one = open == 1;
    return Format("There %s %i IF%s without %scorresponding ENDIF%s", one ? "is" : "are", open, PluralS(open),
                  one ? "a " : "", PluralS(open));
  }

 private:
  struct SOpenIf {
    bool elseSeen = false;
  };

  // Analyses the commands of the current line and moves to the next line.
  void AnalyseLine() {
    // Goes round again only for a command that takes another command as its argument; every other
    // case leaves the loop. The order of the lookups matters: a word that fits both a command and
    // a social counts as the command.
    for (;;) {
      std::string word = cursor_.ReadCommandWord();
      if (word.empty() || AnalyseKeyword(word)) break;
      if (CCommand* command = lookups_.FindCommand(word)) {
        Use(*command);
        uint32_t kinds = command->argumentKinds;
        ReadArguments(kinds);
        if (kinds & kArgumentCommand) continue;  // the rest of the line is another command
      } else if (CSocial* social = lookups_.FindSocial(word)) {
        Use(*social);
      } else if (CSkill* skill = lookups_.FindSkill(word)) {
        Use(*skill);
      } else if (unknown_) {
        unknown_->push_back({word, cursor_.Line()});
      } else {
        ThrowError("Unknown MUD program command \"%s\"", word.c_str());
      }
      break;
    }
    cursor_.SkipLine();
  }

  // False when the word is no keyword.
  bool AnalyseKeyword(const std::string& word) {
    if (word == "if") {
      // Opened before its test is read, so that in a collecting run an IF with a faulty test still
      // pairs with its ENDIF.
      openIfs_.push_back({});
      AnalyseIfTest();
    } else if (word == "or" || word == "and") {
      if (openIfs_.empty()) ThrowError("%s without corresponding IF", word == "or" ? "OR" : "AND");
      AnalyseIfTest();
    } else if (word == "endif") {
      if (openIfs_.empty()) ThrowError("ENDIF without corresponding IF");
      openIfs_.pop_back();
    } else if (word == "else") {
      if (openIfs_.empty()) ThrowError("ELSE without corresponding IF");
      // Takes the innermost open IF that has no ELSE yet. With two IFs open, the first ELSE marks
      // the inner one, the second the outer one, and a third is too many.
      auto withoutElse = std::find_if(openIfs_.rbegin(), openIfs_.rend(), [](const SOpenIf& entry) { return !entry.elseSeen; });
      if (withoutElse == openIfs_.rend()) ThrowError("Too many ELSES");
      withoutElse->elseSeen = true;
    } else if (word != "break") {
      return false;
    }
    return true;
  }

  // Each bit set in kinds takes one word from the line, in the fixed order of the code: skipped
  // name, spell, object, room, mobile. Changing that order would give words to the wrong kind.
  void ReadArguments(uint32_t kinds) {
    if (kinds & kArgumentSkipName) cursor_.ReadArgumentWord();
    if (kinds & kArgumentSpellName) {
      std::string spell = cursor_.ReadArgumentWord();
      CSkill* skill = lookups_.FindSpell(spell);
      if (!skill) ThrowError("Unknown spell \"%s\"", spell.c_str());
      Use(*skill);
    }
    static const struct {
      uint32_t kind;
      EVnumKind vnumKind;
    } kVnumArguments[] = {
        {kArgumentObjectVnum, EVnumKind::Object},
        {kArgumentRoomVnum, EVnumKind::Room},
        {kArgumentMobileVnum, EVnumKind::Mobile},
    };
    for (const auto& argument : kVnumArguments) {
      if (!(kinds & argument.kind)) continue;
      cursor_.ReadArgumentWord();
      // Collects the number as it stands after renumbering; 0 is left out.
      if (int32_t vnum = RenumberLastWord(argument.vnumKind)) Collect(argument.vnumKind, vnum);
    }
  }

  // The cursor stands after "if", "or" or "and"; the rest of the line is left unread.
  void AnalyseIfTest() {
    // For "inroom($n) == 3001" the tokens are "inroom", "(", "$n" and ")", then the operator "=="
    // and last the value 3001, which the table calls a room vnum.
    std::string name = ToLower(Trim(cursor_.ReadTestToken()));
    const SIfTest* test = FindIfTest(name);
    if (!test) ThrowError("Unknown IF test \"%s\"", name.c_str());
    if (cursor_.ReadTestToken() != "(") ThrowError("No \"(\" symbol");
    std::string argument = ToLower(cursor_.ReadTestToken());
    if (argument.empty()) ThrowError("No argument supplied in brackets");
    if (argument[0] == '$') {
      if (argument.size() < 2) ThrowError("$ must be followed by a letter");
      // A set of allowed letters, not a word. The argument is in lower case by now, so "$N" passes
      // as "$n". This form is accepted for every test, whatever its argument kind.
      if (std::string_view("introp").find(argument[1]) == std::string_view::npos)
        ThrowError("Bad argument character \"%s\"", argument.c_str());
    } else if (test->argument == EIfArgument::kDirection) {
      if (!IsDirectionWord(argument)) ThrowError("Bad direction \"%s\"", argument.c_str());
    } else {
      // Must come before the closing bracket is read, as it works on the last word the cursor
      // gave.
      RenumberLastWord(NamedVnumKind(test->argument));
    }
    if (cursor_.ReadTestToken() != ")") ThrowError("no \")\" symbol");
    if (test->value == EIfValue::kNone) return;
    std::string comparison = cursor_.ReadOperatorToken();
    if (comparison.empty()) ThrowError("expected operator (eg. ==)");
    if (!IsIfOperator(comparison)) ThrowError("improper operator \"%s\"", comparison.c_str());
    // Read for its effect on the cursor: the value becomes the last word, which the next call
    // works on.
    cursor_.ReadTestToken();
    RenumberLastWord(NamedVnumKind(test->value));
  }

  // The number of the last word read, rewritten through the map when it names a vnum of
  // that kind that the map moves. Gives the vnum as the text now holds it.
  int32_t RenumberLastWord(std::optional<EVnumKind> kind) {
    int32_t vnum = cursor_.NumberOfLastWord();
    // In "hitprcnt(3001) == 50" the 50 has no kind, so it stays even if the map moves a vnum 50.
    if (vnum == 0 || !renumber_ || !kind) return vnum;
    int32_t moved = renumber_->Pairs(*kind).Map(vnum);
    if (moved == vnum) return vnum;
    if (!cursor_.RewriteNumberOfLastWord(moved))
      ThrowError("Insufficient internal buffer space to renumber program vnums");
    return moved;
  }

  template <class TEntry>
  void Use(TEntry& entry) {
    // A collecting run looks at a program without counting it as a use.
    if (!unknown_) ++entry.usageCount;
  }

  void Collect(EVnumKind kind, int32_t vnum) {
    std::vector<int32_t>& list = kind == EVnumKind::Object ? vnums_.objects
                                 : kind == EVnumKind::Room ? vnums_.rooms
                                                           : vnums_.mobiles;
    // Keeps each vnum once, in the order of first appearance.
    if (std::find(list.begin(), list.end(), vnum) == list.end()) list.push_back(vnum);
  }

  CProgramLookups& lookups_;
  CProgramCursor cursor_;
  SProgramVnums& vnums_;
  const CRenumberMap* renumber_;
  std::vector<SUnknownProgramCommand>* unknown_;
  std::vector<SOpenIf> openIfs_;  // innermost last
};

}  // namespace

void CProgramLookups::Prepare() {
  commands_.Build(serverData_.commands, [](const CCommand&) { return true; });
  socials_.Build(serverData_.socials, [](const CSocial&) { return true; });
  // Spells and skills lie in one table but get separate indexes, so that a spell argument cannot
  // match an entry of another type.
  spells_.Build(serverData_.skills, [](const CSkill& skill) { return skill.type == kSkillTypeSpell; });
  skills_.Build(serverData_.skills, [](const CSkill& skill) { return skill.type == kSkillTypeSkill; });
  preparedSizes_[0] = serverData_.commands.size();
  preparedSizes_[1] = serverData_.socials.size();
  preparedSizes_[2] = serverData_.skills.size();
}

bool CProgramLookups::IsPrepared() const {
  // Compares sizes only; after a change of names or skill types that keeps the sizes, Prepare must
  // be called again.
  return preparedSizes_[0] == serverData_.commands.size() && preparedSizes_[1] == serverData_.socials.size() &&
         preparedSizes_[2] == serverData_.skills.size();
}

bool AnalyseProgram(CProgramLookups& lookups, std::string& text, std::string& error, SProgramVnums& vnums,
                    const CRenumberMap* renumber) {
  // Emptied before the early return, so a caller never sees the results of an earlier program.
  // False means that no error was found, which includes the case of an empty table, where the
  // program is not read at all.
  error.clear();
  vnums = {};
  CServerTables& serverData = lookups.ServerData();
  if (serverData.commands.empty() || serverData.socials.empty() || serverData.skills.empty()) return false;
  if (!lookups.IsPrepared()) lookups.Prepare();
  error = CProgramAnalysis(lookups, text, vnums, renumber).Run();
  return !error.empty();
}

bool AnalyseProgram(CServerTables& serverData, std::string& text, std::string& error, SProgramVnums& vnums,
                    const CRenumberMap* renumber) {
  error.clear();
  vnums = {};
  if (serverData.commands.empty() || serverData.socials.empty() || serverData.skills.empty()) return false;
  // These indexes last for this one call. For many programs, the form that takes lookups saves
  // sorting the names each time.
  CProgramLookups lookups(serverData);
  return AnalyseProgram(lookups, text, error, vnums, renumber);
}

std::vector<SUnknownProgramCommand> UnknownProgramCommands(CProgramLookups& lookups, const std::string& text) {
  std::vector<SUnknownProgramCommand> unknown;
  CServerTables& serverData = lookups.ServerData();
  if (serverData.commands.empty() || serverData.socials.empty() || serverData.skills.empty()) return unknown;
  if (!lookups.IsPrepared()) lookups.Prepare();
  // The analysis needs a string it may change, while the caller's is const; the vnums it collects
  // are dropped.
  std::string copy = text;
  SProgramVnums vnums;
  CProgramAnalysis(lookups, copy, vnums, nullptr, &unknown).CollectUnknownCommands();
  return unknown;
}
