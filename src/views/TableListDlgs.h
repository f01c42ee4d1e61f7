#pragma once
// The modal lists of the skills, commands and socials tables: the entries with "&Add...",
// "&Edit..." (or a double click) and "&Delete..." beside them, "Close", and a status line
// that counts them. Each change goes to the table at once, marking it changed; the list is
// filled again after it, with the entry added or edited selected.
#include <QDialog>
#include <optional>
#include <span>

#include "serverdata/TableLists.h"
#include "views/RecordList.h"

class CServerDataContext;
class QLabel;
class QPushButton;

class CTableListDlg : public QDialog {
  Q_OBJECT
 public:
  CRecordList* List() const { return list_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* EditButton() const { return edit_; }
  QPushButton* DeleteButton() const { return delete_; }
  QLabel* StatusLine() const { return status_; }

 protected:
  CTableListDlg(const QString& caption, std::span<const STableColumn> columns, CRecordList::RowTexts texts,
                CRecordList::RowOrder order, QWidget* parent);
  // Fills the list and the status line again.
  void Refill(std::optional<size_t> select = std::nullopt);

  // What the buttons do: Add and Edit give the entry to select afterwards, Delete whether it
  // deleted.
  virtual std::optional<size_t> Add() = 0;
  virtual std::optional<size_t> Edit(size_t entry) = 0;
  virtual bool Delete(size_t entry) = 0;
  virtual size_t Count() const = 0;
  virtual std::string Status() const = 0;

 private:
  void OnAdd();
  void OnEdit();
  void OnDelete();
  void FollowSelection();

  CRecordList* list_;
  QPushButton* add_;
  QPushButton* edit_;
  QPushButton* delete_;
  QLabel* status_;
};

// "Skills list": Type, Name, Slot and Affects; a skill is edited in the skill sheet.
class CSkillsListDlg : public CTableListDlg {
  Q_OBJECT
 public:
  explicit CSkillsListDlg(CServerDataContext& workspace, QWidget* parent = nullptr);

 protected:
  std::optional<size_t> Add() override;
  std::optional<size_t> Edit(size_t entry) override;
  bool Delete(size_t entry) override;
  size_t Count() const override;
  std::string Status() const override;

 private:
  CServerDataContext& workspace_;
};

// "Commands list": Name, Code and Level.
class CCommandsListDlg : public CTableListDlg {
  Q_OBJECT
 public:
  explicit CCommandsListDlg(CServerDataContext& workspace, QWidget* parent = nullptr);

 protected:
  std::optional<size_t> Add() override;
  std::optional<size_t> Edit(size_t entry) override;
  bool Delete(size_t entry) override;
  size_t Count() const override;
  std::string Status() const override;

 private:
  CServerDataContext& workspace_;
};

// "Socials list": the names in table order.
class CSocialsListDlg : public CTableListDlg {
  Q_OBJECT
 public:
  explicit CSocialsListDlg(CServerDataContext& workspace, QWidget* parent = nullptr);

 protected:
  std::optional<size_t> Add() override;
  std::optional<size_t> Edit(size_t entry) override;
  bool Delete(size_t entry) override;
  size_t Count() const override;
  std::string Status() const override;

 private:
  CServerDataContext& workspace_;
};
