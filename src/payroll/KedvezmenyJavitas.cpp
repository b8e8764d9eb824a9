/*
 * Finds employees with January relief items in a payroll table and tests whether each one's
 * January was full, meaning employment covered it and no absence item was stored. For employees
 * whose month was not full, it recodes the first stored item of each relief code.
 * JanuariKedvezmenyJavitas drives the run inside one transaction. It first calls
 * data::KivonatPotlasa, then walks JavitandoDolgozok's list and asks TeljesHonap about each
 * employee. It updates rows by rowid and calls data::KifizetesKivonata for the payment after each
 * update. SQL texts get numbered placeholders from Helyek and are reused through db.Cached.
 */
#include "payroll/KedvezmenyJavitas.h"

#include "common/Datum.h"
#include "data/HatarKivonat.h"
#include "engine/Names.h"
#include "payroll/Rekord.h"

namespace payroll {

namespace {

// Counts the days from this month's first to the next month's first; December rolls over to
// January of ev + 1. For example, ev 2024 and honap 2 give 29.
int HonapHossza(int ev, int honap) {
    const engine::Date eleje = engine::Date::FromYmd(ev, honap, 1);
    const engine::Date kovetkezo =
        honap == 12 ? engine::Date::FromYmd(ev + 1, 1, 1) : engine::Date::FromYmd(ev, honap + 1, 1);
    return kovetkezo.days - eleje.days;
}

// The day of the date when it falls in the month, else nullopt.
std::optional<int> NapAHonapban(const std::optional<engine::Date>& d, int ev, int honap) {
    if (!d)
        return std::nullopt;
    const common::Ymd n = common::SplitDate(*d);
    // A date in another year or month, such as an entry date in the previous December, counts as
    // outside the month, so the caller falls back to day 1 or the month's end.
    if (n.year != ev || n.month != honap)
        return std::nullopt;
    return n.day;
}

// "?2, ?3, ..." for n parameters from `elso`.
std::string Helyek(int elso, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += (i ? ", ?" : "?") + std::to_string(elso + static_cast<int>(i));
    return s;
}

// The amount as the program writes a number in a text: the shortest form of 15 digits, "," before
// the decimals.
std::string SzamSzoveg(double x) {
    std::string s = engine::Value(x).AsString();
    // Only the decimal point is swapped; no thousands separator is added.
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

} // namespace

bool FoglalkoztatasTeljesHonap(int ev, int honap, std::optional<engine::Date> belepes,
                               std::optional<engine::Date> kilepes) {
    const int hossz = HonapHossza(ev, honap);
    const int elso = NapAHonapban(belepes, ev, honap).value_or(1);
    const int utolso = NapAHonapban(kilepes, ev, honap).value_or(hossz);
    // For example, a January with entry on the 10th gives elso 10 and utolso 31: 22 days are
    // covered, fewer than 31, so the month is not full.
    return !(utolso >= elso && utolso - elso + 1 < hossz);
}

bool TeljesHonap(engine::Database& db, const std::string& szamfejtTabla, const std::string& torzsszam, int ev,
                 int honap, std::optional<engine::Date> belepes, std::optional<engine::Date> kilepes) {
    if (!FoglalkoztatasTeljesHonap(ev, honap, belepes, kilepes))
        return false;
    engine::Statement st = db.Cached("SELECT 1 FROM " + engine::QuoteTableName(szamfejtTabla) +
                                     " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_JCKOD IN (" +
                                     Helyek(3, kTavolletKodok.size()) + ") LIMIT 1");
    st.Bind(1, engine::Value(torzsszam));
    st.Bind(2, engine::Value(honap));
    for (size_t i = 0; i < kTavolletKodok.size(); ++i)
        st.Bind(static_cast<int>(3 + i), engine::Value(std::string(kTavolletKodok[i])));
    // One row is enough: Step is true when any absence item of the month exists. Reset readies the
    // cached statement for the next employee.
    const bool tavollet = st.Step();
    st.Reset();
    return !tavollet;
}

std::string JavitasSor(const JavitottTetel& t) {
    return "Törzsszám: " + t.torzsszam + " / Név: " + t.nev + " / Hónap: " + std::to_string(t.honap) +
           " / Hibás kedvezmény: " + t.jcnev + " / Hibás kedvezmény összege: " + SzamSzoveg(t.osszeg);
}

std::vector<std::string> JavitandoDolgozok(engine::Database& db, const std::string& szamfejtTabla) {
    engine::Statement st =
        db.Cached("SELECT DISTINCT SF_DGTORZSSZAM FROM " + engine::QuoteTableName(szamfejtTabla) +
                  " WHERE SF_HONAP = 1 AND SF_JCKOD IN (" + Helyek(1, kJanuariKedvezmenyKodok.size()) +
                  ") ORDER BY SF_DGTORZSSZAM");
    // DISTINCT keeps one entry per employee however many relief items they have.
    for (size_t i = 0; i < kJanuariKedvezmenyKodok.size(); ++i)
        st.Bind(static_cast<int>(1 + i), engine::Value(std::string(kJanuariKedvezmenyKodok[i])));
    std::vector<std::string> v;
    while (st.Step())
        v.push_back(st.Column(0).AsString());
    return v;
}

std::vector<JavitottTetel>
JanuariKedvezmenyJavitas(engine::Database& db, const std::string& szamfejtTabla,
                         const std::string& dolgozoTabla, int ev,
                         const std::function<void(int kesz, int osszes)>& folyamat) {
    constexpr int kHonap = 1;
    const std::string q = engine::QuoteTableName(szamfejtTabla);
    std::vector<JavitottTetel> javitottak;

    // Everything from here to Commit runs inside tx; an exception leaves tx uncommitted.
    engine::Database::Transaction tx(db);
    data::KivonatPotlasa(db, szamfejtTabla);
    const std::vector<std::string> dolgozok = JavitandoDolgozok(db, szamfejtTabla);
    const int osszes = static_cast<int>(dolgozok.size());
    if (folyamat)
        folyamat(0, osszes);
    for (int i = 0; i < osszes; ++i) {
        const std::string& id = dolgozok[static_cast<size_t>(i)];
        // An id with no employee row gives an empty dg. That employee is skipped, but progress is
        // still reported.
        const std::optional<Rekord> dg = RekordKulcsra(db, dolgozoTabla, "DG_TORZSSZAM", engine::Value(id));
        if (dg && !TeljesHonap(db, szamfejtTabla, id, ev, kHonap, dg->Datum("DG_BELEPDAT"),
                               dg->Datum("DG_KILEPDAT"))) {
            // Each code is searched separately with LIMIT 1, so any second item of the same code
            // stays until a later run.
            for (std::string_view kod : kJanuariKedvezmenyKodok) {
                // The first item of the code in the table's order (payment date, serial).
                engine::Statement keres =
                    db.Cached("SELECT rowid, SF_JCNEV, SF_OSSZEG, SF_KIFIZDAT FROM " + q +
                              " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_JCKOD = ?3"
                              " ORDER BY SF_KIFIZDAT, SF_SORSZAM LIMIT 1");
                keres.Bind(1, engine::Value(id));
                keres.Bind(2, engine::Value(kHonap));
                keres.Bind(3, engine::Value(std::string(kod)));
                if (!keres.Step())
                    continue;
                const int64_t sor = keres.ColumnInt(0);
                JavitottTetel t{dg->Szoveg("DG_TORZSSZAM"), dg->Szoveg("DG_NEV"), kHonap,
                                keres.Column(1).AsString(), keres.Column(2).AsFloat()};
                const engine::Value kifizDat = keres.Column(3); // as stored, to find the payment
                // The row's values are copied out first, because Reset ends access to the current
                // row before the UPDATE writes the table.
                keres.Reset();
                engine::Statement atir = db.Cached("UPDATE " + q + " SET SF_JCKOD = ?1 WHERE rowid = ?2");
                atir.Bind(1, engine::Value(std::string(kHibasKedvezmenyKod)));
                atir.Bind(2, engine::Value(sor));
                // Only SF_JCKOD changes, and the rowid limits the update to the one item found.
                atir.Exec();
                // The code is one the lists' defaults read.
                data::KifizetesKivonata(db, szamfejtTabla, engine::Value(id), engine::Value(kHonap),
                                        kifizDat);
                javitottak.push_back(std::move(t));
            }
        }
        // Called for skipped employees too, so kesz always reaches osszes.
        if (folyamat)
            folyamat(i + 1, osszes);
    }
    tx.Commit();
    return javitottak;
}

} // namespace payroll
