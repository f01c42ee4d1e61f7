/*
 * Builds a read-only summary of a mobile, object or room. The row functions pair each label with a
 * small function that reads the item only when it is called. The page makes one box per row when
 * it is constructed, and the boxes stay empty until Refill() runs those functions and writes their
 * texts. The functions hold the item by reference, so the item must outlive the page, and a
 * changed item shows only after another Refill().
 */
#include "views/SummaryPage.h"

#include <QFormLayout>
#include <QLineEdit>
#include <string_view>

#include "model/FieldTable.h"
#include "model/TarnwickDoc.h"
#include "platform/Text.h"
#include "tables/FlagNames.h"
#include "tables/Tables.h"
#include "views/ViewText.h"

namespace {

const CTables& TablesOf(const CMUDitem& item) { return item.document.Tables(); }

// The table must be the one that belongs to the field passed in, since the same bits have other
// names in another table.
std::string FlagNames(const CMUDitem& item, uint64_t flags, EFlags table) {
  return FlagsToText(flags, TablesOf(item).Flags(table));
}

// The cast makes the argument match %lld on platforms where int64_t is long rather than long long.
std::string Number(int64_t value) { return Format("%lld", static_cast<long long>(value)); }

int Average(int plus, int size, int number) { return (plus + size * number) / 2; }

}  // namespace

std::vector<SSummaryRow> MobileSummaryRows(const CMobile& m) {
  // Read once, when the rows are built: a page made before a change of area type keeps its old set
  // of rows. The "Average:" function copies the value because it runs after this function has
  // returned, when a reference to the local would dangle.
  const bool rom = m.document.areaType == EAreaType::Rom;
  // Resistant, immune and susceptible are three separate fields that share one table of names. The
  // result of Find is dereferenced directly, so the mobile's field table must hold "sex".
  std::vector<SSummaryRow> rows = {
      {"Vnum:", [&m] { return Number(m.vnum); }},
      {"Level:", [&m] { return Number(m.level); }},
      {"Sex:", [&m] { return FieldText(*FieldTableOf(m).Find("sex"), m); }},
      {"Name:", [&m] { return m.name.str(); }},
      {"Short description:", [&m] { return m.shortDescription.str(); }},
      {"Long description:", [&m] { return m.longDescription.str(); }},
      {"Actions:", [&m] { return FlagNames(m, m.act, EFlags::Act); }},
      {"Affected by:", [&m] { return FlagNames(m, m.affectedBy, EFlags::Affect); }},
      {"Stats:",
       [&m] {
         return Format("Str: %i, Int: %i, Wis: %i, Dex: %i, Con: %i, Cha: %i, Lck: %i", m.strength, m.intelligence,
                       m.wisdom, m.dexterity, m.constitution, m.charisma, m.luck);
       }},
      {"Body parts:", [&m] { return FlagNames(m, m.parts, EFlags::Parts); }},
      {"Attacks:", [&m] { return FlagNames(m, m.attacks, EFlags::Attack); }},
      rom ? SSummaryRow{"Form:", [&m] { return FlagNames(m, m.form, EFlags::Form); }}
          : SSummaryRow{"Defenses:", [&m] { return FlagNames(m, m.defenses, EFlags::Defense); }},
      {"Resistant:", [&m] { return FlagNames(m, m.resistant, EFlags::Resist); }},
      {"Immune:", [&m] { return FlagNames(m, m.immune, EFlags::Resist); }},
      {"Susceptible:", [&m] { return FlagNames(m, m.susceptible, EFlags::Resist); }},
      {"Average:",
       [&m, rom] {
         std::string text = Format("Hit = %i, Damage = %i", Average(m.hitPlus, m.hitSizeDice, m.hitNoDice),
                                   Average(m.damPlus, m.damSizeDice, m.damNoDice));
         if (rom) text += Format(", Mana = %i", Average(m.manaPlus, m.manaSizeDice, m.manaNoDice));
         return text;
       }},
  };
  if (m.document.areaType == EAreaType::Smaug) {
    rows.push_back({"Speaks:", [&m] { return FlagNames(m, m.speaks, EFlags::Language); }});
    rows.push_back({"Speaking", [&m] { return FlagNames(m, m.speaking, EFlags::Language); }});
  }
  return rows;
}

std::vector<SSummaryRow> ObjectSummaryRows(const CMUDObject& o) {
  std::vector<SSummaryRow> rows = {
      {"Vnum:", [&o] { return Number(o.vnum); }},
      {"Type:", [&o] { return FieldText(*FieldTableOf(o).Find("itemType"), o); }},
      {"Name:", [&o] { return o.name.str(); }},
      {"Short description:", [&o] { return o.shortDescription.str(); }},
      {"Long description:", [&o] { return o.longDescription.str(); }},
      {"Extra flags:", [&o] { return FlagNames(o, o.extraFlags, EFlags::Object); }},
      {"Wear flags:", [&o] { return FlagNames(o, o.wearFlags, EFlags::Wear); }},
      {"Weight:", [&o] { return Number(o.weight); }},
      {"Cost:", [&o] { return Number(o.cost); }},
      {"Values:",
       [&o] {
         std::string text;
         // The separator goes in front of every value but the first, and zeros are kept: 3, 0, 12
         // gives "3 0 12".
         for (int32_t value : o.values) text += (text.empty() ? "" : " ") + Number(value);
         return text;
       }},
      {"Value meanings:", [&o] { return o.GetValuesSummary(); }},
      {"Layers:", [&o] { return Number(o.layers); }},
      {"Rent:", [&o] { return Number(o.rent); }},
  };
  // Added before the affects, so that "Affects:" stays the last row in every area type.
  if (o.document.areaType == EAreaType::Rom) {
    rows.push_back({"Level:", [&o] { return Number(o.level); }});
    rows.push_back({"Condition:", [&o] { return Number(o.condition); }});
  }
  rows.push_back({"Affects:", [&o] {
                    std::string text;
                    // An object without affects gives an empty text, and its row stays.
                    for (const auto& affect : o.affects) text += (text.empty() ? "" : ", ") + affect->GetSummary();
                    return text;
                  }});
  return rows;
}

std::vector<SSummaryRow> RoomSummaryRows(const CRoom& r) {
  return {
      {"Vnum:", [&r] { return Number(r.vnum); }},
      {"Type:", [&r] { return TablesOf(r).List(EList::Sector).NameOf(r.sector, true); }},
      {"Name:", [&r] { return r.name.str(); }},
      {"Flags:", [&r] { return FlagNames(r, r.flags, EFlags::Room); }},
  };
}

CSummaryPage::CSummaryPage(std::vector<SSummaryRow> rows, QWidget* parent)
    : QWidget(parent), rows_(std::move(rows)), form_(new QFormLayout(this)) {
  // Walks the member, as the parameter has been moved from. Boxes are added in row order, so an
  // index means the same row in rows_ and boxes_; Refill() and Box() rely on this.
  for (const SSummaryRow& row : rows_) {
    auto* box = new QLineEdit(this);
    box->setReadOnly(true);
    form_->addRow(row.label, box);
    boxes_.push_back(box);
  }
}

void CSummaryPage::Refill() {
  for (size_t i = 0; i < rows_.size(); ++i) {
    boxes_[i]->setText(FromBytes(rows_[i].text()));
    // Setting the text leaves the cursor at its end, which would scroll a long text to its tail;
    // this shows its beginning.
    boxes_[i]->setCursorPosition(0);
  }
}

// Compares the characters of the whole label, colon included: "Vnum:" finds its box, "Vnum" gives
// null.
QLineEdit* CSummaryPage::Box(const char* label) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (std::string_view(rows_[i].label) == label) return boxes_[i];
  return nullptr;
}
