#pragma once
// One open area: the window that owns its document, split into the area tree on the left,
// the form of the selected node in the middle and the area's map on the right.
#include <QWidget>
#include <memory>

#include "model/TarnwickDoc.h"
#include "views/TarnwickView.h"

class CMapView;
class QSplitter;

class CChildFrame : public QWidget {
  Q_OBJECT

 public:
  // services: what the views of every window share; the window keeps its own without.
  CChildFrame(std::unique_ptr<CTarnwickDoc> document, QWidget* parent = nullptr, SViewServices* services = nullptr);
  ~CChildFrame() override;

  CTarnwickDoc& Document() { return *document_; }
  CTarnwickView* View() const { return view_; }
  CMapView* Map() const { return map_; }
  QSplitter* Splitter() const { return splitter_; }

  // Fills the tree from the document (after a load).
  void ShowItems();
  // The window caption: the document's title.
  void UpdateCaption();

  // Asks the form on show to store its fields; false when it refuses.
  bool SaveForms();

 signals:
  // The document was closed and is about to go; the main window updates its title.
  void closed(CChildFrame* frame);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<CTarnwickDoc> document_;
  std::unique_ptr<SViewServices> ownServices_;
  QSplitter* splitter_;
  CTarnwickView* view_;
  CMapView* map_;
};
