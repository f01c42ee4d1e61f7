#pragma once
// Printing through Qt print support: the print dialog, a QPainter on the editor's QPrinter, the
// eight styles of the printing face, and the printing-status window whose Cancel stops the job
// at the next page. The main window takes no input while a job runs.
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <array>
#include <memory>

#include "platform/PrintDevice.h"

class QLabel;
class QPainter;
class QPrinter;

// "Printing": the document, the printer and its port, the page being printed, and Cancel.
class CPrintStatusDlg : public QDialog {
  Q_OBJECT

 public:
  CPrintStatusDlg(const QString& document, const QString& printer, const QString& port, QWidget* parent);
  void SetPage(int page);
  bool CancelPressed() const { return cancelPressed_; }
  QLabel* PageLabel() const { return page_; }

  // Cancel and Escape only ask the job to stop; the job closes the window.
  void reject() override { cancelPressed_ = true; }

 private:
  QLabel* page_;
  bool cancelPressed_ = false;
};

class CQtPrintDevice : public CPrintDevice {
 public:
  // withDialog false prints to the printer as it is set up, without asking (command line).
  CQtPrintDevice(QPrinter& printer, QWidget* window, bool withDialog = true);
  ~CQtPrintDevice() override;

  bool ChoosePrinter(const SPrintDialogRequest& request, SPrintRange& range) override;
  bool StartDocument(const std::string& documentName) override;
  SPrintMetrics Metrics() const override;
  bool CreateFonts(const std::string& face, int pixelHeight) override;
  int LineHeight(const std::string& face, int pixelHeight) override;
  bool CancelRequested() override;
  void ShowPageNumber(int page) override;
  bool StartPage() override;
  bool EndPage() override { return true; }
  void SelectFont(int style) override;
  int DrawText(int x, int y, const std::string& text) override;
  bool EndDocument() override;
  void Finish() override;

  CPrintStatusDlg* StatusDialog() const { return status_.get(); }

 private:
  QPrinter& printer_;
  QPointer<QWidget> window_;
  bool withDialog_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<CPrintStatusDlg> status_;
  std::array<QFont, kPrintFontStyles> fonts_;
  int style_ = 0;
  bool onFirstPage_ = true;
};

// The printer's name as the status window shows it ("PDF printer" for file output).
QString PrinterDescription(const QPrinter& printer);
