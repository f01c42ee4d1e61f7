/*
 * Runs one print job at a time on a shared QPrinter. A caller chooses the printer, starts the
 * document, creates the fonts, then starts each page and draws text in the selected style, and
 * ends with EndDocument and Finish. The painter exists only between start and end of the document,
 * and its presence tells the other methods whether a job is open. Finish undoes everything the
 * start set up, and the destructor calls it too.
 */
#include "app/QtPrintDevice.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "app/QtText.h"

QString PrinterDescription(const QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) return "PDF printer";
  return printer.printerName().isEmpty() ? QString("the default printer") : printer.printerName();
}

CPrintStatusDlg::CPrintStatusDlg(const QString& document, const QString& printer, const QString& port,
                                 QWidget* parent)
    : QDialog(parent), page_(new QLabel(this)) {
  setObjectName("printStatus");
  setWindowTitle(QApplication::applicationDisplayName());
  auto* layout = new QVBoxLayout(this);
  const QString lines[] = {"Printing", document, "on the", printer, QString("on %1").arg(port)};
  for (const QString& line : lines) {
    auto* label = new QLabel(line, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  // The page label stays blank until the first SetPage.
  page_->setAlignment(Qt::AlignCenter);
  layout->addWidget(page_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &CPrintStatusDlg::reject);
  layout->addWidget(buttons);
  setMinimumWidth(280);
}

void CPrintStatusDlg::SetPage(int page) { page_->setText(QString("Page %1").arg(page)); }

CQtPrintDevice::CQtPrintDevice(QPrinter& printer, QWidget* window, bool withDialog)
    : printer_(printer), window_(window), withDialog_(withDialog) {}

// Ensures that a job given up halfway still enables the main window again.
CQtPrintDevice::~CQtPrintDevice() { Finish(); }

bool CQtPrintDevice::ChoosePrinter(const SPrintDialogRequest& request, SPrintRange& range) {
  printer_.setDocName(ToQString(request.documentName));
  // The printer keeps its settings between jobs, so a page range from an earlier one is cleared
  // first.
  printer_.setPrintRange(QPrinter::AllPages);
  if (withDialog_) {
    QPrintDialog dialog(&printer_, window_);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // A page range can be chosen only when the request knows its last page; 0 means there are no
    // limits to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.lastPage > 0);
    if (request.lastPage > 0) dialog.setMinMax(request.firstPage, request.lastPage);
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  // The range stays at its defaults unless pages were picked: choosing 3 to 5 gives true, 3, 5.
  range = {};
  if (printer_.printRange() == QPrinter::PageRange && printer_.fromPage() > 0)
    range = {true, printer_.fromPage(), printer_.toPage()};
  return true;
}

bool CQtPrintDevice::StartDocument(const std::string& documentName) {
  printer_.setDocName(ToQString(documentName));
  // Margins are measured from the paper's edge, so the printable area starts at 0.
  printer_.setFullPage(true);
  painter_ = std::make_unique<QPainter>();
  // Checked before the window is disabled and the status window made, so a failed start leaves
  // nothing else to undo.
  if (!painter_->begin(&printer_)) {
    painter_.reset();
    return false;
  }
  onFirstPage_ = true;
  if (window_) window_->setEnabled(false);
  QString port = printer_.outputFileName().isEmpty() ? printer_.printerName() : printer_.outputFileName();
  status_ = std::make_unique<CPrintStatusDlg>(ToQString(documentName), PrinterDescription(printer_), port, window_);
  // The status window stays usable while the main window is disabled.
  status_->setEnabled(true);
  status_->show();
  // Lets the status window paint before the job keeps the thread busy.
  QApplication::processEvents();
  return true;
}

SPrintMetrics CQtPrintDevice::Metrics() const {
  return {printer_.logicalDpiX(), printer_.logicalDpiY(), 0, 0};
}

// The style number is a set of bits, and each combination gets its font at that index, so
// selecting one later is just storing a number. A height of 0 or less is refused and leaves the
// earlier fonts in place.
bool CQtPrintDevice::CreateFonts(const std::string& face, int pixelHeight) {
  if (pixelHeight <= 0) return false;
  for (int style = 0; style < kPrintFontStyles; ++style) {
    QFont font(ToQString(face));
    font.setPixelSize(pixelHeight);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setItalic(style & kPrintItalic);
    font.setUnderline(style & kPrintUnderline);
    font.setWeight(style & kPrintBold ? QFont::Bold : QFont::Normal);
    fonts_[static_cast<size_t>(style)] = font;
  }
  return true;
}

// Measures with a font of its own, so it works before CreateFonts and doesn't disturb the fonts in
// use.
int CQtPrintDevice::LineHeight(const std::string& face, int pixelHeight) {
  QFont font(ToQString(face));
  font.setPixelSize(std::max(1, pixelHeight));
  font.setStyleHint(QFont::TypeWriter);
  return QFontMetrics(font, &printer_).lineSpacing();
}

// Handling events here is what lets a click on Cancel arrive during the job, so it has to be
// called regularly.
bool CQtPrintDevice::CancelRequested() {
  QApplication::processEvents();
  return status_ && status_->CancelPressed();
}

void CQtPrintDevice::ShowPageNumber(int page) {
  if (status_) status_->SetPage(page);
}

// The painter began the first page with the document; each later page follows a new page.
bool CQtPrintDevice::StartPage() {
  if (!painter_) return false;
  if (onFirstPage_) {
    onFirstPage_ = false;
    return true;
  }
  return printer_.newPage();
}

// The number indexes the font array directly and must be from 0 to kPrintFontStyles - 1.
void CQtPrintDevice::SelectFont(int style) { style_ = style; }

int CQtPrintDevice::DrawText(int x, int y, const std::string& text) {
  const QFont& font = fonts_[static_cast<size_t>(style_)];
  QFontMetrics metrics(font, &printer_);
  QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  if (painter_) {
    painter_->setFont(font);
    // Callers give the top of the line but Qt draws from the baseline, so the ascent is added: y
    // 100 with an ascent of 12 draws at 112.
    painter_->drawText(x, y + metrics.ascent(), shown);
  }
  // The width lets the caller place the next run of text; it is returned even when no document is
  // open.
  return metrics.horizontalAdvance(shown);
}

bool CQtPrintDevice::EndDocument() {
  if (!painter_) return true;
  bool ended = painter_->end();
  painter_.reset();
  return ended;
}

// Can be called repeatedly: the window is activated only if it was still disabled, so a second
// call doesn't take the focus.
void CQtPrintDevice::Finish() {
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  status_.reset();
  if (window_ && !window_->isEnabled()) {
    window_->setEnabled(true);
    window_->activateWindow();
  }
}
