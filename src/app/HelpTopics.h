#pragma once
// Context help: which section of the manual belongs to a widget (the form, dialog or menu
// command it is part of), and the keys that open it anywhere in the program: F1 for the
// focused window, Shift+F1 for "What's This?" (the next click names what to explain).
#include <QString>

class CMainFrame;
class QWidget;

// The manual's anchor for the widget: a menu's highlighted command, an area window's tree or
// the selected item's form and tab, a dialog (and its tab); empty for the contents.
QString HelpTopicFor(QWidget* widget, CMainFrame& frame);

// The dialogs with a section of their own: Qt class name and anchor, for the tests.
struct SDialogTopic {
  const char* className;
  const char* topic;
};
const SDialogTopic* DialogTopics(size_t& count);

// The anchor of an item form's tab: "form-mobile-stats" for the Stats tab of a mobile.
QString FormTopic(int itemView, const QString& tabText);

// F1, Shift+F1 and What's This clicks, for every window of the program while the frame lives.
void InstallHelpKeys(CMainFrame& frame);
