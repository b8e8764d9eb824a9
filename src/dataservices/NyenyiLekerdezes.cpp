#include "dataservices/NyenyiLekerdezes.h"

#include "common/Errors.h"
#include "common/Munkaviszony.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/EvParameterek.h"
#include "data/TableDefs.h"
#include "dataservices/AdatSor.h"
#include "dataservices/NyenyiNaptar.h"
#include "engine/Names.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace dataservices {

namespace {

std::string Tiszta(const AdatSor& s, const std::string& mezo) {
    return common::Trim(SorSzoveg(s, mezo));
}

double Szam(const engine::Value& v) {
    if (v.IsNull() || common::Trim(v.AsString()).empty())
        return 0;
    return v.AsFloat();
}

std::optional<engine::Date> Datum(const engine::Value& v) {
    engine::Date d;
    if (v.IsNull())
        return std::nullopt;
    if (v.IsDate())
        return v.AsDate();
    if (!engine::Date::TryParse(common::Trim(v.AsString()), d))
        return std::nullopt;
    return d;
}

std::optional<engine::Date> Datum(const AdatSor& s, const std::string& mezo) {
    const auto it = s.find(mezo);
    return it == s.end() ? std::nullopt : Datum(it->second);
}

engine::Value Ertek(const std::optional<engine::Date>& d) {
    return d ? engine::Value(*d) : engine::Value();
}

bool Egyike(const std::string& kod, std::initializer_list<const char*> lista) {
    return std::any_of(lista.begin(), lista.end(), [&](const char* k) { return kod == k; });
}

// The register fields the records take (the whole row of a wide register, kept for every employee
// of a large company, would be most of the collection's memory).
constexpr const char* kDolgozoMezok =
    "DG_TORZSSZAM, DG_MHKOD, DG_NYENYIJOGVKOD, DG_TAJSZ, DG_TITULUS, DG_NEV, DG_LEANYKNEV, DG_ANYJANEV, "
    "DG_SZULHELY, DG_SZULDAT, DG_NEM, DG_IRSZ, DG_VAROS, DG_KOZTER, DG_KOZTERJEL, DG_HAZSZ, DG_EPULET, "
    "DG_EMELET, DG_AJTO, DG_KULFIRSZ, DG_BELEPDAT, DG_KILEPDAT, DG_MNYP, DG_MNYPBEDAT, DG_ALKMIN, "
    "DG_HETIKOTORA, DG_FEOR, DG_MUNKAKOR, DG_NYUGDIJAS, DG_STARTPLUSZ, DG_STARTEXTRA";

struct Jogcim {
    std::string kod, nev, jarulKod;
    int jarulSor = 0;
};

// The record set being filled: each record appended and posted as it is made.
class Iro {
  public:
    explicit Iro(engine::DataSet& t) : t_(t) {}
    Iro& Uj(const std::string& torzsszam, const char* jel) {
        t_.Append();
        t_.FieldByName("Torzsszam").SetAsString(torzsszam);
        t_.FieldByName("Rekordjel").SetAsString(jel);
        return *this;
    }
    Iro& M(const char* mezo, const engine::Value& v) {
        t_.FieldByName(mezo).SetValue(v);
        return *this;
    }
    Iro& Sz(const char* mezo, const std::string& s) { return M(mezo, engine::Value(s)); }
    void Rogzit() { t_.Post(); }

  private:
    engine::DataSet& t_;
};

void Rekord09(Iro& iro, const std::string& torzsszam, const Nyenyi09& a) {
    iro.Uj(torzsszam, "09")
        .M("09_JogvSorsz", a.jogvSorsz)
        .M("09_BiztTol", Ertek(a.biztTol))
        .M("09_BiztIg", Ertek(a.biztIg))
        .M("09_SzolgIdo", a.szolgIdo)
        .M("09_NYJkotKerJov", a.nyjKotKerJov)
        .M("09_NYJkotKerJut", a.nyjKotKerJut)
        .M("09_NYJlevont", a.nyjLevont)
        .M("09_NYJbefiz", a.nyjBefiz)
        .M("09_NYBJalap", a.nybjAlap)
        .M("09_NYBJbefiz", a.nybjBefiz)
        .Sz("09_KedvKod", a.kedvKod)
        .M("09_START15alap", a.start15Alap)
        .M("09_START15szam", a.start15Szam)
        .M("09_START15befiz", a.start15Befiz)
        .M("09_START25alap", a.start25Alap)
        .M("09_START25szam", a.start25Szam)
        .M("09_START25befiz", a.start25Befiz)
        .Rogzit();
}

// The value set's "32" (the monthly minimum wage); NyenyiHiba when it cannot be used.
double MinimalBer(const data::EvParameterek& parameterek) {
    double minimalber = 0;
    try {
        minimalber = parameterek.Szam("32");
    } catch (const data::ParameterHiba& e) {
        throw NyenyiHiba(e.what());
    }
    if (minimalber == 0)
        throw NyenyiHiba("Az értékkészlet \"0\"/\"32\" paraméterének értéke nulla!");
    return minimalber;
}

// One payroll row as the walk reads it.
struct SzamfejtSor {
    std::string torzsszam, jcKod;
    std::optional<engine::Date> tol, ig;
    int honap = 0;
    double nap = 0, jaraLap = 0, osszeg = 0;
};

class Gyujtes {
  public:
    Gyujtes(engine::Database& db, const NyenyiFeltetelek& f, const data::EvParameterek& parameterek,
            double minimalber, NyenyiRekordTabla& rekordok)
        : db_(db), f_(f), parameterek_(parameterek), minimalber_(minimalber), iro_(rekordok),
          evEleje_(engine::Date::FromYmd(f.ev, 1, 1)), evVege_(engine::Date::FromYmd(f.ev, 12, 31)),
          mhTol_(common::Trim(f.mhTol)), mhIg_(common::Trim(f.mhIg)), dgTol_(common::Trim(f.dgTol)),
          dgIg_(common::Trim(f.dgIg)) {}

    NyenyiEredmeny Futtat(const std::function<void(int, int)>& lepes) {
        MunkaltatoRekordjai();
        TorzsBeolvasasa();
        SzamfejtesBejarasa(lepes);
        VegsoKor(Idoszakok());
        BelepesNelkuliTagok();
        return std::move(eredmeny_);
    }

  private:
    // The subject year (01) and the company's identifiers (02).
    void MunkaltatoRekordjai() {
        iro_.Uj("", "01").Sz("01_Targyev", std::to_string(f_.ev)).Rogzit();
        ceg_ = EgySor(db_, "SELECT * FROM Cegek WHERE CG_KOD = ?", {engine::Value(f_.cegKod)});
        iro_.Uj("", "02");
        if (!ceg_.empty()) {
            iro_.Sz("02_TBtorzsszam", SorSzoveg(ceg_, "CG_TBTORZSSZAM"));
            const std::string adoszam = Tiszta(ceg_, "CG_ADOSZAM");
            if (adoszam.size() == 10)
                iro_.Sz("02_Adoazonosito", adoszam);
            else if (adoszam.size() == 11)
                iro_.Sz("02_Adoszam", adoszam);
        }
        iro_.Rogzit();
    }

    void TorzsBeolvasasa() {
        for (AdatSor& s : Sorok(db_, std::string("SELECT ") + kDolgozoMezok + " FROM " +
                                         engine::QuoteIdentifier(data::CegTablaNev("Dolgozo", f_.cegKod))))
            dolgozok_.emplace(SorSzoveg(s, "DG_TORZSSZAM"), std::move(s));
        for (const AdatSor& s :
             Sorok(db_, "SELECT JC_KOD, JC_NEV, JC_JARULKOD, JC_JARULSOR FROM " +
                            engine::QuoteIdentifier(data::CegTablaNev("Jogcim", f_.cegKod))))
            jogcimek_[SorSzoveg(s, "JC_KOD")] = {SorSzoveg(s, "JC_KOD"), SorSzoveg(s, "JC_NEV"),
                                                 SorSzoveg(s, "JC_JARULKOD"),
                                                 static_cast<int>(Szam(s.at("JC_JARULSOR")))};
    }

    // Every payroll row, in the table's key order.
    void SzamfejtesBejarasa(const std::function<void(int, int)>& lepes) {
        const std::string szamfejt = engine::QuoteIdentifier(data::CegTablaNev("Szamfejt", f_.cegKod));
        int osszes = 0;
        {
            engine::Statement st(db_, "SELECT COUNT(*) FROM " + szamfejt);
            if (st.Step())
                osszes = static_cast<int>(st.Column(0).AsInteger());
        }
        engine::Statement st(db_,
                             "SELECT SF_DGTORZSSZAM, SF_JCKOD, SF_TOL, SF_IG, SF_HONAP, SF_NAP, SF_JARALAP, "
                             "SF_OSSZEG FROM " +
                                 szamfejt + " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM");
        int kesz = 0;
        while (st.Step()) {
            SzamfejtSor sor;
            sor.torzsszam = st.Column(0).IsNull() ? "" : st.Column(0).AsString();
            sor.jcKod = st.Column(1).IsNull() ? "" : common::Trim(st.Column(1).AsString());
            sor.tol = Datum(st.Column(2));
            sor.ig = Datum(st.Column(3));
            sor.honap = static_cast<int>(Szam(st.Column(4)));
            sor.nap = Szam(st.Column(5));
            sor.jaraLap = Szam(st.Column(6));
            sor.osszeg = Szam(st.Column(7));
            if (sor.jcKod == "200" || sor.jcKod == "205" || sor.jcKod == "210")
                eredmeny_.tbKifHely = true;
            if (lepes)
                lepes(++kesz, osszes);
            Tetel(sor);
        }
    }

    // One payroll row of the walk: the employee's records at his first row, an interruption, the
    // amounts.
    void Tetel(const SzamfejtSor& sor) {
        const auto dgIt = dolgozok_.find(sor.torzsszam);
        const auto jcIt = jogcimek_.find(sor.jcKod);
        if (dgIt == dolgozok_.end() || jcIt == jogcimek_.end())
            return;
        const AdatSor& dg = dgIt->second;
        const Jogcim& jc = jcIt->second;
        const std::string& torzsszam = sor.torzsszam;
        const std::string mh = Tiszta(dg, "DG_MHKOD");
        if (!(dgTol_ <= torzsszam && torzsszam <= dgIg_ && mhTol_ <= mh && mh <= mhIg_))
            return;
        const std::string jogvKod = Tiszta(dg, "DG_NYENYIJOGVKOD");
        if (const std::string ok = NyenyiKimaradasOka(jogvKod); !ok.empty()) {
            if (kimaradtak_.insert(torzsszam).second)
                eredmeny_.kimaradtak.push_back({torzsszam, SorSzoveg(dg, "DG_NEV"), ok});
            return;
        }
        const NyenyiDolgozo adat{Tiszta(dg, "DG_ALKMIN"), Tiszta(dg, "DG_STARTPLUSZ"),
                                 Tiszta(dg, "DG_STARTEXTRA")};
        // The insured period by the shared rule of the yearly certificates. An employee whose dates
        // give no day in the year (a leaver of an earlier year paid in this one, a leaving date typed
        // into an earlier year) has no insured period here: he is left out and named once, rather
        // than reported insured for the whole year.
        const auto munkaviszony =
            common::MunkaviszonyAzEvben(Datum(dg, "DG_BELEPDAT"), Datum(dg, "DG_KILEPDAT"), f_.ev);
        if (!munkaviszony) {
            if (evenKivul_.insert(torzsszam).second)
                eredmeny_.ertesitesek.push_back(torzsszam +
                                                " törzsszámú dolgozó belépési és kilépési dátuma "
                                                "szerint nem volt biztosított a(z) " +
                                                std::to_string(f_.ev) +
                                                ". évben, kimaradt az adatszolgáltatásból!");
            return;
        }
        if (felvettek_.insert(torzsszam).second) {
            if (Tiszta(dg, "DG_TAJSZ").empty())
                eredmeny_.tajNelkul.push_back({torzsszam, SorSzoveg(dg, "DG_NEV"), {}});
            DolgozoRekordjai(torzsszam, dg, jogvKod, adat, munkaviszony->first, munkaviszony->second);
        }

        NyenyiTetel tetel;
        tetel.jcKod = sor.jcKod;
        tetel.jarulKod = common::Trim(jc.jarulKod);
        tetel.jarulSor = jc.jarulSor;
        tetel.honap = sor.honap;
        tetel.nap = sor.nap;
        tetel.jaraLap = sor.jaraLap;
        tetel.osszeg = sor.osszeg;
        // The work accumulator of the month; a childcare benefit's days are the benefit's own (they
        // come off its periods, not off the work days around it).
        NyenyiTetel munka = tetel;
        if (tetel.jarulKod > "00" && sor.tol && sor.ig && Szuneteles(sor, jc, tetel, adat))
            munka.jarulKod.clear();
        naptar_.HaviGyujtoFelvesz(kNyenyiMunka, torzsszam, munka, adat);
        if (const auto it = evesRekordok_.find(torzsszam); it != evesRekordok_.end())
            HaviOsszegekFeltolt(it->second, tetel, adat);
    }

    // An interruption (10); a childcare benefit also splits the insured period. True for a benefit.
    bool Szuneteles(const SzamfejtSor& sor, const Jogcim& jc, const NyenyiTetel& tetel,
                    const NyenyiDolgozo& adat) {
        iro_.Uj(sor.torzsszam, "10")
            .Sz("10_JogcimKod", jc.kod)
            .Sz("10_JogcimNev", jc.nev)
            .M("10_JogvSorsz", 1)
            .M("10_SzunTol", *sor.tol)
            .M("10_SzunIg", *sor.ig)
            .Sz("10_JarulKod", jc.jarulKod)
            .Rogzit();
        if (sor.jcKod != "205" && sor.jcKod != "210")
            return false;
        // From the first childcare benefit on, the insured period is the calendar's runs.
        const char* jogv = sor.jcKod == "205" ? kNyenyiGyed : kNyenyiGyes;
        evesRekordok_.erase(sor.torzsszam);
        naptar_.SzunetelesJelol(jogv, sor.torzsszam, *sor.tol, *sor.ig);
        naptar_.HaviGyujtoFelvesz(jogv, sor.torzsszam, tetel, adat);
        return true;
    }

    // The records of an employee, made at his first payroll row: 04, 05, 07, 08, the yearly 09 (held
    // aside until the walk ends), 11, 12, 15, 16, 17, 18, 19, 20.
    // kezdet and veg: the employment's days in the year (common::MunkaviszonyAzEvben).
    void DolgozoRekordjai(const std::string& torzsszam, const AdatSor& dg, const std::string& jogvKod,
                          const NyenyiDolgozo& adat, engine::Date kezdet, engine::Date veg) {
        SzemelyesRekordok(torzsszam, dg, jogvKod);

        PenztarRekord(torzsszam, dg, kezdet);
        naptar_.MunkanapokFelvitel(torzsszam, kezdet, veg);
        Nyenyi09 eves;
        eves.biztTol = kezdet;
        eves.biztIg = veg;
        eves.szolgIdo = NyenyiSzolgalatiNapok(adat.alkMin, kezdet, veg);
        evesRekordok_[torzsszam] = eves;
        evesSorrend_.push_back(torzsszam);
        MunkaRekordok(torzsszam, dg, jogvKod, adat, kezdet, veg);
    }

    // 04 personal data, 05 address, 07 legal relation.
    void SzemelyesRekordok(const std::string& torzsszam, const AdatSor& dg, const std::string& jogvKod) {
        const std::string nem = Tiszta(dg, "DG_NEM");
        iro_.Uj(torzsszam, "04")
            .Sz("04_TAJ", SorSzoveg(dg, "DG_TAJSZ"))
            .Sz("04_Titulus", SorSzoveg(dg, "DG_TITULUS"))
            .Sz("04_Nev", SorSzoveg(dg, "DG_NEV"))
            .Sz("04_SzulNev", SorSzoveg(dg, "DG_LEANYKNEV"))
            .Sz("04_AnyjaNev", SorSzoveg(dg, "DG_ANYJANEV"))
            .Sz("04_SzulHely", SorSzoveg(dg, "DG_SZULHELY"))
            .M("04_SzulIdo", Ertek(Datum(dg, "DG_SZULDAT")))
            .Sz("04_Nem", nem == "1"   ? "F"
                          : nem == "2" ? "N"
                                       : "")
            .Sz("04_Allampolg", "HUN")
            .Rogzit();
        iro_.Uj(torzsszam, "05")
            .Sz("05_IRSZ", SorSzoveg(dg, "DG_IRSZ"))
            .Sz("05_Helyseg", SorSzoveg(dg, "DG_VAROS"))
            .Sz("05_Kozter", SorSzoveg(dg, "DG_KOZTER"))
            .Sz("05_KozterJel", SorSzoveg(dg, "DG_KOZTERJEL"))
            .Sz("05_HazSz", SorSzoveg(dg, "DG_HAZSZ"))
            .Sz("05_Epulet", SorSzoveg(dg, "DG_EPULET"))
            .Sz("05_Emelet", SorSzoveg(dg, "DG_EMELET"))
            .Sz("05_Ajto", SorSzoveg(dg, "DG_AJTO"))
            .Sz("05_KulfIRSZ", SorSzoveg(dg, "DG_KULFIRSZ"))
            .Sz("05_Orszag", "Magyar")
            .Rogzit();
        iro_.Uj(torzsszam, "07")
            .M("07_JogvSorsz", 1)
            .Sz("07_AlkMinNYENYI", jogvKod == "64" ? "20" : jogvKod)
            .Rogzit();
    }

    // 08 private pension fund membership.
    void PenztarRekord(const std::string& torzsszam, const AdatSor& dg, engine::Date kezdet) {
        const std::string mnyp = SorSzoveg(dg, "DG_MNYP");
        std::optional<engine::Date> mnypBe = Datum(dg, "DG_MNYPBEDAT");
        if (!common::Trim(mnyp).empty() && !mnypBe) {
            belepesNelkul_.push_back(torzsszam);
            mnypBe = kezdet;
        }
        iro_.Uj(torzsszam, "08")
            .M("08_JogvSorsz", 1)
            .Sz("08_MNYP", mnyp)
            .Sz("08_MNYPnev", parameterek_.KodNev("F", common::Trim(mnyp)).value_or(""))
            .M("08_MNYPbeDat", Ertek(mnypBe))
            .Rogzit();
        // The end of the membership stays empty: the register keeps only the exit date of the
        // employee's previous fund, which is not the end of the present membership.
    }

    // 11 working time, 12 occupation, 15 activity, and the marks 16 to 20.
    void MunkaRekordok(const std::string& torzsszam, const AdatSor& dg, const std::string& jogvKod,
                       const NyenyiDolgozo& adat, engine::Date kezdet, engine::Date veg) {
        if (!Egyike(jogvKod, {"30", "46", "80", "91", "35", "37", "39", "34", "53", "47", "41", "65", "75",
                              "24", "76", "77"})) {
            const bool teljes = adat.alkMin == "1";
            double ora = Szam(dg.at("DG_HETIKOTORA"));
            if (ora == 0)
                ora = teljes ? 40 : 20;
            iro_.Uj(torzsszam, "11")
                .M("11_JogvSorsz", 1)
                .Sz("11_MunkIdoTip", teljes ? "T" : "R")
                .M("11_HetiOra", ora)
                .M("11_Tol", kezdet)
                .M("11_Ig", veg)
                .Rogzit();
        }
        if (!Egyike(jogvKod, {"46", "80", "91", "41", "65", "75", "24", "76", "77"}))
            iro_.Uj(torzsszam, "12")
                .M("12_JogvSorsz", 1)
                .M("12_Tol", kezdet)
                .M("12_Ig", veg)
                .Sz("12_FEOR", SorSzoveg(dg, "DG_FEOR"))
                .Sz("12_FEORnev", SorSzoveg(dg, "DG_MUNKAKOR"))
                .Rogzit();
        if (Egyike(jogvKod, {"21", "26", "36", "38", "39"}))
            iro_.Uj(torzsszam, "15")
                .M("15_JogvSorsz", 1)
                .M("15_Tol", kezdet)
                .M("15_Ig", veg)
                .Sz("15_TEAOR", SorSzoveg(ceg_, "CG_TEAOR"))
                .Sz("15_TEAORnev", SorSzoveg(ceg_, "CG_FOTEV"))
                .Rogzit();
        iro_.Uj(torzsszam, "16").M("16_JogvSorsz", 1).Rogzit();
        iro_.Uj(torzsszam, "17").M("17_JogvSorsz", 1).Rogzit();
        iro_.Uj(torzsszam, "18")
            .M("18_JogvSorsz", 1)
            .M("18_NYJkotJov", 0)
            .M("18_NYJ", 0)
            .M("18_NYJbefiz", 0)
            .M("18_NYBJalap", 0)
            .M("18_NYBJ", 0)
            .M("18_NYBJbefiz", 0)
            .Rogzit();
        if (Tiszta(dg, "DG_NYUGDIJAS") == "I")
            iro_.Uj(torzsszam, "19").M("19_Tol", kezdet).M("19_Ig", veg).Rogzit();
        iro_.Uj(torzsszam, "20")
            .M("20_JogvSorsz", 1)
            .M("20_FelszolgOsszeg", 0)
            .M("20_JarulOsszeg", 0)
            .Rogzit();
    }

    // The insured periods after the walk: the yearly records that stood, then the calendar's runs.
    std::vector<std::pair<std::string, Nyenyi09>> Idoszakok() {
        std::vector<std::pair<std::string, Nyenyi09>> idoszakok;
        for (const std::string& t : evesSorrend_)
            if (const auto it = evesRekordok_.find(t); it != evesRekordok_.end())
                idoszakok.emplace_back(t, it->second);
        for (NyenyiIdoszak& p :
             naptar_.IdoszakokKepzese([&](const std::string& t) { return evesRekordok_.count(t) > 0; },
                                      [&](const std::string& t) -> std::optional<std::string> {
                                          const auto it = dolgozok_.find(t);
                                          return it == dolgozok_.end()
                                                     ? std::nullopt
                                                     : std::optional(Tiszta(it->second, "DG_ALKMIN"));
                                      },
                                      eredmeny_.ertesitesek))
            idoszakok.emplace_back(p.torzsszam, std::move(p.adat));
        return idoszakok;
    }

    // The allowance's contributions into the paid-in sum and the part-timers' service days, then the
    // 09 records.
    void VegsoKor(std::vector<std::pair<std::string, Nyenyi09>> idoszakok) {
        for (auto& [torzsszam, a] : idoszakok) {
            if (a.start15Alap + static_cast<int64_t>(a.start25Alap) > 0)
                a.nybjBefiz =
                    common::CheckedAdd(common::CheckedAdd(a.nybjBefiz, a.start15Szam), a.start25Szam);
            // Interruptions longer than the period (days typed twice, a month's items against its
            // first run) leave no service days, never fewer than none.
            a.szolgIdo = std::max<int32_t>(a.szolgIdo, 0);
            const auto dg = dolgozok_.find(torzsszam);
            if (a.szolgIdo > 0 && dg != dolgozok_.end() && Tiszta(dg->second, "DG_ALKMIN") != "1") {
                // Part-time service days in proportion to the earnings against the minimum wage, in
                // floating point in this order. Earnings that a correction left below nothing give
                // no service days, never fewer than none.
                double q = minimalber_ / 30;
                q = q * a.szolgIdo;
                double r = a.nyjKotKerJov / q;
                r = r * (a.biztIg->days - a.biztTol->days + 1);
                const int64_t d = common::Kerekit(r);
                a.szolgIdo = static_cast<int32_t>(std::clamp<int64_t>(d, 0, a.szolgIdo));
            }
            Rekord09(iro_, torzsszam, a);
        }
    }

    void BelepesNelkuliTagok() {
        if (belepesNelkul_.empty())
            return;
        std::string s = "A következő dolgozók \"MNYP belép. dát.\" mezője üres a dolgozó törzsben, a tagság "
                        "kezdete a biztosítási időszak kezdete lett:";
        for (const std::string& t : belepesNelkul_)
            s += "\r" + t;
        eredmeny_.ertesitesek.push_back(s);
    }

    engine::Database& db_;
    const NyenyiFeltetelek& f_;
    const data::EvParameterek& parameterek_;
    const double minimalber_;
    Iro iro_;
    const engine::Date evEleje_, evVege_;
    const std::string mhTol_, mhIg_, dgTol_, dgIg_;
    NyenyiEredmeny eredmeny_;
    AdatSor ceg_;
    std::map<std::string, AdatSor> dolgozok_;
    std::map<std::string, Jogcim> jogcimek_;
    NyenyiNaptar naptar_;
    std::set<std::string> felvettek_;              // employees whose records are built
    std::set<std::string> kimaradtak_;             // employees of the ranges left out
    std::set<std::string> evenKivul_;              // employees with no day of employment in the year
    std::map<std::string, Nyenyi09> evesRekordok_; // the yearly mark 09 record, while it stands
    std::vector<std::string> evesSorrend_;         // in the order they were made
    std::vector<std::string> belepesNelkul_;       // fund members without an entry date
};

} // namespace

NyenyiEredmeny NyenyiLekerdezes(engine::Database& db, const NyenyiFeltetelek& f, NyenyiRekordTabla& rekordok,
                                const std::function<void(int, int)>& lepes) {
    // The parameter is read before anything is built: a refusal leaves the set as it was.
    const data::EvParameterek parameterek =
        data::EvParameterek::Betolt(db, data::CegTablaNev("Ertekkeszlet", f.cegKod));
    const double minimalber = MinimalBer(parameterek);
    NyenyiTablaNyitasa(rekordok);
    NyenyiEredmeny e = Gyujtes(db, f, parameterek, minimalber, rekordok).Futtat(lepes);
    NyenyiRendezes(rekordok);
    rekordok.First();
    return e;
}

} // namespace dataservices
