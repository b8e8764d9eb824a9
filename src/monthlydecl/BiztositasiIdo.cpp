// The insured-period pages of the return (1508-08) and the proportional insured period of a part-time
// or low-wage employment (`AranyosBiztIdo`).
#include "common/Errors.h"
#include "engine/Names.h"
#include "engine/Value.h"
#include "monthlydecl/SzarmaztatottLapok.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace monthlydecl {

namespace {

bool Egyike(const std::string& ertek, std::initializer_list<const char*> lista) {
    return std::find(lista.begin(), lista.end(), ertek) != lista.end();
}

// The days absent from insurance in the month: the days of the items whose pay item code stops the
// contributions (a contribution code above "00": sick pay, unpaid leave and the like).
int64_t KiesoNapok(FejMunka& m) {
    engine::Statement st = m.db.Cached("SELECT SUM(tSzamf.SF_NAP) AS KIESONAPOK FROM " +
                                       engine::QuoteTableName(m.szamfejtTabla) + " tSzamf INNER JOIN " +
                                       engine::QuoteTableName(m.jogcimTabla) +
                                       " tJogc ON tJogc.JC_KOD = tSzamf.SF_JCKOD"
                                       " WHERE tSzamf.SF_DGTORZSSZAM = :t AND tSzamf.SF_HONAP = :h"
                                       " AND tJogc.JC_JARULKOD > '00'");
    st.Bind(":t", engine::Value(m.dolgozo.T("DG_TORZSSZAM")));
    st.Bind(":h", engine::Value(m.fej.honap));
    if (!st.Step() || st.ColumnIsNull(0))
        return 0;
    return st.Column(0).AsInteger();
}

// Thrown inside AranyosBiztIdo for a proportion that cannot be computed.
class AranyHiba : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace

int64_t AranyosBiztIdo(FejMunka& m, MunkaLap* lap09) {
    if (m.dolgozo.T("DG_ALKMIN") == "1")
        return 0;
    try {
        const int64_t kieso = KiesoNapok(m);
        int64_t napok = 1;
        int64_t ber = 0;
        if (lap09) {
            napok = lap09->D("BIZIG").days - lap09->D("BIZTOL").days + 1;
            ber = lap09->N("S568C");
        }
        const int64_t biztositott = napok - kieso;
        int64_t arany = 0;
        if (ber != 0) {
            // A month insured as many days as absent leaves no day to measure the wage against.
            if (biztositott <= 0)
                throw AranyHiba("A(z) \"" + m.fej.torzsszam +
                                "\" törzsszámú dolgozó kiesett napjainak száma (" + std::to_string(kieso) +
                                ") eléri a biztosítás napjainak számát (" + std::to_string(napok) +
                                "), a bér nem osztható el.");
            const double napiMinimum =
                m.p.p32 * 12 / engine::Date::DaysInYear(m.ev) * static_cast<double>(biztositott);
            if (napiMinimum == 0)
                throw AranyHiba("A minimálbér (\"0\"/\"32\" paraméter) értéke 0.");
            arany = Kerek(static_cast<double>(ber) / napiMinimum * static_cast<double>(napok));
        }
        return std::max<int64_t>(0, std::min(biztositott, arany));
    } catch (const std::exception& e) {
        m.uzenetek.push_back("HIBA történt az arányos szolgálati idő megállapításakor! " +
                             common::HibaSzoveg(e));
        return 0;
    }
}

void Lap08(FejMunka& m) {
    FejLapjai& l08 = m.L("MAB08");
    FejLapjai& l09 = m.L("MAB09");
    // Every contribution page has its insured-period page.
    size_t aktualis = 0;
    while (l08.Db() < l09.Db()) {
        l08.Hozzafuz(l09[aktualis], {"TORZSSZAM", "ADOSZAM", "HONAP", "JELLEG", "TOL", "IG", "BIZTOL",
                                     "BIZIG", "ALKMIN1", "ALKMIN2", "ALKMIN3", "ALKMIN4"});
        if (aktualis + 1 < l09.Db())
            ++aktualis;
    }
    MunkaLap* lap09 = l09.Van() ? &l09[aktualis] : nullptr;

    const std::string alkmin = m.dolgozo.T("DG_ALKMIN");
    const std::string alkminAdatsz = m.dolgozo.T("DG_ALKMINADATSZ");
    const engine::Date kilep = m.dolgozo.D("DG_KILEPDAT");
    std::optional<int64_t> arany; // read from one page of sheet 09, the same for every page
    for (MunkaLap& l : l08) {
        BiztositasiIdoszak(m, l, "L08_BIZTOL", "L08_BIZIG");
        KapcsolatKodok(m, l);
        const engine::Date tol = l.D("BIZTOL");
        const engine::Date ig = l.D("BIZIG");
        if (alkmin != "9" && !Egyike(alkminAdatsz, {"46", "60"})) {
            if (!m.dolgozo.Ures("DG_FEOR")) {
                l.Szoveg("S520A", m.dolgozo.T("DG_FEOR"));
                l.Datum("S520B", tol);
                l.Datum("S520C", ig);
            }
            // Weekly working hours: part time in row 523, full time in row 524.
            const int64_t h = Kerek(m.dolgozo.Ertek("DG_HETIKOTORA").AsFloat());
            if ((alkmin == "2" || (h > 0 && h < 40)) && h > 0) {
                l.Szam("S523A", h);
                l.Datum("S523B", tol);
                l.Datum("S523C", ig);
            } else if ((alkmin == "1" || alkmin == "5") && h > 0) {
                l.Szam("S524A", h);
                l.Datum("S524B", tol);
                l.Datum("S524C", ig);
            }
        }
        // The exit day belongs to the page whose insured period holds it.
        if (kilep.days != 0 && kilep >= tol && kilep <= ig)
            l.Datum("S543B", kilep);
        else
            l.Urit("S543B");
        if (!Egyike(alkminAdatsz, {"30", "34", "35", "37", "39", "41", "46"})) {
            if (!arany)
                arany = AranyosBiztIdo(m, lap09);
            l.Szam("S542B", *arany);
            const int64_t napok = ig.days - tol.days + 1;
            if (l.N("S542B") > napok)
                l.Szam("S542B", std::min(l.N("S541B"), napok));
        }
    }
}

} // namespace monthlydecl
