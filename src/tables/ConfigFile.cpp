/*
 * Loads a configuration text into the tables and limits of one area form. The public loaders reset
 * the form's tables, then run a CConfigReader, which sends each "#" section to the limits, a flag
 * table or a value list. Changes are made in place while reading, so an error leaves the sections
 * before it applied. ApplyConfigText turns such an error into messages and false, while the
 * built-in ROM text is read without a handler and its errors reach the caller. The limit table
 * also drives ForEachLimit, so reading and listing limits work from the same rows.
 */
#include "tables/ConfigFile.h"

#include <array>
#include <type_traits>
#include <vector>

#include "text/FileIO.h"
#include "text/TextReader.h"
#include "platform/ErrorException.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "tables/BuiltinRomConfig.h"
#include "tables/TablesContext.h"

namespace {

// Derives how a limit is parsed from its field: int32_t reads as a number, std::string as text up
// to "~". The assertion stops a field of another type at compile time, before it could be treated
// as text.
template <typename Field>
constexpr EConfigKind LimitKind() {
  static_assert(std::is_same_v<Field, int32_t> || std::is_same_v<Field, std::string>);
  return std::is_same_v<Field, int32_t> ? EConfigKind::Number : EConfigKind::Text;
}

// One row of the limit table; the kind follows from the field's type.
#define TARNWICK_LIMIT(section, name)                                          \
  SLimitDirective {                                                            \
    #section, #name, LimitKind<decltype(SLimits{}.section.name)>(),            \
        [](SLimits& limits) -> std::variant<int32_t*, std::string*> {          \
          return &limits.section.name;                                         \
        }                                                                      \
  }

// The field names are also the words looked for in the configuration file, so renaming a field
// changes the file format. They must be lower case, because section and directive words are
// lowered before comparison. `defaultname` occurs under several sections and is told apart by the
// section. ForEachLimit visits in this order.
const SLimitDirective kLimitDirectives[] = {
    TARNWICK_LIMIT(general, maxlevel),
    TARNWICK_LIMIT(general, maxvnum),
    TARNWICK_LIMIT(general, maxresetfreq),
    TARNWICK_LIMIT(general, maxdescriptionlength),
    TARNWICK_LIMIT(mobiles, minac),
    TARNWICK_LIMIT(mobiles, maxac),
    TARNWICK_LIMIT(mobiles, maxdamnodice),
    TARNWICK_LIMIT(mobiles, maxdamplus),
    TARNWICK_LIMIT(mobiles, maxdamroll),
    TARNWICK_LIMIT(mobiles, maxmananodice),
    TARNWICK_LIMIT(mobiles, maxmanaplus),
    TARNWICK_LIMIT(mobiles, maxmanasizedice),
    TARNWICK_LIMIT(mobiles, maxdamsizedice),
    TARNWICK_LIMIT(mobiles, maxhitnodice),
    TARNWICK_LIMIT(mobiles, maxhitplus),
    TARNWICK_LIMIT(mobiles, maxhitroll),
    TARNWICK_LIMIT(mobiles, maxhitsizedice),
    TARNWICK_LIMIT(mobiles, minstats),
    TARNWICK_LIMIT(mobiles, maxstats),
    TARNWICK_LIMIT(mobiles, minalignment),
    TARNWICK_LIMIT(mobiles, maxalignment),
    TARNWICK_LIMIT(mobiles, maxnumattacks),
    TARNWICK_LIMIT(mobiles, minsavingthrow),
    TARNWICK_LIMIT(mobiles, maxsavingthrow),
    TARNWICK_LIMIT(mobiles, defaultname),
    TARNWICK_LIMIT(mobiles, defaultshortdescription),
    TARNWICK_LIMIT(mobiles, defaultlongdescription),
    TARNWICK_LIMIT(mobiles, defaultdescription),
    TARNWICK_LIMIT(objects, defaultname),
    TARNWICK_LIMIT(objects, defaultshortdescription),
    TARNWICK_LIMIT(objects, defaultdescription),
    TARNWICK_LIMIT(objects, mincondition),
    TARNWICK_LIMIT(objects, maxcondition),
    TARNWICK_LIMIT(rooms, defaultname),
    TARNWICK_LIMIT(rooms, defaultdescription),
    TARNWICK_LIMIT(exits, defaultkeywords),
    TARNWICK_LIMIT(exits, defaultdescription),
    TARNWICK_LIMIT(repairs, minprofitfix),
    TARNWICK_LIMIT(repairs, maxprofitfix),
    TARNWICK_LIMIT(shops, minprofitbuy),
    TARNWICK_LIMIT(shops, maxprofitbuy),
    TARNWICK_LIMIT(shops, minprofitsell),
    TARNWICK_LIMIT(shops, maxprofitsell),
};

#undef TARNWICK_LIMIT

// Number of flagNN directives offered for each flag table, whatever its capacity. Bits beyond a
// smaller capacity are recognized first and then refused with a clear message.
constexpr int kFlagSlots = 64;

// Reads one configuration file section by section into one form's tables and limits.
class CConfigReader {
 public:
  // Holds references only, so the reader, tables and limits must outlive this object.
  CConfigReader(CTextReader& reader, CTables& tables, SLimits& limits)
      : reader_(reader), tables_(tables), limits_(limits) {}

  // Reads sections until "#end".
  void ReadSections() {
    for (;;) {
      // At this level a line must start with '*' for a comment or '#' for a section. Each section
      // reader consumes its own "end", so the next character read here belongs to what follows it.
      char first = reader_.ReadChar();
      if (first == '*') {
        reader_.ReadRestOfLine();
        continue;
      }
      if (first != '#') ThrowError("# not found.");
      std::string section = ToLower(reader_.ReadWord());
      // "#end" closes the file, while a plain "end" closes a section. Text after "#end" is not
      // read.
      if (section == "end") return;
      ReadSection(section);
    }
  }

 private:
  // Tries limits, then flag tables, then value lists, and the first match takes the section. Names
  // must therefore be distinct across the three groups: `objects` holds limits, `object` is a flag
  // table.
  void ReadSection(const std::string& section) {
    if (ReadLimitSection(section)) return;
    // Filled by FindFlags along with the returned table, because the capacity is looked up by the
    // enum value and not by the table itself.
    EFlags flagTable{};
    if (CFlagNames* flags = tables_.FindFlags(section, &flagTable)) {
      ReadFlagSection(*flags, CTables::Capacity(flagTable));
      return;
    }
    if (CValueList* list = tables_.FindList(section)) {
      ReadListSection(*list);
      return;
    }
    ThrowError("Bad section: %s.", section.c_str());
  }

  // False when no limit belongs to the section.
  bool ReadLimitSection(const std::string& section) {
    // Built afresh for each section from the rows of that section. None is marked required, so a
    // limit the section leaves out keeps the value it had.
    std::vector<SConfigDirective> directives;
    for (const SLimitDirective& limit : kLimitDirectives) {
      if (section != limit.section) continue;
      // Converts a pointer variant with two alternatives into the directive's wider one. The
      // explicit return type is needed because std::visit demands the same result type for each
      // alternative.
      auto target = std::visit([](auto* field) -> decltype(SConfigDirective::target) { return field; },
                               limit.field(limits_));
      directives.push_back({limit.name, limit.kind, target});
    }
    // An empty list means the name is no limit section. Nothing has been read yet, so the caller
    // can still try the other kinds.
    if (directives.empty()) return false;
    ReadDirectiveSection(reader_, directives);
    return true;
  }

  // The section replaces the whole table: bits it does not name lose their names.
  void ReadFlagSection(CFlagNames& table, int capacity) {
    // Names are collected here first, so an unknown directive or a read error raises before the
    // table is touched. The directives point into this array, which must stay in place until they
    // are read.
    std::array<std::string, kFlagSlots> names;
    std::vector<SConfigDirective> directives;
    // Directives count from 1 and bits from 0: flag01 names bit 0 and flag64 names bit 63. The two
    // digits are part of the name, so "flag1" is unknown.
    for (size_t slot = 0; slot < names.size(); ++slot)
      directives.push_back({Format("flag%02zu", slot + 1), EConfigKind::Word, &names[slot]});
    ReadDirectiveSection(reader_, directives);
    // Slot and bit share the index, so directives[bit] and names[bit] belong together.
    for (int bit = 0; bit < kFlagSlots; ++bit) {
      if (!directives[static_cast<size_t>(bit)].seen) {
        table.SetName(bit, {});
        continue;
      }
      // With capacity 32, flag33 is bit 32 and raises. Only given directives get this far, so a
      // section that stops at flag32 passes. Bits below the refused one have already been set by
      // then.
      if (bit >= capacity) ThrowError("Too many flags for this section");
      table.SetName(bit, names[static_cast<size_t>(bit)]);
    }
  }

  // Rows are whole lines in lower case; what follows the header on its line is the first.
  void ReadListSection(CValueList& list) {
    // Used as it stands at this moment, so a `constants` section has to come before the lists
    // whose rows depend on it.
    const CValueList& constants = tables_.List(EList::Constants);
    list.Clear();
    // A bare name takes the counter plus one, so the first row without a value of its own becomes
    // 0. The counter lives outside the loop to carry on from row to row.
    int32_t counter = -1;
    for (;;) {
      std::string line = ToLower(reader_.ReadLine());
      // Comment lines are skipped before AddLine and so don't use up a number.
      if (line.starts_with('*')) continue;
      if (line == "end") return;
      list.AddLine(line, counter, &constants);
    }
  }

  CTextReader& reader_;
  CTables& tables_;
  SLimits& limits_;
};

// Returns true if the whole text was applied. On a CErrorException it shows the error and then the
// place, and returns false without undoing what was already stored. Other exceptions pass through.
bool ApplyConfigText(CTablesContext& workspace, EAreaType form, const std::string& path, std::string bytes) {
  CTextReader reader;
  reader.Begin("Loading Config", std::move(bytes), &workspace.progress);
  try {
    CConfigReader(reader, workspace.TablesFor(form), workspace.LimitsFor(form)).ReadSections();
    reader.End();
    return true;
  } catch (const CErrorException& error) {
    // The reader is closed on this path as well. The message below still asks it for the line
    // number and last line, so both must remain available after End.
    reader.End();
    workspace.prompter.MessageBox(error.Message(), EIcon::Exclamation);
    workspace.prompter.MessageBox(Format("Error occurred in file %s at (line %ld) \"%s\"", path.c_str(),
                                         reader.LineNumber(), QuotedLine(reader.LastLine()).c_str()),
                                  EIcon::Information);
    return false;
  }
}

}  // namespace

// The reset comes first because the text replaces only the tables it has sections for; the others
// keep their defaults. No progress display is passed, and an error here goes to the caller instead
// of a message box.
void ApplyBuiltinRomConfig(CTables& tables, SLimits& limits) {
  tables.ResetTablesToDefaults();
  CTextReader reader;
  reader.Begin("", std::string(BuiltinRomConfigText()));
  CConfigReader(reader, tables, limits).ReadSections();
  reader.End();
}

void ResetRomTables(CTablesContext& workspace) { ApplyBuiltinRomConfig(workspace.romTables, workspace.romLimits); }

// The tables are reset before the file is opened, so a file that can't be read leaves the form
// with default tables. For the ROM form that is not the built-in ROM configuration, which
// ResetRomTables applies.
bool LoadConfigFile(CTablesContext& workspace, const std::string& path, EAreaType form) {
  CWaitCursor wait(workspace.prompter);
  workspace.TablesFor(form).ResetTablesToDefaults();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    workspace.prompter.MessageBox(Format("Unable to open Config file: %s", path.c_str()), EIcon::Exclamation);
    return false;
  }
  return ApplyConfigText(workspace, form, path, std::move(bytes));
}

// Same as LoadConfigFile for text already in memory. `path` is only used in the error message and
// is not opened.
bool LoadConfigText(CTablesContext& workspace, const std::string& path, std::string bytes, EAreaType form) {
  CWaitCursor wait(workspace.prompter);
  workspace.TablesFor(form).ResetTablesToDefaults();
  return ApplyConfigText(workspace, form, path, std::move(bytes));
}

std::span<const SLimitDirective> LimitDirectives() { return kLimitDirectives; }

// Calls `visit` once per limit in table order, with numbers formatted as decimal text and texts
// passed unchanged.
void ForEachLimit(const SLimits& limits,
                  const std::function<void(const SLimitDirective&, const std::string& value)>& visit) {
  SLimits copy = limits;  // the accessors hand out writable fields; read them from a copy
  for (const SLimitDirective& limit : kLimitDirectives) {
    // `if constexpr` is required here: the lambda is instantiated for both pointer types, and
    // formatting a std::string with "%d" or returning a number as the text must not be compiled.
    // Both branches yield the same type, as std::visit demands.
    std::string value = std::visit(
        [](auto* field) {
          if constexpr (std::is_same_v<std::remove_pointer_t<decltype(field)>, int32_t>)
            return Format("%d", *field);
          else
            return *field;
        },
        limit.field(copy));
    visit(limit, value);
  }
}

// Fills the ROM tables and limits at once, so a context can serve ROM areas before any
// configuration file is loaded. An error in the built-in text would leave the constructor as an
// exception.
CTablesContext::CTablesContext(CPrompter& prompterService, CProgress& progressService, CSettingsStore& settingsStore)
    : CPlatformServices(prompterService, progressService, settingsStore) {
  ApplyBuiltinRomConfig(romTables, romLimits);
}
