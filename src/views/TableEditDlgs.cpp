/*
 * Builds the dialogs that edit one command, social or skill affect out of the core's field tables.
 * A constructor takes a copy of the entry, or a default one when there is none to edit, and loads
 * it into the form; OK reaches Store, which checks the controls and writes them into that copy.
 * The caller reads the copy after OK, so the table itself is not touched here.
 */
#include "views/TableEditDlgs.h"

#include "serverdata/ServerDataContext.h"
#include "serverdata/TableEdits.h"

CEditCommandDlg::CEditCommandDlg(const CServerDataContext& workspace, const CCommand* editing, QWidget* parent)
    : CTableFieldDlg("Edit command", TableLooks(CommandFields()), workspace.tables, parent),
      workspace_(workspace),
      editing_(editing),
      command_(editing ? *editing : CCommand{}) {
  Form()->Load(TableValues(CommandFields(), command_));
  setMinimumWidth(360);
}

bool CEditCommandDlg::Store() {
  // The pointer to the edited entry goes into the name rule with the server data; it is null for a
  // new command.
  return StoreFormFields(*Form(), CommandFields(), command_, workspace_.limits,
                         NameRuleOf(workspace_.serverData, editing_));
}

CEditSocialDlg::CEditSocialDlg(const CServerDataContext& workspace, const CSocial* editing, QWidget* parent)
    : CTableFieldDlg("Edit social", TableLooks(SocialFields()), workspace.tables, parent),
      workspace_(workspace),
      editing_(editing),
      social_(editing ? *editing : CSocial{}) {
  Form()->Load(TableValues(SocialFields(), social_));
  setMinimumWidth(520);
}

bool CEditSocialDlg::Store() {
  return StoreFormFields(*Form(), SocialFields(), social_, workspace_.limits,
                         NameRuleOf(workspace_.serverData, editing_));
}

CEditSkillAffectDlg::CEditSkillAffectDlg(const CServerDataContext& workspace, CSkillAffect affect, QWidget* parent)
    : CTableFieldDlg("Edit affect", TableLooks(SkillAffectFields()), workspace.tables, parent),
      workspace_(workspace),
      affect_(std::move(affect)) {
  Form()->Load(TableValues(SkillAffectFields(), affect_));
  setMinimumWidth(420);
}

bool CEditSkillAffectDlg::Store() {
  return StoreFormFields(*Form(), SkillAffectFields(), affect_, workspace_.limits);
}
