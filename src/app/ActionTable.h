#pragma once
// Every command of the main window as one row: where it stands in the menus, its text,
// keys, icon, whether the toolbar shows it, what it does, and when it is enabled or checked.
// Menus and the toolbar are built from the rows by one loop.
#include <QStyle>
#include <span>

class CMainFrame;

struct SActionRow {
  const char* name;      // the QAction's object name
  const char* menu;      // menu path, submenus after '/': "&File/Open &As"
  const char* text;      // menu text with its '&' mnemonic
  const char* shortcuts; // key sequences separated by ';', or ""
  const char* themeIcon; // freedesktop icon name, or ""
  QStyle::StandardPixmap fallbackIcon;  // used when the theme has no such icon
  bool toolbar;
  bool separatorBefore;
  void (CMainFrame::*run)();
  bool (CMainFrame::*enabled)() const;  // none: always
  bool (CMainFrame::*checked)() const;  // none: not a checkable command
};

// The rows in menu order.
std::span<const SActionRow> MainFrameActions();

// A row without an icon.
inline constexpr QStyle::StandardPixmap kNoIcon = QStyle::SP_CustomBase;
