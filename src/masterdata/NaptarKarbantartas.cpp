#include "masterdata/NaptarKarbantartas.h"

#include "common/Datum.h"
#include "common/Errors.h"
#include "engine/Names.h"

namespace masterdata {

namespace {

// Day 0 (1899.12.30) was a Saturday: the day of the week counted from Sunday (0) to Saturday (6).
int HetNapja(engine::Date nap) {
    return static_cast<int>(((static_cast<int64_t>(nap.days) + 6) % 7 + 7) % 7);
}

std::string Mezok(const std::vector<std::string>& mezok) {
    std::string s;
    for (size_t i = 0; i < mezok.size(); ++i)
        s += (i ? ", " : "") + engine::QuoteIdentifier(mezok[i]);
    return s;
}

} // namespace

const char* NapRovidites(engine::Date nap) {
    static const char* const kNevek[] = {"V", "H", "K", "Sze", "Cs", "P", "Szo"};
    return kNevek[HetNapja(nap)];
}

bool Hetvege(engine::Date nap) {
    const int n = HetNapja(nap);
    return n == 0 || n == 6;
}

int NapokSzama(int ev) {
    return engine::Date::DaysInYear(ev);
}

void NaptarUjraepites(engine::Database& db, int ev, const NaptarHaladas& haladas, const std::string& tabla) {
    if (ev < 1 || ev > 9999)
        throw common::RangeError("naptár éve: " + std::to_string(ev));
    const int osszes = NapokSzama(ev);
    const std::string t = engine::QuoteTableName(tabla);
    std::string mezok = "NT_HONAP, NT_NAP, NT_DATUM, NT_ERTEK, NT_MEGN";
    std::string helyek = "?, ?, ?, ?, ?";
    for (int n = 1; n <= 9; ++n) {
        mezok += ", NT_ERTEK" + std::to_string(n);
        helyek += ", ?4";
    }
    engine::Database::Transaction tx(db);
    db.Exec("DELETE FROM " + t);
    engine::Statement st(db, "INSERT INTO " + t + " (" + mezok + ") VALUES (" + helyek + ")");
    engine::Date nap = *common::DateFromYmd(ev, 1, 1);
    for (int kesz = 1; kesz <= osszes; ++kesz, nap = engine::Date(nap.days + 1)) {
        const common::Ymd d = common::SplitDate(nap);
        st.Reset();
        st.Bind(1, engine::Value(d.month));
        st.Bind(2, engine::Value(d.day));
        st.Bind(3, engine::Value(nap));
        st.Bind(4, engine::Value(Hetvege(nap) ? "0" : "1"));
        st.Bind(5, engine::Value(NapRovidites(nap)));
        st.Exec();
        if (haladas)
            haladas(kesz, osszes);
    }
    tx.Commit();
}

void NaptarFeltoltes(engine::Database& db, const std::string& tabla) {
    std::string beallitas;
    for (int n = 1; n <= 9; ++n)
        beallitas += std::string(n > 1 ? ", " : "") + "NT_ERTEK" + std::to_string(n) + " = NT_ERTEK";
    engine::Database::Transaction tx(db);
    db.Exec("UPDATE " + engine::QuoteTableName(tabla) + " SET " + beallitas);
    tx.Commit();
}

NaptarPillanatkep NaptarPillanatkep::Felvesz(engine::Database& db, const std::string& tabla) {
    NaptarPillanatkep p;
    p.tabla_ = tabla;
    for (const engine::FieldDef& f : db.StoredStructure(tabla).fields)
        p.mezok_.push_back(f.name);
    // In the order the rebuild writes the rows, so that they go back in the same order.
    engine::Statement st(db, "SELECT " + Mezok(p.mezok_) + " FROM " + engine::QuoteTableName(tabla) +
                                 " ORDER BY rowid");
    while (st.Step()) {
        std::vector<engine::Value> sor;
        sor.reserve(p.mezok_.size());
        for (size_t i = 0; i < p.mezok_.size(); ++i)
            sor.push_back(st.Column(static_cast<int>(i)));
        p.sorok_.push_back(std::move(sor));
    }
    return p;
}

void NaptarPillanatkep::Visszaallit(engine::Database& db) const {
    const std::string t = engine::QuoteTableName(tabla_);
    std::string helyek;
    for (size_t i = 0; i < mezok_.size(); ++i)
        helyek += i ? ", ?" : "?";
    engine::Database::Transaction tx(db);
    db.Exec("DELETE FROM " + t);
    engine::Statement st(db, "INSERT INTO " + t + " (" + Mezok(mezok_) + ") VALUES (" + helyek + ")");
    for (const auto& sor : sorok_) {
        st.Reset();
        for (size_t i = 0; i < sor.size(); ++i)
            st.Bind(static_cast<int>(i + 1), sor[i]);
        st.Exec();
    }
    tx.Commit();
}

} // namespace masterdata
