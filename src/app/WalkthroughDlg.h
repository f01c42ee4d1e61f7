#pragma once
// "Area walkthrough": one room at a time as a player sees it, in the screen font, and a command
// line for moving, going to a vnum and looking. Enter runs the command; Close (or Escape)
// shows the last room in the area's tree.
#include <QDialog>
#include <memory>

#include "tools/Walkthrough.h"

class CSettingsStore;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class CWalkthroughDlg : public QDialog {
  Q_OBJECT

 public:
  // options: the two check boxes, kept by the caller for the rest of the run.
  CWalkthroughDlg(const CTarnwickDoc& area, CRoom& start, SWalkthroughOptions& options,
                  const CSettingsStore& settings, QWidget* parent);
  ~CWalkthroughDlg() override;

  QPlainTextEdit* Output() const { return output_; }
  QLineEdit* CommandLine() const { return command_; }
  QCheckBox* ShowVnums() const { return vnums_; }
  QCheckBox* ShowEquipment() const { return equipment_; }
  CWalkthrough& Walk() { return *walk_; }

  // Runs the command line's text.
  void RunCommand();

 protected:
  void done(int result) override;

 private:
  void Apply(const SWalkStep& step);

  SWalkthroughOptions& options_;
  std::unique_ptr<CWalkthrough> walk_;
  QPlainTextEdit* output_;
  QLineEdit* command_;
  QCheckBox* vnums_;
  QCheckBox* equipment_;
};
