#include "monthlydecl/MunkaltatoiOsszesites.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileKezelesUnit.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/BevallasCellak.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "monthlydecl/MunkaltatoiOsszegSorok.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace monthlydecl {

namespace {

using Sor = std::map<std::string, engine::Value>;
using Mezok = std::vector<std::pair<std::string, engine::Value>>;

// The employer sheets in the order they are written.
const char* const kMunkaltatoiLapok[] = {"MABOSZ01", "MABOSZ01b", "MABOSZ02", "MABOSZ02b", "MABOSZ02c"};

// The sheets whose pages tell that their person works beside a pension.
const char* const kNyugdijasLapok[] = {"MAB08", "MAB09", "MAB09a", "MAB10", "MAB11", "MAB12", "MAB13"};

// The header fields only a clerk fills (the editor of the employer part); a new run keeps them.
const char* const kKeziMezok[] = {"VONALKOD", "TIPUS",        "FAJTA",          "HIVATAL",
                                  "AJBEV",    "ADOTANADONEV", "ADOTANADOADOAZ", "ADOTANADOIGSZ"};

std::string Tabla(const MunkaltatoiOsszesitesAdatok& a, const std::string& alap) {
    return engine::QuoteIdentifier(data::CegTablaNev(alap, a.cegKod));
}

std::string Q(const std::string& mezo) {
    return engine::QuoteIdentifier(mezo);
}

void HonapJelleg(engine::Statement& st, const MunkaltatoiOsszesitesAdatok& a) {
    st.Bind(":honap", engine::Value(a.honap));
    st.Bind(":jelleg", engine::Value(a.jelleg));
}

int Darab(engine::Statement& st) {
    st.Step();
    return static_cast<int>(st.ColumnInt(0));
}

bool Ures(const engine::Value& v) {
    return v.IsNull() || common::Trim(v.AsString()).empty();
}

// A row of one statement (the first), by column name; empty when there is none.
Sor EgySor(engine::Statement& st) {
    Sor s;
    if (st.Step())
        for (int i = 0; i < st.ColumnCount(); ++i)
            s[st.ColumnName(i)] = st.Column(i);
    return s;
}

engine::Value Ertek(const Sor& s, const std::string& mezo) {
    auto it = s.find(mezo);
    return it == s.end() ? engine::Value() : it->second;
}

void Beszur(engine::Database& db, const std::string& tabla, const Mezok& mezok) {
    std::string nevek, helyek;
    for (const auto& [n, v] : mezok) {
        nevek += (nevek.empty() ? "" : ", ") + Q(n);
        helyek += helyek.empty() ? "?" : ", ?";
    }
    engine::Statement st(db, "INSERT INTO " + tabla + " (" + nevek + ") VALUES (" + helyek + ")");
    for (size_t i = 0; i < mezok.size(); ++i)
        st.Bind(static_cast<int>(i + 1), mezok[i].second);
    st.Exec();
}

// A page's amount as a whole number: an empty cell is 0.
int64_t LapErtek(const engine::Value& v) {
    return v.IsNull() ? 0 : common::Kerekit(v.AsFloat());
}

// The employee sheets that hold a field of that name.
std::vector<std::string> ForrasLapok(const std::string& mezo) {
    std::vector<std::string> v;
    for (const data::BevallasLap& l : data::BevallasLapok()) {
        if (l.munkaltatoi)
            continue;
        const auto& mezok = data::TablaDefinicio(l.tabla).fields;
        if (std::any_of(mezok.begin(), mezok.end(),
                        [&](const engine::FieldDef& f) { return f.name == mezo; }))
            v.push_back(l.tabla);
    }
    return v;
}

// The sum of a line over the pages of the month's employee headers: a page belongs to the header
// whose five key values it repeats.
int64_t SorOsszeg(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a, const MunkaltatoiOsszegSor& s) {
    int64_t osszeg = 0;
    for (const std::string& lap : ForrasLapok(s.forras)) {
        std::string sql = "SELECT p." + Q(s.forras);
        if (s.feltetel == OsszegFeltetel::Dolgozo)
            sql += ", d.DG_TORZSSZAM, d." + Q(s.mezo);
        else if (s.feltetel == OsszegFeltetel::Lap)
            sql += ", p." + Q(s.mezo);
        sql += " FROM " + Tabla(a, lap) + " AS p JOIN " + Tabla(a, data::kMunkavallaloiFej) +
               " AS h ON h.TORZSSZAM = p.TORZSSZAM AND h.HONAP = p.HONAP AND h.JELLEG = p.JELLEG"
               " AND h.TOL = p.TOL AND h.IG = p.IG";
        if (s.feltetel == OsszegFeltetel::Dolgozo)
            sql += " LEFT JOIN " + Tabla(a, "Dolgozo") + " AS d ON d.DG_TORZSSZAM = p.TORZSSZAM";
        sql += " WHERE h.HONAP = :honap AND h.JELLEG = :jelleg AND p." + Q(s.forras) + " IS NOT NULL";
        engine::Statement st(db, sql);
        HonapJelleg(st, a);
        while (st.Step()) {
            std::optional<std::string> mezo;
            if (s.feltetel == OsszegFeltetel::Dolgozo) {
                if (!st.ColumnIsNull(1))
                    mezo = st.ColumnIsNull(2) ? std::string() : st.Column(2).AsString();
            } else if (s.feltetel == OsszegFeltetel::Lap) {
                mezo = st.ColumnIsNull(1) ? std::string() : st.Column(1).AsString();
            }
            if (OldalSzamit(s, mezo))
                common::Hozzaad(osszeg, LapErtek(st.Column(0)));
        }
    }
    return osszeg;
}

// The cells of the five employer sheets while they are worked on; the row numbers of the form are
// unique, so a cell's name tells its sheet. A cell not set stays empty. The figures are summed in 64
// bits (a year's vocational training base passes 2^31 forints at some 600 employees); whether one fits
// its 32-bit cell is asked when the sheets are laid down (Lap), and one that does not stops the run.
class Cellak {
  public:
    int64_t Szam(const std::string& c) const {
        auto it = v_.find(c);
        return it == v_.end() || it->second.IsNull() ? 0 : it->second.AsInteger();
    }
    void Ir(const std::string& c, int64_t x) { v_[c] = engine::Value(x); }
    void Szoveg(const std::string& c, const std::string& s) { v_[c] = engine::Value(s); }
    void Urit(const std::string& c) { v_.erase(c); }
    // The amount in thousands of forints, rounded halves away from zero.
    static int64_t Ezer(int64_t x) { return common::Kerekit(static_cast<long double>(x) / 1000); }
    // Written only when the amount is not 0.
    void EzerbeIr(const std::string& ide, const std::string& mibol) {
        if (const int64_t x = Szam(mibol); x != 0)
            Ir(ide, Ezer(x));
    }
    int64_t Osszeg(std::initializer_list<const char*> cellak) const {
        int64_t s = 0;
        for (const char* c : cellak)
            s = common::CheckedAdd(s, Szam(c));
        return s;
    }

    Mezok Lap(const std::string& lap) const {
        Mezok m;
        for (const auto& [c, v] : v_) {
            const data::BevallasCella* cella = data::FindBevallasCella(c);
            if (!cella)
                throw std::logic_error("A(z) " + c + " nem a havi bevallás cellája.");
            if (cella->tabla != lap)
                continue;
            if (v.IsInteger() && (v.AsInteger() > std::numeric_limits<int32_t>::max() ||
                                  v.AsInteger() < std::numeric_limits<int32_t>::min()))
                throw std::overflow_error("A(z) " + c + " mező értéke (" + std::to_string(v.AsInteger()) +
                                          ") nem fér el a bevallás mezőjében (" + lap + ").");
            m.emplace_back(c, v);
        }
        return m;
    }

  private:
    std::map<std::string, engine::Value> v_;
};

// The totals rows and the amounts in thousands, sheet by sheet in the order the form derives them.
void Zaras(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a, Cellak& c) {
    // 1508-02-01
    c.Ir("S76C", common::CheckedSub(c.Osszeg({"S70C", "S71C", "S72C", "S73C", "S74C"}), c.Szam("S75C")));
    c.EzerbeIr("S76D", "S76C");
    c.EzerbeIr("S77D", "S77C");

    // 1508-02-02
    int64_t s99 = 0;
    for (int sor = 80; sor <= 97; ++sor)
        s99 = common::CheckedAdd(s99, c.Szam("S" + std::to_string(sor) + "C"));
    c.Ir("S99C", common::CheckedSub(s99, c.Szam("S98C")));
    c.EzerbeIr("S99D", "S99C");
    c.Ir("S103C", c.Osszeg({"S100C", "S101C", "S102C"}));
    c.EzerbeIr("S103D", "S103C");
    for (const char* sor : {"S104", "S105", "S111"})
        c.EzerbeIr(std::string(sor) + "D", std::string(sor) + "C");
    c.Ir("S115C", c.Osszeg({"S112C", "S113C", "S114C"}));
    c.EzerbeIr("S115D", "S115C");
    c.Ir("S123C", c.Osszeg({"S120C", "S121C", "S122C"}));
    c.EzerbeIr("S123D", "S123C");

    // 1508-02-03
    for (const char* sor : {"S124", "S125", "S126", "S127"})
        c.EzerbeIr(std::string(sor) + "D", std::string(sor) + "C");
    c.Ir("S143B", c.Osszeg({"S140B", "S141B", "S142B"}));
    c.EzerbeIr("S143C", "S143B");

    // 1508-01-02: the vocational training contribution; December declares the whole year's.
    if (a.honap == 12) {
        const int64_t alap = EvesOsszeg(db, a, "MAB09", "L09_SZAKKEPZESIALAP", false);
        const int64_t rehab = EvesOsszeg(db, a, "MAB12", "S674A", true);
        c.Ir("S31C", common::CheckedAdd(alap, rehab));
        c.Ir("S32C", rehab);
        c.Ir("S34C", EvesOsszeg(db, a, "MAB09", "L09_SZAKKEPZESI", false));
    }
    c.EzerbeIr("S31C", "S31C");
    if (c.Szam("S31C") != 0)
        c.Szoveg("S30A", a.honap == 12 ? "2" : "1");
    c.EzerbeIr("S32C", "S32C");
    // The difference of the two amounts as declared, each rounded to thousands on its own.
    c.Ir("S33C", common::CheckedSub(c.Szam("S31C"), c.Szam("S32C")));
    c.EzerbeIr("S34C", "S34C");
    c.EzerbeIr("S35C", "S35C");
    c.Ir("S42C", common::CheckedSub(c.Szam("S34C"), c.Szam("S35C")));

    // 1508-01-01: an amount of 0 is left empty, and so is a total of 0.
    for (const char* cella :
         {"S2C", "S3C", "S4C", "S5C", "S6C", "S8C", "S9C", "S10C", "S11C", "S12C", "S14C", "S15C", "S16C"}) {
        if (c.Szam(cella) != 0)
            c.EzerbeIr(cella, cella);
        else
            c.Urit(cella);
    }
    const auto osszeg = [&](const char* cella, std::initializer_list<const char*> tagok) {
        if (const int64_t s = c.Osszeg(tagok); s != 0)
            c.Ir(cella, s);
        else
            c.Urit(cella);
    };
    osszeg("S1C", {"S2C", "S3C", "S4C", "S5C", "S6C"});
    osszeg("S7C", {"S8C", "S9C", "S10C", "S11C"});
    osszeg("S13C", {"S14C", "S15C", "S16C", "S17C"});
    if (c.Szam("S21C") > 0) {
        c.Szoveg("S20A", "X");
        c.Ir("S21B", 0);
    }
}

// The fields of the header from the company master.
void CegAdatai(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a, Mezok& fej) {
    engine::Statement st(db, "SELECT * FROM Cegek WHERE CG_KOD = :kod");
    st.Bind(":kod", engine::Value(a.cegKod));
    const Sor ceg = EgySor(st);
    if (ceg.empty())
        return;
    const engine::Value nev = Ertek(ceg, "CG_NEV");
    if (!Ures(Ertek(ceg, "CG_EVADOAZ"))) {
        // A self-employed employer is declared by the person's name.
        const std::string n = nev.IsNull() ? std::string() : nev.AsString();
        fej.emplace_back("MAGNEV", engine::Value(common::VezetekNev(n)));
        fej.emplace_back("MAGUTONEV", engine::Value(common::UtoNevek(n)));
    } else {
        fej.emplace_back("CEGNEV", nev);
    }
    for (const char* m : {"ADOSZAM", "JOGELADOSZ", "CSALGAZDNYILVSZAM"})
        fej.emplace_back(std::string("CEG") + m, Ertek(ceg, std::string("CG_") + m));
    fej.emplace_back("CEGADOAZ", Ertek(ceg, "CG_EVADOAZ"));
    for (const char* resz :
         {"IRSZ", "VAROS", "KOZTER", "KOZTERJEL", "HAZSZ", "EPULET", "LEPCSOHAZ", "EMELET", "AJTO"}) {
        fej.emplace_back(std::string("CEG") + resz, Ertek(ceg, std::string("CG_") + resz));
        fej.emplace_back(std::string("CEGLEV") + resz, Ertek(ceg, std::string("CG_LEV") + resz));
    }
    fej.emplace_back("CEGUGYINTTEL", Ertek(ceg, "CG_TEL"));
    fej.emplace_back("CEGUGYINT", Ertek(ceg, "CG_UGYINT"));
    const engine::Value kiva = Ertek(ceg, "CG_KIVA");
    if (!kiva.IsNull() && kiva.AsString() == "I")
        fej.emplace_back("KIVA", engine::Value(std::string("X")));
}

// The earlier employer part's fields that only a clerk fills, when it has any.
Mezok KeziMezok(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a) {
    std::string mezok;
    for (const char* m : kKeziMezok)
        mezok += (mezok.empty() ? "" : ", ") + Q(m);
    engine::Statement st(db, "SELECT " + mezok + " FROM " + Tabla(a, data::kMunkaltatoiFej) +
                                 " WHERE HONAP = :honap AND JELLEG = :jelleg");
    HonapJelleg(st, a);
    const Sor s = EgySor(st);
    Mezok v;
    for (const char* m : kKeziMezok)
        if (!Ures(Ertek(s, m)))
            v.emplace_back(m, Ertek(s, m));
    return v;
}

std::string KerdesSzoveg(const MunkaltatoiOsszesitesAdatok& a) {
    return "A(z) " + std::to_string(a.honap) + ". havi, " + a.jelleg +
           " jellegű munkáltatói összesítésben kézzel beírt adatok vannak. Az újra összesített lapok a "
           "kézi javításokat nem tartalmazzák; a vonalkód, a bevallás típusa és fajtája, a kormányhivatali "
           "jelölés, az adóazonosító jelen történő bevallás indoka és az adótanácsadó adatai megmaradnak.\n"
           "Elkészüljön az új összesítés?";
}

} // namespace

int BevallottSzemelyek(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a) {
    engine::Statement st(db, "SELECT COUNT(DISTINCT COALESCE(ADOSZAM, '')) FROM " +
                                 Tabla(a, data::kMunkavallaloiFej) +
                                 " WHERE HONAP = :honap AND JELLEG = :jelleg");
    HonapJelleg(st, a);
    return Darab(st);
}

int NyugdijasDarab(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a) {
    try {
        // The identifiers of the pensioners' pages are gathered once (a correlated look-up per header
        // would read the sheets once for every header).
        std::string lapok;
        for (const char* lap : kNyugdijasLapok)
            lapok += std::string(lapok.empty() ? "" : " UNION ") + "SELECT COALESCE(ADOSZAM, '') FROM " +
                     Tabla(a, lap) +
                     " WHERE HONAP = :honap AND JELLEG = :jelleg AND ALKMIN1 IN (:nyugdijas1, :nyugdijas2)";
        const std::string sql =
            "SELECT COUNT(DISTINCT COALESCE(ADOSZAM, '')) FROM " + Tabla(a, data::kMunkavallaloiFej) +
            " WHERE HONAP = :honap AND JELLEG = :jelleg AND COALESCE(ADOSZAM, '') IN (" + lapok + ")";
        engine::Statement st(db, sql);
        HonapJelleg(st, a);
        // Beside an old-age pension and beside another pension.
        st.Bind(":nyugdijas1", engine::Value(std::string("7")));
        st.Bind(":nyugdijas2", engine::Value(std::string("8")));
        return Darab(st);
    } catch (const std::exception& e) {
        common::Dlg().Error("HIBA történt a nyugdíj mellett foglalkoztatottak számának megállapításakor!\r" +
                                common::HibaSzoveg(e),
                            "Üzenet");
        return 0;
    }
}

int64_t EvesOsszeg(engine::Database& db, const MunkaltatoiOsszesitesAdatok& a, const std::string& lap,
                   const std::string& mezo, bool rehabNelkul) {
    try {
        std::string sql = "SELECT SUM(T09." + Q(mezo) + ") FROM " + Tabla(a, lap) + " AS T09";
        if (rehabNelkul)
            sql +=
                " JOIN " + Tabla(a, "Dolgozo") +
                " AS d ON d.DG_TORZSSZAM = T09.TORZSSZAM WHERE TRIM(COALESCE(d.DG_REHAB, '')) <> :rehab AND";
        else
            sql += " WHERE";
        sql += " T09.JELLEG = :jelleg";
        engine::Statement st(db, sql);
        st.Bind(":jelleg", engine::Value(a.jelleg));
        if (rehabNelkul)
            st.Bind(":rehab", engine::Value(std::string("I")));
        st.Step();
        return LapErtek(st.Column(0));
    } catch (const std::exception& e) {
        common::Dlg().Error("HIBA történt az éves összesítéskor!\r" + data::CegTablaNev(lap, a.cegKod) +
                                "\r" + mezo + "\r" + common::HibaSzoveg(e),
                            "Üzenet");
        return 0;
    }
}

MunkaltatoiOsszesitesEredmeny MunkaltatoiOsszesites(engine::Database& db,
                                                    const MunkaltatoiOsszesitesAdatok& a,
                                                    const MunkaltatoiOsszesitesHaladas& haladas) {
    const auto szakasz = [&](int n) {
        if (haladas.szakasz)
            haladas.szakasz(n);
    };
    const int szemelyek = BevallottSzemelyek(db, a);
    const int nyugdijasok = NyugdijasDarab(db, a);
    if (szemelyek == 0)
        return MunkaltatoiOsszesitesEredmeny::NincsAdat;
    const Mezok kezi = KeziMezok(db, a);
    if (!kezi.empty() && !common::Dlg().Confirm(KerdesSzoveg(a), common::MsgIcon::Question, true))
        return MunkaltatoiOsszesitesEredmeny::Elvetve;

    engine::Database::Transaction tx(db);
    // The earlier employer part of the month and kind, every sheet's row too (also one left without
    // its header).
    for (const char* lap : kMunkaltatoiLapok) {
        engine::Statement st(db,
                             "DELETE FROM " + Tabla(a, lap) + " WHERE HONAP = :honap AND JELLEG = :jelleg");
        HonapJelleg(st, a);
        st.Exec();
    }
    {
        engine::Statement st(db, "DELETE FROM " + Tabla(a, data::kMunkaltatoiFej) +
                                     " WHERE HONAP = :honap AND JELLEG = :jelleg");
        HonapJelleg(st, a);
        st.Exec();
    }
    szakasz(1);

    Mezok fej = {{"HONAP", engine::Value(a.honap)}, {"JELLEG", engine::Value(a.jelleg)}};
    CegAdatai(db, a, fej);
    fej.insert(fej.end(), kezi.begin(), kezi.end());
    fej.emplace_back("BEVSZAM", engine::Value(szemelyek));
    fej.emplace_back("NYUGBEVSZAM", engine::Value(nyugdijasok));
    {
        // The period: the earliest first day and the latest last day of the employee headers.
        engine::Statement st(db, "SELECT MIN(TOL), MAX(IG) FROM " + Tabla(a, data::kMunkavallaloiFej) +
                                     " WHERE HONAP = :honap AND JELLEG = :jelleg");
        HonapJelleg(st, a);
        st.Step();
        fej.emplace_back("TOL", st.Column(0, engine::FieldType::Date));
        fej.emplace_back("IG", st.Column(1, engine::FieldType::Date));
    }
    Beszur(db, Tabla(a, data::kMunkaltatoiFej), fej);
    szakasz(2);

    Cellak cellak;
    const auto& sorok = MunkaltatoiOsszegSorok();
    for (size_t i = 0; i < sorok.size(); ++i) {
        const MunkaltatoiOsszegSor& s = sorok[i];
        const int64_t osszeg = SorOsszeg(db, a, s);
        cellak.Ir(s.cella, s.levonas ? common::CheckedSub(cellak.Szam(s.cella), osszeg)
                                     : common::CheckedAdd(cellak.Szam(s.cella), osszeg));
        if (haladas.sor)
            haladas.sor(static_cast<int>(i + 1), static_cast<int>(sorok.size()));
    }
    szakasz(3);
    Zaras(db, a, cellak);
    int lepes = 3;
    for (const char* lap : kMunkaltatoiLapok) {
        Mezok m = {{"HONAP", engine::Value(a.honap)}, {"JELLEG", engine::Value(a.jelleg)}};
        const Mezok c = cellak.Lap(lap);
        m.insert(m.end(), c.begin(), c.end());
        Beszur(db, Tabla(a, lap), m);
        szakasz(++lepes);
    }
    tx.Commit();
    return MunkaltatoiOsszesitesEredmeny::Kesz;
}

} // namespace monthlydecl
