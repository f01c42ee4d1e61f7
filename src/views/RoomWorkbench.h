#pragma once
// The room's Summary tab is also its workbench. "&Entered from:" lists the exits of every open
// area that lead into the room, with Go to and "Add exit..." (an exit, and optionally the exit
// back, through the Add exit dialog and the room chooser). "&References:" lists what the resets
// load into the room and the programs that name it, with Go to, "Remove...", "Equip..." and
// "Give..." (on a mobile reset), "Add mob..." and "Add object...". Each action is one undo step
// of the area that holds what it changes.
#include <memory>
#include <set>
#include <vector>

#include "views/FormPanel.h"
#include "views/FormView.h"

class CEdit;
class CReferencesPage;
class CReset;
class CRoom;
class QPushButton;

class CRoomWorkbench : public CFormPanel {
  Q_OBJECT
 public:
  CRoomWorkbench(CRoom& room, const SFormContext& context, QWidget* parent = nullptr);

  void Load() override;
  CReferencesPage* Entrances() const { return entrances_; }
  CReferencesPage* References() const { return references_; }

 private:
  // A button beside a list: its caption, name, action and when it is enabled.
  struct SAction {
    const char* text;
    const char* name;
    void (CRoomWorkbench::*run)();
    bool (CRoomWorkbench::*enabled)() const;
  };
  void AddActions(CReferencesPage& list, std::initializer_list<SAction> actions);
  void NoteMobileResets();
  void FollowSelection();

  bool Always() const { return true; }
  bool LineSelected() const;
  bool MobileResetSelected() const;
  CReset* SelectedMobileReset() const;

  void Remove();
  void Equip();
  void Give();
  void AddMobile();
  void AddObject();
  void AddExit();
  // An equip (with a location) or give reset of a chosen object right after the selected
  // mobile reset.
  void AddToMobile(char command);
  // A reset that loads a chosen mobile or object into the room, last in the reset list.
  void AddToRoom(char command, int32_t vnum);
  // Pushes an edit on the undo stack of its area's window and refills the lists.
  void Push(std::unique_ptr<CEdit> edit);

  CRoom& room_;
  SFormContext context_;
  CReferencesPage* entrances_;
  CReferencesPage* references_;
  std::vector<std::pair<QPushButton*, bool (CRoomWorkbench::*)() const>> buttons_;
  std::set<int> mobileRows_;  // the References lines that stand for mobile resets
};
