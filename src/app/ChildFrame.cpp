#include "app/ChildFrame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/QtText.h"
#include "formats/OpenSave.h"

namespace {

void AddHeading(QListWidget& list, const QString& text, size_t count) {
  auto* row = new QListWidgetItem(count ? QString("%1 (%2)").arg(text).arg(count) : text, &list);
  QFont bold = row->font();
  bold.setBold(true);
  row->setFont(bold);
  row->setFlags(Qt::ItemIsEnabled);
}

template <class T>
void AddSection(QListWidget& list, const QString& heading, const ItemList<T>& items) {
  if (items.empty()) return;
  AddHeading(list, heading, items.size());
  for (const auto& item : items) new QListWidgetItem("    " + ToQString(item->GetSummary()), &list);
}

}  // namespace

CChildFrame::CChildFrame(std::unique_ptr<CTarnwickDoc> document, QWidget* parent)
    : QWidget(parent), document_(std::move(document)), splitter_(new QSplitter(Qt::Horizontal, this)),
      items_(new QListWidget(splitter_)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);
  items_->setUniformItemSizes(true);
  items_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The right-hand pane holds the selected item's form once forms exist; blank until then.
  auto* blank = new QWidget(splitter_);
  blank->setObjectName("blankView");
  splitter_->addWidget(items_);
  splitter_->addWidget(blank);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({300, 500});
  UpdateCaption();
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::ShowItems() {
  CTarnwickDoc& doc = *document_;
  items_->setUpdatesEnabled(false);
  items_->clear();
  if (doc.areaHeader) {
    AddHeading(*items_, "Area", 0);
    new QListWidgetItem("    " + ToQString(doc.areaHeader->GetSummary()), items_);
  }
  AddSection(*items_, "Mobiles", doc.mobileList);
  AddSection(*items_, "Objects", doc.objectList);
  AddSection(*items_, "Rooms", doc.roomList);
  AddSection(*items_, "Resets", doc.resetList);
  AddSection(*items_, "Shops", doc.shopList);
  AddSection(*items_, "Repairs", doc.repairList);
  AddSection(*items_, "Helps", doc.helpList);
  items_->setUpdatesEnabled(true);
}

void CChildFrame::UpdateCaption() {
  setWindowTitle(ToQString(document_->title.empty() ? std::string("Untitled") : document_->title));
}

// No forms exist yet, so nothing can refuse.
bool CChildFrame::SaveForms() { return true; }

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (!SaveModifiedDocument(*document_, [this] { return SaveForms(); })) {
    event->ignore();
    return;
  }
  event->accept();
  emit closed(this);
}
