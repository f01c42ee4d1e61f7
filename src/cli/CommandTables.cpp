#include "cli/Cli.h"
int RunTablesCommand(SCliContext&) { return 0; }
