#include "dataservices/NyenyiLap.h"

#include "common/Errors.h"
#include "common/Munkaviszony.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/Cimek.h"
#include "data/TableDefs.h"
#include "dataservices/PenztarAdatok.h"
#include "engine/Names.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace dataservices {

namespace {

std::optional<engine::Date> Datum(const std::string& s) {
    engine::Date d;
    const std::string t = common::Trim(s);
    if (t.empty() || !engine::Date::TryParse(t, d))
        return std::nullopt;
    return d;
}

int Ev(engine::Date d) {
    int y = 0, m = 0, n = 0;
    d.ToYmd(y, m, n);
    return y;
}

std::string HoNap(engine::Date d) {
    int y = 0, m = 0, n = 0;
    d.ToYmd(y, m, n);
    char b[8];
    std::snprintf(b, sizeof b, "%02d/%02d", m, n);
    return b;
}

// The program year's "04" as a number; NyenyiHiba naming it when it is no year.
int ParameterEv(const data::EvParameterek& p) {
    const std::string s = common::Trim(p.EvSzoveg());
    if (s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::stoi(s);
    throw NyenyiHiba("Az értékkészlet \"0\"/\"04\" paramétere (az év) hiányzik vagy nem évszám: \"" + s +
                     "\"! A nyilvántartó lap nem készíthető el.");
}

double HaviOsszeg(const data::EvParameterek& p) {
    double m = 0;
    try {
        m = p.Szam("32");
    } catch (const data::ParameterHiba& e) {
        throw NyenyiHiba(std::string(e.what()) + " A nyilvántartó lap nem készíthető el.");
    }
    if (m == 0)
        throw NyenyiHiba("Az értékkészlet \"0\"/\"32\" paramétere (a havi összeg) nulla! A nyilvántartó lap "
                         "nem készíthető el.");
    return m;
}

// The employees of the ranges with payroll items whose legal relation code takes none of them.
std::vector<NyenyiKimaradt> Kimaradtak(engine::Database& db, const std::string& szamfejt,
                                       const std::string& dolgozo, const std::string& munkahelyTol,
                                       const std::string& munkahelyIg, const std::string& dolgozoTol,
                                       const std::string& dolgozoIg) {
    engine::Statement st(db, "SELECT DISTINCT d.DG_TORZSSZAM, d.DG_NEV, d.DG_NYENYIJOGVKOD FROM " + szamfejt +
                                 " s INNER JOIN " + dolgozo +
                                 " d ON s.SF_DGTORZSSZAM = d.DG_TORZSSZAM WHERE s.SF_DGTORZSSZAM >= ? AND "
                                 "s.SF_DGTORZSSZAM <= ? AND d.DG_MHKOD >= ? AND d.DG_MHKOD <= ? AND "
                                 "(d.DG_NYENYIJOGVKOD IS NULL OR NOT d.DG_NYENYIJOGVKOD > '00') "
                                 "ORDER BY d.DG_TORZSSZAM");
    st.Bind(1, engine::Value(common::Trim(dolgozoTol)));
    st.Bind(2, engine::Value(common::Trim(dolgozoIg)));
    st.Bind(3, engine::Value(common::Trim(munkahelyTol)));
    st.Bind(4, engine::Value(common::Trim(munkahelyIg)));
    std::vector<NyenyiKimaradt> v;
    while (st.Step()) {
        const auto szoveg = [&](int i) {
            return st.ColumnIsNull(i) ? std::string() : st.Column(i).AsString();
        };
        v.push_back({szoveg(0), szoveg(1), NyenyiKimaradasOka(common::Trim(szoveg(2)))});
    }
    return v;
}

} // namespace

int64_t NyilvantartoLapNapok(int64_t d, int64_t a, double b, double m, int n) {
    const int64_t napok = d - a;
    int64_t p = 0;
    if (napok > 0) {
        const long double napi = static_cast<long double>(m) * 12 / n;
        p = common::Kerekit(static_cast<long double>(b) / (napi * static_cast<long double>(napok)) *
                            static_cast<long double>(d));
    }
    // More days without insurance than the period has is no negative service: the sheet says none.
    return std::max<int64_t>(0, std::min(napok, p));
}

std::vector<NyenyiLapAdat> NyenyiLapokGyujt(engine::Database& db, const std::string& cegKod,
                                            const data::EvParameterek& parameterek,
                                            const std::string& munkahelyTol, const std::string& munkahelyIg,
                                            const std::string& dolgozoTol, const std::string& dolgozoIg,
                                            std::vector<NyenyiKimaradt>* kimaradtak,
                                            std::vector<NyenyiKimaradt>* tajNelkul) {
    const int ev = ParameterEv(parameterek);
    const double haviOsszeg = HaviOsszeg(parameterek);
    const engine::Date evEleje = engine::Date::FromYmd(ev, 1, 1), evVege = engine::Date::FromYmd(ev, 12, 31);
    const int evNapjai = evVege.days - evEleje.days + 1;
    const std::string szamfejt = engine::QuoteIdentifier(data::CegTablaNev("Szamfejt", cegKod));
    const std::string dolgozo = engine::QuoteIdentifier(data::CegTablaNev("Dolgozo", cegKod));
    const std::string jogcim = engine::QuoteIdentifier(data::CegTablaNev("Jogcim", cegKod));

    engine::Statement lista(db, "SELECT DISTINCT s.SF_DGTORZSSZAM FROM " + szamfejt + " s INNER JOIN " +
                                    dolgozo +
                                    " d ON s.SF_DGTORZSSZAM = d.DG_TORZSSZAM WHERE s.SF_DGTORZSSZAM >= ? AND "
                                    "s.SF_DGTORZSSZAM <= ? AND d.DG_MHKOD >= ? AND d.DG_MHKOD <= ? AND "
                                    "d.DG_NYENYIJOGVKOD > '00' ORDER BY s.SF_DGTORZSSZAM");
    lista.Bind(1, engine::Value(common::Trim(dolgozoTol)));
    lista.Bind(2, engine::Value(common::Trim(dolgozoIg)));
    lista.Bind(3, engine::Value(common::Trim(munkahelyTol)));
    lista.Bind(4, engine::Value(common::Trim(munkahelyIg)));

    if (kimaradtak)
        *kimaradtak = Kimaradtak(db, szamfejt, dolgozo, munkahelyTol, munkahelyIg, dolgozoTol, dolgozoIg);

    std::vector<NyenyiLapAdat> lapok;
    while (lista.Step()) {
        NyenyiLapAdat l;
        l.torzsszam = lista.Column(0).AsString();
        const MnypSor dg = MnypEgySor(db, "SELECT * FROM " + dolgozo + " WHERE DG_TORZSSZAM = ?",
                                      {engine::Value(l.torzsszam)});
        auto sz = [&](const char* mezo) { return MnypSzoveg(dg, mezo); };
        l.szuldat = MnypDatumSzoveg(sz("DG_SZULDAT"));
        l.taj = sz("DG_TAJSZ");
        l.nev = sz("DG_NEV");
        if (tajNelkul && common::IsBlank(l.taj))
            tajNelkul->push_back({l.torzsszam, l.nev, {}});
        l.szulNev = sz("DG_LEANYKNEV");
        l.anyjaNev = sz("DG_ANYJANEV");
        l.szulHely = sz("DG_SZULHELY");
        const std::string nem = sz("DG_NEM");
        l.nem = nem.rfind('1', 0) == 0 ? "F" : nem.rfind('2', 0) == 0 ? "N" : "";
        l.alkMin = sz("DG_NYENYIJOGVKOD");
        l.lakcim = data::DolgozoLakcime(sz);

        // The fund: a previous one left in this year, replaced by the present one.
        auto penztarNev = [&](const std::string& kod) {
            return MnypSzoveg(
                MnypEgySor(db, "SELECT NP_NEV FROM NyugP WHERE NP_KOD = ?", {engine::Value(kod)}), "NP_NEV");
        };
        const auto elozoKi = Datum(sz("DG_ELOZOMNYPKIDAT"));
        if (!common::Trim(sz("DG_ELOZOMNYP")).empty() && elozoKi && Ev(*elozoKi) == ev) {
            l.penztarKod = sz("DG_ELOZOMNYP");
            l.penztarNev = penztarNev(l.penztarKod);
            l.tagsagKezdete = MnypDatumSzoveg(sz("DG_ELOZOMNYPBEDAT"));
            l.tagsagVege = MnypDatumSzoveg(sz("DG_ELOZOMNYPKIDAT"));
        }
        if (!common::Trim(sz("DG_MNYP")).empty()) {
            l.penztarKod = sz("DG_MNYP");
            l.penztarNev = penztarNev(l.penztarKod);
            l.tagsagKezdete = MnypDatumSzoveg(sz("DG_MNYPBEDAT"));
            l.tagsagVege.clear();
        }

        const auto belepes = Datum(sz("DG_BELEPDAT")), kilepes = Datum(sz("DG_KILEPDAT"));
        // The insured period by the shared rule of the yearly certificates: an employee who left in an
        // earlier year (or enters in a later one) has none in this year, not a whole one.
        const auto munkaviszony = common::MunkaviszonyAzEvben(belepes, kilepes, ev);
        l.tol = !belepes || !munkaviszony ? "" : HoNap(munkaviszony->first);
        l.ig = munkaviszony ? HoNap(munkaviszony->second) : "";

        long double b = 0, c = 0, r = 0;
        int64_t a = 0;
        engine::Statement tetelek(
            db, "SELECT s.SF_JCKOD, s.SF_OSSZEG, s.SF_JARALAP, s.SF_NAP, s.SF_TOL, s.SF_IG, "
                "j.JC_NEV, j.JC_JARULSOR, j.JC_JARULKOD, j.JC_KOD FROM " +
                    szamfejt + " s LEFT JOIN " + jogcim +
                    " j ON j.JC_KOD = s.SF_JCKOD WHERE s.SF_DGTORZSSZAM = ? "
                    "ORDER BY s.SF_HONAP, s.SF_SORSZAM");
        tetelek.Bind(1, engine::Value(l.torzsszam));
        while (tetelek.Step()) {
            auto szoveg = [&](int i) {
                return tetelek.ColumnIsNull(i) ? std::string() : tetelek.Column(i).AsString();
            };
            auto szam = [&](int i) { return tetelek.ColumnIsNull(i) ? 0.0 : tetelek.Column(i).AsFloat(); };
            const std::string kod = szoveg(0);
            if (kod == "300" || kod == "301") {
                b += szam(2);
                c += szam(1);
            }
            const bool vanJogcim = !tetelek.ColumnIsNull(9);
            if (vanJogcim && !tetelek.ColumnIsNull(7) && tetelek.Column(7).AsInteger() == 2)
                r += szam(1);
            const std::string jarulKod = szoveg(8);
            if (vanJogcim && jarulKod > "00") {
                a = common::CheckedAdd(a, static_cast<int64_t>(szam(3)));
                l.szunetek.push_back(
                    {kod, szoveg(6), jarulKod, MnypDatumSzoveg(szoveg(4)), MnypDatumSzoveg(szoveg(5))});
            }
        }
        const int64_t bAlap = common::Kerekit(b), rJutalom = common::Kerekit(r);
        l.jovedelem = common::CheckedAdd(bAlap, -rJutalom);
        l.jutalom = rJutalom;
        l.levont = common::Kerekit(c);

        if (common::Trim(sz("DG_ALKMIN")) != "1") {
            const int64_t d =
                munkaviszony ? static_cast<int64_t>(munkaviszony->second.days) - munkaviszony->first.days + 1
                             : 0;
            l.szolgalatiNapok = NyilvantartoLapNapok(d, a, static_cast<double>(b), haviOsszeg, evNapjai);
        }
        l.hetiOra = sz("DG_HETIKOTORA");
        l.feor = sz("DG_FEOR");
        l.munkakor = sz("DG_MUNKAKOR");
        lapok.push_back(std::move(l));
    }
    return lapok;
}

} // namespace dataservices
