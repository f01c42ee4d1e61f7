#pragma once
// The dialogs that edit one command, one social, or one affect of a skill. Each works on a
// copy of its entry and gives it back after OK; Cancel leaves nothing changed.
#include "serverdata/TableFields.h"
#include "views/TableFieldForm.h"

class CServerDataContext;

// "Edit command": a new command, or a copy of one of the table's.
class CEditCommandDlg : public CTableFieldDlg {
  Q_OBJECT
 public:
  CEditCommandDlg(const CServerDataContext& workspace, const CCommand* editing, QWidget* parent = nullptr);
  const CCommand& Command() const { return command_; }

 protected:
  bool Store() override;

 private:
  const CServerDataContext& workspace_;
  const CCommand* editing_;
  CCommand command_;
};

// "Edit social": a new social, or a copy of one of the table's.
class CEditSocialDlg : public CTableFieldDlg {
  Q_OBJECT
 public:
  CEditSocialDlg(const CServerDataContext& workspace, const CSocial* editing, QWidget* parent = nullptr);
  const CSocial& Social() const { return social_; }

 protected:
  bool Store() override;

 private:
  const CServerDataContext& workspace_;
  const CSocial* editing_;
  CSocial social_;
};

// "Edit affect": one affect of a skill.
class CEditSkillAffectDlg : public CTableFieldDlg {
  Q_OBJECT
 public:
  CEditSkillAffectDlg(const CServerDataContext& workspace, CSkillAffect affect, QWidget* parent = nullptr);
  const CSkillAffect& Affect() const { return affect_; }

 protected:
  bool Store() override;

 private:
  const CServerDataContext& workspace_;
  CSkillAffect affect_;
};
