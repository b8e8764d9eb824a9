// The raw side of the benchmarks that measure against bare SQLite: an engine value bound to a prepared
// statement the way the engine stores it (dates as ISO text, an empty value as NULL).
#pragma once

#include "engine/Value.h"

#include <sqlite3.h>

#include <string>

inline void NyersKotes(sqlite3_stmt* st, int i, const engine::Value& v) {
    if (v.IsNull())
        sqlite3_bind_null(st, i);
    else if (v.IsInteger())
        sqlite3_bind_int64(st, i, v.Int());
    else if (v.IsFloat())
        sqlite3_bind_double(st, i, v.Dbl());
    else if (v.IsDate()) {
        const std::string iso = v.Dt().Iso();
        sqlite3_bind_text(st, i, iso.c_str(), -1, SQLITE_TRANSIENT);
    } else
        sqlite3_bind_text(st, i, v.Str().c_str(), -1, SQLITE_TRANSIENT);
}
