/*
 * Joins a document with the three panes that show it and keeps their lifetimes in order. A new
 * selection in the tree is passed on to the map, and closing first offers the document for saving.
 * The panes hold references to the document, so the destructor deletes them while it still exists;
 * left to the base class, they would go after it.
 */
#include "app/ChildFrame.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/QtText.h"
#include "formats/OpenSave.h"
#include "views/MapView.h"

CChildFrame::CChildFrame(std::unique_ptr<CTarnwickDoc> document, QWidget* parent, SViewServices* services)
    : QWidget(parent), document_(std::move(document)),
      ownServices_(services ? nullptr : std::make_unique<SViewServices>()),
      splitter_(new QSplitter(Qt::Horizontal, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);
  auto* formPane = new QWidget(splitter_);
  formPane->setObjectName("formPane");
  view_ = new CTarnwickView(*document_, formPane, services ? *services : *ownServices_, splitter_);
  map_ = new CMapView(*document_, *view_, splitter_);
  // The order of these calls sets the pane indexes, 0 tree, 1 form and 2 map, that the stretch
  // factors and sizes rely on.
  splitter_->addWidget(view_);
  splitter_->addWidget(formPane);
  splitter_->addWidget(map_);
  // The form keeps the width its fields need; a wider window widens the map.
  splitter_->setStretchFactor(1, 0);
  splitter_->setStretchFactor(2, 1);
  splitter_->setSizes({220, 600, 360});
  connect(view_, &CTarnwickView::currentItemChanged, map_, &CMapView::ShowItem);
  UpdateCaption();
}

// The tree and its forms go before the document they show.
CChildFrame::~CChildFrame() { delete splitter_; }

void CChildFrame::ShowItems() {
  view_->Rebuild();
  map_->Refresh();
}

void CChildFrame::UpdateCaption() {
  setWindowTitle(ToQString(document_->title));
}

bool CChildFrame::SaveForms() { return view_->SaveForm(); }

void CChildFrame::closeEvent(QCloseEvent* event) {
  // The callback lets pending form fields reach the document during saving. A false result keeps
  // the window open.
  if (!SaveModifiedDocument(*document_, [this] { return SaveForms(); })) {
    event->ignore();
    return;
  }
  event->accept();
  emit closed(this);
}
