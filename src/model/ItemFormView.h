#pragma once
// The form that edits the item of the selected tree node. An item's AttachToView calls the
// method for its own class, so each form receives its item with its type; a form overrides
// the method of the item kind it edits and ignores the others.
class CTreeHost;
class CAffect;
class CArea;
class CExit;
class CExtraDescription;
class CHelp;
class CMobile;
class CMUDObject;
class CMUDprogram;
class CRepair;
class CReset;
class CRoom;
class CRoomMap;
class CShop;

class CItemFormView {
 public:
  virtual ~CItemFormView() = default;
  virtual void AttachArea(CTreeHost& /*tree*/, CArea& /*item*/) {}
  virtual void AttachMobile(CTreeHost& /*tree*/, CMobile& /*item*/) {}
  virtual void AttachObject(CTreeHost& /*tree*/, CMUDObject& /*item*/) {}
  virtual void AttachAffect(CTreeHost& /*tree*/, CAffect& /*item*/) {}
  virtual void AttachExtraDescription(CTreeHost& /*tree*/, CExtraDescription& /*item*/) {}
  virtual void AttachRoom(CTreeHost& /*tree*/, CRoom& /*item*/) {}
  virtual void AttachExit(CTreeHost& /*tree*/, CExit& /*item*/) {}
  virtual void AttachRoomMap(CTreeHost& /*tree*/, CRoomMap& /*item*/) {}
  virtual void AttachReset(CTreeHost& /*tree*/, CReset& /*item*/) {}
  virtual void AttachShop(CTreeHost& /*tree*/, CShop& /*item*/) {}
  virtual void AttachRepair(CTreeHost& /*tree*/, CRepair& /*item*/) {}
  virtual void AttachHelp(CTreeHost& /*tree*/, CHelp& /*item*/) {}
  virtual void AttachProgram(CTreeHost& /*tree*/, CMUDprogram& /*item*/) {}
};
