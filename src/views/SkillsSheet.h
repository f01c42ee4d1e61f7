#pragma once
// "Edit skill/spell": the four pages of one skill (Name, Messages, Stats with the skill's
// affects, Flags), built from the skill field tables. The sheet works on a copy of the skill:
// each page checks and stores its fields into the copy when the user leaves it and on OK (a
// refusal keeps the user on the page), and the caller takes the copy after OK. Cancel leaves
// the table as it was.
#include <QDialog>
#include <vector>

#include "serverdata/Skill.h"

class CRecordList;
class CServerDataContext;
class CTableFieldForm;
class QPushButton;
class QTabWidget;

class CSkillsSheet : public QDialog {
  Q_OBJECT
 public:
  // A new skill when editing is null, else a copy of the table's skill.
  CSkillsSheet(const CServerDataContext& workspace, const CSkill* editing, QWidget* parent = nullptr);

  const CSkill& Skill() const { return skill_; }
  QTabWidget* Pages() const { return pages_; }
  CTableFieldForm* PageForm(int page) const { return forms_[static_cast<size_t>(page)]; }
  CRecordList* Affects() const { return affects_; }
  QPushButton* AddAffectButton() const { return addAffect_; }
  QPushButton* EditAffectButton() const { return editAffect_; }
  QPushButton* DeleteAffectButton() const { return deleteAffect_; }

  void accept() override;

 private:
  QWidget* MakeAffectsBox();
  void LoadPage(int page);
  bool StorePage(int page);
  void OnPageChanged(int page);
  void FollowType();
  void AddAffect();
  void EditAffect();
  void DeleteAffect();
  void FollowAffectSelection();

  const CServerDataContext& workspace_;
  const CSkill* editing_;
  CSkill skill_;
  QTabWidget* pages_;
  std::vector<CTableFieldForm*> forms_;
  CRecordList* affects_ = nullptr;
  QPushButton* addAffect_ = nullptr;
  QPushButton* editAffect_ = nullptr;
  QPushButton* deleteAffect_ = nullptr;
  int shownPage_ = 0;
  bool turningBack_ = false;
};
