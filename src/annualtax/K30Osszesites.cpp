#include "annualtax/K30Osszesites.h"

#include "annualtax/EvNapjai.h"
#include "annualtax/Tabla.h"
#include "data/AdoTablak.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "engine/Query.h"

#include <algorithm>
#include <map>

namespace annualtax {

namespace {

struct Hatas {
    const char* cella;
    int elojel;
    char forras; // 'O' amount, 'A' tax base
    double szorzo;
};

// The certificate's keys and their effects, in the order they apply.
const std::map<std::string, std::vector<Hatas>>& Kulcsok() {
    static const std::map<std::string, std::vector<Hatas>> k = {
        {"1b", {{"K30_S1D", 1, 'O', 1}}},
        {"102b", {{"K30_S1D", -1, 'O', 1}, {"K30_S41A", 1, 'O', 1}}},
        {"2b", {{"K30_S2B", 1, 'O', 1}}},
        {"3b", {{"K30_S3B", 1, 'O', 1}}},
        {"4b", {{"K30_S4D", 1, 'O', 1}}},
        {"5b", {{"K30_S5D", 1, 'O', 1}}},
        {"6b", {{"K30_S6B", 1, 'O', 1}}},
        {"6a", {{"K30_S6C", 1, 'O', 1}, {"K30_S6C", -1, 'A', 1}, {"K30_S6D", 1, 'A', 1}}},
        {"101ho", {{"K30_S38A", 1, 'O', 1}}},
        {"7b",
         {{"K30_S7D", 1, 'O', 1},
          {"K30_S40A", 1, 'O', 0.2},
          {"K30_S39A", 1, 'O', 1},
          {"K30_S37A", 1, 'O', 1}}},
        {"101b", {{"K30_S37A", 1, 'O', 1}}},
        {"11b", {{"K30_S8B", 1, 'O', 1}, {"K30_S8D", 1, 'O', 0.9}}},
        {"12b", {{"K30_S9B", 1, 'O', 1}, {"K30_S9D", 1, 'O', 0.9}}},
        {"13b", {{"K30_S10D", 1, 'O', 1}}},
        {"16b", {{"K30_S12B", 1, 'O', 1}}},
        {"17b", {{"K30_S13D", 1, 'O', 1}}},
        {"18a", {{"K30_S14A", 1, 'O', 1}}},
        {"18b", {{"K30_S14D", 1, 'O', 1}}},
        {"19a", {{"K30_S15A", 1, 'O', 1}}},
        {"19b", {{"K30_S15D", 1, 'O', 1}}},
        {"57b", {{"K30_S19B", 1, 'O', 1}}},
        {"58b", {{"K30_S20B", 1, 'O', 1}, {"K30_S20C", 1, 'O', 1}, {"K30_S20D", 1, 'O', 0.2}}},
        {"60b", {{"K30_S22B", 1, 'O', 1}, {"K30_S22C", 1, 'O', 1}, {"K30_S22D", 1, 'O', 0.2}}},
        {"61b", {{"K30_S23B", 1, 'O', 1}, {"K30_S23C", 1, 'O', 1}, {"K30_S23D", 1, 'O', 0.35}}},
        {"63b", {{"K30_S25B", 1, 'O', 1}, {"K30_S25C", 1, 'O', 1}, {"K30_S25D", 1, 'O', 0.2}}},
        {"65b", {{"K30_S26B", 1, 'O', 1}, {"K30_S26C", 1, 'O', 1}, {"K30_S26D", 1, 'O', 0.2}}},
        {"64b", {{"K30_S27B", 1, 'O', 1}}},
        {"66b", {{"K30_S28B", 1, 'O', 1}, {"K30_S28C", 1, 'O', 1}}},
        {"82b", {{"K30_S30B", 1, 'O', 1}}},
        {"111b", {{"K30_S45A", 1, 'O', 1}}},
        {"112b", {{"K30_S46A", 1, 'O', 1}}},
        {"35b", {{"K30_S49A", 1, 'O', 1}, {"K30_S50A", 1, 'O', 1}}},
    };
    return k;
}

// Rows 2, 3 and 16 split any item placed on them into its cost and its tax base.
const std::map<std::string, std::pair<const char*, const char*>>& SorSzabalyok() {
    static const std::map<std::string, std::pair<const char*, const char*>> k = {
        {"2", {"K30_S2C", "K30_S2D"}}, {"3", {"K30_S3C", "K30_S3D"}}, {"16", {"K30_S12C", "K30_S12D"}}};
    return k;
}

std::string Cella(int sor, char oszlop) {
    return data::AdoCellaNev("K30", sor, oszlop);
}

// The derived cells of one employee's row.
void Szarmaztatott(KSor& s) {
    for (int sor : {8, 9})
        if (!s.Ertek(Cella(sor, 'B')).IsNull() || !s.Ertek(Cella(sor, 'D')).IsNull())
            s.Beallit(Cella(sor, 'C'), engine::Value(s.Egesz(Cella(sor, 'B')) - s.Egesz(Cella(sor, 'D'))));
    K30Sor29(s);
}

} // namespace

std::vector<KIdoszak> K30MegszakitoTavolletek(std::vector<KIdoszak> tavolletek) {
    std::sort(tavolletek.begin(), tavolletek.end());
    std::vector<KIdoszak> osszefuggo;
    for (const KIdoszak& t : tavolletek) {
        if (!osszefuggo.empty() && t.first.days <= osszefuggo.back().second.days + 1)
            osszefuggo.back().second = std::max(osszefuggo.back().second, t.second);
        else
            osszefuggo.push_back(t);
    }
    const auto honap = [](engine::Date d) {
        int y = 0, m = 0, n = 0;
        d.ToYmd(y, m, n);
        return y * 12 + m;
    };
    std::vector<KIdoszak> v;
    for (const KIdoszak& t : osszefuggo)
        if (honap(t.second) - honap(t.first) >= 2)
            v.push_back(t);
    return v;
}

void K30Sor29(KSor& s) {
    int64_t b = 0, c = 0, d = 0;
    for (int r = 16; r <= 28; ++r) {
        b += s.Egesz(Cella(r, 'B'));
        if ((r >= 20 && r <= 26) || r == 28)
            c += s.Egesz(Cella(r, 'C'));
        if (r >= 20 && r <= 26)
            d += s.Egesz(Cella(r, 'D'));
    }
    s.Beallit("K30_S29B", engine::Value(b));
    s.Beallit("K30_S29C", engine::Value(c));
    s.Beallit("K30_S29D", engine::Value(d));
}

void K30Hozzarendel(KSor& s, const std::string& sorSzam, const std::string& oszlop,
                    const engine::Value& osszeg, const engine::Value& adoalap) {
    const std::string kulcs = sorSzam + oszlop;
    if (kulcs == "7a") {
        if (s.Egesz("K30_S7A") < 12)
            s.MezoHozzaad("K30_S7A", 1, osszeg);
        s.MezoHozzaad("K30_S38A", 1, osszeg);
    } else if (kulcs == "66a") {
        // The text cell holds the sum written as digits.
        KSor seged;
        seged.Beallit("x",
                      s.Ertek("K30_S28A").IsNull() ? engine::Value() : engine::Value(s.Egesz("K30_S28A")));
        seged.MezoHozzaad("x", 1, osszeg);
        if (!seged.Ertek("x").IsNull())
            s.Beallit("K30_S28A", engine::Value(std::to_string(seged.Egesz("x"))));
    } else if (const auto it = Kulcsok().find(kulcs); it != Kulcsok().end()) {
        for (const Hatas& h : it->second)
            s.MezoHozzaad(h.cella, h.elojel, h.forras == 'O' ? osszeg : adoalap, h.szorzo);
    }
    if (const auto it = SorSzabalyok().find(sorSzam); it != SorSzabalyok().end()) {
        s.MezoHozzaad(it->second.first, 1, osszeg);
        s.MezoHozzaad(it->second.first, -1, adoalap);
        s.MezoHozzaad(it->second.second, 1, adoalap);
    }
}

std::vector<std::string> K30osszesit(data::TDM1& dm, const KTartomany& t, bool hozottTappenz, int ev) {
    engine::Database& db = *dm.GetDatabase();
    std::vector<std::string> ertesitesek;
    const bool vanNyilat = !dm.TableNyilat.TableName().empty() && db.TableExists(dm.TableNyilat.TableName());

    engine::Query q(&db);
    q.SetSQL(
        "SELECT SF_DGTORZSSZAM, SF_OSSZEG, SF_ADOALAP, SF_JCKOD, JC_ADOELSOR, JC_ADOELOSZ, DG_ADOAZ FROM " +
        Tabla(dm.TableSzamfejt) +
        (vanNyilat ? " LEFT JOIN " + Tabla(dm.TableNyilat) + " ON SF_DGTORZSSZAM = NY_DGTORZSSZAM" : "") +
        " JOIN " + Tabla(dm.TableJogcim) + " ON SF_JCKOD = JC_KOD JOIN " + Tabla(dm.TableDolgozo) +
        " ON SF_DGTORZSSZAM = DG_TORZSSZAM WHERE JC_ADOELSOR IS NOT NULL AND JC_ADOELOSZ IS NOT NULL" +
        (hozottTappenz ? " AND (JC_KOD < '800' OR JC_KOD = :hozott)" : " AND JC_KOD < '800'") +
        " AND SF_DGTORZSSZAM BETWEEN :dt AND :di AND SF_DGMHKOD BETWEEN :mt AND :mi" +
        (vanNyilat ? " AND (NY_ONADOZO <> 'N' OR NY_ONADOZO IS NULL)" : "") +
        " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_SORSZAM");
    if (hozottTappenz)
        q.ParamByName("hozott") = engine::Value(kK30HozottTappenz);
    q.ParamByName("dt") = engine::Value(t.dgTol);
    q.ParamByName("di") = engine::Value(t.dgIg);
    q.ParamByName("mt") = engine::Value(t.mhTol);
    q.ParamByName("mi") = engine::Value(t.mhIg);
    q.Open();

    std::map<std::string, KSor> sorok;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string torzsszam = q.FieldByName("SF_DGTORZSSZAM").AsString();
        KSor& s = sorok[torzsszam];
        if (s.mezok.empty()) {
            s.Beallit("K30_DGTORZSSZAM", engine::Value(torzsszam));
            s.Beallit("K30_DGADOAZ", q.FieldByName("DG_ADOAZ").AsValue());
            s.Beallit("K30_JELLEG", engine::Value("E"));
        }
        K30Hozzarendel(s, q.FieldByName("JC_ADOELSOR").AsString(), q.FieldByName("JC_ADOELOSZ").AsString(),
                       q.FieldByName("SF_OSSZEG").AsValue(), q.FieldByName("SF_ADOALAP").AsValue());
    }
    q.Close();

    engine::Statement dolgozo(db, "SELECT DG_BELEPDAT, DG_KILEPDAT, DG_ALKMIN FROM " +
                                      Tabla(dm.TableDolgozo) + " WHERE DG_TORZSSZAM = :t");
    engine::Statement honapok(db, "SELECT COUNT(DISTINCT SF_HONAP) FROM " + Tabla(dm.TableSzamfejt) +
                                      " JOIN " + Tabla(dm.TableJogcim) +
                                      " ON SF_JCKOD = JC_KOD WHERE SF_DGTORZSSZAM = :t AND JC_BERJELL = 'I'");
    KTavollet tavollet(dm, "JC_JARULKOD = '23'");

    std::vector<KSor> kesz;
    for (auto& [torzsszam, s] : sorok) {
        dolgozo.Reset();
        dolgozo.Bind(":t", engine::Value(torzsszam));
        engine::Value belepes, kilepes;
        std::string alkmin;
        if (dolgozo.Step()) {
            belepes = dolgozo.Column(0, engine::FieldType::Date);
            kilepes = dolgozo.Column(1, engine::FieldType::Date);
            alkmin = dolgozo.Column(2).AsString();
        }
        s.Beallit("K30_S36A", kilepes);
        Szarmaztatott(s);

        honapok.Reset();
        honapok.Bind(":t", engine::Value(torzsszam));
        honapok.Step();
        s.Beallit("K30_S48A",
                  engine::Value(std::min<int64_t>(12, s.Egesz("K30_S48A") + honapok.ColumnInt(0))));

        if (s.Egesz("K30_S49A") > kK30AdojovairasHatar)
            s.Beallit("K30_S49A", engine::Value(0));
        else
            s.Beallit("K30_S50A", engine::Value(0));

        // Row 51: the days of the year, an absence of code "23" over at least three calendar months
        // breaking the entitlement. The length is judged on the absence's own dates, so one that
        // starts in November and runs into March breaks the year's last two months too; only then is
        // it clipped to the year.
        EvNapjai napok(ev);
        for (const auto& [tol, ig] : K30MegszakitoTavolletek(tavollet.Idoszakok(torzsszam, ertesitesek)))
            napok.Jelol(tol, ig, 'N');
        napok.Munkaviszony(belepes, kilepes);
        if (alkmin >= "6")
            for (int n = 1; n <= napok.NapokSzama(); ++n)
                napok.Jelol(n, 'X');
        char betu = 'A';
        for (const auto& [elso, utolso] : napok.Szakaszok('I')) {
            if (betu > 'A' + kK30Idoszakok - 1)
                break;
            s.Beallit(std::string("K30_S51") + betu + "A", engine::Value(napok.Datum(elso)));
            s.Beallit(std::string("K30_S51") + betu + "B", engine::Value(napok.Datum(utolso)));
            ++betu;
        }
        kesz.push_back(std::move(s));
    }
    KSorokIrasa(dm, dm.TableK30.TableName(), "K30", t, kesz);
    return ertesitesek;
}

} // namespace annualtax
