#include "dataservices/ListaToltes.h"

#include "common/Errors.h"
#include "common/ScopeGuard.h"

#include <utility>

namespace dataservices {

ListaToltes::ListaToltes(engine::Database& db, const data::MunkaTabla& tabla,
                         std::function<void(int, int)> folyamat)
    : db_(db), w_(&db, tabla.Nev()), q_(&db), folyamat_(std::move(folyamat)) {}

bool ListaToltes::Futtat(const std::function<void(engine::Query&)>& lekerdezes,
                         const std::function<void(engine::Query&, engine::Table&)>& sorok) {
    const common::ScopeGuard vege(common::NoThrow([&] {
        w_.Close();
        q_.Close();
        if (folyamat_)
            folyamat_(0, 0);
    }));
    return data::MunkaTabla::Feltolt([&] {
        lekerdezes(q_);
        q_.Open();
        osszes_ = q_.RecordCount();
        kesz_ = 0;
        if (folyamat_)
            folyamat_(0, osszes_);
        w_.Open();
        engine::Database::Transaction tx(db_);
        sorok(q_, w_);
        tx.Commit();
    });
}

void ListaToltes::Lepes() {
    if (folyamat_)
        folyamat_(++kesz_, osszes_);
}

} // namespace dataservices
