/*
 * Fills the choosers' lists and drop-downs and turns the picked entry back into a vnum, direction,
 * slot or location. For mobiles, objects and rooms, the base constructor gathers the open areas,
 * then the subclass constructor finishes its own controls and calls Open(). From there ShowArea()
 * asks the subclass for its lines through AddItems(), and SelectionChanged() asks it for the text
 * below the list. The list rows and lines_ run in parallel, so a row number is enough to find the
 * item and its vnum. The result members start as the value passed in and change only in accept().
 */
#include "views/Choosers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "model/TarnwickDoc.h"
#include "tables/ItemTypes.h"
#include "platform/Text.h"
#include "views/ViewText.h"

namespace {

QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // With QLabel's default automatic format, a name or description that looks like markup would be
  // rendered as rich text instead of shown as typed.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// Every entry of a value list, for a sorted drop-down.
std::vector<std::pair<QString, int>> EntriesOf(const CValueList& list) {
  std::vector<std::pair<QString, int>> entries;
  for (const SValueEntry& entry : list) entries.emplace_back(FromBytes(entry.name), entry.value);
  return entries;
}

// The take flag, and the wear flags other than it that make an object wearable.
constexpr uint64_t kTakeFlag = 1;
// Bits 1 to 18: (1 << 19) - 1 sets bits 0 to 18, and bit 0, the take flag, is masked out. Wear
// flags of 1 are therefore takeable but not wearable, while 3 is both.
constexpr uint64_t kWearLocationFlags = ((uint64_t{1} << 19) - 1) & ~kTakeFlag;

bool MeetsCondition(EObjectChooserMode mode, const CMUDObject& object) {
  switch (mode) {
    case EObjectChooserMode::All: return true;
    case EObjectChooserMode::Priced: return object.cost > 0;
    case EObjectChooserMode::Wearable: return (object.wearFlags & kWearLocationFlags) != 0;
    case EObjectChooserMode::Takeable: return (object.wearFlags & kTakeFlag) != 0;
    case EObjectChooserMode::Container: return object.itemType == kItemContainer;
  }
  return true;
}

}  // namespace

// Does not fill the list itself: AddItems() and AreaHolding() are pure virtual here and can't
// reach the subclass until its own constructor runs, which is why each subclass ends with Open().
CChooseAreaItemDlg::CChooseAreaItemDlg(CTarnwickDoc& callerDoc, int32_t current, const QString& caption,
                                       size_t infoLines, QWidget* parent)
    : CListChooserDlg(caption, parent), caller_(callerDoc), current_(current), vnum_(current), shown_(&callerDoc),
      area_(new QComboBox(this)), fields_(new QFormLayout) {
  std::vector<std::pair<QString, int>> entries;
  for (const CTarnwickDoc* doc : callerDoc.workspace.openAreas) {
    if (!doc->areaHeader) continue;
    // The entry's data is the index the area is about to get in areas_, so it stays right when
    // sorting moves the entry or an area without a header is skipped. With three areas and no
    // header on the second, the third gets 1.
    entries.emplace_back(FromBytes(doc->areaHeader->name), static_cast<int>(areas_.size()));
    areas_.push_back(doc);
  }
  AddSortedEntries(*area_, std::move(entries));
  fields_->addRow("&Area:", area_);
  Above()->addLayout(fields_);
  for (size_t i = 0; i < infoLines; ++i) {
    info_.push_back(PlainLabel(this));
    Below()->addWidget(info_.back());
  }
  resize(560, 460);
}

void CChooseAreaItemDlg::Open() {
  const CTarnwickDoc* holding = AreaHolding(current_);
  ShowArea(holding ? *holding : caller_, nullptr);
  connect(area_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    // The entry's position is its sorted place, so the area is found through the entry data. An
    // index of -1 means no entry and leaves the list alone.
    if (entry >= 0) ShowArea(*areas_[static_cast<size_t>(area_->itemData(entry).toInt())], nullptr);
  });
}

// The selected item is remembered by its pointer, read before ShowArea() empties lines_.
void CChooseAreaItemDlg::Refill() {
  int row = SelectedRow();
  ShowArea(*shown_, row >= 0 ? lines_[static_cast<size_t>(row)].first : nullptr);
}

void CChooseAreaItemDlg::ShowArea(const CTarnwickDoc& area, const CMUDitem* keepSelected) {
  shown_ = &area;
  auto entry = std::find(areas_.begin(), areas_.end(), &area);
  {
    // Without the blocker, a change of index here would re-enter ShowArea() through the handler
    // connected in Open() and fill the list twice.
    QSignalBlocker quiet(area_);
    // An area without a header has no entry, so the drop-down goes blank while the list still
    // shows that area's items.
    area_->setCurrentIndex(entry == areas_.end() ? -1
                                                 : area_->findData(static_cast<int>(entry - areas_.begin())));
  }
  List()->clear();
  lines_.clear();
  AddItems(area);
  // The item to keep wins over the current vnum, and the first match wins among duplicates. A null
  // keepSelected matches no line, so the search falls through to current_; select stays -1 when
  // neither is listed.
  int select = -1;
  for (size_t row = 0; row < lines_.size() && select < 0; ++row)
    if (lines_[row].first == keepSelected) select = static_cast<int>(row);
  for (size_t row = 0; row < lines_.size() && select < 0; ++row)
    if (lines_[row].second == current_) select = static_cast<int>(row);
  SelectRow(select);
  SelectionChanged();
}

// Both containers must grow together and the list must keep insertion order, or rows would point
// at the wrong items. Only the item's address is kept, so the item has to outlive its line.
void CChooseAreaItemDlg::AddToList(const CMUDitem& item, int32_t vnum) {
  new QListWidgetItem(FromBytes(item.GetSummary()), List());
  lines_.emplace_back(&item, vnum);
}

void CChooseAreaItemDlg::SelectionChanged() {
  int row = SelectedRow();
  std::vector<std::string> lines;
  if (row >= 0) lines = DescribeItem(*lines_[static_cast<size_t>(row)].first);
  // Labels beyond the lines returned, or all of them when nothing is selected, are blanked so no
  // text of an earlier item remains.
  for (size_t i = 0; i < info_.size(); ++i) info_[i]->setText(i < lines.size() ? FromBytes(lines[i]) : QString());
}

void CChooseAreaItemDlg::accept() {
  int row = SelectedRow();
  // Without a selection OK does nothing: the dialog stays open and vnum_ keeps its value.
  if (row < 0) return;
  vnum_ = lines_[static_cast<size_t>(row)].second;
  QDialog::accept();
}

CChooseMobileDlg::CChooseMobileDlg(CTarnwickDoc& callerDoc, int32_t current, QWidget* parent)
    : CChooseAreaItemDlg(callerDoc, current, "Choose mobile", 3, parent) {
  Open();
}

const CTarnwickDoc* CChooseMobileDlg::AreaHolding(int32_t vnum) const {
  const CMobile* mobile = CallerDocument().FindMobileInAnyArea(vnum);
  return mobile ? &mobile->document : nullptr;
}

void CChooseMobileDlg::AddItems(const CTarnwickDoc& area) {
  for (const auto& mobile : area.mobileList) AddToList(*mobile, mobile->vnum);
}

std::vector<std::string> CChooseMobileDlg::DescribeItem(const CMUDitem& item) const {
  // The cast holds because this class's AddItems() puts only mobiles into the list.
  const auto& mobile = static_cast<const CMobile&>(item);
  const CTables& tables = CallerDocument().Tables();
  // Returns a string by value; each temporary lives until the whole return expression is done, so
  // the c_str() pointers stay valid during Format().
  auto name = [&tables](EList list, int32_t value) { return tables.List(list).NameOf(value, false); };
  return {mobile.longDescription.str(),
          Format("'%s' is a level %i %s %s %s", mobile.name.c_str(), mobile.level,
                 name(EList::Sex, mobile.sex).c_str(), name(EList::Race, mobile.race).c_str(),
                 name(EList::Class, mobile.mobClass).c_str()),
          Format("Str: %i, Int: %i, Wis: %i, Dex: %i, Con: %i, Cha: %i, Lck: %i", mobile.strength,
                 mobile.intelligence, mobile.wisdom, mobile.dexterity, mobile.constitution, mobile.charisma,
                 mobile.luck)};
}

CChooseObjectDlg::CChooseObjectDlg(CTarnwickDoc& callerDoc, int32_t current, EObjectChooserMode mode,
                                   int32_t itemType, QWidget* parent)
    : CChooseAreaItemDlg(callerDoc, current, "Choose object", 3, parent), mode_(mode), condition_(PlainLabel(this)),
      type_(new QComboBox(this)) {
  // Indexed by the mode's numeric value, so the order must follow EObjectChooserMode.
  static const char* const kConditions[] = {"", "Cost must be non-zero", "Must have a \"wear\" flag set",
                                            "Must have a \"take\" flag set", "Must be a container"};
  condition_->setText(kConditions[static_cast<int>(mode)]);
  condition_->setVisible(mode != EObjectChooserMode::All);
  AddSortedEntries(*type_, EntriesOf(callerDoc.Tables().List(EList::Item)));
  // Set before the signal is connected and before Open(), whose first fill already reads the type
  // through Allowed(). A type of 0, or one missing from the list, leaves no entry chosen.
  type_->setCurrentIndex(itemType == 0 ? -1 : type_->findData(itemType));
  Fields()->addRow("Choose objects of &Type:", type_);
  Fields()->addRow(condition_);
  connect(type_, &QComboBox::currentIndexChanged, this, &CChooseObjectDlg::Refill);
  Open();
}

bool CChooseObjectDlg::Allowed(const CMUDObject& object) const {
  // No entry chosen counts as type 0, which switches the type filter off; the mode's condition
  // still applies.
  int32_t type = type_->currentIndex() < 0 ? 0 : type_->currentData().toInt();
  return MeetsCondition(mode_, object) && (type == 0 || object.itemType == type);
}

// Ignores the filters: the area of a current object that is filtered out is still shown, just
// without that object in the list.
const CTarnwickDoc* CChooseObjectDlg::AreaHolding(int32_t vnum) const {
  const CMUDObject* object = CallerDocument().FindObjectInAnyArea(vnum);
  return object ? &object->document : nullptr;
}

void CChooseObjectDlg::AddItems(const CTarnwickDoc& area) {
  for (const auto& object : area.objectList)
    if (Allowed(*object)) AddToList(*object, object->vnum);
}

std::vector<std::string> CChooseObjectDlg::DescribeItem(const CMUDitem& item) const {
  const auto& object = static_cast<const CMUDObject&>(item);
  std::string type = CallerDocument().Tables().List(EList::Item).NameOf(object.itemType, false);
  return {object.longDescription.str(),
          Format("Type: %s, weight: %i, Cost: %i", type.c_str(), object.weight, object.cost),
          object.GetValuesSummary()};
}

CChooseRoomDlg::CChooseRoomDlg(CTarnwickDoc& callerDoc, int32_t current, QWidget* parent)
    : CChooseAreaItemDlg(callerDoc, current, "Choose room", 1, parent) {
  Open();
}

const CTarnwickDoc* CChooseRoomDlg::AreaHolding(int32_t vnum) const {
  const CRoom* room = CallerDocument().FindRoomInAnyArea(vnum);
  return room ? &room->document : nullptr;
}

void CChooseRoomDlg::AddItems(const CTarnwickDoc& area) {
  for (const auto& room : area.roomList) AddToList(*room, room->vnum);
}

std::vector<std::string> CChooseRoomDlg::DescribeItem(const CMUDitem& item) const {
  const auto& room = static_cast<const CRoom&>(item);
  return {FlagsToText(room.flags, CallerDocument().Tables().Flags(EFlags::Room))};
}

CChooseExitDlg::CChooseExitDlg(const CRoom& room, int32_t currentDirection, QWidget* parent)
    : CListChooserDlg("Choose exit", parent), direction_(currentDirection) {
  constexpr uint64_t kDoorFlag = 1;
  // Only exits with bit 0 set are listed, each line carrying its direction, since row numbers
  // don't match positions in room.exits once an exit is skipped.
  for (const auto& exit : room.exits)
    if (exit->flags & kDoorFlag) AddLine(FromBytes(exit->GetSummary()), exit->direction);
  SelectValue(currentDirection);
}

void CChooseExitDlg::accept() {
  if (SelectedRow() < 0) return;
  direction_ = SelectedValue(direction_);
  QDialog::accept();
}

CChooseSpellDlg::CChooseSpellDlg(const CWorkspace& workspace, int32_t currentSlot, QWidget* parent)
    : CListChooserDlg("Choose spell", parent), slot_(currentSlot) {
  // Sorting reorders the rows, so the choice is read back as the slot carried by the line and not
  // by row number.
  List()->setSortingEnabled(true);
  for (const CSkill& skill : workspace.serverData.skills)
    if (skill.slot != 0 && skill.type == kSkillTypeSpell) AddLine(FromBytes(skill.name), skill.slot);
  SelectValue(currentSlot);
}

void CChooseSpellDlg::accept() {
  if (SelectedRow() < 0) return;
  slot_ = SelectedValue(slot_);
  QDialog::accept();
}

CEquipLocationDlg::CEquipLocationDlg(const CMUDObject& object, int32_t location, QWidget* parent)
    : QDialog(parent), location_(location), object_(PlainLabel(this)), wearFlags_(PlainLabel(this)),
      combo_(new QComboBox(this)) {
  setWindowTitle("Equip at what location?");
  const CTables& tables = object.document.Tables();
  object_->setText(FromBytes(object.GetSummary()));
  wearFlags_->setText(FromBytes(FlagsToText(object.wearFlags, tables.Flags(EFlags::Wear))));
  AddSortedEntries(*combo_, EntriesOf(tables.List(EList::WearList)));
  // A location that isn't in the list gives -1 and leaves the drop-down blank.
  combo_->setCurrentIndex(combo_->findData(location));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow("Object:", object_);
  form->addRow("Wear flags:", wearFlags_);
  form->addRow("&Location:", combo_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // accept() is virtual, so the connection to QDialog::accept still runs this class's override.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(420, sizeHint().height());
}

// Unlike the list choosers, OK closes the dialog even with nothing chosen, and location_ then
// keeps the given value.
void CEquipLocationDlg::accept() {
  if (combo_->currentIndex() >= 0) location_ = combo_->currentData().toInt();
  QDialog::accept();
}
