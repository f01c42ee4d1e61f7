#pragma once
// What every list-based chooser shares: searching its list ("&Find..." / "Find &Next") and
// the dialog around the list (OK only with a line selected, a double click is OK).
#include <QDialog>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QBoxLayout;
class QComboBox;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// Searches a list for a text the user gives: "&Find..." asks for it (with the previous text),
// "Find &Next" selects the next line after the selection that contains it, ignoring case and
// the blanks at both ends, without wrapping. Owns its two buttons.
class CListFinder : public QObject {
  Q_OBJECT
 public:
  CListFinder(QListWidget& list, QWidget& dialog);
  QPushButton* FindButton() const { return find_; }
  QPushButton* FindNextButton() const { return findNext_; }
  const QString& SearchText() const { return text_; }

  void Find();
  void FindNext();

 private:
  static QString Comparable(const QString& text) { return text.toLower().trimmed(); }
  int SelectedRow() const;

  QListWidget& list_;
  QWidget& dialog_;
  QPushButton* find_;
  QPushButton* findNext_;
  QString text_;
  int lastMatch_ = -1;
};

// A modal chooser around one list: what goes above and below the list is the subclass's,
// the list has its Find buttons beside it, OK is enabled only while a line is selected, and a
// double click on a line is OK.
class CListChooserDlg : public QDialog {
  Q_OBJECT
 public:
  QListWidget* List() const { return list_; }
  QPushButton* FindButton() const { return finder_->FindButton(); }
  QPushButton* FindNextButton() const { return finder_->FindNextButton(); }
  QPushButton* OkButton() const { return ok_; }

 protected:
  CListChooserDlg(const QString& caption, QWidget* parent);
  // Where the subclass puts the controls above and below the list.
  QVBoxLayout* Above() const { return above_; }
  QVBoxLayout* Below() const { return below_; }
  // The selected line, -1 without one.
  int SelectedRow() const;
  // Selects the line (none for -1) and shows it.
  void SelectRow(int row);
  // A line carrying a value, and the value the selected line carries (`otherwise` without a
  // selection).
  void AddLine(const QString& text, int value);
  int SelectedValue(int otherwise) const;
  // Selects the first line carrying the value; none when no line does.
  void SelectValue(int value);
  // Called whenever the selection changes, after OK's state follows it.
  virtual void SelectionChanged() {}

 private:
  void FollowSelection();

  QListWidget* list_;
  CListFinder* finder_;
  QVBoxLayout* above_;
  QVBoxLayout* below_;
  QPushButton* ok_;
};

// Fills a drop-down with (text, value) entries sorted by text ignoring case; each entry
// carries its value.
void AddSortedEntries(QComboBox& combo, std::vector<std::pair<QString, int>> entries);
