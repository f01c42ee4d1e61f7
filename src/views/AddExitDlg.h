#pragma once
// "Add exit": the room's existing exits, the direction of the new exit (in the direction
// list's order, none chosen at first), whether to make the exit back too, and the default
// button "Choose &Room ..." that goes on to choosing the destination.
#include <QDialog>
#include <cstdint>

class CRoom;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

// Asks before a room gets a second exit in one direction: "There is already an exit in the
// direction: ..." for the room the builder works on, "Room ... already has an exit ..." for the
// room at the other end (namingRoom). True when the room has no exit that way, or on Yes.
bool ConfirmAnotherExit(QWidget* parent, const CRoom& room, int32_t direction, bool namingRoom);

class CAddExitDlg : public QDialog {
  Q_OBJECT
 public:
  CAddExitDlg(const CRoom& room, bool makeReverse, QWidget* parent = nullptr);

  // The chosen direction's value; -1 when none is chosen.
  int32_t Direction() const;
  bool MakeReverse() const;

  QListWidget* ExistingExits() const { return exits_; }
  QComboBox* DirectionCombo() const { return direction_; }
  QCheckBox* ReverseBox() const { return reverse_; }
  QPushButton* ChooseRoomButton() const { return chooseRoom_; }

  // Refuses without a direction.
  void accept() override;

 private:
  QListWidget* exits_;
  QComboBox* direction_;
  QCheckBox* reverse_;
  QPushButton* chooseRoom_;
};
