/*
 * Turns one byte string into an area and a run of random edits on it, and calls the failure
 * callback when an edit, its undo or its redo leaves the document saving other bytes than
 * expected. RunEditOracle splits the input and sets up the workspace, then COracle::Run loads the
 * area, takes a first save and makes the edits. Each decision is drawn from CChoices, so the same
 * input, edit limit and tables give the same run. The saves kept after each edit are the
 * yardstick: first for that edit alone, then for the whole history undone and redone, and last for
 * reading the final save back.
 */
#include "EditOracle.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/HeadlessWorkspace.h"
#include "analysis/Renumber.h"
#include "formats/AreaReader.h"
#include "formats/AreaWriter.h"
#include "model/AreaTree.h"
#include "model/RecordingTree.h"
#include "model/Edit.h"
#include "model/EditSupport.h"
#include "model/References.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "serverdata/ServerDataFiles.h"
#include "tables/ConfigFile.h"
#include "tables/Limits.h"
#include "text/FileIO.h"
#include "text/TextRules.h"

namespace {

// ---- The choices of one run: the input's edit bytes, then a generator seeded from them.

class CChoices {
 public:
  // The seed folds in the edit bytes in order, so changing one of them also changes what the
  // generator gives once they run out. The low bit is forced on because a state of 0 would stay 0
  // through the shifts and xors of Byte. The bytes are not copied and must outlive this object.
  CChoices(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {
    uint64_t seed = 0xCBF29CE484222325u;
    for (size_t i = 0; i < size; ++i) seed = (seed ^ bytes[i]) * 0x100000001B3u;
    state_ = seed | 1;
  }

  // A number from 0 to n - 1 (0 when n is 0).
  size_t Below(size_t n) {
    // With n of 0 or 1 nothing is consumed. Up to 256 one input byte is enough, above that four
    // are taken: byte 230 with n = 100 gives 30. Changing these widths changes which edits a
    // stored input stands for.
    if (n <= 1) return 0;
    return static_cast<size_t>((n <= 256 ? Take(1) : Take(4)) % n);
  }
  bool Chance(unsigned percent) { return Below(100) < percent; }
  uint64_t Bits() { return Take(8); }
  template <class T>
  const T& Among(const std::vector<T>& items) {
    // The list must not be empty: Below(0) is 0, and items[0] would then be read past the end. The
    // result refers into the list, so it lasts no longer than the list does.
    return items[Below(items.size())];
  }

 private:
  uint64_t Take(int count) {
    // The first byte taken ends up highest: 0, 0, 1, 2 give 258. Eight bytes just fill the 64
    // bits.
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  // Gives the input's own bytes first and, once they are used up, the top byte of a xorshift
  // state. A run therefore never lacks choices, even when the edit bytes are empty.
  uint8_t Byte() {
    if (at_ < size_) return bytes_[at_++];
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<uint8_t>(state_ >> 56);
  }

  const uint8_t* bytes_;
  size_t size_;
  size_t at_ = 0;
  uint64_t state_;
};

// ---- The tables a run may load, read once.

struct SCachedFiles {
  std::string smaugConfig;
  std::string romConfig;
  CServerTables serverData;
};

const std::string kSourceDir = TARNWICK_SOURCE_DIR;

const SCachedFiles& CachedFiles() {
  // A local static is filled on the first call and then shared, so the files are read once however
  // many runs the process makes.
  static const SCachedFiles files = [] {
    SCachedFiles cached;
    ReadWholeFile(kSourceDir + "/examples/config.dat", cached.smaugConfig);
    ReadWholeFile(kSourceDir + "/config/rom24.dat", cached.romConfig);
    CHeadlessWorkspace loader;
    std::string folder = kSourceDir + "/examples/smaug/";
    // The three loaders fill a workspace, not a table, so a temporary one takes them and just its
    // server data is kept. If one load fails the rest are not tried, and the cached tables stay as
    // constructed instead of half filled.
    if (LoadSkillsFile(loader, folder + "skills.dat") && LoadCommandsFile(loader, folder + "commands.dat") &&
        LoadSocialsFile(loader, folder + "socials.dat"))
      cached.serverData = loader.serverData;
    return cached;
  }();
  return files;
}

// ---- Values a form offers or a builder types.

constexpr std::string_view kTextPieces[] = {
    "a", "e", "r", "s", "t", "n", "o", " ", "  ", "\t", "A", "Z", "q", "~", "$", "#", "0", "7", "'", "\"",
    "\xE9", "\xFF", ".", "-", "|", "&", "*", ";", "\v", "\r\n"};

// Draws 0 to 19 pieces. A line break drawn for a single-line text is dropped but still counts as a
// draw, so the text just comes out shorter.
std::string RandomText(CChoices& choices, bool multiLine) {
  std::string text;
  for (size_t count = choices.Below(20); count > 0; --count) {
    std::string_view piece = kTextPieces[choices.Below(std::size(kTextPieces))];
    if (piece == "\r\n" && !multiLine) continue;
    text += piece;
  }
  return text;
}

// A text the field's form would take: new, or the current one with blanks, lines or a small
// first letter added.
FieldValue TextFor(CChoices& choices, const SField& field, const std::string& current) {
  bool multiLine = field.kind == EFieldKind::MultiLineText;
  // The string has 16 characters, the last a blank, and Below(16) reaches each of them; keep the
  // two in step when adding a letter.
  if (field.rules & kResetCommand) return std::string(1, "MOPGEDRTHmoSX*~ "[choices.Below(16)]);
  // A field limited to one character gets up to two bytes, so values that are empty, that fit and
  // that are too long all reach the form's check.
  if (field.maxLength && field.maxLength(SLimits{}) == size_t{1}) return RandomText(choices, false).substr(0, 2);
  if (field.kind == EFieldKind::NameList) {
    std::vector<std::string> names;
    for (size_t count = choices.Below(4); count > 0; --count) names.push_back(RandomText(choices, false));
    return EncodeNameList(names);
  }
  // Numbers 4 and 5 both fall to the default, so wholly new text is drawn more often than each
  // single variation. The others stay close to the current text: case 3 turns "Sword" into
  // "sword".
  switch (choices.Below(6)) {
    case 0: return std::string();
    case 1: return std::string(choices.Chance(50) ? " \t " : "   ") + current;
    case 2: return multiLine ? "\r\n" + current : current + " ";
    case 3: {
      std::string lower = current;
      if (!lower.empty()) lower.front() = ToLower(lower.substr(0, 1)).front();
      return lower;
    }
    default: return RandomText(choices, multiLine);
  }
}

int64_t FlagsFor(CChoices& choices, int64_t current) {
  static const std::vector<int64_t> kFlags = {0, 1, 2, 3, 4, 33, 65, 97, 0xFFFFFFFF, INT64_C(1) << 32, -1};
  // The four ways are a listed edge value, the current value with one bit flipped, a random
  // pattern (the AND of two draws leaves about a quarter of the bits set), and a single bit.
  switch (choices.Below(4)) {
    case 0: return choices.Among(kFlags);
    case 1: return current ^ (INT64_C(1) << choices.Below(64));
    case 2: return static_cast<int64_t>(choices.Bits() & choices.Bits());
    default: return INT64_C(1) << choices.Below(64);
  }
}

int64_t NumberFor(CChoices& choices, const SField& field, int64_t current, const CTarnwickDoc& doc) {
  // The candidates lie where a check is likely to change its answer: around the current value and
  // at the ends of 32 bits. They are held in 64 bits, so a value just outside the 32-bit range can
  // be offered too.
  std::vector<int64_t> numbers = {0, 1, -1, current, current + 1, current - 1, INT32_MIN, INT32_MAX,
                                  static_cast<int32_t>(choices.Bits()), 10 * static_cast<int64_t>(choices.Below(20))};
  if (field.bounds) {
    if (std::optional<SBounds> bounds = field.bounds(doc.workspace.limits)) {
      // Both sides of each bound are offered: bounds of 1 and 5 add 0, 1, 2 and 4, 5, 6.
      for (int64_t near : {bounds->low, bounds->high}) numbers.insert(numbers.end(), {near - 1, near, near + 1});
    }
  }
  // Vnums of existing items are added so that a number field can come to refer to a real mobile,
  // object or room.
  if (!doc.mobileList.empty()) numbers.push_back(doc.mobileList.front()->vnum);
  if (!doc.objectList.empty()) numbers.push_back(doc.objectList.back()->vnum);
  if (!doc.roomList.empty()) numbers.push_back(doc.roomList.front()->vnum);
  return choices.Among(numbers);
}

FieldValue ValueFor(CChoices& choices, const SField& field, const CMUDitem& item) {
  FieldValue current = field.Get(item);
  if (const auto* text = std::get_if<std::string>(&current)) return TextFor(choices, field, *text);
  int64_t number = std::get<int64_t>(current);
  const CTables& tables = item.document.workspace.tables;
  switch (field.kind) {
    case EFieldKind::Flags: return FlagsFor(choices, number);
    // The mask also removes a sign: a drawn -1 becomes 4294967295.
    case EFieldKind::AffectBits: return FlagsFor(choices, number) & int64_t{0xFFFFFFFF};  // boxes 0 to 31
    case EFieldKind::ListValue: {
      const auto& entries = tables.List(field.list).Entries();
      // The entry's value is stored, not its place in the list. An empty list gives 0, since there
      // is no entry to index.
      return entries.empty() ? int64_t{0} : int64_t{entries[choices.Below(entries.size())].value};
    }
    case EFieldKind::Choice: return static_cast<int64_t>(choices.Below(field.choices.size()));
    case EFieldKind::YesNo: return static_cast<int64_t>(choices.Below(2));
    default: return NumberFor(choices, field, number, item.document);
  }
}

// The value a form stores for what was typed, or none when the form refuses it.
std::optional<FieldValue> AsFormStores(const SField& field, FieldValue value, const SLimits& limits) {
  // The width check comes first because it can rewrite the text, and the rewritten text is what
  // the general check must judge. text points into value, so the assignment below changes what is
  // checked next.
  if (auto* text = std::get_if<std::string>(&value); text && (field.rules & kLineWidth)) {
    SLineWidthCheck width = CheckLineWidth(*text, HardLineStarts(*text), (field.rules & kEndsWithLineBreak) != 0);
    if (!width.passed) return std::nullopt;
    *text = width.text;
  }
  SFieldCheck check = CheckFieldValue(field, value, limits);
  if (!check.passed) return std::nullopt;
  // The checked value is returned, not the typed one, as the check may hand back a different value
  // from the one it was given.
  return check.value;
}

// ---- What an edit works on.

std::vector<CMUDitem*> AllItems(CTarnwickDoc& doc) {
  // The pointers hold only for the document's present state. Each maker of an edit gathers them
  // anew, because an earlier step may have added or removed items.
  std::vector<CMUDitem*> items;
  ForEachItem(doc, [&items](CMUDitem& item) { items.push_back(&item); });
  return items;
}

template <class T>
std::vector<CMUDitem*> ItemsOf(ItemList<T>& list) {
  std::vector<CMUDitem*> items;
  for (const auto& item : list) items.push_back(item.get());
  return items;
}

// The kinds a tree's Add makes, with the parents they go into.
struct SAddKind {
  EItemView kind;
  // Null means the kind belongs to the area itself and needs no parent; otherwise it tells whether
  // an item can be the parent.
  bool (*takesParent)(const CMUDitem& parent);
};

bool IsMobileObjectOrRoom(const CMUDitem& item) {
  return item.viewClass == EItemView::Mobile || item.viewClass == EItemView::Object ||
         item.viewClass == EItemView::Room;
}

const SAddKind kAddKinds[] = {
    {EItemView::Mobile, nullptr},
    {EItemView::Object, nullptr},
    {EItemView::Room, nullptr},
    {EItemView::Reset, nullptr},
    {EItemView::Shop, nullptr},
    {EItemView::Repair, nullptr},
    {EItemView::Help, nullptr},
    {EItemView::Area, nullptr},
    {EItemView::MUDProgram, IsMobileObjectOrRoom},
    {EItemView::RoomExit, [](const CMUDitem& parent) { return parent.viewClass == EItemView::Room; }},
    {EItemView::RoomMap, [](const CMUDitem& parent) { return parent.viewClass == EItemView::Room; }},
    {EItemView::ObjectAffect, [](const CMUDitem& parent) { return parent.viewClass == EItemView::Object; }},
    {EItemView::ObjectExtraDescription,
     [](const CMUDitem& parent) {
       return parent.viewClass == EItemView::Object || parent.viewClass == EItemView::Room;
     }},
};

template <class T>
bool InVnumOrder(const ItemList<T>& list) {
  // Equal vnums side by side count as ordered, since the comparison is strict: 10, 10, 12 passes
  // and 10, 12, 11 does not.
  return std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->vnum < b->vnum; });
}

// The first line where two saves differ, with its number, for the failure's text.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  size_t start = expected.rfind('\n', at == 0 ? 0 : at - 1);
  start = start == std::string::npos ? 0 : start + 1;
  long line = 1 + static_cast<long>(std::count(expected.begin(), expected.begin() + static_cast<long>(start), '\n'));
  auto lineAt = [start](const std::string& text) {
    size_t end = text.find('\n', start);
    return QuotedLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
  };
  return Format("line %ld: expected \"%s\", got \"%s\"", line, lineAt(expected).c_str(), lineAt(actual).c_str());
}

// ---- One run.

class COracle {
 public:
  // The three arguments are kept as references, so the workspace, the choices and the callback
  // must all outlive the oracle.
  COracle(CHeadlessWorkspace& workspace, CChoices& choices, const FOracleFailure& fail)
      : workspace_(workspace), choices_(choices), fail_(fail) {}

  SOracleRun Run(uint8_t options, std::string area, int maxEdits) {
    SOracleRun run;
    // The tree observes the document, so it has to go before the assignment below destroys an
    // earlier one.
    tree_.reset();
    doc_ = std::make_unique<CTarnwickDoc>(workspace_);
    doc_->areaType = options & kOracleRom ? EAreaType::Rom : EAreaType::Smaug;
    doc_->title = "oracle.are";
    if (!LoadArea(*doc_, std::move(area))) return run;
    run.loaded = true;
    std::optional<std::string> first = Save();
    if (!first) return run;  // an area of a version without the skills table it needs
    saves_.push_back(*first);
    // The tree is attached after the load, so it follows the notices of the edits and not those of
    // the load.
    tree_ = std::make_unique<CRecordingTree>(*doc_);
    // Makes 1 to maxEdits steps, and one step when maxEdits is 0. run.edits counts the steps that
    // made an edit; a range widened on the way to a new vnum is a step of its own inside
    // RandomEdit and is not counted.
    for (int step = static_cast<int>(choices_.Below(static_cast<size_t>(maxEdits))) + 1; step > 0; --step)
      if (Step(RandomEdit())) ++run.edits;
    // This leaves every edit applied again, so the document matches the last save. The check after
    // it destroys the document and must stay last.
    UndoAndRedoEverything();
    CheckFinalSaveReadsBack();
    return run;
  }

 private:
  struct SDone {
    std::unique_ptr<CEdit> edit;
    std::string text;
  };

  // If the callback returns, the run goes on. The history lists the edits completed before; the
  // one under test is named in what, because Step adds it to the history only at its end.
  void Fail(const std::string& what) { fail_(what + "\nedits:" + history_); }

  // The save of the document; none when the writer refuses it (a version 1 area without the
  // skills table), which the oracle avoids once the first save worked.
  std::optional<std::string> Save(CTarnwickDoc* doc = nullptr) {
    std::string bytes;
    try {
      bytes = std::string(WriteArea(doc ? *doc : *doc_, AreaSaveOptions(doc ? *doc : *doc_)).Bytes());
    } catch (const std::exception&) {
      return std::nullopt;
    }
    return bytes;
  }

  void ExpectSave(const std::string& expected, const char* when, const std::string& what) {
    // The saved bytes stand for the document's state, so a difference that does not reach the file
    // goes unnoticed here. CheckLookups covers the vnum lookups, which a save would not show.
    std::optional<std::string> now = Save();
    if (!now) return Fail(std::string(when) + " " + what + ": the save failed");
    if (*now != expected) Fail(std::string(when) + " " + what + ": " + FirstDifference(expected, *now));
  }

  // Each vnum finds the first item of the list that has it, and the lists stay in vnum order.
  template <class T>
  void CheckLookups(ItemList<T>& list, T* (CTarnwickDoc::*find)(int32_t) const, const std::string& what) {
    std::unordered_map<int32_t, T*> first;
    // emplace keeps the entry already there, so when two items share a vnum the earlier one in the
    // list is the one the lookup must return.
    for (const auto& item : list) first.emplace(item->vnum, item.get());
    for (auto& [vnum, item] : first)
      if (((*doc_).*find)(vnum) != item) return Fail(what + ": the lookup of vnum " + std::to_string(vnum) + " is wrong");
    if (!InVnumOrder(list)) Fail(what + ": a list is out of vnum order");
  }
  void CheckLookups(const std::string& what) {
    CheckLookups(doc_->mobileList, &CTarnwickDoc::FindMobile, what);
    CheckLookups(doc_->objectList, &CTarnwickDoc::FindObject, what);
    CheckLookups(doc_->roomList, &CTarnwickDoc::FindRoom, what);
  }

  // Making, applying, undoing and redoing one edit; false when there was none to make.
  bool Step(std::unique_ptr<CEdit> edit) {
    if (!edit) return false;
    const std::string what = edit->Text();
    const std::string before = saves_.back();
    // Making an edit must not change the document yet; only Apply may. Comparing with the last
    // save catches a maker that changes something early.
    ExpectSave(before, "making", what);
    edit->Apply();
    CheckLookups("applying " + what);
    std::optional<std::string> after = Save();
    if (!after) {
      Fail("applying " + what + ": the save failed");
      return false;
    }
    // Undo must give back the bytes from before, and the second Apply the bytes of the first. The
    // edit is left applied, so the next step starts from the save pushed below.
    edit->Revert();
    CheckLookups("undoing " + what);
    ExpectSave(before, "undoing", what);
    edit->Apply();
    ExpectSave(*after, "redoing", what);
    // done_ and saves_ grow together and saves_ stays one longer: edit i leads from saves_[i] to
    // saves_[i + 1]. UndoAndRedoEverything depends on this.
    done_.push_back({std::move(edit), what});
    saves_.push_back(*after);
    history_ += "\n  " + what;
    return true;
  }

  void UndoAndRedoEverything() {
    // Step undoes an edit straight after applying it; here each is undone after later ones have
    // come and gone. The order must be newest first, as an edit's Revert expects the state its
    // Apply left. With three edits, undoing done_[2] must give saves_[2], and so on down to
    // saves_[0].
    for (size_t i = done_.size(); i > 0; --i) {
      done_[i - 1].edit->Revert();
      ExpectSave(saves_[i - 1], "undoing the history at", done_[i - 1].text);
    }
    for (size_t i = 0; i < done_.size(); ++i) {
      done_[i].edit->Apply();
      ExpectSave(saves_[i + 1], "redoing the history at", done_[i].text);
    }
    CheckLookups("the history redone");
  }

  // The last save, read alone in its form, loads without a message and saves the same bytes.
  void CheckFinalSaveReadsBack() {
    const std::string& saved = saves_.back();
    // The type is copied now because the document is gone when the second one needs it. It may
    // differ from the type the run began with, since an edit can switch it.
    const EAreaType type = doc_->areaType;
    done_.clear();  // the items the edits hold belong to the document
    tree_.reset();  // it observes the document
    doc_.reset();
    // The workspace still holds messages from earlier in the run, so their number is noted and
    // only an increase counts.
    size_t messages = workspace_.Prompter().messages.size();
    CTarnwickDoc again(workspace_);
    again.areaType = type;
    again.title = "oracle.are";
    if (!LoadArea(again, saved)) {
      const auto& shown = workspace_.Prompter().messages;
      return Fail("the final save does not load: " + (shown.empty() ? std::string() : shown.back().text));
    }
    if (workspace_.Prompter().messages.size() != messages) return Fail("reading the final save showed a message");
    std::optional<std::string> resaved = Save(&again);
    if (!resaved || *resaved != saved)
      Fail("the final save read again saves other bytes: " + FirstDifference(saved, resaved.value_or("")));
  }

  std::unique_ptr<CEdit> RandomEdit() {
    // The repeated cases are weights: of the twelve numbers, four set fields, two add, two change
    // a vnum, and the other kinds have one each. Except for the area type switch each maker may
    // return null, which Step takes as nothing done.
    switch (choices_.Below(12)) {
      case 0: case 1: case 2: case 3: return SetFields();
      case 4: case 5: return Add();
      case 6: return Duplicate();
      case 7: return Delete();
      case 8: case 9: return ChangeVnum();
      case 10: return RenumberWholeArea();
      default: return MakeAreaTypeEdit(*doc_, doc_->areaType == EAreaType::Rom ? EAreaType::Smaug : EAreaType::Rom);
    }
  }

  // What one save of a form commits: a few of the fields its area type shows.
  std::unique_ptr<CEdit> SetFields() {
    std::vector<CMUDitem*> items = AllItems(*doc_);
    if (items.empty()) return nullptr;
    CMUDitem& item = *choices_.Among(items);
    std::vector<const SField*> fields;
    for (const SField& field : FieldTableOf(item).Fields()) {
      std::string_view name = field.name;
      // The own vnum and the area type have edits of their own; a version needs the skills table.
      bool ownEdit = name == "areaType" || (name == "vnum" && OwnVnum(item));
      bool needsSkills = name == "version" && workspace_.serverData.skills.empty();
      bool readOnly = field.kind == EFieldKind::ReadOnlyText;  // worked out from the other fields
      if (field.ShownIn(doc_->areaType) && !ownEdit && !needsSkills && !readOnly) fields.push_back(&field);
    }
    std::vector<SFieldChange> changes;
    // Up to three fields are drawn and the same one can come twice. Each value is worked out from
    // the item as it is now, since nothing is applied until Step. Values the form refuses are
    // dropped, and if none is left there is no edit.
    for (size_t count = choices_.Below(3) + 1; count > 0 && !fields.empty(); --count) {
      const SField& field = *choices_.Among(fields);
      if (std::optional<FieldValue> value = AsFormStores(field, ValueFor(choices_, field, item), workspace_.limits))
        changes.push_back({&field, std::move(*value)});
    }
    return changes.empty() ? nullptr : MakeSetFieldsEdit(item, std::move(changes));
  }

  std::unique_ptr<CEdit> Add() {
    const SAddKind& add = kAddKinds[choices_.Below(std::size(kAddKinds))];
    std::vector<CMUDitem*> items = AllItems(*doc_);
    CMUDitem* parent = nullptr;
    CMUDitem* after = nullptr;
    if (add.takesParent) {
      std::vector<CMUDitem*> parents;
      for (CMUDitem* item : items)
        if (add.takesParent(*item)) parents.push_back(item);
      if (parents.empty()) return nullptr;
      parent = choices_.Among(parents);
    }
    // After a program of the parent, or after a reset; first when none is chosen.
    EItemView afterKind = add.kind == EItemView::Reset ? EItemView::Reset : EItemView::MUDProgram;
    std::vector<CMUDitem*> siblings;
    for (CMUDitem* item : items)
      if (item->viewClass == afterKind && (afterKind == EItemView::Reset || item->parentItem == parent))
        siblings.push_back(item);
    // For kinds other than resets and programs the siblings gathered above are ignored and after
    // stays null. A reset may follow any reset of the area, a program only one with the same
    // parent.
    if ((add.kind == EItemView::Reset || add.kind == EItemView::MUDProgram) && !siblings.empty() &&
        choices_.Chance(70))
      after = choices_.Among(siblings);
    return MakeAddEdit(*doc_, add.kind, parent, after);
  }

  std::unique_ptr<CEdit> Duplicate() {
    std::vector<CMUDitem*> items = AllItems(*doc_);
    return items.empty() ? nullptr : MakeDuplicateEdit(*choices_.Among(items));
  }

  // Deletes an item with all, none or some of what refers to it, as the dialog lets a builder choose.
  std::unique_ptr<CEdit> Delete() {
    std::vector<CMUDitem*> items = AllItems(*doc_);
    if (items.empty()) return nullptr;
    CMUDitem& item = *choices_.Among(items);
    std::vector<CMUDitem*> alsoDelete;
    size_t how = choices_.Below(3);
    // 0 deletes everything that refers to the item, 1 decides for each at even odds, and 2 deletes
    // the item alone, leaving its references in the area.
    for (const SReferencingItem& reference : FindReferencingItems(item))
      if (how == 0 || (how == 1 && choices_.Chance(50))) alsoDelete.push_back(reference.item);
    return MakeDeleteEdit(item, alsoDelete);
  }

  // The vnum a form's vnum field accepts: 1 to maxvnum and no other item of the kind in any
  // open area. Outside the area's range the form asks to widen it (an edit of its own) or,
  // with validation errors ignored, keeps the range.
  std::unique_ptr<CEdit> ChangeVnum() {
    std::vector<CMUDitem*> items = ItemsOf(doc_->mobileList);
    for (CMUDitem* item : ItemsOf(doc_->objectList)) items.push_back(item);
    for (CMUDitem* item : ItemsOf(doc_->roomList)) items.push_back(item);
    if (items.empty() || !doc_->areaHeader) return nullptr;
    CMUDitem& item = *choices_.Among(items);
    // The item comes from the mobile, object or room list, the kinds that have a vnum of their
    // own, so the result can be used unchecked.
    const int32_t old = *OwnVnum(item);
    const int32_t maxvnum = workspace_.limits.general.maxvnum;
    // The sums are made in 64 bits, so 2147483647 + 1 does not overflow but is turned down by the
    // range check below. That check must come before the casts to 32 bits.
    std::vector<int64_t> candidates = {int64_t{old} + 1, int64_t{old} - 1, int64_t{old} + 100,
                                       1 + static_cast<int64_t>(choices_.Below(static_cast<size_t>(maxvnum))),
                                       int64_t{maxvnum}};
    for (auto& other : items) candidates.push_back(int64_t{*OwnVnum(*other)} + 1);
    int64_t vnum = choices_.Among(candidates);
    if (vnum < 1 || vnum > maxvnum || vnum == old) return nullptr;
    const CMUDitem* holder = HolderOf(item.viewClass, static_cast<int32_t>(vnum));
    if (holder && holder != &item) return nullptr;
    // Widening is a full Step that changes the document and the history at once, so it comes after
    // the checks that can still refuse the vnum. The vnum edit itself is tested by the outer Step,
    // which then starts from the save taken after the widening.
    if (choices_.Chance(50) && !WidenRangeFor(item.viewClass, static_cast<int32_t>(vnum))) return nullptr;
    CTarnwickDoc& doc = *doc_;
    // The edit may keep this function, which refers to the document, so the document must outlive
    // the edit.
    return MakeVnumChangeEdit(item, static_cast<int32_t>(vnum), [&doc](EVnumKind kind, int32_t from, int32_t to) {
      return RenumberArea(doc, SRenumberRequest::OneVnum(RenumberModeOf(kind), from, to));
    });
  }

  // The mobile, object or room of any open area with the vnum.
  const CMUDitem* HolderOf(EItemView kind, int32_t vnum) const {
    if (kind == EItemView::Mobile) return doc_->FindMobileInAnyArea(vnum);
    if (kind == EItemView::Object) return doc_->FindObjectInAnyArea(vnum);
    return doc_->FindRoomInAnyArea(vnum);
  }

  // The range widening the vnum form offers; true when the vnum is in range then.
  bool WidenRangeFor(EItemView kind, int32_t vnum) {
    const char* names[2] = {"roomLowVnum", "roomHighVnum"};
    if (kind == EItemView::Mobile) names[0] = "mobLowVnum", names[1] = "mobHighVnum";
    if (kind == EItemView::Object) names[0] = "objLowVnum", names[1] = "objHighVnum";
    CArea& header = *doc_->areaHeader;
    const CFieldTable& table = FieldTableOf(EItemView::Area);
    // The names must match fields of the Area table, as the results are used without a check.
    const SField* low = table.Find(names[0]);
    const SField* high = table.Find(names[1]);
    // Only the bound the vnum lies beyond is moved: with a range of 100 to 199, vnum 250 sets the
    // high end to 250 and vnum 50 sets the low end to 50.
    if (vnum < std::get<int64_t>(low->Get(header))) return Step(MakeSetFieldsEdit(header, {{low, int64_t{vnum}}}));
    if (vnum > std::get<int64_t>(high->Get(header))) return Step(MakeSetFieldsEdit(header, {{high, int64_t{vnum}}}));
    return true;
  }

  // The renumber dialog's answers: new low vnums that keep every kind within 1 to maxvnum.
  std::unique_ptr<CEdit> RenumberWholeArea() {
    SAreaVnums vnums = MeasureAreaVnums(*doc_);
    SRenumberRequest request = SRenumberRequest::WholeArea(vnums);
    const int64_t maxvnum = workspace_.limits.general.maxvnum;
    for (auto [kind, choice] : {std::pair(&vnums.mobiles, &request.mobiles), std::pair(&vnums.objects, &request.objects),
                                std::pair(&vnums.rooms, &request.rooms)}) {
      // Set before the span is measured, because NewHighVnum works from this choice.
      choice->compact = choices_.Chance(30);
      // A kind with no items, or one picked by chance, keeps the low vnum that WholeArea proposed.
      if (kind->count == 0 || choices_.Chance(30)) continue;
      int64_t span = NewHighVnum(*kind, *choice) - choice->newLow;
      // With a maxvnum of 1000 and a span of 99 the new low lies between 1 and 901, so the highest
      // vnum is at most 1000. The floor of 1 makes the new low 1 when the span leaves no room.
      choice->newLow = static_cast<int32_t>(1 + static_cast<int64_t>(choices_.Below(static_cast<size_t>(std::max<int64_t>(maxvnum - span, 1)))));
    }
    CTarnwickDoc& doc = *doc_;
    // The request is captured by value because it is a local that ends with this call, while the
    // edit is applied later and more than once.
    return MakeAreaRewriteEdit(doc, "Renumber area", [&doc, request] { return RenumberArea(doc, request); });
  }

  CHeadlessWorkspace& workspace_;
  CChoices& choices_;
  const FOracleFailure& fail_;
  // Declared before tree_ and done_ so that it is destroyed after them: the tree observes the
  // document and the edits hold items of it. This order matters when Run returns early.
  std::unique_ptr<CTarnwickDoc> doc_;
  std::unique_ptr<CRecordingTree> tree_;  // a view that follows the document's notices
  std::vector<SDone> done_;
  std::vector<std::string> saves_;  // before the first edit, then after each
  std::string history_;             // the edits made, one a line, for a failure's text
};

}  // namespace

SOracleRun RunEditOracle(const uint8_t* data, size_t size, int maxEdits, const FOracleFailure& fail) {
  // The input is one byte of options, the area's text, a zero byte and the edit bytes. Empty input
  // gives a default result with nothing loaded.
  if (size == 0) return {};
  const uint8_t options = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  // The last zero byte divides the input, so the area may contain zero bytes but the edit bytes
  // may not: in x, 0, y, 0, z the area is x, 0, y and the edits are z. Without a zero byte all of
  // it is area and the choices come from the generator alone.
  size_t split = rest.rfind('\0');
  std::string_view area = split == std::string_view::npos ? rest : rest.substr(0, split);
  std::string_view edits = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);

  CHeadlessWorkspace workspace;
  const SCachedFiles& files = CachedFiles();
  // The configuration and tables go into the workspace before Run, since the edits' values and
  // checks read their limits and lists from it. The bit that picks the ROM form of the area also
  // picks the matching configuration.
  if (options & kOracleConfig) {
    bool rom = options & kOracleRom;
    LoadConfigText(workspace, rom ? "rom24.dat" : "config.dat", rom ? files.romConfig : files.smaugConfig,
                   rom ? EAreaType::Rom : EAreaType::Smaug);
  }
  if (options & kOracleServerTables) workspace.serverData = files.serverData;
  SetSaveRomPrograms(workspace.Settings(), (options & kOracleRomPrograms) != 0);
  CChoices choices(reinterpret_cast<const uint8_t*>(edits.data()), edits.size());
  // Declared last, so it is destroyed first, while the workspace and choices it refers to still
  // exist.
  COracle oracle(workspace, choices, fail);
  return oracle.Run(options, std::string(area), maxEdits);
}

std::string EditOracleInput(uint8_t options, const std::string& area, const std::string& edits) {
  std::string input(1, static_cast<char>(options));
  input += area;
  // A char plus a string gives a string that starts with the zero byte, where the literal "\0"
  // would add nothing. The edits must hold no zero byte themselves, as RunEditOracle divides at
  // the last one.
  if (!edits.empty()) input += '\0' + edits;
  return input;
}
