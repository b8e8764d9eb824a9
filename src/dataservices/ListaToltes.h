// The fill of a list's work table from one query, as the fund lists run it: the query opened, the
// progress started at its row count, the work table opened, the rows written in one transaction,
// and in every case the table and the query closed and the progress reset; a failure reported as
// the lists report it (data::MunkaTabla::Feltolt).
//
//   ListaToltes t(db, tabla, folyamat);
//   return t.Futtat([&](engine::Query& q) { q.SetSQL(...); },
//                   [&](engine::Query& q, engine::Table& w) {
//                       for (q.First(); !q.Eof(); q.Next(), t.Lepes()) { w.Append(); ...; w.Post(); }
//                   });
#pragma once

#include "data/MunkaTabla.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"

#include <functional>

namespace dataservices {

class ListaToltes {
  public:
    ListaToltes(engine::Database& db, const data::MunkaTabla& tabla, std::function<void(int, int)> folyamat);
    ListaToltes(const ListaToltes&) = delete;
    ListaToltes& operator=(const ListaToltes&) = delete;

    // lekerdezes sets the query's statement and parameters; sorok writes the work table's rows
    // from the open query, calling Lepes for each query row it has read. True when it ran through;
    // false after the failure has been shown.
    bool Futtat(const std::function<void(engine::Query&)>& lekerdezes,
                const std::function<void(engine::Query&, engine::Table&)>& sorok);

    // One more query row read: the progress moves on.
    void Lepes();

  private:
    engine::Database& db_;
    engine::Table w_;
    engine::Query q_;
    std::function<void(int, int)> folyamat_;
    int kesz_ = 0, osszes_ = 0;
};

} // namespace dataservices
