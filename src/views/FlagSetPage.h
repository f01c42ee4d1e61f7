#pragma once
// A tab page that edits one 64-bit flag field: "&Set" lists the set bits, "&Not set" the named
// bits that are clear; "<< &Insert" (or a double click on Not set) sets the selected bits,
// "&Delete >>" (or a double click on Set) clears them. The page works on a value of its own,
// which the form reads back and commits when it saves.
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/AreaType.h"

class CFlagNames;
class QListWidget;
class QPushButton;

class CFlagSetPage : public QWidget {
  Q_OBJECT
 public:
  // showNumbers puts each bit's letter or number before its name.
  CFlagSetPage(const CFlagNames& names, EAreaType areaType, bool showNumbers, QWidget* parent = nullptr);

  // Takes the field's value and fills both lists.
  void SetValue(uint64_t value);
  uint64_t Value() const { return value_; }

  // A bit's line: its name (with its letter or number), or "Flag %i" for an unnamed bit.
  std::string LineText(int bit) const;

  QListWidget* SetList() const { return set_; }
  QListWidget* NotSetList() const { return notSet_; }
  QPushButton* InsertButton() const { return insert_; }
  QPushButton* DeleteButton() const { return delete_; }

 signals:
  // The working value changed: loaded, or bits set or cleared.
  void ValueChanged();

 private:
  void Fill();
  // Sets (or clears) the bits of the selected lines of a list.
  void ChangeSelectedBits(QListWidget* list, bool set);
  void FollowSelections();

  const CFlagNames& names_;
  EAreaType areaType_;
  bool showNumbers_;
  uint64_t value_ = 0;
  QListWidget* set_;
  QListWidget* notSet_;
  QPushButton* insert_;
  QPushButton* delete_;
};
