#pragma once
// What a shop's keeper sells, below the shop's fields: "Selling the following items:" lists
// the objects (of non-zero cost) of the give resets that belong to the keeper's mobile resets,
// with "&Add item..." (a give reset of a chosen object right after the keeper's last mobile
// reset), "&Remove item..." and "Go to &item reset", each change one undo step. The list
// follows the keeper typed on the form.
#include <functional>
#include <vector>

#include "views/FormPanel.h"
#include "views/FormView.h"

class CMobile;
class CReset;
class CShop;
class QListWidget;
class QPushButton;

class CShopSellingList : public CFormPanel {
  Q_OBJECT
 public:
  // typedKeeper gives what the keeper's box holds; saveForm commits the form's typed values
  // before the list changes the area.
  CShopSellingList(CShop& shop, const SFormContext& context, std::function<QString()> typedKeeper,
                   std::function<bool()> saveForm, QWidget* parent = nullptr);

  void Load() override { Refill(); }
  // Lists the keeper's items again.
  void Refill();
  QListWidget* List() const { return list_; }

 private:
  CReset* SelectedReset() const;
  bool CommitForm();
  void FollowSelection();
  void AddItem();
  void RemoveItem();
  void GoToItemReset();

  CShop& shop_;
  SFormContext context_;
  std::function<QString()> typedKeeper_;
  std::function<bool()> saveForm_;
  const CMobile* keeper_ = nullptr;
  CReset* keeperReset_ = nullptr;  // the last mobile reset of the keeper
  std::vector<CReset*> lineResets_;  // the give reset of each line, by the line's data
  QListWidget* list_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* goTo_;
};
