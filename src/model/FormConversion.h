#pragma once
// Converting an area between the SMAUG and the ROM form by meaning: every coded value goes
// from the entry of the source form's tables to the entry of the target form's tables with
// the same meaning (the same name, or a known synonym); what the target form cannot hold
// is left out, or given a documented fallback, with a warning naming the item and the value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/AreaType.h"
#include "tables/Tables.h"

class CAffect;
class CItemWarnings;
class CTarnwickDoc;
struct CServerTables;

// Rewrites the document's values from its own form into `to` and sets its area type; the
// warnings list everything that had no counterpart. Nothing happens when the forms are the
// same. Affects whose location the target form lacks are removed. What the target form cannot
// hold at all (exits in directions it lacks, repair shops, "T" resets, sections its server does
// not read) is left for the writer, which leaves it out with a warning.
void ConvertAreaForm(CTarnwickDoc& doc, EAreaType to, CItemWarnings& warnings);
// The same without the area type, and without removing anything: the affects to leave out
// are added to leftOut, for an undoable edit to remove.
void ConvertAreaValues(CTarnwickDoc& doc, EAreaType to, CItemWarnings& warnings, std::vector<CAffect*>& leftOut);

// The value of the target list's entry meaning what `name` means in the source form: the
// entry of the same name (ignoring case, blanks, hyphens and underscores), else of its
// synonym.
std::optional<int32_t> ValueOfMeaning(EList list, const std::string& name, EAreaType from, const CTables& target);
// The same for a flag: the target bit that means what the named source bit means.
std::optional<int> BitOfMeaning(EFlags table, const std::string& name, EAreaType from, const CTables& target);

// The name of a mobile's position in the form: SMAUG reads 100 and more as its own encoding
// less 100, lower values by its position list. Empty for a position without a name.
std::string PositionName(const CTables& tables, EAreaType form, int32_t position);

// The ROM weapon class that fits a SMAUG weapon's attack type ("slash" a sword, "pound" a
// mace); "exotic" for the others.
const char* WeaponClassOfAttack(const std::string& attack);
