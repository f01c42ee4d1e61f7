#pragma once
// "Area check results": the report of a check in a warnings window, where each problem's line
// names its item: a double click on it goes to that item, and the line under the caret shows
// below the text the file and line the item was read from.
#include <unordered_set>
#include <vector>

#include "analysis/CheckReport.h"
#include "app/WarningsDlg.h"

class QLabel;
class CAreaChecker;
class CMUDitem;
class CWorkspace;

class CCheckResultsDlg : public CWarningsDlg {
  Q_OBJECT

 public:
  CCheckResultsDlg(const CAreaChecker& checker, CWorkspace& workspace, const CSettingsStore& settings,
                   QWidget* parent);

  // Opens a new window and shows it.
  static CCheckResultsDlg* Show(const CAreaChecker& checker, CWorkspace& workspace, const CSettingsStore& settings,
                                QWidget* parent);

  // Shows the item of the problem on that report line (from 0). False when the line names
  // no item or its item is in no open area any more (the place line then says so).
  bool GoToLine(int line);
  // Below the text: where the problem under the caret comes from, or how to use the window.
  QLabel* Place() const { return place_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const SCheckProblem* ProblemAt(int line) const;
  // The item, when an open area still holds it.
  CMUDitem* OpenItem(const CMUDitem* item) const;
  void ShowPlace();

  std::vector<SCheckProblem> problems_;  // in report line order
  std::unordered_set<const CMUDitem*> gone_;  // items found in no open area
  CWorkspace& workspace_;
  QLabel* place_;
};
