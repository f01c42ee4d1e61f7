/*
 * Builds the form for one item from layout tables, keeps it in step with the document and writes
 * its changes back as undoable edits. FormTabs turns a layout into the tabs the area type shows;
 * the constructor makes a page for each and fills editors_, panels_ and readOnlyRefills_, which
 * Load and Save then walk. Load copies the item into the controls; Save checks and reads them,
 * then pushes the resulting edits as one undo step. Leaving a tab saves the whole form. The flags
 * saving_ and following_ stop these steps from setting themselves off again, and the form observes
 * the document until Detach.
 */
#include "views/FormView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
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
#include <QStackedWidget>
#include <QTabBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <string_view>

#include "analysis/FieldSpelling.h"
#include "analysis/ProgramAnalyser.h"
#include "analysis/Renumber.h"
#include "analysis/SpellingCheck.h"
#include "model/EditSupport.h"
#include "model/TarnwickDoc.h"
#include "model/VnumRange.h"
#include "platform/Text.h"
#include "views/EditCommand.h"
#include "views/FieldEditors.h"
#include "views/FlagSetPage.h"
#include "views/MessageBoxes.h"
#include "views/ReferencesPage.h"
#include "views/ResetForm.h"
#include "views/RoomWorkbench.h"
#include "views/ShopSellingList.h"
#include "views/SummaryPage.h"
#include "views/ViewText.h"

namespace {

// Carries a form's change of one vnum into the area's references, as renumbering one vnum does.
FRenumberReferences RenumberReferences(CTarnwickDoc& doc) {
  // The callback holds the document by reference, so it must not be kept longer than the document
  // lives.
  return [&doc](EVnumKind kind, int32_t oldVnum, int32_t newVnum) {
    return RenumberArea(doc, SRenumberRequest::OneVnum(RenumberModeOf(kind), oldVnum, newVnum));
  };
}

// The layout tables: each tabbed kind's tabs in order. A row names one field, or several
// separated by blanks that share the row; rows and groups whose fields the area type does not
// show are left out, and so are Fields tabs left empty. Groups in the same column stack; the
// columns stand side by side. A FlagPages entry stands for one flag set tab per flag field of
// the kind, in the field table's order, titled with the field's label; a FlagList entry for
// one tab that lists them beside one flag set page.
enum class ETabLayout { Fields, FlagPages, FlagList, Summary, References };
// A line of text below a group's rows; without an areas value it is shown for all area types.
struct SNoteLayout {
  const char* text;
  EFieldAreas areas = EFieldAreas::All;
};
struct SGroupLayout {
  // With a null title the group gets no box and its rows go straight into the column.
  const char* title;
  int column;
  // Names within a row are parted by exactly one blank, and each must match a field name in the
  // kind's field table.
  std::vector<const char*> rows;
  std::vector<SNoteLayout> notes = {};
  // Names from kFormButtons; FieldsPage passes over a name it does not find there.
  std::vector<const char*> buttons = {};
};
struct STabLayout {
  // Null for a FlagPages entry, whose tabs take their titles from the fields.
  const char* title;
  ETabLayout kind;
  std::vector<SGroupLayout> groups;
};
struct SFormLayout {
  EItemView view;
  std::vector<STabLayout> tabs;
};

constexpr const char* kVersionOneOnly = "These settings only apply to a version 1 area file.";

// Built on the first call and kept for the rest of the run, so the pointers LayoutOf hands out
// stay valid.
const std::vector<SFormLayout>& FormLayouts() {
  static const std::vector<SFormLayout> layouts = {
      {EItemView::Mobile,
       {{"Summary", ETabLayout::Summary, {}},
        {"Name",
         ETabLayout::Fields,
         {{nullptr, 0,
           {"vnum level sex", "name", "shortDescription", "longDescription", "description", "special"}}}},
        {"Stats",
         ETabLayout::Fields,
         {{"Attributes", 0, {"strength", "intelligence", "wisdom", "dexterity", "constitution", "charisma", "luck"}},
          {"Saving throws", 0, {"savePoisonDeath", "saveWand", "saveParaPetri", "saveBreath", "saveSpellStaff"}},
          {"Combat", 1,
           {"hitNoDice hitSizeDice hitPlus", "damNoDice damSizeDice damPlus", "manaNoDice manaSizeDice manaPlus",
            "hitroll", "damroll", "numAttacks", "thac0", "armorClass", "acPierce", "acBash", "acSlash", "acExotic",
            "damageType"}},
          {"Suggest...", 1, {}, {}, {"suggestHitDice", "suggestArmourClass"}},
          {"Character", 2,
           {"race", "mobClass", "size", "position", "defaultPosition", "alignment", "gold", "exp", "height",
            "weight"}}}},
        {"Flags", ETabLayout::FlagList, {}},
        {"References", ETabLayout::References, {}}}},
      {EItemView::Object,
       {{"Summary", ETabLayout::Summary, {}},
        {"Name",
         ETabLayout::Fields,
         {{nullptr, 0, {"vnum itemType", "name", "shortDescription", "longDescription", "actionDescription"}}}},
        {"Stats",
         ETabLayout::Fields,
         {{nullptr, 0, {"typeName", "weight", "cost", "layers", "rent", "level", "condition", "material"}},
          {"Values", 1, {"value0", "value1", "value2", "value3", "value4", "value5"}}}},
        {nullptr, ETabLayout::FlagPages, {}},
        {"References", ETabLayout::References, {}}}},
      {EItemView::Room,
       {{"Summary", ETabLayout::Summary, {}},
        {"Name",
         ETabLayout::Fields,
         {{nullptr, 0, {"vnum sector", "name", "description", "tunnel", "clan", "healRate manaRate"}},
          {"Teleport", 0, {"teleVnum", "teleDelay"}}}},
        {nullptr, ETabLayout::FlagPages, {}}}},
      {EItemView::RoomExit,
       {{"Details",
         ETabLayout::Fields,
         {{nullptr, 0, {"direction", "toVnum", "key", "keywords", "distance", "flagNames", "description"}}}},
        {nullptr, ETabLayout::FlagPages, {}}}},
      {EItemView::Area,
       {{"Name",
         ETabLayout::Fields,
         {{nullptr, 0, {"name", "author", "fileName", "areaType", "version", "resetFrequency", "resetMessage"}},
          {"Set on the other tabs", 0, {"flagNames", "levelRanges", "vnumRanges"}}}},
        {"Vnums",
         ETabLayout::Fields,
         {{"Mobiles (mobs)", 0, {"mobLowVnum mobHighVnum"}},
          {"Objects", 0, {"objLowVnum objHighVnum"}},
          {"Rooms", 0, {"roomLowVnum roomHighVnum"}},
          {nullptr, 0, {},
           {{"SMAUG area files store no vnum ranges.", EFieldAreas::Smaug},
            {"Vnum ranges are deduced from the lowest and highest found in each section when the area is "
             "loaded.\n\nTo make changes permanent make dummy mobs/objects/rooms with the lowest and highest "
             "numbers desired in each range.",
             EFieldAreas::Smaug},
            {"ROM area files keep these ranges in the area header; saving widens them over any item outside "
             "them.",
             EFieldAreas::Rom},
            {"When a range is full, adding a mobile, object or room offers to widen it to the next free vnum."}}}}},
        {"Ranges / Economy",
         ETabLayout::Fields,
         {{"Ranges (levels)", 0, {"lowSoftRange highSoftRange", "lowHardRange highHardRange"}},
          {"Economy", 0, {"highEconomy lowEconomy", "economyTotal"}}}},
        {nullptr, ETabLayout::FlagPages, {}},
        {"Climate",
         ETabLayout::Fields,
         {{nullptr, 0, {"climateTemperature", "climatePrecipitation", "climateWind"}, {{kVersionOneOnly}}}}},
        {"Neighbours", ETabLayout::Fields, {{nullptr, 0, {"neighbors"}, {{kVersionOneOnly}}}}}}},
  };
  return layouts;
}

// Null means the kind has no tabs of its own: FormTabs then makes one page of all its shown
// fields, and the tab bar is hidden.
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
    // For "healRate manaRate" the first pass finds the blank at 8, takes "healRate" and leaves
    // "manaRate"; the second finds no blank, takes the rest whole and ends the loop.
    size_t blank = rest.find(' ');
    std::string_view name = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    // A name the table does not know is passed over without a message, so a misspelt name in a
    // layout shows up only as an absent field.
    const SField* field = table.Find(name);
    if (field && field->ShownIn(areaType)) fields.push_back(field);
  }
  return fields;
}

// The fields and notes of a group shown in the area type; none when it shows nothing.
std::optional<SFormGroup> ShownGroup(const CFieldTable& table, const SGroupLayout& group, EAreaType areaType) {
  SFormGroup shown{group.title, group.column, {}, {}, {}};
  for (const char* row : group.rows)
    if (std::vector<const SField*> fields = RowFields(table, row, areaType); !fields.empty())
      shown.rows.push_back(std::move(fields));
  for (const SNoteLayout& note : group.notes)
    if (AreasInclude(note.areas, areaType)) shown.notes.emplace_back(note.text);
  shown.buttons.assign(group.buttons.begin(), group.buttons.end());
  // Notes or buttons alone are enough to keep a group, but FormTabs still drops a tab in which no
  // group has a field.
  if (shown.rows.empty() && shown.notes.empty() && shown.buttons.empty()) return std::nullopt;
  return shown;
}

// ---- The buttons a layout group may hold.

// Hit dice for the mobile's level as stored: (level x 8 + a number drawn from level^2 / 4 to
// level^2) d 1 + 0.
void SuggestHitDice(CFormView& form) {
  // The cast holds because only the Mobile layout lists this button; naming it in another kind's
  // layout would break it.
  auto& mobile = static_cast<CMobile&>(form.Item());
  int32_t level = mobile.level;
  CRandom& random = mobile.document.workspace.random;
  // At level 10 this is 80 plus a number from 25 to 100, so 105 to 180. The level is the saved
  // one, not what is typed in the level box.
  int32_t number = level * 8 + random.RandomRange(level * level / 4, level * level);
  // This only types into the boxes; the item changes when the form is next saved, and the new dice
  // go through the same checks as typed ones.
  form.SetTypedText("hitNoDice", QString::number(number));
  form.SetTypedText("hitSizeDice", "1");
  form.SetTypedText("hitPlus", "0");
}

// An armour class from 100 at level 0 down to -100 at level 32, into the first AC box.
void SuggestArmourClass(CFormView& form) {
  const auto& mobile = static_cast<const CMobile&>(form.Item());
  QString armour = QString::number(Interpolate(mobile.level, 100, -100));
  // SetTypedText returns false when the form has no editor for the field, which is the case when
  // the area type does not show armorClass; the value then goes to acPierce.
  if (!form.SetTypedText("armorClass", armour)) form.SetTypedText("acPierce", armour);
}

// Ties a button name used in the layouts to its caption and action. The action gets the whole
// form, so it can read the item and fill several boxes.
struct SFormButton {
  const char* name;
  const char* caption;
  void (*press)(CFormView&);
};
constexpr SFormButton kFormButtons[] = {
    {"suggestHitDice", "Hit dice", &SuggestHitDice},
    {"suggestArmourClass", "AC", &SuggestArmourClass},
};

const SFormButton* FormButton(std::string_view name) {
  for (const SFormButton& button : kFormButtons)
    if (name == button.name) return &button;
  return nullptr;
}

// Tells whether a widget can use extra space. A compound widget may have a plain size policy of
// its own while something in its layout expands, so the layout is asked as well.
bool WantsRoom(const QWidget* widget, Qt::Orientation orientation) {
  QSizePolicy::Policy policy = orientation == Qt::Horizontal ? widget->sizePolicy().horizontalPolicy()
                                                             : widget->sizePolicy().verticalPolicy();
  return (policy & QSizePolicy::ExpandFlag) ||
         (widget->layout() && (widget->layout()->expandingDirections() & orientation));
}

bool WantsWidth(const QWidget* widget) { return WantsRoom(widget, Qt::Horizontal); }

// The field's widget with its note after it.
QWidget* WithNote(QWidget* widget, const char* note, QWidget* parent) {
  // Without a note the widget comes back unwrapped, otherwise inside a new row. Callers must place
  // the returned widget, and look up its form label by it, rather than by the one they passed in.
  if (!note) return widget;
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  widget->setParent(row);
  layout->addWidget(widget, WantsWidth(widget) ? 1 : 0);
  layout->addWidget(new QLabel(note, row));
  // A narrow widget gets no stretch of its own, so the spare width goes behind the note and the
  // note stays next to the widget.
  if (!WantsWidth(widget)) layout->addStretch(1);
  return row;
}

}  // namespace

bool IsTabbedForm(EItemView view) { return LayoutOf(view) != nullptr; }

// Works out what a form shows without creating any widgets. The result points at fields inside the
// kind's field table rather than copying them, so the table has to outlive it.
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
        for (const SGroupLayout& group : entry.groups)
          if (std::optional<SFormGroup> shown = ShownGroup(table, group, areaType))
            tab.groups.push_back(std::move(*shown));
        // Notes and buttons do not count here: when the area type shows none of the climate
        // fields, the Climate tab goes away together with its note.
        bool anyField = std::any_of(tab.groups.begin(), tab.groups.end(),
                                    [](const SFormGroup& group) { return !group.rows.empty(); });
        if (anyField) tabs.push_back(std::move(tab));
        break;
      }
      // Gives one tab for each shown flag field, so possibly none. Each tab holds one group with
      // one row of one field, which is the shape FlagSetPage reaches into.
      case ETabLayout::FlagPages:
        for (const SField& field : table.Fields())
          if (field.kind == EFieldKind::Flags && field.ShownIn(areaType))
            tabs.push_back({field.label, EFormPage::FlagSet, {SFormGroup{nullptr, 0, {{&field}}}}});
        break;
      case ETabLayout::FlagList: {
        // Unlike FlagPages this gives a single tab, with one row for each shown flag field.
        SFormTab tab{entry.title, EFormPage::FlagList, {SFormGroup{}}};
        for (const SField& field : table.Fields())
          if (field.kind == EFieldKind::Flags && field.ShownIn(areaType)) tab.groups.front().rows.push_back({&field});
        tabs.push_back(std::move(tab));
        break;
      }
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

// The order of the steps matters. The pages have to exist before findChildren can wire up their
// controls, and the tab is restored before the tab handlers are connected, so that opening the
// form cannot save boxes Load has not filled yet.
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
        // A reset is edited by a hand-made panel in place of field editors, so its form has no
        // entries in editors_ from this page and takes its changes from the panel's Read.
        page = item.viewClass == EItemView::Reset ? AddPanel(new CResetForm(static_cast<CReset&>(item), context_))
                                                  : FieldsPage(tab);
        // This has to follow FieldsPage, because the selling list looks up the keeper's editor
        // created there.
        if (item.viewClass == EItemView::Shop) page = WithSellingList(page, static_cast<CShop&>(item));
        break;
      case EFormPage::FlagSet:
        page = FlagSetPage(tab);
        break;
      case EFormPage::FlagList:
        page = FlagListPage(tab);
        break;
      case EFormPage::Summary:
        page = SummaryPage();
        break;
      case EFormPage::References:
        page = ReferencesPage();
        break;
    }
    // The scroll area takes ownership of the page and the tab widget takes ownership of the scroll
    // area, which is why the pages are made without a parent.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    tabs_->addTab(scroll, FromBytes(tab.title));
  }
  // A form without a layout has a single tab with an empty title, so there is nothing to choose
  // between.
  tabs_->tabBar()->setVisible(IsTabbedForm(item.viewClass));
  // What one box holds may change what another shows: a value's meaning, chooser and go-to,
  // an affect's bits, the economy's total.
  for (QLineEdit* line : tabs_->findChildren<QLineEdit*>())
    connect(line, &QLineEdit::textChanged, this, &CFormView::FollowTypedValues);
  for (QComboBox* box : tabs_->findChildren<QComboBox*>())
    connect(box, &QComboBox::currentIndexChanged, this, &CFormView::FollowTypedValues);
  // Every control that can take the focus passes its keys by the form first.
  for (QWidget* control : tabs_->findChildren<QWidget*>())
    if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
  if (context_.rememberedTabs) {
    // A remembered tab beyond this form's tabs (the area changed type) opens the first.
    int remembered = (*context_.rememberedTabs)[item.viewClass];
    tabs_->setCurrentIndex(remembered < tabs_->count() ? remembered : 0);
    // Connected before OnTabChanged, so it runs first. When a refused save moves the focus back,
    // the tab changes once more and this stores the tab the user is kept on.
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int index) { (*context_.rememberedTabs)[item_.viewClass] = index; });
  }
  // Leaving a tab commits what was typed on it; a refusal keeps the user on that tab. A
  // read-only page shows the item as it is whenever it comes to the front.
  connect(tabs_, &QTabWidget::currentChanged, this, &CFormView::OnTabChanged);
  Load();
  item_.document.AddObserver(*this);
}

// Runs its body once only. The destructor calls it again after ItemAboutToBeRemoved has done so,
// and by then the item may be gone, so attached_ is tested before item_ is touched.
void CFormView::Detach() {
  if (!attached_) return;
  attached_ = false;
  item_.document.RemoveObserver(*this);
}

// Walks from the held item up through its parents, since removing something that contains the item
// removes the item too. The form has to let go here, while the item still exists.
void CFormView::ItemAboutToBeRemoved(CMUDitem& item) {
  for (const CMUDitem* held = &item_; held; held = held->parentItem)
    if (held == &item) Detach();
}

// Nothing here says which item was changed, so the whole form is filled again.
void CFormView::ChangesDone() { Load(); }

void CFormView::OnTabChanged() {
  // A refused save has put the focus, and so the tab, back on the control that failed; the
  // tab changes a save makes that way are no new tab changes.
  if (saving_) return;
  // The result is not needed: on refusal the focus has already gone back to the box that failed.
  Save();
  // Needed even after a refusal, because Save then skips its own Load and with it the refill.
  RefillReadOnlyPages();
}

// Lets one editor see what is typed in another. The editor is looked up by name at each call, so
// the order of creation does not matter, and a field absent from this form gives an empty text or
// no number. The callbacks hold this form, so they must not outlive it.
SFormPeers CFormView::Peers() const {
  SFormPeers peers;
  peers.text = [this](const char* name) {
    CFieldEditor* editor = EditorOf(name);
    return editor ? editor->TypedText() : QString();
  };
  peers.number = [this](const char* name) -> std::optional<int64_t> {
    CFieldEditor* editor = EditorOf(name);
    return editor ? editor->TypedNumber() : std::nullopt;
  };
  return peers;
}

// The order of the calls is the order in which Load fills and Save reads the editors. They are
// held by pointer, so the returned reference stays good while the list grows.
CFieldEditor& CFormView::AddEditor(const SField& field, QWidget* parent) {
  editors_.push_back(MakeFieldEditor(field, item_, parent, Peers()));
  return *editors_.back();
}

// Lays out one tab of fields: a vertical layout for each column number, a form layout for each
// group, and one form row for each layout row. The editors made here are also added to editors_.
QWidget* CFormView::FieldsPage(const SFormTab& tab) {
  auto* page = new QWidget;
  auto* columns = new QHBoxLayout(page);
  // A map keeps the columns sorted by number, so they come out left to right whatever order the
  // groups are listed in.
  std::map<int, QVBoxLayout*> columnLayouts;
  std::map<int, bool> columnWantsWidth;
  std::map<int, bool> columnWantsHeight;
  const EAreaType areaType = item_.document.areaType;
  for (const SFormGroup& group : tab.groups) {
    // A reference to the map's slot: it is null the first time a column is met, and storing the
    // layout through it lets later groups with the same number stack below.
    QVBoxLayout*& column = columnLayouts[group.column];
    if (!column) column = new QVBoxLayout;
    QWidget* holder = page;
    auto* form = new QFormLayout;
    // Numbers and lists keep the width they need; texts and meanings take the rest.
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    if (group.title) {
      auto* box = new QGroupBox(group.title, page);
      box->setLayout(form);
      column->addWidget(box);
      holder = box;
    } else {
      column->addLayout(form);
    }
    for (const std::vector<const SField*>& row : group.rows) {
      std::vector<CFieldEditor*> editors;
      for (const SField* field : row) editors.push_back(&AddEditor(*field, holder));
      for (CFieldEditor* editor : editors) {
        // One widget that can use the width is enough to make its whole column a wide one; the
        // same goes for the height.
        columnWantsWidth[group.column] |= WantsWidth(editor->Widget());
        columnWantsHeight[group.column] |= WantsRoom(editor->Widget(), Qt::Vertical);
      }
      if (editors.size() == 1) {
        const SField& field = *row.front();
        QWidget* shown = WithNote(editors.front()->Widget(), field.NoteIn(areaType), holder);
        form->addRow(QString(field.label), shown);
        // The label is looked up by the widget that was added, which is the wrapping row when the
        // field has a note; its buddy is the inner editor, so the label's shortcut key reaches the
        // box.
        auto* label = qobject_cast<QLabel*>(form->labelForField(shown));
        if (label) label->setBuddy(editors.front()->Editor());
        editors.front()->SetRowLabel(label);
        continue;
      }
      // Several fields in one row: each after its label ("Hit:" n "d" size "+" plus), or each
      // before it when the labels read as units ("billion, and", "gold coins").
      QString first = row.front()->label;
      // Only the first label decides, so the labels of one row should all be of the same sort.
      bool unitLabels = !first.endsWith(':');
      auto* line = new QHBoxLayout;
      for (size_t i = 0; i < row.size(); ++i) {
        QWidget* shown = WithNote(editors[i]->Widget(), row[i]->NoteIn(areaType), holder);
        if (unitLabels) {
          line->addWidget(shown);
          line->addWidget(new QLabel(row[i]->label, holder));
        } else {
          // The first label is not added here because addRow below puts it in the form's label
          // column.
          if (i > 0) {
            auto* label = new QLabel(row[i]->label, holder);
            label->setBuddy(editors[i]->Editor());
            line->addWidget(label);
          }
          line->addWidget(shown);
        }
      }
      line->addStretch(1);
      form->addRow(unitLabels ? QString() : first, line);
      if (auto* label = qobject_cast<QLabel*>(form->labelForField(line))) label->setBuddy(editors.front()->Editor());
    }
    for (const std::string& note : group.notes) {
      auto* label = new QLabel(FromBytes(note), holder);
      label->setWordWrap(true);
      form->addRow(label);
    }
    if (!group.buttons.empty()) {
      auto* line = new QHBoxLayout;
      for (const std::string& name : group.buttons) {
        const SFormButton* button = FormButton(name);
        if (!button) continue;
        auto* push = new QPushButton(button->caption, holder);
        push->setObjectName(FromBytes(name));
        // The button entry lies in a constant table, so the captured pointer stays valid as long
        // as the push button exists.
        connect(push, &QPushButton::clicked, this, [this, button] { button->press(*this); });
        line->addWidget(push);
      }
      line->addStretch(1);
      form->addRow(line);
    }
  }
  // Columns of numbers keep their width; the columns with texts share what is left, and when
  // none has a text the columns stay at the left. A long text takes the height left below it.
  bool anyWide = false;
  for (auto& [index, column] : columnLayouts) {
    // A column without a tall widget gets a stretch at its end, which keeps its groups at the top
    // instead of spreading them over the height.
    if (!columnWantsHeight[index]) column->addStretch(1);
    columns->addLayout(column, columnWantsWidth[index] ? 1 : 0);
    anyWide = anyWide || columnWantsWidth[index];
  }
  if (!anyWide) columns->addStretch(1);
  return page;
}

// Relies on FormTabs having put exactly one field in the tab. The editor's own widget serves as
// the page, so it gets no parent here and is handed to the scroll area.
QWidget* CFormView::FlagSetPage(const SFormTab& tab) {
  return AddEditor(*tab.groups.front().rows.front().front(), nullptr).Widget();
}

// The flag fields listed beside one flag set page: each line names a field and counts its set
// flags, and choosing a line shows that field's page.
QWidget* CFormView::FlagListPage(const SFormTab& tab) {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  auto* list = new QListWidget(page);
  list->setObjectName("flagFields");
  auto* pages = new QStackedWidget(page);
  for (const std::vector<const SField*>& row : tab.groups.front().rows) {
    const SField& field = *row.front();
    // The page is used directly below, so the editor of a flag field must have a CFlagSetPage as
    // its widget.
    auto* flags = qobject_cast<CFlagSetPage*>(AddEditor(field, pages).Widget());
    pages->addWidget(flags);
    auto* line = new QListWidgetItem(field.label, list);
    // Counts the set bits: a value of 5 has two, so the line ends in "(2)", and 0 leaves the bare
    // label. The label is captured as a copy, since the line's own text changes with each count.
    auto recount = [line, flags, label = QString(field.label)] {
      int count = std::popcount(flags->Value());
      line->setText(count == 0 ? label : QString("%1 (%2)").arg(label).arg(count));
    };
    // The list is the context of the connection and also owns the line, so the lambda cannot run
    // after the line has been deleted with its list.
    connect(flags, &CFlagSetPage::ValueChanged, list, recount);
  }
  list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  // Room for 18 letters of the current font, the frame on both sides and 8 pixels more. With a
  // fixed width, a count that comes or goes does not shift the page beside it.
  list->setFixedWidth(list->fontMetrics().horizontalAdvance(QString(18, 'n')) + 2 * list->frameWidth() + 8);
  // A row number is used directly as a page number. This holds because each pass of the loop adds
  // one line and one page; sorting the list would break it.
  connect(list, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
  list->setCurrentRow(0);
  // The heading sits level with the flag set page's own.
  layout->addWidget(new QLabel("Flag sets", page), 0, 0);
  layout->addWidget(list, 1, 0);
  // The pages span both grid rows, which puts their headings on the row of the "Flag sets"
  // heading.
  layout->addWidget(pages, 0, 1, 2, 1);
  layout->setColumnStretch(1, 1);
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
    // Only mobiles, objects and rooms have a Summary tab in the layouts, so what is left is a
    // room. Another kind given such a tab needs a case of its own before this cast.
    default:
      rows = RoomSummaryRows(static_cast<const CRoom&>(item_));
      break;
  }
  auto* summary = new CSummaryPage(std::move(rows));
  // The page is a widget inside this form, and the refills are run only by the form, so the plain
  // pointer is enough.
  readOnlyRefills_.push_back([summary] { summary->Refill(); });
  if (item_.viewClass != EItemView::Room) return summary;
  // The room's Summary is also its workbench: what leads into it and what it holds.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(summary);
  // Through AddPanel the workbench is loaded and read together with the form's fields. The stretch
  // of 1 gives it the height the summary leaves.
  layout->addWidget(AddPanel(new CRoomWorkbench(static_cast<CRoom&>(item_), context_, page)), 1);
  return page;
}

// Serves the two kinds whose layouts have this tab. The page is given a function instead of
// finished lines, so each refill gathers the references afresh.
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

// Registers a panel for Load and Save. The list does not own it; the panel is deleted by the
// widget it sits in.
CFormPanel* CFormView::AddPanel(CFormPanel* panel) {
  panels_.push_back(panel);
  return panel;
}

QWidget* CFormView::WithSellingList(QWidget* fields, CShop& shop) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(fields);
  // The text callback is copied out of the temporary Peers() result. Through it the list gets the
  // keeper as typed, which may differ from the one stored in the shop.
  auto keeper = [text = Peers().text] { return text("keeper"); };
  auto* list = new CShopSellingList(shop, context_, keeper, [this] { return Save(); }, page);
  layout->addWidget(AddPanel(list), 1);
  // The list follows the keeper as it is typed.
  QWidget* keeperBox = ControlOf("keeper");
  // The keeper's control may be a line edit itself or a compound widget around one, so its
  // children are searched when the cast fails.
  auto* line = qobject_cast<QLineEdit*>(keeperBox);
  if (!line && keeperBox) line = keeperBox->findChild<QLineEdit*>();
  if (line) connect(line, &QLineEdit::textChanged, list, &CShopSellingList::Refill);
  return page;
}

// Following may change the text of a box, whose signal leads straight back here; following_ ends
// that nested call at once. The rollback resets the flag however the function is left.
void CFormView::FollowTypedValues() {
  if (following_) return;
  QScopedValueRollback<bool> following(following_, true);
  for (const auto& editor : editors_) editor->Follow();
}

CFormView::~CFormView() { Detach(); }

// Null when the form has no such field, either because the layout does not name it or because the
// area type does not show it; the callers test for this.
CFieldEditor* CFormView::EditorOf(std::string_view fieldName) const {
  for (const auto& editor : editors_)
    if (fieldName == editor->Field().name) return editor.get();
  return nullptr;
}

QWidget* CFormView::ControlOf(const char* fieldName) const {
  CFieldEditor* editor = EditorOf(fieldName);
  return editor ? editor->Editor() : nullptr;
}

bool CFormView::SetTypedText(const char* fieldName, const QString& text) {
  CFieldEditor* editor = EditorOf(fieldName);
  if (!editor) return false;
  editor->SetTypedText(text);
  return true;
}

void CFormView::Load() {
  // Save compares the chosen area type with this one, to tell the user's choice from a change made
  // elsewhere.
  loadedAreaType_ = item_.document.areaType;
  {
    // Filling a box sends its change signal. With the flag set, the editors do not react to a
    // half-filled form; the single call after this block does it once all boxes are loaded, and
    // has to stand outside the block to get past the flag.
    QScopedValueRollback<bool> following(following_, true);
    for (const auto& editor : editors_) editor->Load();
    for (CFormPanel* panel : panels_) panel->Load();
  }
  FollowTypedValues();
  // Loading again after another tab was left follows a change made there (a room's Teleport
  // flag enables its teleport fields).
  for (const auto& editor : editors_) {
    const SField& field = editor->Field();
    // The condition is tested on the stored item, so an unsaved tick elsewhere on the form does
    // not yet enable this widget.
    if (field.enabledWhen) editor->Widget()->setEnabled(field.EnabledFor(item_));
  }
  RefillReadOnlyPages();
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the tabs; Enter and Escape do nothing outside a
// multi-line text.
bool CFormView::eventFilter(QObject* watched, QEvent* event) {
  // A key press can arrive twice, first as a ShortcutOverride. Accepting that one claims the key
  // for the form, so that it comes back as a KeyPress instead of setting off a shortcut.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  bool control = key->modifiers() & Qt::ControlModifier;
  // Qt reports Tab with Shift held as Key_Backtab, so that is the key to look for when going
  // backwards.
  if (control && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
    if (event->type() == QEvent::KeyPress && tabs_->count() > 0) {
      int step = key->key() == Qt::Key_Backtab ? -1 : 1;
      // Adding the count keeps the sum from going negative: from tab 0 of 5 a step back gives (0 -
      // 1 + 5) % 5 = 4, the last tab.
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

// Returns false when the vnum is refused. A wider range is only prepared in widenRange, not
// applied, so that Save can push it in the same undo step as the new vnum.
bool CFormView::CheckOwnVnum(CFieldEditor& editor, int64_t vnum64, std::unique_ptr<CEdit>& widenRange) {
  auto vnum = static_cast<int32_t>(vnum64);
  // The leading :: picks the free function; without it the name would mean this method.
  SOwnVnumCheck check = ::CheckOwnVnum(item_, vnum);
  if (const std::optional<SHeaderRange>& range = check.outsideRange) {
    std::string question = Format("The vnum must be in the range %i to %i.\n\nAdjust permitted range to include this in it?",
                                  range->low, range->high);
    // Yes prepares the wider range. After No, the vnum can still pass outside the range, but only
    // when ignoring errors is switched on and the second question is answered with Yes; otherwise
    // it is refused.
    if (AskYesNo(this, question, QMessageBox::Yes)) {
      widenRange = MakeWidenRangeEdit(item_.document, *VnumKindOf(item_.viewClass), vnum);
    } else if (!(context_.ignoreValidationErrors && *context_.ignoreValidationErrors &&
                 AskYesNo(this, "Ignore this error?", QMessageBox::No))) {
      editor.Focus();
      return false;
    }
  }
  // Checked even when the range question was settled, and there is no way to ignore it: two items
  // of a kind may not share a vnum.
  if (check.usedBy) {
    editor.Refuse(Format("This vnum is already used by %s: %s.", VnumKindName(*VnumKindOf(item_.viewClass)),
                         check.usedBy->GetSummary().c_str()));
    return false;
  }
  return true;
}

bool CFormView::CheckProgramText(CFieldEditor& editor, const std::string& text) {
  // The analyser works on a copy, so the text that will be stored stays as it was typed.
  std::string checked = text;
  std::string error;
  SProgramVnums vnums;
  // True from the analyser means it found an error, so false is the good case here.
  if (!AnalyseProgram(item_.document.workspace.serverData, checked, error, vnums)) return true;
  WarnBox(this, error);
  // The setting does not silence errors; it only adds the question, with No as the default.
  if (context_.ignoreValidationErrors && *context_.ignoreValidationErrors &&
      AskYesNo(this, "Ignore this error?", QMessageBox::No))
    return true;
  editor.Focus();
  return false;
}

// Commits the whole form, not just the visible tab, and returns false when something was refused.
// Fields, own vnum and area type are gathered separately because each needs its own kind of edit.
bool CFormView::Save() {
  // Refusals move the focus and may switch tabs; while this is set OnTabChanged ignores that, so
  // no save starts inside a save.
  QScopedValueRollback<bool> saving(saving_, true);
  // Long texts first meet the line-width rule, then the spelling check, before anything is read.
  for (const auto& editor : editors_)
    if (!editor->PassesLineWidth()) return false;
  uint32_t spellOptions = SpellOptionsFromSettings(item_.document.workspace.settings);
  for (const auto& editor : editors_) editor->CheckSpelling(spellOptions);

  std::vector<SFieldChange> changes;
  std::optional<int64_t> newVnum;
  std::optional<EAreaType> newAreaType;
  std::unique_ptr<CEdit> widenRange;
  bool refused = false;
  // Stops at the first refusal, so the user gets one message at a time and the fields after it are
  // not read.
  for (const auto& editor : editors_) {
    FieldValue value;
    CFieldEditor::ERead read = editor->Read(value);
    if (read == CFieldEditor::ERead::Refused) {
      refused = true;
      break;
    }
    if (read == CFieldEditor::ERead::Unchanged) continue;
    const SField& field = editor->Field();
    // The vnum is kept out of the plain field changes, because its edit must also carry the new
    // number into the references.
    if (field.commit == ECommit::OwnVnum) {
      // An unchanged vnum is not checked again, so an item that already lies outside the range
      // does not bring up the question at each save.
      if (value != field.Get(item_)) {
        if (!CheckOwnVnum(*editor, std::get<int64_t>(value), widenRange)) {
          refused = true;
          break;
        }
        newVnum = std::get<int64_t>(value);
      }
      continue;
    }
    if (field.commit == ECommit::AreaType) {
      // Only a type chosen on this form since it loaded: the document's type may have been
      // changed elsewhere meanwhile.
      EAreaType chosen = AreaTypeOfChoice(static_cast<size_t>(std::get<int64_t>(value)));
      // Turning the loaded type into a choice and back gives the type the box was showing, so both
      // sides of the comparison are in terms of the box's choices.
      EAreaType shown = AreaTypeOfChoice(AreaTypeChoice(loadedAreaType_));
      // If the form was loaded with ROM and the document has since got another type, the untouched
      // box still says ROM; chosen equals shown, so the newer type is not undone.
      if (chosen != shown && chosen != item_.document.areaType) newAreaType = chosen;
      continue;
    }
    bool dropsWord = editor->DropsKeptWord();
    // An equal value is normally no change, but dropping a kept word must be written even when the
    // value stays the same.
    if (value == field.Get(item_) && !dropsWord) continue;
    // A program's new text is written only when the analyser passes it (or is told to).
    if (field.commit == ECommit::CheckedProgram && !CheckProgramText(*editor, std::get<std::string>(value))) {
      // Unlike the other refusals, this one also discards the field changes gathered before it.
      changes.clear();
      refused = true;
      break;
    }
    changes.push_back({&field, std::move(value), dropsWord});
  }
  // Panels are read only when no editor refused, and after one panel refuses the rest are skipped.
  for (CFormPanel* panel : panels_)
    if (!refused && !panel->Read(changes)) refused = true;
  // What passed before a refusal is written; one save is one undo step.
  std::vector<std::unique_ptr<CEdit>> edits;
  // The order of the pushes is fields, range, vnum, area type. The range is widened before the
  // vnum changes, so the new vnum falls inside it by the time it is set.
  if (!changes.empty()) edits.push_back(MakeSetFieldsEdit(item_, std::move(changes)));
  if (widenRange) edits.push_back(std::move(widenRange));
  if (newVnum)
    edits.push_back(MakeVnumChangeEdit(item_, static_cast<int32_t>(*newVnum), RenumberReferences(item_.document)));
  CItemWarnings conversion;
  if (newAreaType) edits.push_back(MakeAreaTypeEdit(item_.document, *newAreaType, &conversion));
  // Null edits are taken out first, because the count decides whether a macro is needed and
  // front() supplies its title.
  std::erase(edits, nullptr);
  // A macro makes several edits undo together; a single edit is already one step, and with none
  // the undo stack stays untouched. The title is taken now because the loop moves the edits away.
  if (edits.size() > 1) context_.undo->beginMacro(FromBytes(edits.front()->Text()));
  for (auto& edit : edits) PushEdit(*context_.undo, std::move(edit));
  if (edits.size() > 1) context_.undo->endMacro();
  if (newAreaType && context_.areaConverted) context_.areaConverted(item_.document, conversion);
  // Shows the values as they were stored. After a refusal this is skipped, since loading would
  // overwrite the text the user still has to correct.
  if (!refused) Load();
  return !refused;
}
