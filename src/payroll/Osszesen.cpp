#include "payroll/Osszesen.h"

#include "common/Datum.h"
#include "common/Errors.h"
#include "engine/Names.h"
#include "payroll/HaviOsszeg.h"
#include "payroll/Jogcimek.h"
#include "payroll/Kornyezet.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace payroll {

namespace {

double Num(const engine::Value& v) {
    return v.IsNull() ? 0.0 : v.AsFloat();
}

// A day total is an unsigned 16-bit count. A row's days below 0 (stored past the entry dialog by an
// earlier build, which now refuses them) count no day, whatever order the rows are read in: the leave
// limit check names such a row of the payment it recalculates (SzabadsagKeret.h).
void NapHozzaad(int& osszeg, const engine::Value& nap, const char* nev) {
    osszeg += static_cast<int>(nap.IsNull() ? 0 : std::max<int64_t>(0, nap.AsInteger()));
    if (osszeg < 0 || osszeg > 65535)
        throw common::RangeError(nev);
}

// The selection-B totals kept for single codes.
double* KodOsszeg(Osszesenek& o, const std::string& kod) {
    struct Kod {
        const char* kod;
        double Osszesenek::*mezo;
    };
    static constexpr Kod kodok[] = {
        {"313A", &Osszesenek::Ossz313A}, {"314A", &Osszesenek::Ossz314A}, {"315", &Osszesenek::Ossz315},
        {"327J", &Osszesenek::Ossz327J}, {"327K", &Osszesenek::Ossz327K}, {"327N", &Osszesenek::Ossz327N},
        {"327T", &Osszesenek::Ossz327T}, {"327U", &Osszesenek::Ossz327U}, {"327S", &Osszesenek::Ossz327S},
        {"327V", &Osszesenek::Ossz327V}, {"327W", &Osszesenek::Ossz327W}, {"327X", &Osszesenek::Ossz327X},
        {"327Y", &Osszesenek::Ossz327Y}, {"3271", &Osszesenek::Ossz3271}, {"3272", &Osszesenek::Ossz3272},
        {"327R", &Osszesenek::Ossz327R}, {"328J", &Osszesenek::Ossz328J}, {"328K", &Osszesenek::Ossz328K},
        {"328N", &Osszesenek::Ossz328N}, {"328T", &Osszesenek::Ossz328T}, {"328U", &Osszesenek::Ossz328U},
        {"328S", &Osszesenek::Ossz328S}, {"328V", &Osszesenek::Ossz328V}, {"328W", &Osszesenek::Ossz328W},
        {"328X", &Osszesenek::Ossz328X}, {"328Y", &Osszesenek::Ossz328Y}, {"3281", &Osszesenek::Ossz3281},
        {"3282", &Osszesenek::Ossz3282}, {"328R", &Osszesenek::Ossz328R}, {"270", &Osszesenek::Ossz270},
        {"304", &Osszesenek::Ossz304},   {"330", &Osszesenek::Ossz330},   {"351", &Osszesenek::Ossz351},
        {"700A", &Osszesenek::Ossz700A}, {"701A", &Osszesenek::Ossz701A}, {"706A", &Osszesenek::Ossz706A},
        {"707A", &Osszesenek::Ossz707A}, {"300", &Osszesenek::Ossz300},   {"301", &Osszesenek::Ossz301},
        {"306", &Osszesenek::Ossz306},   {"307", &Osszesenek::Ossz307},   {"309", &Osszesenek::Ossz309},
        {"320", &Osszesenek::Ossz320},
    };
    for (const Kod& k : kodok)
        if (kod == k.kod)
            return &(o.*k.mezo);
    return nullptr;
}

// The insured-period days of a row of month `honap` (1..12), SF_IG - SF_TOL + 1. A period with an open
// end has no length: it adds no days (the bare arithmetic on an empty date counted one day, or tens of
// thousands).
void BiztositasiNapok(Osszesenek& o, int honap, const engine::Value& tol, const engine::Value& ig) {
    if (tol.IsDate() && ig.IsDate())
        o.BiztNapHavi[static_cast<size_t>(honap)] += ig.Dt().days - tol.Dt().days + 1;
}

} // namespace

void OsszesenSzamol(Kornyezet& k) {
    Osszesenek o;
    const std::string tabla = k.ceg.Tabla("Szamfejt");
    // Read straight from the store: the employee's rows up to the month paid before the payment date
    // (selection A), and the month's rows of any other payment date (selections B and C). The employee is the
    // first key field, so this is a range of the key.
    engine::Statement st =
        k.ceg.db->Cached("SELECT SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_OSSZEG, SF_NAP, SF_ADOALAP, "
                         "SF_JARALAP, SF_TOL, SF_IG, SF_KIFIZDAT < ?3, SF_RJSORSZAM, SF_SZAZALEK FROM " +
                         engine::QuoteTableName(tabla) +
                         " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP <= ?2 AND "
                         "(SF_KIFIZDAT < ?3 OR (SF_HONAP = ?2 AND SF_KIFIZDAT <> ?3))");
    st.Bind(1, engine::Value(k.Torzsszam()));
    st.Bind(2, engine::Value(k.honap));
    st.Bind(3, engine::Value(k.kifizDat));
    using FT = engine::FieldType;
    // The month's other payments' rows, by payment date, for what they carried of its month's amounts.
    struct HonapSor {
        int nap;
        std::string kod;
        std::optional<int> rjSorszam;
        double osszeg;
        bool szazalekos;
    };
    std::vector<HonapSor> honapSorai;
    // Only a row of a code the employee has a recurring item of can carry a month's amount: the codes
    // read at the month's first other row, most runs having none.
    std::optional<std::set<std::string, std::less<>>> ismetlodoKodok;
    const auto ismetlodoKod = [&](const std::string& kod) {
        if (!ismetlodoKodok) {
            ismetlodoKodok.emplace();
            for (const Rekord& rj : k.rjogcimek)
                ismetlodoKodok->insert(rj.Szoveg("RJ_JCKOD"));
        }
        return ismetlodoKodok->count(kod) != 0;
    };
    while (st.Step()) {
        const std::string kod = st.Column(2, FT::String).AsString();
        const Rekord* jc = k.Jogcim(kod);
        if (!jc)
            continue;
        const int honap = static_cast<int>(st.Column(0, FT::SmallInt).AsInteger());
        const engine::Value osszeg = st.Column(4, FT::Float);
        const engine::Value jaralap = st.Column(7, FT::Float);

        const bool korabbi = st.Column(10, FT::Integer).AsInteger() != 0;
        // A month's amount a stored payment took stays on it whatever the dates: every other payment of
        // the month counts, in date order or not.
        if (honap == k.honap) {
            const engine::Value nap = st.Column(1, FT::Date);
            const int napSzam = nap.IsDate() ? nap.Dt().days : 0;
            if (!k.rjogcimek.empty() && ismetlodoKod(kod)) {
                const engine::Value rj = st.Column(11, FT::SmallInt);
                honapSorai.push_back(
                    {napSzam, kod,
                     rj.IsNull() ? std::nullopt : std::optional<int>(static_cast<int>(rj.AsInteger())),
                     Num(osszeg), Num(st.Column(12, FT::Float)) != 0});
            }
            if (kod == "750" && nap.IsDate())
                o.HonapKifizetendo[napSzam] += Num(osszeg);
        }
        // selection B and C: the month's other payments, whatever their date, or in date order only
        // those dated before this one
        if (honap == k.honap && (korabbi || !k.datumSorrendben)) {
            if (double* m = KodOsszeg(o, kod))
                *m += Num(osszeg);
            if (jc->Igen("JC_SZHAKOT"))
                o.OsszKedvezmenyAlap += Num(jaralap);
            if (jc->Szoveg("JC_SZABTIP") == "2")
                o.OsszKedvezmenyAlap -= Num(jaralap);
            if (jc->Igen("JC_SZJAKOT") && !jc->Igen("JC_ELKULADO"))
                o.OsszSzjaAdoalap += Num(st.Column(6, FT::Float));
            if (kod == "309")
                o.Ossz309Adoalap += Num(st.Column(6, FT::Float));
            if (kod == "320")
                o.Ossz320Adoalap += Num(st.Column(6, FT::Float));
            if (kod == "342")
                o.Ossz342 += Num(osszeg);
            if (kod == "351")
                o.Ossz351Jaralap += Num(jaralap);
            if (jc->Igen("JC_SZAKKEPZES"))
                o.OsszSzakkepzesJaralap += Num(jaralap);
            if (kod == "327T" || kod == "327V" || kod == "327X" || kod == "3271")
                o.OsszSzakkepzesKedvezmeny += Num(osszeg);
            if (jc->Igen("JC_MPJDOLGKOT"))
                o.OsszHaviMpjJaralap += Num(jaralap);
            if (jc->Igen("JC_SZHAKOT"))
                o.OsszHaviSzhaJaralap += Num(jaralap);
            if (jc->Igen("JC_EBJKOT"))
                o.OsszHaviEbjJaralap += Num(jaralap);
            if (jc->Igen("JC_NYJKOT"))
                o.OsszHaviNyjJaralap += Num(jaralap);
            if (JarulekKodos(*jc)) {
                for (const auto& [jelzo, mezo] :
                     {std::pair{"JC_MPJDOLGKOT", &Osszesenek::OsszHaviMpjTavollet},
                      {"JC_SZHAKOT", &Osszesenek::OsszHaviSzhaTavollet},
                      {"JC_EBJKOT", &Osszesenek::OsszHaviEbjTavollet},
                      {"JC_NYJKOT", &Osszesenek::OsszHaviNyjTavollet},
                      {"JC_SZAKKEPZES", &Osszesenek::OsszSzakkepzesTavollet}})
                    if (jc->Igen(jelzo))
                        o.*mezo += Num(jaralap);
            }
            if (kod == "304")
                o.Ossz304Jaralap += Num(jaralap);
            if (kod == "330")
                o.Ossz330Jaralap += Num(jaralap);
            if (kod == "706A")
                o.Ossz706AJaralap += Num(jaralap);
            if (kod == "707A")
                o.Ossz707AJaralap += Num(jaralap);
            if (kod == "700A" || kod == "500" || kod == "701A")
                o.OsszHaviNyugdijJaralap += Num(jaralap);
            if (JarulekKodos(*jc))
                NapHozzaad(o.OsszHaviJarulekNap, st.Column(5, FT::SmallInt), "OsszHaviJarulekNap");
        }
        if (!korabbi) { // the month's payment dated after this one
            if (jc->Szoveg("JC_TIPUS") == "1")
                o.OsszJovJaralap += Num(jaralap);
            if (jc->Igen("JC_NYJKOT"))
                o.OsszNyjOsszeg += Num(osszeg);
            if (JarulekKodos(*jc))
                BiztositasiNapok(o, honap, st.Column(8, FT::Date), st.Column(9, FT::Date));
            continue;
        }

        // selection A
        if (kod == "108")
            o.Ossz108Osszeg += Num(osszeg);
        const std::string szabTip = jc->Szoveg("JC_SZABTIP");
        if (szabTip == "1")
            NapHozzaad(o.OsszSzabNap1, st.Column(5, FT::SmallInt), "OsszSzabNap1");
        if (szabTip == "2")
            NapHozzaad(o.OsszSzabNap2, st.Column(5, FT::SmallInt), "OsszSzabNap2");
        if (jc->Igen("JC_NYJKOT")) {
            o.OsszNyjJaralap += Num(jaralap);
            o.OsszNyjOsszeg += Num(osszeg);
        }
        if (kod == "700A" || kod == "500" || kod == "701A")
            o.OsszMnypJaralap += Num(jaralap);
        if (jc->Szoveg("JC_TIPUS") == "1")
            o.OsszJovJaralap += Num(jaralap);
        if (JarulekKodos(*jc)) {
            if (honap < 1 || honap > 12)
                throw SzamfejtesHiba("Hibás hónap (" + std::to_string(honap) + ") a tárolt tételben: " +
                                     tabla + ", törzsszám " + k.Torzsszam() + ", kifizetés dátuma " +
                                     common::FormatDate(st.Column(1, FT::Date).AsDate()) + ", sorszám " +
                                     st.Column(3, FT::Integer).AsString() + ", jogcím " + kod + ".");
            BiztositasiNapok(o, honap, st.Column(8, FT::Date), st.Column(9, FT::Date));
        }
    }
    // Each other payment of the month by the one rule of what a payment carries of a month's amount,
    // with the recurring items the clerk deleted from it (on its first row): read apart, and only when
    // the month has other payments, as the field stands at the row's end, dear to reach on every row.
    std::map<int, std::set<TetelLista::IsmetlodoKulcs>> toroltek;
    if (!honapSorai.empty()) {
        engine::Statement t =
            k.ceg.db->Cached("SELECT SF_KIFIZDAT, SF_TOROLTRJ FROM " + engine::QuoteTableName(tabla) +
                             " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT <> ?3 "
                             "AND SF_TOROLTRJ IS NOT NULL AND SF_TOROLTRJ <> ''");
        t.Bind(1, engine::Value(k.Torzsszam()));
        t.Bind(2, engine::Value(k.honap));
        t.Bind(3, engine::Value(k.kifizDat));
        while (t.Step())
            if (const engine::Value nap = t.Column(0, FT::Date); nap.IsDate())
                toroltek[nap.Dt().days].merge(
                    TetelLista::ToroltIsmetlodokSzovegbol(t.Column(1, FT::String).AsString()));
    }
    std::stable_sort(honapSorai.begin(), honapSorai.end(),
                     [](const HonapSor& a, const HonapSor& b) { return a.nap < b.nap; });
    std::vector<HaviSor> kifizetes;
    IsmetlodoOsszegek egy;
    static const std::set<TetelLista::IsmetlodoKulcs> kNincsTorolt;
    for (size_t i = 0; i < honapSorai.size(); ++i) {
        const HonapSor& s = honapSorai[i];
        kifizetes.push_back({s.kod, s.rjSorszam, s.osszeg, s.szazalekos});
        if (i + 1 == honapSorai.size() || honapSorai[i + 1].nap != s.nap) {
            const auto t = toroltek.find(s.nap);
            egy.clear();
            KifizetesHaviReszei(k, kifizetes, t == toroltek.end() ? kNincsTorolt : t->second, egy);
            const bool elotte = s.nap < k.kifizDat.days;
            for (const auto& [kulcs, osszeg] : egy) {
                o.OsszIsmetlodo[kulcs] += osszeg;
                if (elotte)
                    o.OsszIsmetlodoElotte[kulcs] += osszeg;
                if (osszeg > 0)
                    o.IsmetlodoUtolsoNap[kulcs] = s.nap; // in date order: the latest stays
            }
            kifizetes.clear();
        }
    }
    // The month's payments the re-share stores again after this one hold what they took meanwhile.
    if (k.ujraosztas) {
        for (const auto& [kulcs, osszeg] : k.ujraosztas->fuggo)
            o.OsszIsmetlodo[kulcs] += osszeg;
        for (const auto& [kulcs, nap] : k.ujraosztas->fuggoNap) {
            int& utolso = o.IsmetlodoUtolsoNap[kulcs];
            utolso = std::max(utolso, nap);
        }
    }
    k.osszesen = o;
}

} // namespace payroll
