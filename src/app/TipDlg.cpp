/*
 * Shows tips from a text file one at a time and resumes at the next one when the dialog is opened
 * again. The constructor opens the file and places it at the saved offset, or at the beginning if
 * the file's time has changed. ShowNextTip reads on from wherever the file stands, so the file
 * position is the only record of progress. When the dialog ends, done saves that position and the
 * check box.
 */
#include "app/TipDlg.h"

#include <ctime>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/AppSettings.h"
#include "app/QtText.h"
#include "platform/SettingsStore.h"

namespace {

// Stored the other way round from the check box: 0, also the value when missing, means tips are
// shown at start-up, and 1 means they are not.
constexpr const char* kStartUp = "StartUp";
constexpr const char* kFilePos = "FilePos";
constexpr const char* kTimeStamp = "TimeStamp";
// The most bytes one read returns; the rest of a longer line comes with the next read and is
// judged as a line of its own.
constexpr qint64 kLongestTip = 1000;

// Blank lines, indented lines and lines starting with ';' are not tips. The test for an empty line
// has to come first, since line[0] needs a character.
bool IsTipLine(const QByteArray& line) {
  return !line.isEmpty() && line[0] != ' ' && line[0] != '\t' && line[0] != '\n' && line[0] != '\r' &&
         line[0] != ';';
}

}  // namespace

QString ClassicTimeText(qint64 secondsSinceEpoch) {
  std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  localtime_r(&time, &local);
  char text[64];
  // %e pads the day with a space, so day 5 takes two places like day 15 and the text keeps its
  // width. The dialog compares this text with the stored one, so a changed format would restart
  // the tips once.
  std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
  return QString::fromLatin1(text).trimmed();
}

CTipDlg::CTipDlg(CSettingsStore& settings, const QString& tipsPath, QWidget* parent)
    : QDialog(parent), settings_(settings), file_(tipsPath), tip_(new QLabel(this)),
      next_(new QPushButton("&Next Tip", this)), startup_(new QCheckBox("&Show Tips on StartUp", this)) {
  setWindowTitle("Tip of the Day");
  auto* panel = new QWidget(this);
  panel->setAutoFillBackground(true);
  // Both colours are set together, so the text stays black on white under a dark desktop theme
  // too.
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(white);
  auto* panelLayout = new QVBoxLayout(panel);
  auto* heading = new QHBoxLayout;
  auto* bulb = new QLabel(panel);
  bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  heading->addWidget(bulb);
  auto* didYouKnow = new QLabel("<b>Did you know...</b>", panel);
  heading->addWidget(didYouKnow, 1);
  panelLayout->addLayout(heading);
  tip_->setWordWrap(true);
  tip_->setMinimumSize(380, 100);
  tip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  panelLayout->addWidget(tip_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel, 1);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(next_, QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(next_, &QPushButton::clicked, this, &CTipDlg::ShowNextTip);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(startup_);
  bottom->addWidget(buttons, 1);
  layout->addLayout(bottom);
  startup_->setChecked(settings_.GetInt(kTip, kStartUp, 0) == 0);

  // Without a file there is nothing to step through, so Next is disabled; done then leaves the
  // saved offset untouched.
  if (!file_.open(QIODevice::ReadOnly)) {
    tip_->setText("Tips file does not exist in the prescribed directory");
    next_->setEnabled(false);
    return;
  }
  QString stamp = ClassicTimeText(QFileInfo(file_).lastModified().toSecsSinceEpoch());
  // An offset saved for other contents could land in the middle of a line. After a change the new
  // stamp is stored and the freshly opened file stays at offset 0; only with the same stamp is the
  // saved offset used.
  if (ToQString(settings_.GetString(kTip, kTimeStamp, "")) != stamp) {
    settings_.SetString(kTip, kTimeStamp, ToPath(stamp));
  } else if (!file_.seek(settings_.GetInt(kTip, kFilePos, 0))) {
    tip_->setText("Trouble reading the tips file");
    return;
  }
  ShowNextTip();
}

// The next tip line; the end of the file wraps to its beginning (once, so that a file
// without tips cannot loop).
void CTipDlg::ShowNextTip() {
  // The first pass reads from the current position to the end, the second the whole file from
  // offset 0. After the last tip the first pass finds nothing and the second shows the first tip;
  // a file with a single tip shows it again.
  for (int pass = 0; pass < 2; ++pass) {
    while (!file_.atEnd()) {
      QByteArray line = file_.readLine(kLongestTip);
      if (IsTipLine(line)) {
        tip_->setText(ToQString(line.trimmed().toStdString()));
        return;
      }
    }
    if (!file_.seek(0)) break;
  }
  tip_->setText("Trouble reading the tips file");
}

// Close, Escape and the window's own close button all end here, so the state is saved for each of
// them.
void CTipDlg::done(int result) {
  settings_.SetInt(kTip, kStartUp, startup_->isChecked() ? 0 : 1);
  // The position lies just behind the tip on show, so the next opening starts with the following
  // one.
  if (file_.isOpen()) settings_.SetInt(kTip, kFilePos, static_cast<int>(file_.pos()));
  QDialog::done(result);
}
