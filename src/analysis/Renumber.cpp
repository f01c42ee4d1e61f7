/*
 * Carries out a renumbering in a fixed order: check the choices, analyse the programs without
 * changing their text, build the map from old to new vnums, then rewrite the references through
 * it. Whatever can refuse comes before the map is built, so a refusal leaves the vnums as they
 * were. For a whole area, building the map also gives the items their new vnums; for one vnum the
 * item already has its new one and just the pair is entered. Both passes over the programs share
 * one set of prepared lookups.
 */
#include "analysis/Renumber.h"

#include <algorithm>

#include "analysis/ProgramAnalyser.h"
#include "analysis/RenumberMap.h"
#include "analysis/StepProgress.h"
#include "analysis/VnumReferences.h"
#include "model/TarnwickDoc.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

namespace {

constexpr long long kProgramsPerProgressStep = 10;
constexpr long long kItemsPerProgressStep = 32;

// The first item sets both limits, so the starting 0 never counts as a vnum; an empty list leaves
// low, high and count at 0.
template <class TList>
SRenumberKind MeasureKind(const TList& list) {
  SRenumberKind kind;
  for (const auto& item : list) {
    kind.low = kind.count == 0 ? item->vnum : std::min(kind.low, item->vnum);
    kind.high = kind.count == 0 ? item->vnum : std::max(kind.high, item->vnum);
    ++kind.count;
  }
  return kind;
}

template <class TList>
int32_t CountPrograms(const TList& list) {
  int32_t count = 0;
  for (const auto& item : list) count += static_cast<int32_t>(item->programs.size());
  return count;
}

void ShowWarnings(CTarnwickDoc& doc, CWarningsWindow* window, const std::string& title) {
  if (window) window->ShowWarnings(title, doc.warnings);
  else doc.workspace.prompter.MessageBox(title + "\n\n" + doc.warnings, EIcon::Exclamation);
}

// One renumbering of one document.
class CRenumbering {
 public:
  // The area is measured here, before anything moves. The offsets are worked out from these old
  // low vnums, so vnums_ must not be measured again during the run. The request is held by
  // reference and has to outlive this object.
  CRenumbering(CTarnwickDoc& doc, const SRenumberRequest& request, CWarningsWindow* window)
      : doc_(doc), request_(request), window_(window), prompter_(doc.workspace.prompter),
        lookups_(doc.workspace.serverData), vnums_(MeasureAreaVnums(doc)) {}

  bool Run() {
    bool wholeArea = request_.mode == ERenumberMode::kWholeArea;
    if (wholeArea && !AcceptChoices()) return false;
    // This has to come before the analysis, because ProgramsAnalyse takes a warning count other
    // than 0 as a failed program.
    doc_.ClearWarnings();
    if (vnums_.programs > 0 && !ProgramsAnalyse()) return false;

    if (wholeArea) BuildWholeAreaMap();
    else BuildOneVnumMap();
    ApplyMap();
    ListUnfollowedReferences(doc_, map_);

    doc_.SetModifiedFlag();
    if (wholeArea) {
      doc_.ShowSection(ESection::Helps);
      prompter_.MessageBox("Area renumbered", EIcon::Information);
    }
    if (!doc_.warnings.empty()) ShowWarnings(doc_, window_, "Renumbering warnings");
    return true;
  }

 private:
  // Refers to the ranges in vnums_ and the choices in request_ without copying them, so a plan
  // must not outlive either.
  struct SKindPlan {
    const char* noun;
    const SRenumberKind& kind;
    const SRenumberChoice& choice;
  };

  std::vector<SKindPlan> Plans() const {
    return {{"mobile", vnums_.mobiles, request_.mobiles},
            {"object", vnums_.objects, request_.objects},
            {"room", vnums_.rooms, request_.rooms}};
  }

  // Something must move, and every kind with items must fit in 1 to maxvnum.
  bool AcceptChoices() {
    // Compact counts as a change even when the low vnum stays, since it can close gaps: 10, 12, 15
    // become 10, 11, 12.
    bool anyChange = false;
    for (const SKindPlan& plan : Plans())
      if (plan.choice.compact || plan.choice.newLow != plan.kind.low) anyChange = true;
    if (!anyChange) {
      prompter_.MessageBox("No renumbering requested - all vnums the same", EIcon::Information);
      return false;
    }
    const int32_t maxvnum = doc_.Limits().general.maxvnum;
    for (const SKindPlan& plan : Plans()) {
      // A kind without items has the low vnum 0, which would fail the range test below although
      // nothing of it moves.
      if (plan.kind.count == 0) continue;
      // Kept in 64 bits, so a new low near the top of int32_t gives a high that is too large
      // instead of wrapping round to one that fits.
      int64_t high = NewHighVnum(plan.kind, plan.choice);
      if (plan.choice.newLow < 1 || high > maxvnum) {
        prompter_.MessageBox(Format("New %s vnums %i to %lld do not fit in the range 1 to %i", plan.noun,
                                    plan.choice.newLow, static_cast<long long>(high), maxvnum),
                             EIcon::Stop);
        return false;
      }
    }
    return true;
  }

  // Every program must analyse before any is rewritten.
  bool ProgramsAnalyse() {
    const CServerTables& tables = doc_.workspace.serverData;
    // With an empty table AnalyseProgram gives false, which the loop below would take for a
    // program without errors, so this is tested first.
    if (tables.commands.empty() || tables.socials.empty() || tables.skills.empty()) {
      prompter_.MessageBox("Your area has MUD programs, but you have not loaded all of the following files:\n"
                           "commands.dat, socials.dat and skills.dat.\n\n"
                           "Renumbering cannot proceed as MUD programs cannot be analysed",
                           EIcon::Stop);
      return false;
    }
    {
      CStepProgress progress(doc_.workspace.progress, "Checking programs", vnums_.programs, kProgramsPerProgressStep);
      auto analyse = [&](const auto& list) {
        for (const auto& owner : list) {
          for (const auto& program : owner->programs) {
            std::string error;
            // No map is passed, so the text stays as it is. The loop goes on after a fault, so
            // that one run lists the faulty programs of the whole area together.
            if (AnalyseProgram(lookups_, program->text, error, program->vnums))
              doc_.AddItemWarning(owner.get(), "%s", error.c_str());
            progress.Step();
          }
        }
      };
      analyse(doc_.mobileList);
      analyse(doc_.roomList);
      analyse(doc_.objectList);
    }
    if (doc_.warningCount == 0) return true;
    ShowWarnings(doc_, window_, "Error(s) in programs - cannot renumber");
    return false;
  }

  void BuildWholeAreaMap() {
    doc_.ShowSection(ESection::Mobiles);
    MoveRomRange();
    // Each kind has its own pairs: mobile 100 and object 100 may move to different vnums.
    MoveKind(doc_.mobileList, vnums_.mobiles, request_.mobiles, map_.mobiles, &CArea::mobLowVnum, &CArea::mobHighVnum);
    MoveKind(doc_.objectList, vnums_.objects, request_.objects, map_.objects, &CArea::objLowVnum, &CArea::objHighVnum);
    MoveKind(doc_.roomList, vnums_.rooms, request_.rooms, map_.rooms, &CArea::roomLowVnum, &CArea::roomHighVnum);
    // The lists keep their order: vnums moved by one offset, or handed out in list order.
    doc_.Reindex();
  }

  // A ROM header's range moves with the area: by the offset of the area's lowest vnum, the
  // first of the kind that holds it.
  void MoveRomRange() {
    CArea* header = doc_.areaHeader.get();
    if (!header || (header->romLowVnum == 0 && header->romHighVnum == 0)) return;
    const SRenumberKind* lowest = nullptr;
    const SRenumberChoice* choice = nullptr;
    auto consider = [&](const SRenumberKind& kind, const SRenumberChoice& asked) {
      // A later kind must be strictly lower to take over, so at equal low vnums mobiles go before
      // objects and objects before rooms.
      if (kind.count > 0 && (!lowest || kind.low < lowest->low)) {
        lowest = &kind;
        choice = &asked;
      }
    };
    consider(vnums_.mobiles, request_.mobiles);
    consider(vnums_.objects, request_.objects);
    consider(vnums_.rooms, request_.rooms);
    if (!lowest) return;
    // For example, if rooms hold the lowest vnum 1100 and are asked to start at 5100, the offset
    // is 4000 and a header range of 1100 to 1299 becomes 5100 to 5299. The same offset is used
    // when that kind is compacted.
    int64_t offset = int64_t{choice->newLow} - lowest->low;
    auto moved = [offset](int32_t vnum) {
      // AcceptChoices checks the vnums of items but not this range, so the sum is made in 64 bits
      // and limited before it is narrowed.
      return static_cast<int32_t>(std::clamp<int64_t>(vnum + offset, 0, std::numeric_limits<int32_t>::max()));
    };
    header->romLowVnum = moved(header->romLowVnum);
    header->romHighVnum = moved(header->romHighVnum);
  }

  template <class TList>
  void MoveKind(TList& list, const SRenumberKind& kind, const SRenumberChoice& choice, CVnumPairs& pairs,
                int32_t CArea::*low, int32_t CArea::*high) {
    CArea* header = doc_.areaHeader.get();
    // The range of a kind with items becomes the span of its new vnums; a kind without items
    // keeps its range, where its next Add finds a vnum.
    if (header && !list.empty()) {
      (*header).*low = kEmptyRangeLow;
      (*header).*high = kEmptyRangeHigh;
    }
    int32_t counter = 0;
    for (const auto& item : list) {
      int32_t oldVnum = item->vnum;
      // With the list order 205, 201, 203 and a new low of 300, compact gives 300, 301, 302;
      // otherwise the offset of 99 gives 304, 300, 302.
      int64_t moved = choice.compact ? int64_t{choice.newLow} + counter : int64_t{oldVnum} + choice.newLow - kind.low;
      int32_t newVnum = static_cast<int32_t>(moved);  // within 1 to maxvnum, checked before
      item->vnum = newVnum;
      // Items that share an old vnum each add a pair. Compact gives them different new vnums, and
      // references then follow the one that stands first in the list.
      pairs.Add(oldVnum, newVnum);
      if (header) {
        (*header).*low = std::min((*header).*low, newVnum);
        (*header).*high = std::max((*header).*high, newVnum);
      }
      ++counter;
    }
  }

  void BuildOneVnumMap() {
    CVnumPairs& pairs = request_.mode == ERenumberMode::kMobile   ? map_.mobiles
                        : request_.mode == ERenumberMode::kObject ? map_.objects
                                                                  : map_.rooms;
    // This is the whole map: any other vnum of the kind, and all vnums of the other two kinds, map
    // to themselves.
    pairs.Add(request_.oldVnum, request_.newVnum);
  }

  // Each stored vnum must go through the map just once, because old and new ranges may overlap:
  // with the pairs 10 to 11 and 11 to 12, a second pass would turn a reference to 10 into 12.
  void ApplyMap() {
    long long items = static_cast<long long>(doc_.mobileList.size() + doc_.objectList.size() + doc_.roomList.size() +
                                             doc_.resetList.size() + doc_.shopList.size() + doc_.repairList.size() +
                                             doc_.helpList.size());
    CStepProgress progress(doc_.workspace.progress, "Renumbering area", items, kItemsPerProgressStep);
    for (const auto& mobile : doc_.mobileList) {
      RewritePrograms(*mobile);
      progress.Step();
    }
    for (const auto& room : doc_.roomList) {
      room->teleVnum = map_.MapRoom(room->teleVnum);
      for (const auto& exit : room->exits) {
        // An exit names two kinds: its key goes through the object pairs, its destination through
        // the room pairs. A destination in another area normally has no pair and stays.
        exit->key = map_.MapObject(exit->key);
        exit->toVnum = map_.MapRoom(exit->toVnum);
      }
      RewritePrograms(*room);
      progress.Step();
    }
    for (const auto& object : doc_.objectList) {
      RewritePrograms(*object);
      progress.Step();
    }
    for (const auto& reset : doc_.resetList) {
      // The vnum comes by reference together with its kind, so this assignment changes the field
      // of the reset itself.
      ForEachResetVnum(*reset, [this](int32_t& vnum, int, EVnumKind kind) { vnum = map_.Pairs(kind).Map(vnum); });
      progress.Step();
    }
    auto moveKeepers = [&](const auto& list) {
      for (const auto& shop : list) {
        shop->keeper = map_.MapMobile(shop->keeper);
        progress.Step();
      }
    };
    moveKeepers(doc_.shopList);
    moveKeepers(doc_.repairList);
    // Nothing in the helps is renumbered; the steps are made because the helps are part of the
    // total given to the progress.
    for (size_t i = 0; i < doc_.helpList.size(); ++i) progress.Step();
  }

  // Rewrites the vnums of the owner's programs. A program whose rewriting fails gets back
  // its text from before and is listed; the others are renumbered all the same.
  template <class TOwner>
  void RewritePrograms(TOwner& owner) {
    for (const auto& program : owner.programs) {
      // The analysis rewrites the text in place and can fail after some vnums have been replaced,
      // so the copy has to be taken first.
      std::string before = program->text, error;
      if (!AnalyseProgram(lookups_, program->text, error, program->vnums, &map_)) continue;
      program->text = std::move(before);
      std::string ignored;
      // Run again without a map, so that program->vnums is collected from the restored text and
      // not from the half rewritten one.
      AnalyseProgram(lookups_, program->text, ignored, program->vnums);
      doc_.AddItemWarning(&owner, "<%s> program not renumbered, its text is kept as it was: %s",
                          program->GetSummary().c_str(), error.c_str());
    }
  }

  CTarnwickDoc& doc_;
  const SRenumberRequest& request_;
  CWarningsWindow* window_;
  CPrompter& prompter_;
  CProgramLookups lookups_;
  SAreaVnums vnums_;
  CRenumberMap map_;
};

}  // namespace

SAreaVnums MeasureAreaVnums(const CTarnwickDoc& doc) {
  SAreaVnums vnums;
  vnums.mobiles = MeasureKind(doc.mobileList);
  vnums.objects = MeasureKind(doc.objectList);
  vnums.rooms = MeasureKind(doc.roomList);
  vnums.programs = CountPrograms(doc.mobileList) + CountPrograms(doc.objectList) + CountPrograms(doc.roomList);
  return vnums;
}

// For vnums 10, 12 and 20 with a new low of 100, compact gives 102 and a plain move 110.
// Compacting a kind without items would give a span of -1, which is raised to 0, so the result is
// the new low itself.
int64_t NewHighVnum(const SRenumberKind& kind, const SRenumberChoice& choice) {
  int64_t span = choice.compact ? int64_t{kind.count} - 1 : int64_t{kind.high} - kind.low;
  return int64_t{choice.newLow} + std::max<int64_t>(span, 0);
}

// A kind without items gets 0, the same as its measured low, so an untouched request counts as no
// change in AcceptChoices.
SRenumberRequest SRenumberRequest::WholeArea(const SAreaVnums& vnums) {
  SRenumberRequest request;
  request.mobiles.newLow = vnums.mobiles.low;
  request.objects.newLow = vnums.objects.low;
  request.rooms.newLow = vnums.rooms.low;
  return request;
}

ERenumberMode RenumberModeOf(EVnumKind kind) {
  switch (kind) {
    case EVnumKind::Mobile: return ERenumberMode::kMobile;
    case EVnumKind::Object: return ERenumberMode::kObject;
    case EVnumKind::Room: break;
  }
  return ERenumberMode::kRoom;
}

SRenumberRequest SRenumberRequest::OneVnum(ERenumberMode mode, int32_t oldVnum, int32_t newVnum) {
  SRenumberRequest request;
  request.mode = mode;
  request.oldVnum = oldVnum;
  request.newVnum = newVnum;
  return request;
}

bool RenumberArea(CTarnwickDoc& doc, const SRenumberRequest& request, CWarningsWindow* window) {
  return CRenumbering(doc, request, window).Run();
}
