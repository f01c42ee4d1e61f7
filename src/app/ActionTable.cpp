/*
 * Holds the main window's commands as constant data, with no code run to set it up. Each row ties
 * a command to member functions of CMainFrame: a handler, and optionally a test for being enabled
 * and one for being checked, so a handler that is renamed or loses its signature stops the build
 * here. The skills, commands and socials menus follow one pattern: loading is enabled by the
 * "Empty" test, saving by "Savable", closing and editing by "Loaded". Rows of a submenu stand
 * among those of its parent menu, at the place where the submenu belongs.
 */
#include "app/ActionTable.h"

#include <array>

#include "app/MainFrame.h"

namespace {

using F = CMainFrame;
// Short form of kNoIcon for the fallback column. It may stand beside a theme icon name: fileClose
// has "document-close" and kNone, so it has an icon just when the theme supplies one, while a row
// with "" and kNone has none at all. The std::array takes its length from the rows, so a new row
// needs no count changed, but each must be spelled SActionRow for the type to be deduced.
constexpr QStyle::StandardPixmap kNone = kNoIcon;

// Commands of features still to come get one row each here when they work.
constexpr std::array kActions{
    SActionRow{"fileNew", "&File", "&New", "Ctrl+N", "document-new", QStyle::SP_FileIcon, true, false,
               &F::OnNew, nullptr, nullptr},
    SActionRow{"fileOpen", "&File", "&Open...", "Ctrl+O", "document-open", QStyle::SP_DialogOpenButton, true,
               false, &F::OnOpen, nullptr, nullptr},
    SActionRow{"fileOpenAsSmaug", "&File/Open &As", "SMAUG area...", "F11", "", kNone, false, false,
               &F::OnOpenAsSmaug, nullptr, nullptr},
    SActionRow{"fileOpenAsRom", "&File/Open &As", "ROM area...", "F12", "", kNone, false, false,
               &F::OnOpenAsRom, nullptr, nullptr},
    SActionRow{"fileOpenAreaList", "&File", "Open Area &List...", "Ctrl+L", "", kNone, false, false,
               &F::OnOpenAreaList, nullptr, nullptr},
    SActionRow{"fileClose", "&File", "&Close", "", "document-close", kNone, false, false, &F::OnClose,
               &F::HasActiveArea, nullptr},
    SActionRow{"fileSave", "&File", "&Save", "Ctrl+S", "document-save", QStyle::SP_DialogSaveButton, true,
               true, &F::OnSave, &F::HasActiveArea, nullptr},
    SActionRow{"fileSaveAs", "&File", "Save &As...", "", "document-save-as", kNone, false, false, &F::OnSaveAs,
               &F::HasActiveArea, nullptr},
    SActionRow{"filePrint", "&File", "&Print...", "Ctrl+P", "document-print", kNone, false, true, &F::OnPrint,
               &F::ActiveAreaPrintsToFile, nullptr},
    SActionRow{"fileAreaSummary", "&File", "Area s&ummary...", "Ctrl+U", "", kNone, false, true,
               &F::OnAreaSummary, &F::HasActiveArea, nullptr},
    SActionRow{"fileExportMushcode", "&File/&Export", "&MUSHcode...", "", "", kNone, false, false,
               &F::OnExportMushcode, &F::ActiveAreaHasRooms, nullptr},
    SActionRow{"filePreferences", "&File", "Pr&eferences...", "", "preferences-system", kNone, false, true,
               &F::OnPreferences, nullptr, nullptr},
    SActionRow{"fileExit", "&File", "E&xit", "", "application-exit", kNone, false, true, &F::OnExit, nullptr,
               nullptr},

    SActionRow{"editUndo", "&Edit", "&Undo", "Ctrl+Z", "edit-undo", kNone, true, false, &F::OnUndo, &F::CanUndo,
               nullptr},
    SActionRow{"editRedo", "&Edit", "&Redo", "Ctrl+Shift+Z;Ctrl+Y", "edit-redo", kNone, true, false, &F::OnRedo,
               &F::CanRedo, nullptr},
    SActionRow{"editGoToVnum", "&Edit", "Go to &Vnum...", "Ctrl+G", "", kNone, false, true, &F::OnGoToVnum,
               &F::HasAreas, nullptr},
    SActionRow{"editIgnoreValidation", "&Edit", "&Ignore validation errors", "Ctrl+I", "", kNone, false, false,
               &F::OnIgnoreValidationErrors, nullptr, &F::IgnoringValidationErrors},

    SActionRow{"viewToolbar", "&View", "&Toolbar", "", "", kNone, false, false, &F::OnToggleToolbar, nullptr,
               &F::ToolbarShown},
    SActionRow{"viewStatusBar", "&View", "&Status Bar", "", "", kNone, false, false, &F::OnToggleStatusBar,
               nullptr, &F::StatusBarShown},

    SActionRow{"viewUndoHistory", "&View", "&Undo history", "", "", kNone, false, false, &F::OnUndoHistory,
               &F::HasActiveArea, nullptr},
    SActionRow{"viewRefresh", "&View", "Re&fresh", "F5", "view-refresh", kNone, false, false, &F::OnRefresh,
               &F::HasActiveArea, nullptr},

    SActionRow{"areaAdd", "&Area", "&Add item", "Ctrl+A", "list-add", kNone, false, false, &F::OnAddItem,
               &F::CanAddItem, nullptr},
    SActionRow{"areaDuplicate", "&Area", "&Duplicate item", "Ctrl+D", "edit-copy", kNone, false, false,
               &F::OnDuplicateItem, &F::CanDuplicateItem, nullptr},
    SActionRow{"areaRemove", "&Area", "&Remove item...", "Del", "list-remove", kNone, false, false,
               &F::OnRemoveItem, &F::CanRemoveItem, nullptr},
    SActionRow{"areaFind", "&Area", "&Find...", "Ctrl+F", "edit-find", kNone, false, true, &F::OnFind,
               &F::HasAreas, nullptr},
    SActionRow{"areaFindNext", "&Area", "Find &Next", "F3", "", kNone, false, false, &F::OnFindNext,
               &F::CanFindNext, nullptr},
    SActionRow{"areaRecentWarnings", "&Area", "Recent &warnings", "Ctrl+R", "dialog-warning",
               QStyle::SP_MessageBoxWarning, false, false, &F::OnRecentWarnings, &F::ActiveAreaHasWarnings,
               nullptr},
    SActionRow{"areaCheck", "&Area", "&Check area...", "Ctrl+K", "", kNone, false, true, &F::OnCheckArea,
               &F::HasActiveArea, nullptr},
    SActionRow{"areaCheckAll", "&Area", "Check all areas...", "Ctrl+Shift+K", "", kNone, false, false,
               &F::OnCheckAllAreas, &F::HasAreas, nullptr},
    SActionRow{"areaWorldVnums", "&Area", "World &vnums...", "", "", kNone, false, false, &F::OnWorldVnums,
               &F::HasAreas, nullptr},
    SActionRow{"areaRenumber", "&Area", "Renu&mber...", "", "", kNone, false, false, &F::OnRenumber,
               &F::HasActiveArea, nullptr},

    SActionRow{"skillsLoad", "&Skills", "&Load skills...", "", "", kNone, false, false, &F::OnLoadSkills,
               &F::SkillsEmpty, nullptr},
    SActionRow{"skillsSave", "&Skills", "&Save skills...", "", "", kNone, false, false, &F::OnSaveSkills,
               &F::SkillsSavable, nullptr},
    SActionRow{"skillsClose", "&Skills", "&Close skills", "", "", kNone, false, false, &F::OnCloseSkills,
               &F::SkillsLoaded, nullptr},
    SActionRow{"skillsEdit", "&Skills", "&Edit skills...", "", "", kNone, false, false, &F::OnEditSkills,
               &F::SkillsLoaded, nullptr},
    SActionRow{"commandsLoad", "&Commands", "&Load commands...", "", "", kNone, false, false,
               &F::OnLoadCommands, &F::CommandsEmpty, nullptr},
    SActionRow{"commandsSave", "&Commands", "&Save commands...", "", "", kNone, false, false,
               &F::OnSaveCommands, &F::CommandsSavable, nullptr},
    SActionRow{"commandsClose", "&Commands", "&Close commands", "", "", kNone, false, false,
               &F::OnCloseCommands, &F::CommandsLoaded, nullptr},
    SActionRow{"commandsEdit", "&Commands", "&Edit commands...", "", "", kNone, false, false, &F::OnEditCommands,
               &F::CommandsLoaded, nullptr},
    SActionRow{"socialsLoad", "S&ocials", "&Load socials...", "", "", kNone, false, false, &F::OnLoadSocials,
               &F::SocialsEmpty, nullptr},
    SActionRow{"socialsSave", "S&ocials", "&Save socials...", "", "", kNone, false, false, &F::OnSaveSocials,
               &F::SocialsSavable, nullptr},
    SActionRow{"socialsClose", "S&ocials", "&Close socials", "", "", kNone, false, false, &F::OnCloseSocials,
               &F::SocialsLoaded, nullptr},
    SActionRow{"socialsEdit", "S&ocials", "&Edit socials...", "", "", kNone, false, false, &F::OnEditSocials,
               &F::SocialsLoaded, nullptr},

    SActionRow{"windowCloseAll", "&Window", "Close A&ll", "", "", kNone, false, false, &F::OnCloseAll,
               &F::HasAreas, nullptr},
    SActionRow{"windowCascade", "&Window", "&Cascade", "", "", kNone, false, false, &F::OnCascade, &F::HasAreas,
               nullptr},
    SActionRow{"windowTile", "&Window", "&Tile", "", "", kNone, false, false, &F::OnTile, &F::HasAreas,
               nullptr},

    SActionRow{"helpTip", "&Help", "&Tip of the day ...", "", "", kNone, false, false, &F::OnTipOfTheDay,
               nullptr, nullptr},
    SActionRow{"helpAbout", "&Help", "&About Tarnwick...", "", "help-about", QStyle::SP_MessageBoxInformation,
               true, true, &F::OnAbout, nullptr, nullptr},
};

}  // namespace

// The span points into an array that lives as long as the program, so callers may keep it or
// pointers to its rows, and nothing is copied. To read a row, take editRedo: the two keys
// Ctrl+Shift+Z and Ctrl+Y, a place on the toolbar, no separator before it, OnRedo to run, CanRedo
// to enable it, and no check mark. The first column matters outside the menus too: the help code
// uses an action's object name as its help topic, so renaming "fileNew" also changes the topic
// asked for.
std::span<const SActionRow> MainFrameActions() { return kActions; }
