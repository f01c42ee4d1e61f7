#pragma once
// Loading, writing, saving and closing one server data table. The three files differ only
// in the texts, the section word and the record code that a STableFile names.
#include <algorithm>
#include <string>
#include <vector>

#include "text/FileIO.h"
#include "text/TextReader.h"
#include "text/TextWriter.h"
#include "platform/ErrorException.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "serverdata/ServerDataContext.h"
#include "serverdata/ServerDataFiles.h"
#include "serverdata/ServerTables.h"

template <class TRecord>
struct STableFile {
  const char* noun;             // "skills": in captions and messages
  const char* capitalNoun;      // "Skills": starts the save question and titles the save dialog
  const char* section;          // the record's section word, "SKILL"
  const char* openFilter;       // filter of the load dialog
  std::vector<TRecord> CServerTables::*records;
  bool CServerTables::*changed;
  ELineEnd CServerTables::*lineEnds;  // the loaded file's, which a save keeps
  void (CServerTables::*sort)();
  // Reads one record after its section word, up to its "End", adding a line to warnings for
  // each problem it reads past; raises CErrorException for one it cannot.
  void (*readRecord)(CTextReader& reader, TRecord& record, std::vector<std::string>& warnings);
  // Writes one record, "#SECTION" to the empty line after "End".
  void (*writeRecord)(CTextWriter& writer, const TRecord& record, const CTables& tables);
};

namespace tablefile {

// Reads sections until "#END", appending each record to the table.
template <class TRecord>
void ReadSections(CTextReader& reader, const STableFile<TRecord>& file, std::vector<TRecord>& records,
                  std::vector<std::string>& warnings) {
  for (;;) {
    char first = reader.ReadChar();
    if (first == '*') {
      reader.ReadRestOfLine();
      continue;
    }
    if (first != '#') ThrowError("# not found.");
    std::string section = reader.ReadWord();
    if (section == "END") return;
    if (section != file.section) ThrowError("Bad section.");
    records.emplace_back();
    file.readRecord(reader, records.back(), warnings);
  }
}

}  // namespace tablefile

// Appends the file's records to the table and sorts it; reports every problem itself.
// A failed load takes back what it appended, so an empty table stays empty and unmarked.
template <class TRecord>
bool LoadTableFile(CServerDataContext& workspace, const STableFile<TRecord>& file, const std::string& path) {
  CWaitCursor wait(workspace.prompter);
  std::vector<TRecord>& records = workspace.serverData.*file.records;
  bool& changed = workspace.serverData.*file.changed;

  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    workspace.prompter.MessageBox(Format("Unable to open %s file: %s", file.noun, path.c_str()), EIcon::Exclamation);
    return false;
  }

  const size_t oldSize = records.size();
  CTextReader reader;
  std::vector<std::string> warnings;
  try {
    reader.Begin(Format("Loading %s", file.noun), std::move(bytes), &workspace.progress);
    tablefile::ReadSections(reader, file, records, warnings);
    reader.End();
  } catch (const CErrorException& error) {
    reader.End();
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(oldSize), records.end());
    if (records.empty()) changed = false;
    workspace.prompter.MessageBox(error.Message(), EIcon::Exclamation);
    workspace.prompter.MessageBox(Format("Error occurred in file %s at (line %ld) \"%s\"", path.c_str(),
                                         reader.LineNumber(), QuotedLine(reader.LastLine()).c_str()),
                                  EIcon::Information);
    return false;
  }
  if (!warnings.empty()) {
    std::string text = Format("Problems loading %s file: %s\n", file.noun, path.c_str());
    for (const std::string& warning : warnings) text += "\n" + warning;
    workspace.prompter.MessageBox(text, EIcon::Exclamation);
  }
  changed = false;
  workspace.serverData.*file.lineEnds = reader.LineEnds();
  (workspace.serverData.*file.sort)();
  return true;
}

// Writes the whole table to the path; the old file stays untouched when that fails.
template <class TRecord>
bool WriteTableFile(CServerDataContext& workspace, const STableFile<TRecord>& file, const std::string& path) {
  const std::vector<TRecord>& records = workspace.serverData.*file.records;
  std::string bytes;
  CTextWriter writer;
  writer.Begin("", &bytes, static_cast<long long>(records.size()));
  writer.SetLineEnds(LineEndsOrNewFile(workspace.serverData.*file.lineEnds, workspace.settings));
  for (const TRecord& record : records) {
    file.writeRecord(writer, record, workspace.tables);
    writer.Step();
  }
  writer.WriteLine("#END");
  writer.End();

  std::string error;
  if (!WriteFileAtomically(path, bytes, error)) {
    workspace.prompter.MessageBox(
        Format("Unable to write %s file: %s\n%s", file.noun, path.c_str(), error.c_str()), EIcon::Exclamation);
    return false;
  }
  workspace.serverData.*file.changed = false;
  return true;
}

// Asks for the file name, then writes the table.
template <class TRecord>
ESaveResult SaveTableFile(CServerDataContext& workspace, const STableFile<TRecord>& file) {
  SFileDialog dialog;
  dialog.title = Format("%s file", file.capitalNoun);
  dialog.defaultName = Format("%s.dat", file.noun);
  dialog.defaultExtension = "dat";
  dialog.filter = "Data files (*.dat)|*.dat||";
  dialog.overwritePrompt = true;
  std::string path;
  if (!workspace.prompter.AskSaveFileName(dialog, path)) return ESaveResult::Cancelled;
  return WriteTableFile(workspace, file, path) ? ESaveResult::Saved : ESaveResult::Failed;
}

// Empties the table, first offering to save it when changed. False when the table stays:
// the user cancelled the question or the save dialog, or the save he asked for failed
// (closing would lose the changes).
template <class TRecord>
bool CloseTableFile(CServerDataContext& workspace, const STableFile<TRecord>& file) {
  if (workspace.serverData.*file.changed) {
    EAnswer answer = workspace.prompter.MessageBox(Format("%s file has changed. Save it?", file.capitalNoun),
                                                   EIcon::Question, EButtons::YesNoCancel);
    if (answer == EAnswer::Cancel) return false;
    if (answer == EAnswer::Yes && SaveTableFile(workspace, file) != ESaveResult::Saved) return false;
  }
  (workspace.serverData.*file.records).clear();
  workspace.serverData.*file.lineEnds = ELineEnd::Unset;
  workspace.serverData.*file.changed = false;
  return true;
}

// The load command: asks for an existing file, then loads it. False on Cancel or failure.
template <class TRecord>
bool AskAndLoadTableFile(CServerDataContext& workspace, const STableFile<TRecord>& file) {
  SFileDialog dialog;
  dialog.title = Format("Select %s file", file.noun);
  dialog.defaultName = Format("%s.dat", file.noun);
  dialog.filter = file.openFilter;
  dialog.mustExist = true;
  std::string path;
  if (!workspace.prompter.AskOpenFileName(dialog, path)) return false;
  return LoadTableFile(workspace, file, path);
}
