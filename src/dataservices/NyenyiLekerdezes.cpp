#include "dataservices/NyenyiLekerdezes.h"

#include "common/Errors.h"
#include "common/Munkaviszony.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/EvParameterek.h"
#include "data/TableDefs.h"
#include "dataservices/NyenyiNaptar.h"
#include "dataservices/NyenyiRekordok.h"
#include "engine/Names.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace dataservices {

namespace {

using Sor = std::map<std::string, engine::Value>;

std::string Szoveg(const Sor& s, const std::string& mezo) {
    const auto it = s.find(mezo);
    return it == s.end() || it->second.IsNull() ? std::string() : it->second.AsString();
}

std::string Tiszta(const Sor& s, const std::string& mezo) {
    return common::Trim(Szoveg(s, mezo));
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

engine::Value Ertek(const std::optional<engine::Date>& d) {
    return d ? engine::Value(*d) : engine::Value();
}

// Every row of a statement as column name -> value.
std::vector<Sor> Sorok(engine::Database& db, const std::string& sql) {
    engine::Statement st(db, sql);
    std::vector<Sor> v;
    while (st.Step()) {
        Sor s;
        for (int i = 0; i < st.ColumnCount(); ++i)
            s[st.ColumnName(i)] = st.Column(i);
        v.push_back(std::move(s));
    }
    return v;
}

bool Egyike(const std::string& kod, std::initializer_list<const char*> lista) {
    return std::any_of(lista.begin(), lista.end(), [&](const char* k) { return kod == k; });
}

struct Jogcim {
    std::string kod, nev, jarulKod;
    int jarulSor = 0;
};

// The record set being filled: each record appended and posted as it is made.
class Iro {
  public:
    explicit Iro(engine::MemTable& t) : t_(t) {}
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
    engine::MemTable& t_;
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

} // namespace

NyenyiEredmeny NyenyiLekerdezes(engine::Database& db, const NyenyiFeltetelek& f, engine::MemTable& rekordok,
                                const std::function<void(int, int)>& lepes) {
    const std::string ertekkeszlet = data::CegTablaNev("Ertekkeszlet", f.cegKod);
    const data::EvParameterek parameterek = data::EvParameterek::Betolt(db, ertekkeszlet);
    double minimalber = 0;
    try {
        minimalber = parameterek.Szam("32");
    } catch (const data::ParameterHiba& e) {
        throw NyenyiHiba(e.what());
    }
    if (minimalber == 0)
        throw NyenyiHiba("Az értékkészlet \"0\"/\"32\" paraméterének értéke nulla!");

    NyenyiEredmeny eredmeny;
    NyenyiTablaNyitasa(rekordok);
    Iro iro(rekordok);

    const std::string ev = std::to_string(f.ev);

    // The employer: the subject year and the company's identifiers.
    iro.Uj("", "01").Sz("01_Targyev", ev).Rogzit();
    Sor ceg;
    {
        engine::Statement st(db, "SELECT * FROM Cegek WHERE CG_KOD = ?");
        st.Bind(1, engine::Value(f.cegKod));
        if (st.Step())
            for (int i = 0; i < st.ColumnCount(); ++i)
                ceg[st.ColumnName(i)] = st.Column(i);
    }
    iro.Uj("", "02");
    if (!ceg.empty()) {
        iro.Sz("02_TBtorzsszam", Szoveg(ceg, "CG_TBTORZSSZAM"));
        const std::string adoszam = Tiszta(ceg, "CG_ADOSZAM");
        if (adoszam.size() == 10)
            iro.Sz("02_Adoazonosito", adoszam);
        else if (adoszam.size() == 11)
            iro.Sz("02_Adoszam", adoszam);
    }
    iro.Rogzit();

    std::map<std::string, Sor> dolgozok;
    for (Sor& s :
         Sorok(db, "SELECT * FROM " + engine::QuoteIdentifier(data::CegTablaNev("Dolgozo", f.cegKod))))
        dolgozok.emplace(Szoveg(s, "DG_TORZSSZAM"), std::move(s));
    std::map<std::string, Jogcim> jogcimek;
    for (const Sor& s : Sorok(db, "SELECT JC_KOD, JC_NEV, JC_JARULKOD, JC_JARULSOR FROM " +
                                      engine::QuoteIdentifier(data::CegTablaNev("Jogcim", f.cegKod)))) {
        const engine::Value& sor = s.at("JC_JARULSOR");
        jogcimek[Szoveg(s, "JC_KOD")] = {Szoveg(s, "JC_KOD"), Szoveg(s, "JC_NEV"), Szoveg(s, "JC_JARULKOD"),
                                         static_cast<int>(Szam(sor))};
    }
    const auto dolgozoAdat = [](const Sor& dg) {
        return NyenyiDolgozo{Tiszta(dg, "DG_ALKMIN"), Tiszta(dg, "DG_STARTPLUSZ"),
                             Tiszta(dg, "DG_STARTEXTRA")};
    };

    const std::string mhTol = common::Trim(f.mhTol), mhIg = common::Trim(f.mhIg);
    const std::string dgTol = common::Trim(f.dgTol), dgIg = common::Trim(f.dgIg);

    NyenyiNaptar naptar;
    std::set<std::string> felvettek;              // employees whose records are built
    std::map<std::string, Nyenyi09> evesRekordok; // the yearly mark 09 record, while it stands
    std::vector<std::string> evesSorrend;         // in the order they were made
    std::vector<std::string> belepesNelkul;       // fund members without an entry date
    std::set<std::string> evenKivul;              // employees with no day of employment in the year

    const std::string szamfejt = engine::QuoteIdentifier(data::CegTablaNev("Szamfejt", f.cegKod));
    int osszes = 0;
    {
        engine::Statement st(db, "SELECT COUNT(*) FROM " + szamfejt);
        if (st.Step())
            osszes = static_cast<int>(st.Column(0).AsInteger());
    }
    engine::Statement st(db, "SELECT SF_DGTORZSSZAM, SF_JCKOD, SF_TOL, SF_IG, SF_HONAP, SF_NAP, SF_JARALAP, "
                             "SF_OSSZEG FROM " +
                                 szamfejt + " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM");
    int kesz = 0;
    while (st.Step()) {
        const std::string torzsszam = st.Column(0).IsNull() ? "" : st.Column(0).AsString();
        const std::string jcKod = st.Column(1).IsNull() ? "" : common::Trim(st.Column(1).AsString());
        if (jcKod == "200" || jcKod == "205" || jcKod == "210")
            eredmeny.tbKifHely = true;
        if (lepes)
            lepes(++kesz, osszes);
        const auto dgIt = dolgozok.find(torzsszam);
        const auto jcIt = jogcimek.find(jcKod);
        if (dgIt == dolgozok.end() || jcIt == jogcimek.end())
            continue;
        const Sor& dg = dgIt->second;
        const Jogcim& jc = jcIt->second;
        const std::string mh = Tiszta(dg, "DG_MHKOD");
        const std::string jogvKod = Tiszta(dg, "DG_NYENYIJOGVKOD");
        if (!(dgTol <= torzsszam && torzsszam <= dgIg && mhTol <= mh && mh <= mhIg && jogvKod > "00"))
            continue;
        const NyenyiDolgozo adat = dolgozoAdat(dg);
        // The insured period by the shared rule of the yearly certificates. An employee whose dates
        // give no day in the year (a leaver of an earlier year paid in this one, a leaving date typed
        // into an earlier year) has no insured period here: he is left out and named once, rather
        // than reported insured for the whole year.
        const auto munkaviszony =
            common::MunkaviszonyAzEvben(Datum(dg.at("DG_BELEPDAT")), Datum(dg.at("DG_KILEPDAT")), f.ev);
        if (!munkaviszony) {
            if (evenKivul.insert(torzsszam).second)
                eredmeny.ertesitesek.push_back(torzsszam +
                                               " törzsszámú dolgozó belépési és kilépési dátuma "
                                               "szerint nem volt biztosított a(z) " +
                                               ev + ". évben, kimaradt az adatszolgáltatásból!");
            continue;
        }

        if (felvettek.insert(torzsszam).second) {
            iro.Uj(torzsszam, "04")
                .Sz("04_TAJ", Szoveg(dg, "DG_TAJSZ"))
                .Sz("04_Titulus", Szoveg(dg, "DG_TITULUS"))
                .Sz("04_Nev", Szoveg(dg, "DG_NEV"))
                .Sz("04_SzulNev", Szoveg(dg, "DG_LEANYKNEV"))
                .Sz("04_AnyjaNev", Szoveg(dg, "DG_ANYJANEV"))
                .Sz("04_SzulHely", Szoveg(dg, "DG_SZULHELY"))
                .M("04_SzulIdo", Ertek(Datum(dg.at("DG_SZULDAT"))))
                .Sz("04_Nem", Tiszta(dg, "DG_NEM") == "1"   ? "F"
                              : Tiszta(dg, "DG_NEM") == "2" ? "N"
                                                            : "")
                .Sz("04_Allampolg", "HUN")
                .Rogzit();
            iro.Uj(torzsszam, "05")
                .Sz("05_IRSZ", Szoveg(dg, "DG_IRSZ"))
                .Sz("05_Helyseg", Szoveg(dg, "DG_VAROS"))
                .Sz("05_Kozter", Szoveg(dg, "DG_KOZTER"))
                .Sz("05_KozterJel", Szoveg(dg, "DG_KOZTERJEL"))
                .Sz("05_HazSz", Szoveg(dg, "DG_HAZSZ"))
                .Sz("05_Epulet", Szoveg(dg, "DG_EPULET"))
                .Sz("05_Emelet", Szoveg(dg, "DG_EMELET"))
                .Sz("05_Ajto", Szoveg(dg, "DG_AJTO"))
                .Sz("05_KulfIRSZ", Szoveg(dg, "DG_KULFIRSZ"))
                .Sz("05_Orszag", "Magyar")
                .Rogzit();
            iro.Uj(torzsszam, "07")
                .M("07_JogvSorsz", 1)
                .Sz("07_AlkMinNYENYI", jogvKod == "64" ? "20" : jogvKod)
                .Rogzit();

            const engine::Date kezdet = munkaviszony->first;
            const engine::Date veg = munkaviszony->second;

            const std::string mnyp = Szoveg(dg, "DG_MNYP");
            std::optional<engine::Date> mnypBe = Datum(dg.at("DG_MNYPBEDAT"));
            if (!common::Trim(mnyp).empty() && !mnypBe) {
                belepesNelkul.push_back(torzsszam);
                mnypBe = kezdet;
            }
            iro.Uj(torzsszam, "08")
                .M("08_JogvSorsz", 1)
                .Sz("08_MNYP", mnyp)
                .Sz("08_MNYPnev", parameterek.KodNev("F", common::Trim(mnyp)).value_or(""))
                .M("08_MNYPbeDat", Ertek(mnypBe))
                .Rogzit();
            // The end of the membership stays empty: the register keeps only the exit date of the
            // employee's previous fund, which is not the end of the present membership.

            naptar.MunkanapokFelvitel(torzsszam, kezdet, veg);
            Nyenyi09 eves;
            eves.biztTol = kezdet;
            eves.biztIg = veg;
            eves.szolgIdo = NyenyiSzolgalatiNapok(adat.alkMin, kezdet, veg);
            evesRekordok[torzsszam] = eves;
            evesSorrend.push_back(torzsszam);

            if (!Egyike(jogvKod, {"30", "46", "80", "91", "35", "37", "39", "34", "53", "47", "41", "65",
                                  "75", "24", "76", "77"})) {
                const bool teljes = adat.alkMin == "1";
                double ora = Szam(dg.at("DG_HETIKOTORA"));
                if (ora == 0)
                    ora = teljes ? 40 : 20;
                iro.Uj(torzsszam, "11")
                    .M("11_JogvSorsz", 1)
                    .Sz("11_MunkIdoTip", teljes ? "T" : "R")
                    .M("11_HetiOra", ora)
                    .M("11_Tol", kezdet)
                    .M("11_Ig", veg)
                    .Rogzit();
            }
            if (!Egyike(jogvKod, {"46", "80", "91", "41", "65", "75", "24", "76", "77"}))
                iro.Uj(torzsszam, "12")
                    .M("12_JogvSorsz", 1)
                    .M("12_Tol", kezdet)
                    .M("12_Ig", veg)
                    .Sz("12_FEOR", Szoveg(dg, "DG_FEOR"))
                    .Sz("12_FEORnev", Szoveg(dg, "DG_MUNKAKOR"))
                    .Rogzit();
            if (Egyike(jogvKod, {"21", "26", "36", "38", "39"}))
                iro.Uj(torzsszam, "15")
                    .M("15_JogvSorsz", 1)
                    .M("15_Tol", kezdet)
                    .M("15_Ig", veg)
                    .Sz("15_TEAOR", Szoveg(ceg, "CG_TEAOR"))
                    .Sz("15_TEAORnev", Szoveg(ceg, "CG_FOTEV"))
                    .Rogzit();
            iro.Uj(torzsszam, "16").M("16_JogvSorsz", 1).Rogzit();
            iro.Uj(torzsszam, "17").M("17_JogvSorsz", 1).Rogzit();
            iro.Uj(torzsszam, "18")
                .M("18_JogvSorsz", 1)
                .M("18_NYJkotJov", 0)
                .M("18_NYJ", 0)
                .M("18_NYJbefiz", 0)
                .M("18_NYBJalap", 0)
                .M("18_NYBJ", 0)
                .M("18_NYBJbefiz", 0)
                .Rogzit();
            if (Tiszta(dg, "DG_NYUGDIJAS") == "I")
                iro.Uj(torzsszam, "19").M("19_Tol", kezdet).M("19_Ig", veg).Rogzit();
            iro.Uj(torzsszam, "20")
                .M("20_JogvSorsz", 1)
                .M("20_FelszolgOsszeg", 0)
                .M("20_JarulOsszeg", 0)
                .Rogzit();
        }

        NyenyiTetel tetel;
        tetel.jcKod = jcKod;
        tetel.jarulKod = common::Trim(jc.jarulKod);
        tetel.jarulSor = jc.jarulSor;
        tetel.honap = static_cast<int>(Szam(st.Column(4)));
        tetel.nap = Szam(st.Column(5));
        tetel.jaraLap = Szam(st.Column(6));
        tetel.osszeg = Szam(st.Column(7));

        const std::optional<engine::Date> tol = Datum(st.Column(2)), ig = Datum(st.Column(3));
        if (tetel.jarulKod > "00" && tol && ig) {
            iro.Uj(torzsszam, "10")
                .Sz("10_JogcimKod", jc.kod)
                .Sz("10_JogcimNev", jc.nev)
                .M("10_JogvSorsz", 1)
                .M("10_SzunTol", *tol)
                .M("10_SzunIg", *ig)
                .Sz("10_JarulKod", jc.jarulKod)
                .Rogzit();
            if (jcKod == "205" || jcKod == "210") {
                // From the first childcare benefit on, the insured period is the calendar's runs.
                const char* jogv = jcKod == "205" ? kNyenyiGyed : kNyenyiGyes;
                evesRekordok.erase(torzsszam);
                naptar.SzunetelesJelol(jogv, torzsszam, *tol, *ig);
                naptar.HaviGyujtoFelvesz(jogv, torzsszam, tetel, adat);
            }
        }
        naptar.HaviGyujtoFelvesz(kNyenyiMunka, torzsszam, tetel, adat);
        if (const auto it = evesRekordok.find(torzsszam); it != evesRekordok.end())
            HaviOsszegekFeltolt(it->second, tetel, adat);
    }

    std::vector<std::pair<std::string, Nyenyi09>> idoszakok;
    for (const std::string& t : evesSorrend)
        if (const auto it = evesRekordok.find(t); it != evesRekordok.end())
            idoszakok.emplace_back(t, it->second);
    for (NyenyiIdoszak& p : naptar.IdoszakokKepzese(
             [&](const std::string& t) { return evesRekordok.count(t) > 0; },
             [&](const std::string& t) -> std::optional<std::string> {
                 const auto it = dolgozok.find(t);
                 return it == dolgozok.end() ? std::nullopt : std::optional(Tiszta(it->second, "DG_ALKMIN"));
             },
             eredmeny.ertesitesek))
        idoszakok.emplace_back(p.torzsszam, std::move(p.adat));

    for (auto& [torzsszam, a] : idoszakok) {
        if (a.start15Alap + static_cast<int64_t>(a.start25Alap) > 0)
            a.nybjBefiz = common::CheckedAdd(common::CheckedAdd(a.nybjBefiz, a.start15Szam), a.start25Szam);
        const auto dg = dolgozok.find(torzsszam);
        if (a.szolgIdo > 0 && dg != dolgozok.end() && Tiszta(dg->second, "DG_ALKMIN") != "1") {
            // Part-time service days in proportion to the earnings against the minimum wage, in
            // floating point in this order.
            double q = minimalber / 30;
            q = q * a.szolgIdo;
            double r = a.nyjKotKerJov / q;
            r = r * (a.biztIg->days - a.biztTol->days + 1);
            const int64_t d = common::Kerekit(r);
            a.szolgIdo = static_cast<int32_t>(std::min<int64_t>(d, a.szolgIdo));
        }
        Rekord09(iro, torzsszam, a);
    }

    if (!belepesNelkul.empty()) {
        std::string s = "A következő dolgozók \"MNYP belép. dát.\" mezője üres a dolgozó törzsben, a tagság "
                        "kezdete a biztosítási időszak kezdete lett:";
        for (const std::string& t : belepesNelkul)
            s += "\r" + t;
        eredmeny.ertesitesek.push_back(s);
    }
    NyenyiRendezes(rekordok);
    rekordok.First();
    return eredmeny;
}

} // namespace dataservices
