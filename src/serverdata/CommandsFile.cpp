// The commands file: "#COMMAND" records of keyword lines, ended by "#END".
#include "serverdata/RecordFields.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/TableFile.h"

namespace {

// Row order sets only the order of writing; the reader finds a keyword wherever it stands. Flags
// has no Always mark, so zero flags leave no line and come back as the default 0.
constexpr SRecordField<CCommand> kCommandFields[] = {
    TextField("Name", &CCommand::name, EWrite::Always),
    WordField("Code", &CCommand::code, EWrite::Always),
    NumberField("Position", &CCommand::position, EWrite::Always),
    NumberField("Level", &CCommand::level, EWrite::Always),
    NumberField("Log", &CCommand::log, EWrite::Always),
    NumberField("Flags", &CCommand::flags),
};

// The longest keyword, Position, has 8 letters, so a blank always parts keyword and value. Padding
// never cuts, so a keyword of 12 letters or more would run into its value.
constexpr int kValueColumn = 12;

struct SCodeArguments {
  const char* code;
  // ECommandArgument bits joined with |; do_mpat, for example, gives 2 | 16 = 18.
  uint32_t kinds;
};
constexpr SCodeArguments kCodeArguments[] = {
    {"do_mpmload", kArgumentMobileVnum},
    {"do_mpoload", kArgumentObjectVnum},
    {"do_mpforce", kArgumentSkipName | kArgumentCommand},
    {"do_mpat", kArgumentRoomVnum | kArgumentCommand},
    {"do_mptransfer", kArgumentSkipName | kArgumentRoomVnum},
    {"do_mpgoto", kArgumentRoomVnum},
    {"do_mpechoaround", kArgumentSkipName},
    {"do_cast", kArgumentSpellName},
    {"do_mpoput", kArgumentObjectVnum},
};

// Passes no handler for unknown keywords, so the first one raises an error instead of being kept.
void ReadCommand(CTextReader& reader, CCommand& command, std::vector<std::string>&) {
  ReadRecordFields<CCommand>(reader, kCommandFields, command, SNoSpecialFields{});
  // Both checks wait until "End" because the fields may come in any order. An absent field and an
  // empty one look the same here.
  if (command.name.empty()) ThrowError("Name not found");
  if (command.code.empty()) ThrowError("Function not found");
  // No keyword carries the kinds, so they must be derived again on each read, once the code is
  // known.
  command.argumentKinds = ArgumentKindsOfCode(command.code);
}

void WriteCommand(CTextWriter& writer, const CCommand& command, const CTables&) {
  WriteRecordFields<CCommand>(writer, "COMMAND", kCommandFields, command, kValueColumn,
                              SNoSpecialFields{});
}

// Holds pointers to members, not a table, so one constant serves whichever workspace is passed in.
const STableFile<CCommand> kCommandsFile = {
    "commands", "Commands", "COMMAND", "Commands files (*.dat)|*.dat||",
    &CServerTables::commands, &CServerTables::commandsChanged, &CServerTables::commandsLineEnds, &CServerTables::SortCommands,
    ReadCommand, WriteCommand,
};

}  // namespace

uint32_t ArgumentKindsOfCode(const std::string& code) {
  for (const SCodeArguments& entry : kCodeArguments)
    if (code == entry.code) return entry.kinds;
  return 0;
}

bool LoadCommandsFile(CServerDataContext& workspace, const std::string& path) {
  return LoadTableFile(workspace, kCommandsFile, path);
}
bool AskAndLoadCommandsFile(CServerDataContext& workspace) { return AskAndLoadTableFile(workspace, kCommandsFile); }
bool WriteCommandsFile(CServerDataContext& workspace, const std::string& path) {
  return WriteTableFile(workspace, kCommandsFile, path);
}
ESaveResult SaveCommandsFile(CServerDataContext& workspace) { return SaveTableFile(workspace, kCommandsFile); }
bool CloseCommandsFile(CServerDataContext& workspace) { return CloseTableFile(workspace, kCommandsFile); }
