/*
 * Shows what a shopkeeper sells by deriving it from the area's resets rather than from the shop
 * itself. Refill resolves the keeper, walks the reset list and leaves two results the other
 * methods build on: keeperReset_, after which a new item is added, and lineResets_, which ties
 * each line to its reset. Adding and removing first commit the form, which can rebuild both, so
 * each checks its pointer again before it pushes an edit and refills.
 */
#include "views/ShopSellingList.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "model/ResetCommands.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "views/Choosers.h"
#include "views/ViewText.h"

namespace {

// The same command both picks the resets that Refill lists and marks the one that AddItem creates.
constexpr char kGive = 'G';

}  // namespace

CShopSellingList::CShopSellingList(CShop& shop, const SFormContext& context, std::function<QString()> typedKeeper,
                                   std::function<bool()> saveForm, QWidget* parent)
    : CFormPanel(parent), shop_(shop), context_(context), typedKeeper_(std::move(typedKeeper)),
      saveForm_(std::move(saveForm)), list_(new QListWidget(this)), add_(new QPushButton("&Add item...", this)),
      remove_(new QPushButton("&Remove item...", this)), goTo_(new QPushButton("Go to &item reset", this)) {
  setObjectName("sellingList");
  list_->setObjectName("selling");
  list_->setSortingEnabled(true);
  add_->setObjectName("addItem");
  remove_->setObjectName("removeItem");
  goTo_->setObjectName("goToItemReset");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(9, 0, 9, 9);
  layout->addWidget(new QLabel("Profit is a percentage of the item cost divided by 10.", this), 0, 0, 1, 2);
  auto* heading = new QLabel("Selling the following items:", this);
  heading->setBuddy(list_);
  layout->addWidget(heading, 1, 0, 1, 2);
  layout->addWidget(list_, 2, 0, 4, 1);
  layout->addWidget(add_, 2, 1);
  layout->addWidget(remove_, 3, 1);
  layout->addWidget(goTo_, 4, 1);
  // The list spans rows 2 to 5 while the buttons take 2 to 4; row 5 absorbs spare height and keeps
  // the buttons at the top.
  layout->setRowStretch(5, 1);
  layout->setColumnStretch(0, 1);
  connect(list_, &QListWidget::itemSelectionChanged, this, &CShopSellingList::FollowSelection);
  connect(list_, &QListWidget::itemDoubleClicked, this, &CShopSellingList::GoToItemReset);
  connect(add_, &QPushButton::clicked, this, &CShopSellingList::AddItem);
  connect(remove_, &QPushButton::clicked, this, &CShopSellingList::RemoveItem);
  connect(goTo_, &QPushButton::clicked, this, &CShopSellingList::GoToItemReset);
  Refill();
}

void CShopSellingList::Refill() {
  const CTarnwickDoc& doc = shop_.document;
  bool typed = false;
  // Without a typedKeeper function the stored keeper counts. With one, text that is no number,
  // such as an empty box, leaves typed false and keeper_ null, so the list stays empty.
  int32_t vnum = typedKeeper_ ? typedKeeper_().trimmed().toInt(&typed) : shop_.keeper;
  if (!typedKeeper_) typed = true;
  keeper_ = nullptr;
  if (typed) keeper_ = doc.FindMobile(vnum) ? doc.FindMobile(vnum) : doc.FindMobileInAnyArea(vnum);
  keeperReset_ = nullptr;
  lineResets_.clear();
  list_->clear();
  if (keeper_) {
    ForEachResetWithItsMobile(shop_.document.resetList, [this](CReset& reset, CReset* mobileReset) {
      bool keepers = mobileReset && LoadedMobileVnum(*mobileReset) == keeper_->vnum;
      // Each match overwrites the one before, so the walk ends with the keeper's last mobile
      // reset.
      if (LoadsMobile(reset.command) && LoadedMobileVnum(reset) == keeper_->vnum) keeperReset_ = &reset;
      if (!keepers || reset.command != kGive) return;
      std::optional<int32_t> sold = NamedVnum(reset, EItemView::Object);
      const CMUDObject* object = sold ? shop_.document.FindObjectInAnyArea(*sold) : nullptr;
      if (!object || object->cost == 0) return;
      auto* line = new QListWidgetItem(FromBytes(object->GetSummary()));
      // Sorting moves lines away from the order they were found in, so each carries its index into
      // lineResets_: the second find may stand in row 0 and still hold 1.
      line->setData(Qt::UserRole, static_cast<int>(lineResets_.size()));
      lineResets_.push_back(&reset);
      list_->addItem(line);
    });
  }
  FollowSelection();
}

CReset* CShopSellingList::SelectedReset() const {
  QListWidgetItem* line = list_->currentItem();
  // A line can stay current after it is deselected; that counts as no selection.
  if (!line || !line->isSelected()) return nullptr;
  auto index = static_cast<size_t>(line->data(Qt::UserRole).toInt());
  return index < lineResets_.size() ? lineResets_[index] : nullptr;
}

void CShopSellingList::FollowSelection() {
  bool selected = SelectedReset() != nullptr;
  add_->setEnabled(keeperReset_ != nullptr);
  remove_->setEnabled(selected && keeperReset_ != nullptr);
  goTo_->setEnabled(selected);
}

bool CShopSellingList::CommitForm() {
  // What was typed on the form (a new keeper) is saved first; the save refills this list.
  return !saveForm_ || saveForm_();
}

void CShopSellingList::AddItem() {
  // The second test sees the keeperReset_ that the save's refill left, which is null if the new
  // keeper has no mobile reset.
  if (!keeperReset_ || !CommitForm() || !keeperReset_) return;
  CTarnwickDoc& doc = shop_.document;
  CChooseObjectDlg chooser(doc, -1, EObjectChooserMode::Priced, 0, this);
  if (chooser.exec() != QDialog::Accepted || chooser.Vnum() == -1) return;
  SNewReset give;
  give.command = kGive;
  give.extra = 1;
  give.argument1 = chooser.Vnum();
  PushOn(context_, MakeAddResetEdit(doc, give, keeperReset_));
  Refill();
}

void CShopSellingList::RemoveItem() {
  CReset* reset = SelectedReset();
  if (!reset || !CommitForm()) return;
  // The save may have dropped this reset from the list, so its address is looked up again and not
  // followed until it is found.
  if (std::find(lineResets_.begin(), lineResets_.end(), reset) == lineResets_.end()) return;
  QMessageBox ask(QMessageBox::Question, "Tarnwick",
                  FromBytes(Format("OK to delete %s %s?", reset->GetTypeName(), reset->GetSummary().c_str())),
                  QMessageBox::Yes | QMessageBox::No, this);
  if (ask.exec() != QMessageBox::Yes) return;
  PushOn(context_, MakeDeleteEdit(*reset, {}));
  Refill();
}

void CShopSellingList::GoToItemReset() {
  // Showing the reset opens its form in place of this one.
  if (CReset* reset = SelectedReset()) reset->Show();
}
