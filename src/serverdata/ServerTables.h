#pragma once
// The skills, commands and socials tables the workspace holds for the whole run.

struct CServerTables {};
