#pragma once
// Renumbering: moves the vnums of an area's mobiles, objects and rooms (the whole area, or
// one vnum whose item a form has just changed) and carries the change into every place of
// the same area that follows a vnum: programs, exits, room teleports, resets, shops and
// repair shops. References that do not follow (vnums inside object values, and exits,
// teleports, resets, programs and keepers of other open areas) are left as they are and
// listed in the document's warnings.
//
// A plain operation on the document: everything it changes is on the document's items,
// header and lists; a renumbering of the whole area asks the windows to show the Mobiles section
// while it works and the Helps section when it is done, so that no item's form stays open.
#include <cstdint>
#include <string>

#include "model/VnumKind.h"

class CTarnwickDoc;

enum class ERenumberMode { kWholeArea = 0, kMobile = 1, kObject = 2, kRoom = 3 };
// The mode that renumbers one vnum of the kind.
ERenumberMode RenumberModeOf(EVnumKind kind);

// What the renumber dialog shows of one kind: the lowest and highest vnum (0 and 0 for a
// kind without items) and the number of items.
struct SRenumberKind {
  int32_t low = 0;
  int32_t high = 0;
  int32_t count = 0;
};

struct SAreaVnums {
  SRenumberKind mobiles, objects, rooms;
  int32_t programs = 0;  // of all mobiles, objects and rooms
};

SAreaVnums MeasureAreaVnums(const CTarnwickDoc& doc);

// The dialog's choice for one kind.
struct SRenumberChoice {
  int32_t newLow = 0;
  bool compact = false;  // consecutive vnums in list order
};

// The highest vnum a kind gets: new low + (count - 1 with Compact, else high - low).
int64_t NewHighVnum(const SRenumberKind& kind, const SRenumberChoice& choice);

struct SRenumberRequest {
  ERenumberMode mode = ERenumberMode::kWholeArea;
  // kWholeArea: the dialog's answers.
  SRenumberChoice mobiles, objects, rooms;
  // The other modes: the vnum the item had and the one the form gave it. The caller changes
  // the item's own vnum (keeping the list order) and puts the old one back on false.
  int32_t oldVnum = 0;
  int32_t newVnum = 0;

  // The whole area with the dialog's starting values: every new low vnum its low vnum.
  static SRenumberRequest WholeArea(const SAreaVnums& vnums);
  static SRenumberRequest OneVnum(ERenumberMode mode, int32_t oldVnum, int32_t newVnum);
};

// Where warnings are shown under a title: the editor's warnings window. Without one, the
// prompter shows them in a message box.
class CWarningsWindow {
 public:
  virtual ~CWarningsWindow() = default;
  virtual void ShowWarnings(const std::string& title, const std::string& text) = 0;
};

// True when the renumbering was carried out. Ends before changing anything with a message
// when nothing was asked to move, a new range does not fit in 1 to maxvnum, the area has
// programs while a server data table is missing, or a program does not analyse (listed under
// "Error(s) in programs - cannot renumber"). After renumbering, the document's warnings list
// every reference that did not follow; when there are any they are shown under
// "Renumbering warnings".
bool RenumberArea(CTarnwickDoc& doc, const SRenumberRequest& request, CWarningsWindow* window = nullptr);
