#pragma once
// One open area: the window that owns its document, split into the area's items on the
// left and the form of the selected item on the right.
#include <QWidget>
#include <memory>

#include "model/TarnwickDoc.h"

class QListWidget;
class QSplitter;

class CChildFrame : public QWidget {
  Q_OBJECT

 public:
  CChildFrame(std::unique_ptr<CTarnwickDoc> document, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CTarnwickDoc& Document() { return *document_; }
  QListWidget* ItemList() const { return items_; }
  QSplitter* Splitter() const { return splitter_; }

  // Fills the item list from the document (after a load).
  void ShowItems();
  // The window caption: the document's title.
  void UpdateCaption();

  // Asks the forms on show to store their fields; false when one refuses.
  bool SaveForms();

 signals:
  // The document was closed and is about to go; the main window updates its title.
  void closed(CChildFrame* frame);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<CTarnwickDoc> document_;
  QSplitter* splitter_;
  QListWidget* items_;
};
