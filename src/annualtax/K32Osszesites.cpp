#include "annualtax/K32Osszesites.h"

#include "annualtax/EvNapjai.h"
#include "annualtax/Tabla.h"
#include "common/Errors.h"
#include "common/Kulcs.h"
#include "common/Munkaviszony.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "engine/Query.h"

#include <cmath>
#include <map>
#include <string>

namespace annualtax {

void K32Hozzarendel(KSor& s, const std::string& jcKod, const std::string& nyjKot, const std::string& ebjKot,
                    const std::string& jarulKod, const std::string& nyugdijas, const engine::Value& osszeg,
                    const engine::Value& jarulekalap, int napok) {
    if (nyjKot == "I")
        s.MezoHozzaad("K32_JARKOTJOV", 1, jarulekalap);
    if (jarulKod > "00")
        s.Beallit("K32_KIESOIDO", engine::Value(s.Egesz("K32_KIESOIDO") + napok));
    if (jcKod == "300") {
        s.MezoHozzaad("K32_NYJALAP1", 1, jarulekalap);
        s.MezoHozzaad("K32_NYJ1", 1, osszeg);
    }
    if (ebjKot == "I" && nyugdijas != "I")
        s.MezoHozzaad("K32_EBJALAP1", 1, jarulekalap);
    if (jcKod == "306")
        s.MezoHozzaad("K32_EBJ1", 1, osszeg);
    if (jcKod == "205" || jcKod == "210")
        s.MezoHozzaad("K32_GYNYALAP1", 1, osszeg);
}

namespace {

// The cells the payroll's items fill and the post-pass works out, of the year and of its first
// insured period.
constexpr const char* kEviCellak[] = {"K32_JARKOTJOV", "K32_KIESOIDO",  "K32_FELSOHATAR",
                                      "K32_NYJALAP1",  "K32_NYJ1",      "K32_EBJALAP1",
                                      "K32_EBJ1",      "K32_GYNYALAP1", "K32_GYNYJ1"};

std::string Ft(int64_t n) {
    return common::ForintSzoveg(n);
}

} // namespace

bool K32Targyevi(const K32Dolgozo& d, int ev) {
    return common::MunkaviszonyAzEvben(d.belepes, d.kilepes, ev).has_value();
}

std::string K32NemTargyeviUzenet(const std::string& torzsszam, const KSor& s) {
    return "A(z) " + torzsszam +
           " törzsszámú dolgozó jogviszonyának nincs napja a tárgyévben: kifizetései (járulékköteles "
           "jövedelem " +
           Ft(s.Egesz("K32_JARKOTJOV")) + ", nyugdíjjárulék " + Ft(s.Egesz("K32_NYJ1")) +
           ", egészségbiztosítási járulék alapja " + Ft(s.Egesz("K32_EBJALAP1")) +
           ") nem kerültek a K32 tárgyévi soraiba. Ha más évre vonatkoznak, a K32 módosításban rögzítse "
           "őket.";
}

void K32Utolagos(KSor& s, const K32Dolgozo& d, int ev) {
    // A payment to an employee whose employment has no day in the year (a leaver of the year before
    // paid in this one) belongs to no insured period of the year: every cell of the year and of its
    // first period stays empty of it, the limit and the bases as the contributions and the code.
    if (!K32Targyevi(d, ev)) {
        for (const char* c : kEviCellak)
            s.Beallit(c, engine::Value(0));
        s.Beallit("K32_ELMARAD1", engine::Value("0"));
        return;
    }
    const engine::Date jan1 = engine::Date::FromYmd(ev, 1, 1), dec31 = engine::Date::FromYmd(ev, 12, 31);
    int64_t hatar = kK32FelsoHatarNapok - s.Egesz("K32_KIESOIDO");
    // The days of the year outside the employment come off.
    const auto napok = common::MunkaviszonyAzEvben(d.belepes, d.kilepes, ev);
    hatar -= napok->first.days - jan1.days;
    hatar -= dec31.days - napok->second.days;
    hatar = common::CheckedInt32(common::CheckedInt32(hatar) * static_cast<int64_t>(kK32NapiFelsoHatar));
    s.Beallit("K32_FELSOHATAR", engine::Value(hatar));
    s.Beallit("K32_NYJALAP1", engine::Value(std::min(hatar, s.Egesz("K32_JARKOTJOV"))));
    const bool tag = !d.mnyp.empty();
    s.Beallit("K32_MNYPTAG1", engine::Value(tag ? "I" : "N"));
    const int64_t gyedAlap = s.Egesz("K32_GYNYALAP1");
    const int64_t gyedJarulek =
        common::KulcsSzerint(static_cast<long double>(gyedAlap), tag ? kK32GyedJarulekTag : kK32GyedJarulek);
    s.Beallit("K32_GYNYJ1", engine::Value(gyedJarulek));
    s.Beallit("K32_NYJALAP1", engine::Value(common::CheckedInt32(s.Egesz("K32_NYJALAP1") - gyedAlap)));
    s.Beallit("K32_NYJ1", engine::Value(common::CheckedInt32(s.Egesz("K32_NYJ1") - gyedJarulek)));
    std::string kod = s.Ertek("K32_ELMARAD1").IsNull() ? "0" : s.Ertek("K32_ELMARAD1").AsString();
    if (d.nyugdijas == "I")
        kod = "2";
    if (s.Egesz("K32_JARKOTJOV") > 0 && d.nyugjar == "N")
        kod = "3";
    // The product is not rounded, but worked out exactly: a difference of exactly 20 gives no code.
    const long double vart =
        common::KulcsSzerintPontosan(s.Egesz("K32_NYJALAP1"), tag ? kK32EllenorzesTag : kK32Ellenorzes);
    if (std::fabs(vart - s.Egesz("K32_NYJ1")) > kK32Elteres)
        kod = "4";
    s.Beallit("K32_ELMARAD1", engine::Value(kod));
}

std::vector<std::string> K32osszesit(data::TDM1& dm, const KTartomany& t, int ev) {
    engine::Database& db = *dm.GetDatabase();
    std::vector<std::string> ertesitesek;
    engine::Query q(&db);
    q.SetSQL("SELECT SF_DGTORZSSZAM, SF_OSSZEG, SF_JARALAP, SF_TOL, SF_IG, SF_JCKOD, JC_NYJKOT, JC_EBJKOT, "
             "JC_JARULKOD, DG_BELEPDAT, DG_KILEPDAT, DG_MNYP, DG_NYUGDIJAS, DG_NYUGJAR, DG_ADOAZ FROM " +
             Tabla(dm.TableSzamfejt) + " JOIN " + Tabla(dm.TableDolgozo) +
             " ON SF_DGTORZSSZAM = DG_TORZSSZAM JOIN " + Tabla(dm.TableJogcim) +
             " ON SF_JCKOD = JC_KOD WHERE DG_ALKMIN <> '8' AND JC_KOD < '800'"
             " AND SF_DGTORZSSZAM BETWEEN :dt AND :di AND SF_DGMHKOD BETWEEN :mt AND :mi"
             " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_SORSZAM");
    q.ParamByName("dt") = engine::Value(t.dgTol);
    q.ParamByName("di") = engine::Value(t.dgIg);
    q.ParamByName("mt") = engine::Value(t.mhTol);
    q.ParamByName("mi") = engine::Value(t.mhIg);
    q.Open();

    std::map<std::string, std::pair<KSor, K32Dolgozo>> sorok;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string torzsszam = q.FieldByName("SF_DGTORZSSZAM").AsString();
        auto& [s, d] = sorok[torzsszam];
        if (s.mezok.empty()) {
            s.Beallit("K32_DGTORZSSZAM", engine::Value(torzsszam));
            s.Beallit("K32_DGADOAZ", q.FieldByName("DG_ADOAZ").AsValue());
            s.Beallit("K32_KIESOIDO", engine::Value(0));
            s.Beallit("K32_JELLEG", engine::Value("E"));
            s.Beallit("K32_ELMARAD1", engine::Value("0"));
            d = {q.FieldByName("DG_BELEPDAT").AsValue(), q.FieldByName("DG_KILEPDAT").AsValue(),
                 common::Trim(q.FieldByName("DG_MNYP").AsString()), q.FieldByName("DG_NYUGDIJAS").AsString(),
                 q.FieldByName("DG_NYUGJAR").AsString()};
        }
        // Days of absence: only those inside the year and the employment.
        int napok = 0;
        const engine::Field& tol = q.FieldByName("SF_TOL");
        const engine::Field& ig = q.FieldByName("SF_IG");
        if (!tol.IsNull() && !ig.IsNull()) {
            EvNapjai ev_(ev);
            if (const auto munka = ev_.Munkaviszony(d.belepes, d.kilepes))
                napok = ev_.NapokBenne(tol.AsValue().AsDate(), ig.AsValue().AsDate(), munka->first,
                                       munka->second);
        }
        K32Hozzarendel(s, q.FieldByName("SF_JCKOD").AsString(), q.FieldByName("JC_NYJKOT").AsString(),
                       q.FieldByName("JC_EBJKOT").AsString(), q.FieldByName("JC_JARULKOD").AsString(),
                       d.nyugdijas, q.FieldByName("SF_OSSZEG").AsValue(),
                       q.FieldByName("SF_JARALAP").AsValue(), napok);
    }
    q.Close();

    KTavollet tavollet(dm, "JC_JARULKOD <> '00'");
    std::vector<KSor> kesz;
    for (auto& [torzsszam, sd] : sorok) {
        auto& [s, d] = sd;
        if (!K32Targyevi(d, ev))
            ertesitesek.push_back(K32NemTargyeviUzenet(torzsszam, s));
        K32Utolagos(s, d, ev);
        EvNapjai napok(ev);
        tavollet.Jelol(torzsszam, napok, ertesitesek);
        const auto munka = napok.Munkaviszony(d.belepes, d.kilepes);
        int n = 1;
        for (const auto& [a, b] : napok.Szakaszok('N')) {
            if (n > kK32Kiesesek)
                break;
            s.Beallit("K32_KIESTOL" + std::to_string(n), engine::Value(napok.Datum(a)));
            s.Beallit("K32_KIESIG" + std::to_string(n), engine::Value(napok.Datum(b)));
            ++n;
        }
        // No day of employment in the year: no insured period either.
        if (munka) {
            s.Beallit("K32_BIZTTOL1", engine::Value(napok.Datum(munka->first)));
            s.Beallit("K32_BIZTIG1", engine::Value(napok.Datum(munka->second)));
        }
        kesz.push_back(std::move(s));
    }
    KSorokIrasa(dm, dm.TableK32.TableName(), "K32", t, kesz);
    return ertesitesek;
}

} // namespace annualtax
