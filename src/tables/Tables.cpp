// Temporary: replaced by the registry with its built-in rows.
#include "tables/Tables.h"
CTables::CTables() {}
