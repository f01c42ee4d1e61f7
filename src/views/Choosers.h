#pragma once
// The choosers the forms open to pick a mobile, an object or a room of any open area, a door
// exit of a room, a spell of the skills table and an equip location. Each takes the current
// value and gives the chosen one after OK, the current one otherwise.
#include <QDialog>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "views/ListChooser.h"

class CMUDObject;
class CMUDitem;
class CRoom;
class CTarnwickDoc;
class CWorkspace;
class QComboBox;
class QFormLayout;
class QLabel;

// Object chooser modes: the condition shown above the list.
enum class EObjectChooserMode { All = 0, Priced = 1, Wearable = 2, Takeable = 3, Container = 4 };

// Browses the mobiles, objects or rooms of the open areas: "&Area:" picks the area shown (a
// sorted drop-down of every open area with a header), the list shows its items in list order,
// and the information lines below describe the selected item.
class CChooseAreaItemDlg : public CListChooserDlg {
  Q_OBJECT
 public:
  // After OK the chosen item's vnum; otherwise the current vnum passed in (-1 when none).
  int32_t Vnum() const { return vnum_; }
  QComboBox* AreaCombo() const { return area_; }
  QLabel* InfoLine(size_t index) const { return info_[index]; }
  size_t InfoLineCount() const { return info_.size(); }
  const CTarnwickDoc& ShownDocument() const { return *shown_; }

  void accept() override;

 protected:
  CChooseAreaItemDlg(CTarnwickDoc& callerDoc, int32_t current, const QString& caption, size_t infoLines,
                     QWidget* parent);
  // The end of a subclass's constructor: shows the area holding the current vnum (the
  // caller's otherwise) with that item selected.
  void Open();
  // Lists the shown area's items again (after a filter changed), keeping the selected item
  // when it is still listed.
  void Refill();
  // A line for the item, carrying it.
  void AddToList(const CMUDitem& item, int32_t vnum);
  const CTarnwickDoc& CallerDocument() const { return caller_; }
  // The rows above the list, "&Area:" first.
  QFormLayout* Fields() const { return fields_; }

  // The kind's part: the open area holding an item of this kind with the vnum (none when no
  // area does), the lines for an area's items, and the information lines of an item.
  virtual const CTarnwickDoc* AreaHolding(int32_t vnum) const = 0;
  virtual void AddItems(const CTarnwickDoc& area) = 0;
  virtual std::vector<std::string> DescribeItem(const CMUDitem& item) const = 0;

 private:
  void ShowArea(const CTarnwickDoc& area, const CMUDitem* keepSelected);
  void SelectionChanged() override;

  CTarnwickDoc& caller_;
  int32_t current_;
  int32_t vnum_;
  const CTarnwickDoc* shown_;
  std::vector<const CTarnwickDoc*> areas_;                // the drop-down's areas, by entry data
  std::vector<std::pair<const CMUDitem*, int32_t>> lines_;  // item and vnum, by row
  QComboBox* area_;
  QFormLayout* fields_;
  std::vector<QLabel*> info_;
};

class CChooseMobileDlg : public CChooseAreaItemDlg {
  Q_OBJECT
 public:
  CChooseMobileDlg(CTarnwickDoc& callerDoc, int32_t current, QWidget* parent = nullptr);

 protected:
  const CTarnwickDoc* AreaHolding(int32_t vnum) const override;
  void AddItems(const CTarnwickDoc& area) override;
  std::vector<std::string> DescribeItem(const CMUDitem& item) const override;
};

// Lists only the objects the mode allows, and of the type chosen in "Choose objects of
// &Type:" (all types while none or the entry with value 0 is chosen).
class CChooseObjectDlg : public CChooseAreaItemDlg {
  Q_OBJECT
 public:
  CChooseObjectDlg(CTarnwickDoc& callerDoc, int32_t current, EObjectChooserMode mode, int32_t itemType = 0,
                   QWidget* parent = nullptr);
  QComboBox* TypeCombo() const { return type_; }
  QLabel* ConditionLabel() const { return condition_; }

 protected:
  const CTarnwickDoc* AreaHolding(int32_t vnum) const override;
  void AddItems(const CTarnwickDoc& area) override;
  std::vector<std::string> DescribeItem(const CMUDitem& item) const override;

 private:
  bool Allowed(const CMUDObject& object) const;

  EObjectChooserMode mode_;
  QLabel* condition_;
  QComboBox* type_;
};

class CChooseRoomDlg : public CChooseAreaItemDlg {
  Q_OBJECT
 public:
  CChooseRoomDlg(CTarnwickDoc& callerDoc, int32_t current, QWidget* parent = nullptr);

 protected:
  const CTarnwickDoc* AreaHolding(int32_t vnum) const override;
  void AddItems(const CTarnwickDoc& area) override;
  std::vector<std::string> DescribeItem(const CMUDitem& item) const override;
};

// The room's exits that have a door, in the room's order.
class CChooseExitDlg : public CListChooserDlg {
  Q_OBJECT
 public:
  CChooseExitDlg(const CRoom& room, int32_t currentDirection, QWidget* parent = nullptr);
  // After OK the chosen exit's direction; otherwise the current direction.
  int32_t Direction() const { return direction_; }

  void accept() override;

 private:
  int32_t direction_;
};

// The spells of the skills table that have a slot, sorted by name.
class CChooseSpellDlg : public CListChooserDlg {
  Q_OBJECT
 public:
  CChooseSpellDlg(const CWorkspace& workspace, int32_t currentSlot, QWidget* parent = nullptr);
  // After OK the chosen spell's slot; otherwise the current slot.
  int32_t Slot() const { return slot_; }

  void accept() override;

 private:
  int32_t slot_;
};

// "Equip at what location?": the object, its wear flags and a drop-down of the equip locations.
class CEquipLocationDlg : public QDialog {
  Q_OBJECT
 public:
  CEquipLocationDlg(const CMUDObject& object, int32_t location, QWidget* parent = nullptr);
  // After OK the chosen location (the given one when none is chosen); otherwise the given one.
  int32_t Location() const { return location_; }
  QComboBox* LocationCombo() const { return combo_; }
  QLabel* ObjectLine() const { return object_; }
  QLabel* WearFlagsLine() const { return wearFlags_; }

  void accept() override;

 private:
  int32_t location_;
  QLabel* object_;
  QLabel* wearFlags_;
  QComboBox* combo_;
};
