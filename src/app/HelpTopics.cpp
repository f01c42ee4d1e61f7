/*
 * Finds the manual topic for whatever the user points at or works in, and opens it. An
 * application-wide event filter catches the help keys and What's This clicks, and asks for the
 * topic of the widget concerned. The search climbs from that widget through its parents until a
 * menu, an area window or a listed dialog answers, and tab texts refine the result. Topics are
 * plain strings that must match the manual's section names.
 */
#include "app/HelpTopics.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QWhatsThis>
#include <iterator>

#include "app/ChildFrame.h"
#include "views/MapView.h"
#include "app/MainFrame.h"
#include "model/Item.h"
#include "views/FormView.h"

namespace {

// Keyed by the class name in Qt's meta-object, so renaming a dialog class means changing its row.
// Several classes may share a topic.
constexpr SDialogTopic kDialogTopics[] = {
    {"CWalkthroughDlg", "walkthrough"},
    {"CNameGeneratorDlg", "name-generator"},
    {"CFindDlg", "find"},
    {"CSimpleFindDlg", "choosers"},
    {"CGoToVnumDlg", "go-to-vnum"},
    {"CNeighbourNameDlg", "form-area-neighbours"},
    {"CPrefsDlg", "preferences"},
    {"CAreaSummaryDlg", "area-summary"},
    {"CRenumberDlg", "renumber"},
    {"CCheckResultsDlg", "check-results"},
    {"CWorldVnumsDlg", "world-vnums"},
    {"CWarningsDlg", "warnings"},
    {"CTipDlg", "tips"},
    {"CAboutDlg", "about"},
    {"CCreditsDlg", "about"},
    {"CNoteDlg", "first-start"},
    {"CAreaTypeDlg", "area-type"},
    {"CLoadProgressDlg", "area-list"},
    {"CPrintStatusDlg", "printing"},
    {"QPrintDialog", "printing"},
    {"QPageSetupDialog", "print-setup"},
    {"CEditTextDlg", "edit-text"},
    {"CAddExitDlg", "add-exit"},
    {"CAddWhatDlg", "add-item"},
    {"CDeleteReferencesDlg", "remove-item"},
    {"CChooseFlagsDlg", "choosers"},
    {"CListChooserDlg", "choosers"},
    {"CEquipLocationDlg", "choosers"},
    {"CSkillsListDlg", "skills-editor"},
    {"CSkillsSheet", "skill-sheet"},
    {"CEditSkillAffectDlg", "skill-sheet-stats"},
    {"CCommandsListDlg", "commands-editor"},
    {"CEditCommandDlg", "commands-editor"},
    {"CSocialsListDlg", "socials-editor"},
    {"CEditSocialDlg", "socials-editor"},
    {"CSpellCheckDlg", "spell-check"},
    {"CSpellOptionsDlg", "spell-options"},
};

// Indexed by an item's viewClass, so the order must follow that enumeration; the assertion below
// checks just the number of entries.
const char* const kItemTopics[] = {"form-area",    "form-mobile", "form-object", "form-affect",  "form-extra",
                                   "form-room",    "form-exit",   "form-map",    "form-reset",   "form-shop",
                                   "form-repair",  "form-help",   "form-program"};
static_assert(std::size(kItemTopics) == kItemViewCount, "a topic for every item kind");

// Makes the topic form of a tab's text: "&Flags, etc." becomes "flags, etc.", then "flags-etc-",
// and finally "flags-etc". Letters outside a to z count as separators.
QString Slug(const QString& text) {
  static const QRegularExpression kOther("[^a-z0-9]+");
  QString slug = text.toLower().remove('&');
  slug.replace(kOther, "-");
  while (slug.startsWith('-')) slug.remove(0, 1);
  while (slug.endsWith('-')) slug.chop(1);
  return slug;
}

// The dialog's own topic, found by its class or the nearest class it derives from; a tabbed
// dialog adds its current tab.
QString DialogTopic(const QWidget& widget) {
  // Going from the class to its bases lets the closest entry win: CCheckResultsDlg gets
  // "check-results" although its base CWarningsDlg is listed too, and an unlisted subclass
  // inherits its base's topic.
  for (const QMetaObject* meta = widget.metaObject(); meta; meta = meta->superClass())
    for (const SDialogTopic& entry : kDialogTopics)
      if (qstrcmp(meta->className(), entry.className) == 0) {
        QString topic = entry.topic;
        // Only a tab widget placed directly in the dialog counts, not one nested deeper.
        if (auto* tabs = widget.findChild<QTabWidget*>(); tabs && tabs->parentWidget() == &widget)
          topic += "-" + Slug(tabs->tabText(tabs->currentIndex()));
        return topic;
      }
  return {};
}

QString AreaWindowTopic(CChildFrame& child, QWidget* focus) {
  CTarnwickView* tree = child.View();
  // The tree and the map are ruled out first; any other focus in the window is taken to be in the
  // selected item's form.
  if (!focus || focus == tree || tree->isAncestorOf(focus)) return "area-tree";
  if (child.Map()->isAncestorOf(focus)) return "map";
  CMUDitem* item = tree->SelectedItem();
  if (!item) return "area-tree";
  CFormView* form = tree->ItemForm();
  QTabWidget* tabs = form ? form->Tabs() : nullptr;
  return FormTopic(static_cast<int>(item->viewClass), tabs ? tabs->tabText(tabs->currentIndex()) : QString());
}

QString MenuTopic(const QMenu& menu, const QPoint* at) {
  // A click is resolved by its position in the menu, a key press by the highlighted entry. The
  // action's object name serves as the topic.
  QAction* action = at ? menu.actionAt(*at) : menu.activeAction();
  return action ? action->objectName() : QString();
}

// Answers F1 and Shift+F1 before any shortcut sees them, and the clicks of What's This.
class CHelpKeys : public QObject {
 public:
  // The frame is the parent, so the filter is deleted with it and its reference can't dangle.
  explicit CHelpKeys(CMainFrame& frame) : QObject(&frame), frame_(frame) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Qt sends this event before it looks for a matching shortcut; accepting it makes F1
        // arrive as an ordinary key press, handled in the next case.
        if (IsHelpKey(event)) {
          event->accept();
          return true;
        }
        break;
      case QEvent::KeyPress:
        if (IsHelpKey(event)) {
          auto* key = static_cast<QKeyEvent*>(event);
          if (key->modifiers() & Qt::ShiftModifier)
            QWhatsThis::enterWhatsThisMode();
          else
            Open(Topic(watched, nullptr));
          // Consuming the key stops it from being offered to parent widgets, which would open the
          // help again.
          return true;
        }
        break;
      case QEvent::QueryWhatsThis:
        // Accepting the query tells Qt that there is help here, so a click is then delivered as a
        // WhatsThis event.
        event->accept();
        return true;
      case QEvent::WhatsThis: {
        QPoint at = static_cast<QHelpEvent*>(event)->pos();
        // Worked out now and captured by value, since the event and perhaps the clicked widget are
        // gone when the timer fires.
        QString topic = Topic(watched, &at);
        event->accept();
        // What's This mode ends once its own handling of this click is over.
        QTimer::singleShot(0, &frame_, [this, topic] {
          QWhatsThis::leaveWhatsThisMode();
          Open(topic);
        });
        return true;
      }
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool IsHelpKey(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is ignored, but Ctrl+F1 or Alt+F1 is no help key and passes through.
    Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return key->key() == Qt::Key_F1 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
  }

  QString Topic(QObject* watched, const QPoint* at) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (auto* menu = qobject_cast<QMenu*>(widget)) return MenuTopic(*menu, at);
    // An application filter also sees events sent to objects that aren't widgets, such as native
    // windows; the focused widget stands in for those.
    return HelpTopicFor(widget ? widget : QApplication::focusWidget(), frame_);
  }

  void Open(const QString& topic) { frame_.ShowHelp(topic); }

  CMainFrame& frame_;
};

}  // namespace

const SDialogTopic* DialogTopics(size_t& count) {
  count = std::size(kDialogTopics);
  return kDialogTopics;
}

QString FormTopic(int itemView, const QString& tabText) {
  // A view number outside the table falls back to the tree's topic. View 1 with the tab "&Flags"
  // gives "form-mobile-flags".
  QString topic = itemView >= 0 && itemView < static_cast<int>(std::size(kItemTopics)) ? kItemTopics[itemView] : "area-tree";
  if (!tabText.isEmpty()) topic += "-" + Slug(tabText);
  return topic;
}

QString HelpTopicFor(QWidget* widget, CMainFrame& frame) {
  // The innermost match wins. The area window is given the widget the search began with, as it
  // needs to know which pane that lies in.
  for (QWidget* at = widget; at; at = at->parentWidget()) {
    if (auto* menu = qobject_cast<QMenu*>(at)) return MenuTopic(*menu, nullptr);
    if (auto* child = qobject_cast<CChildFrame*>(at)) return AreaWindowTopic(*child, widget);
    QString topic = DialogTopic(*at);
    if (!topic.isEmpty()) return topic;
    // The main window is the last one tried; without a match up to there the topic is empty.
    if (at == &frame) break;
  }
  return {};
}

// Installed on the application rather than the frame so that dialogs and menus are covered too;
// the application object must exist by then.
void InstallHelpKeys(CMainFrame& frame) { qApp->installEventFilter(new CHelpKeys(frame)); }
