#include "views/FormView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "analysis/FieldSpelling.h"
#include "analysis/Renumber.h"
#include "model/EditSupport.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "text/TextRules.h"
#include "views/ChoiceDialogs.h"
#include "views/EditCommand.h"
#include "views/EditTextDlg.h"
#include "views/FindDialogs.h"
#include "views/FlagSetPage.h"
#include "views/FlagText.h"
#include "views/ReferencesPage.h"
#include "views/ResetForm.h"
#include "views/RoomWorkbench.h"
#include "views/ShopSellingList.h"
#include "views/SpellCheckDlg.h"
#include "views/SummaryPage.h"
#include "views/ValueAssist.h"
#include "views/ViewText.h"
#include "views/ScreenFont.h"

namespace {

// Carries a form's change of one vnum into the area's references, as renumbering one vnum does.
FRenumberReferences RenumberReferences(CTarnwickDoc& doc) {
  return [&doc](EVnumKind kind, int32_t oldVnum, int32_t newVnum) {
    return RenumberArea(doc, SRenumberRequest::OneVnum(static_cast<ERenumberMode>(kind), oldVnum, newVnum));
  };
}

// The layout tables: each tabbed kind's tabs in order. A row names one field, or several
// separated by blanks that share the row; rows and groups whose fields the area type does not
// show are left out, and so are Fields tabs left empty. A FlagPages entry stands for one flag
// set tab per flag field of the kind, in the field table's order, titled with the field's label.
enum class ETabLayout { Fields, FlagPages, Summary, References };
struct SGroupLayout {
  const char* title;
  int column;
  std::vector<const char*> rows;
};
struct STabLayout {
  const char* title;
  ETabLayout kind;
  std::vector<SGroupLayout> groups;
};
struct SFormLayout {
  EItemView view;
  std::vector<STabLayout> tabs;
};

const std::vector<SFormLayout>& FormLayouts() {
  static const std::vector<SFormLayout> layouts = {
      {EItemView::Mobile,
       {{"Summary", ETabLayout::Summary, {}},
        {"Name",
         ETabLayout::Fields,
         {{nullptr, 0,
           {"vnum", "level", "sex", "name", "shortDescription", "longDescription", "description", "special"}}}},
        {"Stats",
         ETabLayout::Fields,
         {{nullptr, 0,
           {"strength", "intelligence", "wisdom", "dexterity", "constitution", "charisma", "luck", "thac0",
            "alignment", "gold", "armorClass", "exp", "height", "weight", "acPierce", "acBash", "acSlash",
            "acExotic"}},
          {nullptr, 1,
           {"hitNoDice hitSizeDice hitPlus", "damNoDice damSizeDice damPlus", "manaNoDice manaSizeDice manaPlus",
            "hitroll", "damroll", "numAttacks", "size", "damageType", "race", "mobClass", "position",
            "defaultPosition"}},
          {"Saving throws", 1, {"savePoisonDeath", "saveWand", "saveParaPetri", "saveBreath", "saveSpellStaff"}}}},
        {nullptr, ETabLayout::FlagPages, {}},
        {"References", ETabLayout::References, {}}}},
      {EItemView::Object,
       {{"Summary", ETabLayout::Summary, {}},
        {"Name",
         ETabLayout::Fields,
         {{nullptr, 0, {"vnum", "itemType", "name", "shortDescription", "longDescription", "actionDescription"}}}},
        {"Stats",
         ETabLayout::Fields,
         {{nullptr, 0, {"weight", "cost", "value0", "value1", "value2", "value3", "value4", "value5"}},
          {nullptr, 1, {"layers", "rent", "level", "condition", "material"}}}},
        {nullptr, ETabLayout::FlagPages, {}},
        {"References", ETabLayout::References, {}}}},
      {EItemView::Room,
       {{"Summary", ETabLayout::Summary, {}},
        {"Name",
         ETabLayout::Fields,
         {{nullptr, 0,
           {"vnum", "sector", "name", "teleVnum", "teleDelay", "description", "tunnel", "clan", "healRate",
            "manaRate"}}}},
        {nullptr, ETabLayout::FlagPages, {}}}},
      {EItemView::RoomExit,
       {{"Details",
         ETabLayout::Fields,
         {{nullptr, 0, {"description", "keywords", "direction", "toVnum", "key", "distance"}}}},
        {nullptr, ETabLayout::FlagPages, {}}}},
      {EItemView::Area,
       {{"Name", ETabLayout::Fields, {{nullptr, 0, {"name", "author", "resetMessage", "version", "areaType", "resetFrequency"}}}},
        {"Vnums",
         ETabLayout::Fields,
         {{"Mobiles (mobs)", 0, {"mobLowVnum", "mobHighVnum"}},
          {"Objects", 0, {"objLowVnum", "objHighVnum"}},
          {"Rooms", 0, {"roomLowVnum", "roomHighVnum"}}}},
        {"Ranges / Economy",
         ETabLayout::Fields,
         {{"Ranges (levels)", 0, {"lowSoftRange highSoftRange", "lowHardRange highHardRange"}},
          {"Economy", 0, {"highEconomy lowEconomy"}}}},
        {nullptr, ETabLayout::FlagPages, {}},
        {"Climate", ETabLayout::Fields,
         {{nullptr, 0, {"climateTemperature", "climatePrecipitation", "climateWind"}}}},
        {"Neighbours", ETabLayout::Fields, {{nullptr, 0, {"neighbors"}}}}}},
  };
  return layouts;
}

const SFormLayout* LayoutOf(EItemView view) {
  for (const SFormLayout& layout : FormLayouts())
    if (layout.view == view) return &layout;
  return nullptr;
}

// The fields of a layout row shown in the area type.
std::vector<const SField*> RowFields(const CFieldTable& table, const char* row, EAreaType areaType) {
  std::vector<const SField*> fields;
  std::string_view rest(row);
  while (!rest.empty()) {
    size_t blank = rest.find(' ');
    std::string_view name = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    const SField* field = table.Find(name);
    if (field && field->ShownIn(areaType)) fields.push_back(field);
  }
  return fields;
}

void Warn(QWidget* parent, const std::string& text, QMessageBox::Icon icon = QMessageBox::Warning) {
  QMessageBox box(icon, "Tarnwick", FromBytes(text), QMessageBox::Ok, parent);
  box.exec();
}

bool Ask(QWidget* parent, const std::string& text, QMessageBox::StandardButton preset) {
  QMessageBox box(QMessageBox::Question, "Tarnwick", FromBytes(text), QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(preset);
  return box.exec() == QMessageBox::Yes;
}

std::optional<int64_t> ParseInteger(const QString& text) {
  std::string bytes = text.trimmed().toStdString();
  int64_t value = 0;
  if (bytes.empty()) return std::nullopt;
  const char* begin = bytes.data() + (bytes.front() == '+' ? 1 : 0);
  auto [end, error] = std::from_chars(begin, bytes.data() + bytes.size(), value);
  if (error != std::errc() || end != bytes.data() + bytes.size()) return std::nullopt;
  return value;
}

}  // namespace

bool IsTabbedForm(EItemView view) { return LayoutOf(view) != nullptr; }

std::vector<SFormTab> FormTabs(EItemView view, EAreaType areaType) {
  const CFieldTable& table = FieldTableOf(view);
  std::vector<SFormTab> tabs;
  const SFormLayout* layout = LayoutOf(view);
  if (!layout) {
    // A single form: every field the area type shows, in the table's order.
    SFormTab tab{"", EFormPage::Fields, {SFormGroup{}}};
    for (const SField& field : table.Fields())
      if (field.ShownIn(areaType)) tab.groups.front().rows.push_back({&field});
    tabs.push_back(std::move(tab));
    return tabs;
  }
  for (const STabLayout& entry : layout->tabs) {
    switch (entry.kind) {
      case ETabLayout::Fields: {
        SFormTab tab{entry.title, EFormPage::Fields, {}};
        for (const SGroupLayout& group : entry.groups) {
          SFormGroup shown{group.title, group.column, {}};
          for (const char* row : group.rows)
            if (std::vector<const SField*> fields = RowFields(table, row, areaType); !fields.empty())
              shown.rows.push_back(std::move(fields));
          if (!shown.rows.empty()) tab.groups.push_back(std::move(shown));
        }
        if (!tab.groups.empty()) tabs.push_back(std::move(tab));
        break;
      }
      case ETabLayout::FlagPages:
        for (const SField& field : table.Fields())
          if (field.kind == EFieldKind::Flags && field.ShownIn(areaType))
            tabs.push_back({field.label, EFormPage::FlagSet, {SFormGroup{nullptr, 0, {{&field}}}}});
        break;
      case ETabLayout::Summary:
        tabs.push_back({entry.title, EFormPage::Summary, {}});
        break;
      case ETabLayout::References:
        tabs.push_back({entry.title, EFormPage::References, {}});
        break;
    }
  }
  return tabs;
}

// One field's control: loads the item's value and reads the typed one back.
class CFieldControl {
 public:
  enum class ERead { Value, Unchanged, Refused };

  // A flag field gets a whole flag set page when it has a tab of its own (asPage), else a line
  // of names with a chooser. `typed` reads what other fields of the form hold (a reset's
  // argument choosers follow its typed command).
  CFieldControl(const SField& field, CMUDitem& item, QWidget* parent, bool asPage = false,
                const CValueAssist::FTyped& typed = nullptr)
      : field_(field), item_(item) {
    const SLimits& limits = item.document.workspace.limits;
    const CWorkspace& workspace = item.document.workspace;
    switch (field.kind) {
      case EFieldKind::MultiLineText: {
        widget_ = new QWidget(parent);
        auto* column = new QVBoxLayout(widget_);
        column->setContentsMargins(0, 0, 0, 0);
        auto* edit = new QPlainTextEdit(widget_);
        edit->setFont(ScreenFont(workspace.settings));
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setWordWrapMode(QTextOption::WordWrap);
        auto* open = new QPushButton("Edit&...", widget_);
        open->setObjectName(QString(field.name) + "Edit");
        column->addWidget(edit);
        column->addWidget(open, 0, Qt::AlignLeft);
        editor_ = edit;
        QObject::connect(open, &QPushButton::clicked, widget_, [this, edit] {
          bool program = item_.viewClass == EItemView::MUDProgram;
          CEditTextDlg dialog(item_.document.workspace, FromBoxText(edit->toPlainText()),
                              (field_.rules & kEndsWithLineBreak) != 0, program, widget_);
          uint32_t options = SpellOptionsFromSettings(item_.document.workspace.settings);
          dialog.SetSpellCheckOnOk((options & FieldSpellOption(item_.viewClass, field_.name)) != 0);
          if (dialog.exec() == QDialog::Accepted) edit->setPlainText(ToBoxText(dialog.Text()));
        });
        break;
      }
      case EFieldKind::Flags: {
        if (asPage) {
          editor_ = widget_ = new CFlagSetPage(workspace.tables.Flags(field.flags), item.document.areaType,
                                               ShowFlagNumbers(workspace.settings), parent);
          break;
        }
        widget_ = new QWidget(parent);
        auto* row = new QHBoxLayout(widget_);
        row->setContentsMargins(0, 0, 0, 0);
        auto* names = new QLineEdit(widget_);
        names->setReadOnly(true);
        auto* choose = new QPushButton("...", widget_);
        choose->setObjectName(QString(field.name) + "Choose");
        row->addWidget(names, 1);
        row->addWidget(choose);
        editor_ = names;
        QObject::connect(choose, &QPushButton::clicked, widget_, [this] {
          const CWorkspace& owner = item_.document.workspace;
          CChooseFlagsDlg dialog(owner.tables.Flags(field_.flags), item_.document.areaType,
                                 ShowFlagNumbers(owner.settings), CTables::Capacity(field_.flags), widget_);
          dialog.setWindowTitle(QString("Choose %1").arg(QString(field_.label).remove('&').remove(':').toLower()));
          dialog.SetValue(static_cast<uint64_t>(flags_));
          if (dialog.exec() != QDialog::Accepted) return;
          SetFlags(static_cast<int64_t>(dialog.Value()));
        });
        break;
      }
      case EFieldKind::ListValue:
      case EFieldKind::Choice: {
        auto* box = new QComboBox(parent);
        if (field.kind == EFieldKind::Choice) {
          for (size_t i = 0; i < field.choices.size(); ++i) box->addItem(field.choices[i], qlonglong(i));
        } else {
          std::vector<SValueEntry> entries = item.document.workspace.tables.List(field.list).Entries();
          std::stable_sort(entries.begin(), entries.end(), [](const SValueEntry& a, const SValueEntry& b) {
            return FromBytes(a.name).compare(FromBytes(b.name), Qt::CaseInsensitive) < 0;
          });
          for (const SValueEntry& entry : entries) box->addItem(FromBytes(entry.name), qlonglong(entry.value));
        }
        editor_ = widget_ = box;
        break;
      }
      case EFieldKind::YesNo:
        editor_ = widget_ = new QCheckBox(parent);
        break;
      case EFieldKind::NameList:
        BuildNameList(parent);
        break;
      default: {
        auto* edit = new QLineEdit(parent);
        if (field.IsText() && field.maxLength)
          if (std::optional<size_t> most = field.maxLength(limits))
            edit->setMaxLength(static_cast<int>(std::min<size_t>(*most, 32767)));
        editor_ = widget_ = edit;
        if (!field.IsText()) AddAssist(*edit, parent, typed);
        break;
      }
    }
    editor_->setObjectName(field.name);
  }

  // The label of the field's row, which an object value's item type renames.
  void SetRowLabel(QLabel* label) { rowLabel_ = label; }

  const SField& Field() const { return field_; }
  QWidget* Widget() const { return widget_; }
  QWidget* Editor() const { return editor_; }

  void Load() {
    FieldValue value = field_.Get(item_);
    if (assist_) {
      if (std::optional<QString> label = assist_->Label(); label && rowLabel_) rowLabel_->setText(*label);
      choose_->setVisible(assist_->CanChoose());
      if (goTo_) goTo_->setVisible(assist_->GoToApplies());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(editor_)) {
      loadedText_ = ToBoxText(std::get<std::string>(value));
      edit->setPlainText(loadedText_);
    } else if (auto* box = qobject_cast<QComboBox*>(editor_)) {
      // The last entry with the value, found by its text.
      int found = -1;
      for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toLongLong() == std::get<int64_t>(value)) found = i;
      box->setCurrentIndex(found < 0 ? -1 : box->findText(box->itemText(found), Qt::MatchFixedString));
    } else if (auto* check = qobject_cast<QCheckBox*>(editor_)) {
      check->setChecked(std::get<int64_t>(value) != 0);
    } else if (auto* names = qobject_cast<QListWidget*>(editor_)) {
      names->clear();
      for (const std::string& name : DecodeNameList(std::get<std::string>(value))) names->addItem(FromBytes(name));
    } else if (auto* page = qobject_cast<CFlagSetPage*>(editor_)) {
      page->SetValue(static_cast<uint64_t>(std::get<int64_t>(value)));
    } else if (field_.kind == EFieldKind::Flags) {
      SetFlags(std::get<int64_t>(value));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
      if (const auto* text = std::get_if<std::string>(&value))
        line->setText(FromBytes(*text));
      else
        line->setText(QString::number(std::get<int64_t>(value)));
    }
    // The meaning may change with the item (an object's type) even when the number does not.
    if (refreshAssist_) refreshAssist_();
  }

  // The typed value, checked by the field's rules; a refusal has shown its message.
  ERead Read(FieldValue& value) {
    std::string message;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(editor_)) {
      // A text left as loaded is not rewrapped: leaving a form unchanged changes nothing.
      if (edit->toPlainText() == loadedText_) return ERead::Unchanged;
      std::string text = FromBoxText(edit->toPlainText());
      if (field_.rules & kLineWidth) {
        SLineWidthCheck width =
            CheckLineWidth(text, DisplayedLineStarts(*edit), (field_.rules & kEndsWithLineBreak) != 0);
        if (!width.passed) return Refuse(width.message);
        text = width.text;
      }
      value = text;
    } else if (auto* box = qobject_cast<QComboBox*>(editor_)) {
      if (box->currentIndex() < 0) return ERead::Unchanged;
      value = static_cast<int64_t>(box->currentData().toLongLong());
    } else if (auto* check = qobject_cast<QCheckBox*>(editor_)) {
      int64_t before = std::get<int64_t>(field_.Get(item_));
      value = static_cast<int64_t>(check->isChecked() ? (before != 0 ? before : 1) : 0);
    } else if (auto* names = qobject_cast<QListWidget*>(editor_)) {
      std::vector<std::string> list;
      for (int row = 0; row < names->count(); ++row) list.push_back(ToBytes(names->item(row)->text()));
      value = EncodeNameList(list);
    } else if (auto* page = qobject_cast<CFlagSetPage*>(editor_)) {
      value = static_cast<int64_t>(page->Value());
    } else if (field_.kind == EFieldKind::Flags) {
      value = flags_;
    } else if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
      if (field_.IsText()) {
        value = ToBytes(line->text());
      } else {
        std::optional<int64_t> number = ParseInteger(line->text());
        if (!number) return Refuse("Please enter an integer.");
        value = *number;
      }
    }
    SFieldCheck check = CheckFieldValue(field_, value, item_.document.workspace.limits);
    if (!check.passed) return Refuse(check.message);
    value = check.value;
    return ERead::Value;
  }

  // Follows what the other boxes of the form hold now (a reset's command, say).
  void RefreshAssist() {
    if (refreshAssist_) refreshAssist_();
  }

  // The line-width rule alone, which a save applies to every long text before anything else.
  bool PassesLineWidth() {
    auto* edit = qobject_cast<QPlainTextEdit*>(editor_);
    if (!edit || !(field_.rules & kLineWidth) || edit->toPlainText() == loadedText_) return true;
    SLineWidthCheck width = CheckLineWidth(FromBoxText(edit->toPlainText()), DisplayedLineStarts(*edit),
                                           (field_.rules & kEndsWithLineBreak) != 0);
    if (width.passed) return true;
    Refuse(width.message);
    return false;
  }

  // The interactive spelling check of a text whose own option is on.
  void CheckSpelling(uint32_t options) {
    CSpellEngine* engine = item_.document.workspace.spellEngine;
    if (!engine || !field_.IsText() || !FormChecksSpelling(options, item_.viewClass, field_.name)) return;
    CheckEditSpelling(*engine, editor_, widget_, ESpellCheckRun::Automatic);
  }

  ERead Refuse(const std::string& message) {
    Warn(widget_, message);
    Focus();
    return ERead::Refused;
  }

  void Focus() {
    for (QWidget* up = editor_->parentWidget(); up; up = up->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
        for (int i = 0; i < tabs->count(); ++i)
          if (tabs->widget(i)->isAncestorOf(editor_)) tabs->setCurrentIndex(i);
        break;
      }
    editor_->setFocus();
  }

 private:
  // A list of names with Add (the name dialog) and Delete (the selected line, no question).
  void BuildNameList(QWidget* parent) {
    widget_ = new QWidget(parent);
    auto* layout = new QGridLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* names = new QListWidget(widget_);
    auto* add = new QPushButton("&Add...", widget_);
    auto* remove = new QPushButton("&Delete...", widget_);
    add->setObjectName(QString(field_.name) + "Add");
    remove->setObjectName(QString(field_.name) + "Delete");
    layout->addWidget(names, 0, 0, 3, 1);
    layout->addWidget(add, 0, 1);
    layout->addWidget(remove, 1, 1);
    layout->addWidget(new QLabel("These settings only apply to a version 1 area file.", widget_), 3, 0, 1, 2);
    editor_ = names;
    QObject::connect(add, &QPushButton::clicked, widget_, [this, names] {
      CNeighbourNameDlg dialog("", widget_);
      if (dialog.exec() == QDialog::Accepted) names->addItem(FromBytes(dialog.Name()));
    });
    QObject::connect(remove, &QPushButton::clicked, widget_, [names] { qDeleteAll(names->selectedItems()); });
  }

  // The meaning box, "Choose ..." and "Go to" beside a number that names something.
  void AddAssist(QLineEdit& edit, QWidget* parent, const CValueAssist::FTyped& typed) {
    assist_ = CValueAssist::For(field_, item_, typed);
    if (!assist_) return;
    widget_ = new QWidget(parent);
    auto* row = new QHBoxLayout(widget_);
    row->setContentsMargins(0, 0, 0, 0);
    edit.setParent(widget_);
    edit.setMaximumWidth(110);
    row->addWidget(&edit);
    if (assist_->HasMeaning()) {
      meaning_ = new QLineEdit(widget_);
      meaning_->setReadOnly(true);
      meaning_->setFocusPolicy(Qt::NoFocus);
      meaning_->setObjectName(QString(field_.name) + "Meaning");
      row->addWidget(meaning_, 1);
    }
    choose_ = new QPushButton("Choose ...", widget_);
    choose_->setObjectName(QString(field_.name) + "Choose");
    row->addWidget(choose_);
    if (assist_->HasGoTo()) {
      goTo_ = new QPushButton("Go to", widget_);
      goTo_->setObjectName(QString(field_.name) + "GoTo");
      row->addWidget(goTo_);
    }
    if (!meaning_) row->addStretch(1);
    auto typedValue = [&edit] { return ParseInteger(edit.text()).value_or(0); };
    auto refresh = [this, typedValue] {
      int64_t value = typedValue();
      if (meaning_) {
        QString meaning = FromBytes(assist_->Meaning(value));
        if (meaning_->text() != meaning) meaning_->setText(meaning);
      }
      choose_->setEnabled(assist_->ChooseEnabled());
      if (goTo_) goTo_->setEnabled(assist_->GoToTarget(value) != nullptr);
    };
    refreshAssist_ = refresh;
    QObject::connect(&edit, &QLineEdit::textChanged, widget_, refresh);
    QObject::connect(choose_, &QPushButton::clicked, widget_, [this, &edit, typedValue] {
      if (std::optional<int64_t> chosen = assist_->Choose(widget_, typedValue()))
        edit.setText(QString::number(*chosen));
    });
    if (goTo_)
      QObject::connect(goTo_, &QPushButton::clicked, widget_, [this, typedValue] {
        if (CMUDitem* target = assist_->GoToTarget(typedValue())) target->Show();
      });
  }

  void SetFlags(int64_t flags) {
    flags_ = flags;
    static_cast<QLineEdit*>(editor_)->setText(FromBytes(FlagsToText(
        static_cast<uint64_t>(flags), item_.document.workspace.tables.Flags(field_.flags))));
  }

  const SField& field_;
  CMUDitem& item_;
  QWidget* widget_ = nullptr;
  QWidget* editor_ = nullptr;
  int64_t flags_ = 0;
  QString loadedText_;
  std::unique_ptr<CValueAssist> assist_;
  QLabel* rowLabel_ = nullptr;
  QLineEdit* meaning_ = nullptr;
  QPushButton* choose_ = nullptr;
  QPushButton* goTo_ = nullptr;
  std::function<void()> refreshAssist_;
};

CBlankView::CBlankView(QWidget* parent) : QWidget(parent) {
  setObjectName("blankView");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      "You can add an item to this section of the area by choosing the menu item:\n\n   Area > Add\n\nor typing "
      "Ctrl+A",
      this));
  layout->addWidget(new QLabel(
      "If this section has a + sign before the name you can click on it to expand the view of that section.",
      this));
  layout->addStretch(1);
}

CFormView::CFormView(CMUDitem& item, const SFormContext& context, QWidget* parent)
    : QWidget(parent), item_(item), context_(context), tabs_(new QTabWidget(this)) {
  setObjectName("formView");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(tabs_);
  for (const SFormTab& tab : FormTabs(item.viewClass, item.document.areaType)) {
    QWidget* page = nullptr;
    switch (tab.kind) {
      case EFormPage::Fields:
        page = item.viewClass == EItemView::Reset ? AddPart(new CResetForm(static_cast<CReset&>(item), context_))
                                                  : FieldsPage(tab);
        if (item.viewClass == EItemView::Shop) page = WithSellingList(page, static_cast<CShop&>(item));
        break;
      case EFormPage::FlagSet:
        page = FlagSetPage(tab);
        break;
      case EFormPage::Summary:
        page = SummaryPage();
        break;
      case EFormPage::References:
        page = ReferencesPage();
        break;
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    tabs_->addTab(scroll, FromBytes(tab.title));
  }
  tabs_->tabBar()->setVisible(IsTabbedForm(item.viewClass));
  // A value's chooser and go-to may follow what other boxes hold.
  for (QLineEdit* line : tabs_->findChildren<QLineEdit*>())
    connect(line, &QLineEdit::textChanged, this, [this] {
      for (const auto& control : controls_) control->RefreshAssist();
    });
  // Every control that can take the focus passes its keys by the form first.
  for (QWidget* control : tabs_->findChildren<QWidget*>())
    if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
  if (context_.rememberedTabs) {
    // A remembered tab beyond this form's tabs (the area changed type) opens the first.
    int remembered = (*context_.rememberedTabs)[item.viewClass];
    tabs_->setCurrentIndex(remembered < tabs_->count() ? remembered : 0);
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int index) { (*context_.rememberedTabs)[item_.viewClass] = index; });
  }
  // Leaving a tab commits what was typed on it; a refusal keeps the user on that tab. A
  // read-only page shows the item as it is whenever it comes to the front.
  connect(tabs_, &QTabWidget::currentChanged, this, &CFormView::OnTabChanged);
  Load();
}

void CFormView::OnTabChanged() {
  // A refused save has put the focus, and so the tab, back on the control that failed; the
  // tab changes a save makes that way are no new tab changes.
  if (saving_) return;
  Save();
  RefillReadOnlyPages();
}

QWidget* CFormView::FieldsPage(const SFormTab& tab) {
  auto* page = new QWidget;
  auto* columns = new QHBoxLayout(page);
  std::vector<QVBoxLayout*> columnLayouts;
  for (const SFormGroup& group : tab.groups) {
    while (static_cast<int>(columnLayouts.size()) <= group.column) {
      columnLayouts.push_back(new QVBoxLayout);
      columns->addLayout(columnLayouts.back(), 1);
    }
    QWidget* holder = page;
    QVBoxLayout* column = columnLayouts[static_cast<size_t>(group.column)];
    if (group.title) {
      auto* box = new QGroupBox(group.title, page);
      column->addWidget(box);
      holder = box;
    }
    auto* form = new QFormLayout;
    if (group.title)
      holder->setLayout(form);
    else
      column->addLayout(form);
    for (const std::vector<const SField*>& row : group.rows) {
      std::vector<QWidget*> widgets;
      for (const SField* field : row) {
        auto control = std::make_unique<CFieldControl>(*field, item_, holder, false,
                                                       [this](const char* name) { return TypedText(name); });
        widgets.push_back(control->Widget());
        controls_.push_back(std::move(control));
      }
      if (widgets.size() == 1) {
        form->addRow(QString(row.front()->label), widgets.front());
        controls_.back()->SetRowLabel(qobject_cast<QLabel*>(form->labelForField(widgets.front())));
        continue;
      }
      // Several fields in one row: each after its label ("Hit:" n "d" size "+" plus), or each
      // before it when the labels read as units ("billion, and", "gold coins").
      QString first = row.front()->label;
      bool unitLabels = !first.endsWith(':');
      auto* line = new QHBoxLayout;
      for (size_t i = 0; i < row.size(); ++i) {
        if (unitLabels) {
          line->addWidget(widgets[i]);
          line->addWidget(new QLabel(row[i]->label, holder));
        } else {
          if (i > 0) line->addWidget(new QLabel(row[i]->label, holder));
          line->addWidget(widgets[i]);
        }
      }
      line->addStretch(1);
      form->addRow(unitLabels ? QString() : first, line);
    }
  }
  for (QVBoxLayout* column : columnLayouts) column->addStretch(1);
  return page;
}

QWidget* CFormView::FlagSetPage(const SFormTab& tab) {
  auto control = std::make_unique<CFieldControl>(*tab.groups.front().rows.front().front(), item_, nullptr, true);
  QWidget* page = control->Widget();
  controls_.push_back(std::move(control));
  return page;
}

QWidget* CFormView::SummaryPage() {
  std::vector<SSummaryRow> rows;
  switch (item_.viewClass) {
    case EItemView::Mobile:
      rows = MobileSummaryRows(static_cast<const CMobile&>(item_));
      break;
    case EItemView::Object:
      rows = ObjectSummaryRows(static_cast<const CMUDObject&>(item_));
      break;
    default:
      rows = RoomSummaryRows(static_cast<const CRoom&>(item_));
      break;
  }
  auto* summary = new CSummaryPage(std::move(rows));
  readOnlyRefills_.push_back([summary] { summary->Refill(); });
  if (item_.viewClass != EItemView::Room) return summary;
  // The room's Summary is also its workbench: what leads into it and what it holds.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(summary);
  layout->addWidget(AddPart(new CRoomWorkbench(static_cast<CRoom&>(item_), context_, page)), 1);
  return page;
}

QWidget* CFormView::ReferencesPage() {
  CReferencesPage* page = nullptr;
  if (item_.viewClass == EItemView::Mobile) {
    const auto& mobile = static_cast<const CMobile&>(item_);
    page = new CReferencesPage("This mob is referred to in the following places:",
                               [&mobile] { return MobileReferenceLines(mobile); });
  } else {
    const auto& object = static_cast<const CMUDObject&>(item_);
    page = new CReferencesPage("This object is referred to in the following places:",
                               [&object] { return ObjectReferenceLines(object); });
  }
  page->layout()->setContentsMargins(9, 9, 9, 9);
  readOnlyRefills_.push_back([page] { page->Refill(); });
  return page;
}

void CFormView::RefillReadOnlyPages() {
  for (const auto& refill : readOnlyRefills_) refill();
}

CFormPart* CFormView::AddPart(CFormPart* part) {
  parts_.push_back(part);
  return part;
}

QWidget* CFormView::WithSellingList(QWidget* fields, CShop& shop) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(fields);
  auto keeper = [this] { return TypedText("keeper"); };
  auto* list = new CShopSellingList(shop, context_, keeper, [this] { return Save(); }, page);
  layout->addWidget(AddPart(list), 1);
  // The list follows the keeper as it is typed.
  QWidget* keeperBox = ControlOf("keeper");
  if (auto* line = qobject_cast<QLineEdit*>(keeperBox)) connect(line, &QLineEdit::textChanged, list, &CShopSellingList::Refill);
  if (auto* spin = qobject_cast<QSpinBox*>(keeperBox)) connect(spin, &QSpinBox::textChanged, list, &CShopSellingList::Refill);
  return page;
}

CFormView::~CFormView() = default;

QString CFormView::TypedText(const char* fieldName) const {
  QWidget* control = ControlOf(fieldName);
  if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text();
  if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText();
  return {};
}

QWidget* CFormView::ControlOf(const char* fieldName) const {
  for (const auto& control : controls_)
    if (std::string_view(control->Field().name) == fieldName) return control->Editor();
  return nullptr;
}

void CFormView::Load() {
  loadedAreaType_ = item_.document.areaType;
  for (const auto& control : controls_) control->Load();
  for (CFormPart* part : parts_) part->Load();
  // A room's teleport fields mean something only while its Teleport flag is set; loading
  // again after the Flags tab was left follows a change made there.
  if (const auto* room = dynamic_cast<const CRoom*>(&item_)) {
    constexpr uint64_t kTeleportFlag = uint64_t{1} << 22;
    for (const auto& control : controls_) {
      std::string_view name = control->Field().name;
      if (name == "teleVnum" || name == "teleDelay") control->Widget()->setEnabled((room->flags & kTeleportFlag) != 0);
    }
  }
  RefillReadOnlyPages();
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the tabs; Enter and Escape do nothing outside a
// multi-line text.
bool CFormView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  bool control = key->modifiers() & Qt::ControlModifier;
  if (control && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
    if (event->type() == QEvent::KeyPress && tabs_->count() > 0) {
      int step = key->key() == Qt::Key_Backtab ? -1 : 1;
      tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) % tabs_->count());
    }
    event->accept();
    return true;
  }
  bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Escape || (enter && !qobject_cast<QPlainTextEdit*>(watched))))
    return true;
  return QWidget::eventFilter(watched, event);
}

bool CFormView::CheckOwnVnum(CFieldControl& control, int64_t vnum64, std::unique_ptr<CEdit>& widenRange) {
  CTarnwickDoc& doc = item_.document;
  auto vnum = static_cast<int32_t>(vnum64);
  struct SKind {
    EItemView view;
    const char* low;
    const char* high;
    const char* noun;
  };
  static const SKind kKinds[] = {{EItemView::Mobile, "mobLowVnum", "mobHighVnum", "mobile"},
                                 {EItemView::Object, "objLowVnum", "objHighVnum", "object"},
                                 {EItemView::Room, "roomLowVnum", "roomHighVnum", "room"}};
  const SKind* kind = nullptr;
  for (const SKind& k : kKinds)
    if (k.view == item_.viewClass) kind = &k;
  if (!kind) return true;
  if (CArea* header = doc.areaHeader.get()) {
    const CFieldTable& area = FieldTableOf(EItemView::Area);
    const SField* low = area.Find(kind->low);
    const SField* high = area.Find(kind->high);
    int64_t lowVnum = std::get<int64_t>(low->Get(*header));
    int64_t highVnum = std::get<int64_t>(high->Get(*header));
    if (vnum < lowVnum || vnum > highVnum) {
      std::string question = Format("The vnum must be in the range %i to %i.\n\nAdjust permitted range to include this in it?",
                                    static_cast<int>(lowVnum), static_cast<int>(highVnum));
      if (Ask(this, question, QMessageBox::Yes)) {
        std::vector<SFieldChange> widen(1);
        widen[0].field = vnum < lowVnum ? low : high;
        widen[0].value = int64_t{vnum};
        widenRange = MakeSetFieldsEdit(*header, context_.tree, std::move(widen));
      } else if (!(context_.ignoreValidationErrors && *context_.ignoreValidationErrors &&
                   Ask(this, "Ignore this error?", QMessageBox::No))) {
        control.Focus();
        return false;
      }
    }
  }
  const CMUDitem* other = nullptr;
  if (item_.viewClass == EItemView::Mobile) other = doc.FindMobileInAnyArea(vnum);
  if (item_.viewClass == EItemView::Object) other = doc.FindObjectInAnyArea(vnum);
  if (item_.viewClass == EItemView::Room) other = doc.FindRoomInAnyArea(vnum);
  if (other && other != &item_) {
    control.Refuse(Format("This vnum is already used by %s: %s.", kind->noun, other->GetSummary().c_str()));
    return false;
  }
  return true;
}

bool CFormView::Save() {
  QScopedValueRollback<bool> saving(saving_, true);
  // Long texts first meet the line-width rule, then the spelling check, before anything is read.
  for (const auto& control : controls_)
    if (!control->PassesLineWidth()) return false;
  uint32_t spellOptions = SpellOptionsFromSettings(item_.document.workspace.settings);
  for (const auto& control : controls_) control->CheckSpelling(spellOptions);

  std::vector<SFieldChange> changes;
  std::optional<int64_t> newVnum;
  std::optional<EAreaType> newAreaType;
  std::unique_ptr<CEdit> widenRange;
  const SField* ownVnum = OwnVnum(item_) ? FieldTableOf(item_).Find("vnum") : nullptr;
  const SField* areaType = item_.viewClass == EItemView::Area ? FieldTableOf(item_).Find("areaType") : nullptr;
  bool refused = false;
  for (const auto& control : controls_) {
    FieldValue value;
    CFieldControl::ERead read = control->Read(value);
    if (read == CFieldControl::ERead::Refused) {
      refused = true;
      break;
    }
    if (read == CFieldControl::ERead::Unchanged) continue;
    if (&control->Field() == ownVnum) {
      if (value != ownVnum->Get(item_)) {
        if (!CheckOwnVnum(*control, std::get<int64_t>(value), widenRange)) {
          refused = true;
          break;
        }
        newVnum = std::get<int64_t>(value);
      }
      continue;
    }
    if (&control->Field() == areaType) {
      // Only a type chosen on this form since it loaded: the document's type may have been
      // changed elsewhere meanwhile.
      EAreaType chosen = std::get<int64_t>(value) == 1 ? EAreaType::Rom : EAreaType::Smaug;
      EAreaType shown = loadedAreaType_ == EAreaType::Rom ? EAreaType::Rom : EAreaType::Smaug;
      if (chosen != shown && chosen != item_.document.areaType) newAreaType = chosen;
      continue;
    }
    if (value != control->Field().Get(item_)) changes.push_back({&control->Field(), std::move(value)});
  }
  for (CFormPart* part : parts_)
    if (!refused && !part->Read(changes)) refused = true;
  // What passed before a refusal is written; one save is one undo step.
  std::vector<std::unique_ptr<CEdit>> edits;
  if (!changes.empty()) edits.push_back(MakeSetFieldsEdit(item_, context_.tree, std::move(changes)));
  if (widenRange) edits.push_back(std::move(widenRange));
  if (newVnum)
    edits.push_back(MakeVnumChangeEdit(item_, static_cast<int32_t>(*newVnum), context_.tree, RenumberReferences(item_.document)));
  if (newAreaType) edits.push_back(MakeAreaTypeEdit(item_.document, context_.tree, *newAreaType));
  std::erase(edits, nullptr);
  if (edits.size() > 1) context_.undo->beginMacro(FromBytes(edits.front()->Text()));
  for (auto& edit : edits) PushEdit(*context_.undo, std::move(edit));
  if (edits.size() > 1) context_.undo->endMacro();
  if (!refused) Load();
  return !refused;
}
