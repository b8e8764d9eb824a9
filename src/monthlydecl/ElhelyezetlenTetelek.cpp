#include "monthlydecl/ElhelyezetlenTetelek.h"

#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "monthlydecl/KulonJogcimek.h"
#include "monthlydecl/MabFej.h"
#include "monthlydecl/MabLapok.h"
#include "monthlydecl/MabTablak.h"

#include <functional>
#include <set>
#include <string_view>

namespace monthlydecl {

namespace {

// The standard codes that are on no form of the return by their nature: tax-free or unpaid absences
// (210, 230, 232), fringe benefits whose tax and EHO the return takes from 334-334B (272-274), the
// union fee (no cell of 1508M), deductions from the net pay (300A, 400, 410) and the calculation's
// helpers (309, 360, 390, 394, 999X).
constexpr std::string_view kBevallasonKivul[] = {"210", "230", "232", "272", "273", "274", "280", "300A",
                                                 "400", "410", "309", "360", "390", "394", "999X"};

} // namespace

bool BevallasbaTartozik(const std::string& kod, const std::string& tipus) {
    // Totals of the payslip (type "5") and deductions (types "3" and "4") are no liability.
    const std::string t = common::Trim(tipus);
    if (t == "5" || t == "3" || t == "4")
        return false;
    for (std::string_view k : kBevallasonKivul)
        if (k == kod)
            return false;
    return true;
}

bool Felsorolando(const ElhelyezetlenTetel& t, const std::string& tipus) {
    return !t.osszeg.IsNull() && t.osszeg.AsFloat() != 0 && BevallasbaTartozik(t.kod, tipus);
}

std::string ElhelyezetlenUzenet(const ElhelyezetlenTetel& t) {
    return "A \"" + t.torzsszam + "\" törzsszámú dolgozó \"" + t.kod + "\" (" + common::Trim(t.nev) +
           ") jogcímű " + common::TagoltTizedes(t.osszeg.AsFloat()) + common::kNemTorhetoSzokoz +
           "Ft összegű tétele a bevallás egyetlen cellájába sem került!";
}

std::vector<ElhelyezetlenTetel> HonapElhelyezetlenTetelei(data::TDM1& dm, int honap,
                                                          const std::string& jelleg) {
    engine::Database& db = *dm.GetDatabase();
    const std::string fej = engine::QuoteTableName(MabTablaNev(dm, "MAB00"));
    // The employees the stored headers stand for: by register number, and by tax identifier for
    // those merged under another's number. Items of "800" and above are an earlier employer's.
    engine::Statement st(
        db, "SELECT s.SF_DGTORZSSZAM, j.JC_KOD, j.JC_NEV, j.JC_TIPUS, j.JC_JARULKOD, j.JC_NYJKOT, "
            "j.JC_HAVIBEVSOR, j.JC_HAVIBEVOSZL, s.SF_OSSZEG, s.SF_ADOALAP, s.SF_JARALAP, s.SF_TOL, s.SF_IG, "
            "d.DG_GYEDGYESMELLETTI, d.DG_ALKMINADATSZ, d.DG_FOGLJELL, d.DG_NYUGJAR FROM " +
                engine::QuoteTableName(dm.TableSzamfejt.TableName()) + " s JOIN " +
                engine::QuoteTableName(dm.TableJogcim.TableName()) + " j ON j.JC_KOD = s.SF_JCKOD JOIN " +
                engine::QuoteTableName(dm.TableDolgozo.TableName()) +
                " d ON d.DG_TORZSSZAM = s.SF_DGTORZSSZAM WHERE s.SF_HONAP = :honap AND s.SF_JCKOD < '800' "
                "AND (d.DG_TORZSSZAM IN (SELECT TORZSSZAM FROM " +
                fej + " WHERE HONAP = :honap AND JELLEG = :jelleg) OR d.DG_ADOAZ IN (SELECT ADOSZAM FROM " +
                fej +
                " WHERE HONAP = :honap AND JELLEG = :jelleg)) ORDER BY s.SF_DGTORZSSZAM, s.SF_KIFIZDAT, "
                "s.SF_JCKOD, s.SF_SORSZAM, s.SF_RJSORSZAM");
    st.Bind(":honap", engine::Value(honap));
    st.Bind(":jelleg", engine::Value(jelleg));
    std::vector<ElhelyezetlenTetel> v;
    std::vector<std::string> uzenetek;
    // The amount of the research relief's cap changes what is written, never whether it is.
    const std::function<double()> p61 = [] { return 0.0; };
    while (st.Step()) {
        const auto s = [&](int i) { return st.Column(i).AsString(); };
        ElhelyezetlenTetel e{s(0), s(1), s(2), st.Column(8, engine::FieldType::Float)};
        if (!Felsorolando(e, s(3)))
            continue;
        MabTetel t;
        t.kod = e.kod;
        t.jarulKod = s(4);
        t.nyjKot = s(5);
        t.havibevSor = s(6);
        t.havibevOszl = s(7);
        t.osszeg = e.osszeg;
        t.adoalap = st.Column(9, engine::FieldType::Float);
        t.jaralap = st.Column(10, engine::FieldType::Float);
        t.tol = st.Column(11, engine::FieldType::Date);
        t.ig = st.Column(12, engine::FieldType::Date);
        const MabDolgozo dolgozo{e.torzsszam, s(13), s(14), st.Column(15), s(16) == "I"};
        MabLapok lapok(MabFejKulcs{e.torzsszam, honap, jelleg, {}, {}}, {});
        bool ujLap = false;
        SzabalyKornyezet k{lapok, t, dolgozo, ujLap, p61, uzenetek};
        if (!TetelElhelyezese(k))
            v.push_back(std::move(e));
    }
    return v;
}

} // namespace monthlydecl
