#pragma once
// The skills, commands and socials files: load into the workspace's tables, write, save
// with a file dialog, close. Every problem is reported through the workspace's prompter.
#include <string>

class CServerDataContext;

enum class ESaveResult { Saved, Cancelled, Failed };

// Appends the file's records to the table (empty whenever loading is offered), clears the
// changed mark and sorts the table by name. False after a reported failure, which leaves
// the table as it was.
bool LoadSkillsFile(CServerDataContext& workspace, const std::string& path);
bool LoadCommandsFile(CServerDataContext& workspace, const std::string& path);
bool LoadSocialsFile(CServerDataContext& workspace, const std::string& path);

// The Load menu commands: ask for an existing file, then load it. False on Cancel or failure.
bool AskAndLoadSkillsFile(CServerDataContext& workspace);
bool AskAndLoadCommandsFile(CServerDataContext& workspace);
bool AskAndLoadSocialsFile(CServerDataContext& workspace);

// Writes the whole table to the path and clears the changed mark. A failure is reported,
// keeps the old file and the changed mark, and gives false.
bool WriteSkillsFile(CServerDataContext& workspace, const std::string& path);
bool WriteCommandsFile(CServerDataContext& workspace, const std::string& path);
bool WriteSocialsFile(CServerDataContext& workspace, const std::string& path);

// Asks for a file name, then writes the table there.
ESaveResult SaveSkillsFile(CServerDataContext& workspace);
ESaveResult SaveCommandsFile(CServerDataContext& workspace);
ESaveResult SaveSocialsFile(CServerDataContext& workspace);

// Empties the table, first asking whether to save it when it is marked changed. False when
// the table stays: on Cancel, or when the save asked for failed.
bool CloseSkillsFile(CServerDataContext& workspace);
bool CloseCommandsFile(CServerDataContext& workspace);
bool CloseSocialsFile(CServerDataContext& workspace);
