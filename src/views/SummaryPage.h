#pragma once
// A read-only tab page: one box per row, each showing a text worked out from the item when the
// page is refilled. The mobile, object and room forms open on one.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class CMobile;
class CMUDObject;
class CRoom;
class QFormLayout;
class QLineEdit;

struct SSummaryRow {
  const char* label;
  std::function<std::string()> text;
};

// The rows of each kind's Summary tab, for the item as it stands when they are refilled.
std::vector<SSummaryRow> MobileSummaryRows(const CMobile& mobile);
std::vector<SSummaryRow> ObjectSummaryRows(const CMUDObject& object);
std::vector<SSummaryRow> RoomSummaryRows(const CRoom& room);

class CSummaryPage : public QWidget {
  Q_OBJECT
 public:
  CSummaryPage(std::vector<SSummaryRow> rows, QWidget* parent = nullptr);

  void Refill();
  // The box of a row, by its label.
  QLineEdit* Box(const char* label) const;
  QFormLayout* Form() const { return form_; }

 private:
  std::vector<SSummaryRow> rows_;
  std::vector<QLineEdit*> boxes_;
  QFormLayout* form_;
};
