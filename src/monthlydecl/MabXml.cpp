#include "monthlydecl/MabXml.h"

#include "common/Dialogs.h"
#include "common/FileKezelesUnit.h"
#include "common/MezoSzabaly.h"
#include "common/Szoveg.h"
#include "data/BevallasCellak.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "engine/Query.h"
#include "files/Eazon.h"
#include "files/KimenoFajl.h"
#include "files/LapMezok.h"
#include "files/XmlIro.h"
#include "monthlydecl/XmlAdatok.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace monthlydecl {

namespace {

using Param = std::vector<std::pair<std::string, engine::Value>>;

// The employer's sheets in the form's order, each with the sheet code of its identity cells.
const std::pair<const char*, const char*> kMunkaltatoiLapok[] = {
    {"MABOSZ01", "0B"}, {"MABOSZ01b", "0C"}, {"MABOSZ02", "0D"}, {"MABOSZ02b", "0E"}, {"MABOSZ02c", "0F"}};

// The employee's sheets in the form's order: MAB09a comes last.
const char* const kMunkavallaloiLapok[] = {"MAB04", "MAB05", "MAB06", "MAB07", "MAB08", "MAB09",
                                           "MAB10", "MAB11", "MAB12", "MAB13", "MAB09a"};

// The sheets whose pages are numbered in the first identity cell.
bool SzamozottLap(const std::string& lap) {
    return lap != "MAB04" && lap != "MAB05" && lap != "MAB07";
}

// The page cells of a sheet after BIZTOL, BIZIG and ALKMIN1-4 (MAB13: ALKMIN1-4 and MASHOLBIZT).
std::vector<std::string> LapCellaMezok(const std::string& lap) {
    if (lap == "MAB04" || lap == "MAB05" || lap == "MAB06" || lap == "MAB07")
        return {};
    if (lap == "MAB13")
        return {"ALKMIN1", "ALKMIN2", "ALKMIN3", "ALKMIN4", "MASHOLBIZT"};
    std::vector<std::string> m = {"BIZTOL", "BIZIG", "ALKMIN1", "ALKMIN2", "ALKMIN3", "ALKMIN4"};
    if (lap == "MAB09")
        m.push_back("CSALJARKEDV");
    else if (lap == "MAB09a")
        m.insert(m.end(), {"TBKIFHELY", "CSALJARKEDV"});
    else if (lap == "MAB10")
        m.insert(m.end(), {"EKHOERTHAT", "EKHOVALTELJ"});
    else if (lap == "MAB11")
        m.insert(m.end(), {"KARTYATIPUS", "KARRIERHIDKEDV", "ERTMEGORZADOKEDV"});
    else if (lap == "MAB12")
        m.push_back("ADOKEDVJOGC");
    return m;
}

// "B001A", "C003A": a section letter, the number (below 1000) as three digits and "A". Built by hand:
// an employee's header alone has sixty of them.
std::string Kod(char betu, int n) {
    return {betu, static_cast<char>('0' + n / 100 % 10), static_cast<char>('0' + n / 10 % 10),
            static_cast<char>('0' + n % 10), 'A'};
}

// A cell's text: a date as YYYYMMDD, a number in decimal ("0" included), a text as stored.
std::string Ertek(const engine::DataSet& q, const std::string& mezo) {
    const engine::Field& f = q.FieldByName(mezo);
    if (f.IsNull())
        return {};
    switch (f.DataType()) {
    case engine::FieldType::Date:
        return Datum(q, mezo);
    case engine::FieldType::SmallInt:
    case engine::FieldType::Integer:
        return std::to_string(f.AsInteger());
    default:
        return f.AsString();
    }
}

// A cell whose field declares a rule of its own beyond its kind (data/BevallasCellak.h: a FEOR code).
bool SzabalyosCella(const std::string& lap, const engine::FieldDef& d) {
    const engine::MezoSzabaly& sz = d.szabaly;
    return (sz.szamjegy || sz.hatarolt || sz.azonosito != engine::Azonosito::Nincs) &&
           data::FindBevallasCella(lap, d.name);
}

// The sheets' cells of the month and kind that carry a rule of their own, read by it as the file
// would carry them (common::IrasHiba): one line per refused value into hibak, naming the employee (by
// nevek, his header's name; the employer on the employer's sheets) and the sheet, the cell by its
// caption. One statement for a sheet that has such cells, none for the others.
void LapHibak(data::TDM1& dm, const Param& kulcs, const std::map<std::string, std::string>& nevek,
              std::vector<std::string>& hibak) {
    for (const data::BevallasLap& lap : data::BevallasLapok()) {
        std::vector<const engine::FieldDef*> mezok;
        for (const engine::FieldDef& d : data::TablaDefinicio(lap.tabla).fields)
            if (SzabalyosCella(lap.tabla, d))
                mezok.push_back(&d);
        if (mezok.empty())
            continue;
        std::string sql = lap.munkaltatoi ? "SELECT HONAP" : "SELECT TORZSSZAM";
        for (const engine::FieldDef* d : mezok)
            sql += ", " + engine::QuoteIdentifier(d->name);
        sql += " FROM " + engine::QuoteTableName(data::CegTablaNev(lap.tabla, dm.CegKod())) +
               " WHERE HONAP = :honap AND JELLEG = :jelleg" +
               (lap.munkaltatoi ? std::string() : std::string(" ORDER BY TORZSSZAM, TOL, LAPSORSZ"));
        auto q = Lekerdezes(dm, sql, kulcs, "Table" + lap.tabla);
        for (q->First(); !q->Eof(); q->Next()) {
            std::string ki = "A foglalkoztató";
            if (!lap.munkaltatoi) {
                const std::string torzsszam = common::Trim(Tarolt(*q, "TORZSSZAM"));
                const auto nev = nevek.find(torzsszam);
                ki = (nev != nevek.end() && !nev->second.empty() ? nev->second + " " : std::string()) + "(" +
                     torzsszam + ")";
            }
            for (const engine::FieldDef* d : mezok)
                if (const std::string h = common::IrasHiba(*d, q->FieldByName(d->name).AsValue()); !h.empty())
                    hibak.push_back(ki + ", " + lap.fulFelirat + " lap: " + h);
        }
    }
}

class MabIro {
  public:
    MabIro(data::TDM1& dm, files::XmlIro& iro, engine::DataSet& osz, int honap, std::string jelleg)
        : dm_(dm), iro_(iro), osz_(osz), honap_(honap), jelleg_(std::move(jelleg)) {
        T_ = Tarolt(osz, "CEGADOSZAM");
        A_ = Tarolt(osz, "CEGADOAZ");
    }

    void Munkaltatoi(const std::string& munkaltatoNev) {
        N_ = munkaltatoNev;
        files::NyomtatvanyKezdet(
            iro_, {"1508A", N_, T_, A_, std::nullopt, std::pair{Datum(osz_, "TOL"), Datum(osz_, "IG")}});
        MunkaltatoiFej();
        for (const auto& [lap, kod] : kMunkaltatoiLapok) {
            auto q =
                Lekerdezes(dm_, "SELECT * FROM " + Tabla(lap) + " WHERE HONAP = :honap AND JELLEG = :jelleg",
                           Kulcs(), std::string("Table") + lap);
            if (q->IsEmpty())
                continue;
            iro_.Mezo(std::string(kod) + "0001B001A", T_);
            iro_.Mezo(std::string(kod) + "0001B002A", A_);
            files::LapMezokIras(iro_, *q);
        }
        files::NyomtatvanyVege(iro_);
    }

    void Munkavallaloi(const engine::DataSet& fej) {
        const std::string titulus = Szoveg(fej, "DOLGTITULUS"), nev = Szoveg(fej, "DOLGNEV"),
                          utonev = Szoveg(fej, "DOLGUTONEV");
        files::NyomtatvanyKezdet(iro_,
                                 {"1508M", N_, T_, A_,
                                  std::pair{NevOsszefuz({titulus, nev, utonev}), Tarolt(fej, "DOLGADOAZ")},
                                  std::pair{Datum(fej, "TOL"), Datum(fej, "IG")}});
        MunkavallaloiFej(fej, titulus, nev, utonev);
        const std::vector<std::string> azonossag = {
            T_, A_, Tarolt(fej, "DOLGADOAZ"), Tarolt(fej, "DOLGADOSZAM"), titulus, nev, utonev};
        const Param kulcs = {{"torzsszam", fej.FieldByName("TORZSSZAM").AsValue()},
                             {"honap", fej.FieldByName("HONAP").AsValue()},
                             {"jelleg", fej.FieldByName("JELLEG").AsValue()},
                             {"tol", fej.FieldByName("TOL").AsValue()},
                             {"ig", fej.FieldByName("IG").AsValue()}};
        // The employee's sheets under one read lock (one shared lock instead of eleven), released
        // before the next employee.
        engine::ReadLock olvasas(*dm_.GetDatabase());
        for (size_t i = 0; i < std::size(kMunkavallaloiLapok); ++i)
            MunkavallaloiLap(LapIras(i), kulcs, azonossag);
        files::NyomtatvanyVege(iro_);
    }

  private:
    std::string Tabla(const std::string& alap) const {
        return engine::QuoteTableName(data::CegTablaNev(alap, dm_.CegKod()));
    }
    Param Kulcs() const { return {{"honap", engine::Value(honap_)}, {"jelleg", engine::Value(jelleg_)}}; }

    // The employer header's cells, from 0A0001C001A.
    void MunkaltatoiFej() {
        const auto c = [&](int n, const std::string& ertek) { iro_.Mezo("0A0001" + Kod('C', n), ertek); };
        const auto m = [&](int n, const char* mezo) { c(n, Ertek(osz_, mezo)); };
        m(1, "VONALKOD");
        c(2, T_);
        m(3, "CEGJOGELADOSZ");
        c(4, A_);
        int n = 5;
        for (const char* mezo : {"CEGAZONSZAM",     "CEGKULFOLDIALLAM", "CEGCSALGAZDNYILVSZAM",
                                 "MAGTITULUS",      "MAGNEV",           "MAGUTONEV",
                                 "MAGELOZOTITULUS", "MAGELOZONEV",      "MAGELOZOUTONEV",
                                 "CEGNEV",          "CEGKULFOLDI",      "CEGORSZAG",
                                 "CEGIRSZ",         "CEGVAROS",         "CEGKOZTER",
                                 "CEGKOZTERJEL",    "CEGHAZSZ",         "CEGEPULET",
                                 "CEGLEPCSOHAZ",    "CEGEMELET",        "CEGAJTO",
                                 "CEGLEVKULFOLDI",  "CEGLEVORSZAG",     "CEGLEVIRSZ",
                                 "CEGLEVVAROS",     "CEGLEVKOZTER",     "CEGLEVKOZTERJEL",
                                 "CEGLEVHAZSZ",     "CEGLEVEPULET",     "CEGLEVLEPCSOHAZ",
                                 "CEGLEVEMELET",    "CEGLEVAJTO",       "CEGUGYINT"})
            m(n++, mezo);
        c(38, common::TelefonSzamjegyek(Tarolt(osz_, "CEGUGYINTTEL")));
        m(39, "TOL");
        m(40, "IG");
        // The kind's letter for a hand-made or correcting return ("O3" gives "O"); none for "E".
        const std::string jelleg = Szoveg(osz_, "JELLEG");
        if (!jelleg.empty() && jelleg != "E")
            c(41, jelleg.substr(0, 1));
        m(42, "TIPUS");
        m(43, "FAJTA");
        m(44, "BEVSZAM");
        const engine::Field& nyugBev = osz_.FieldByName("NYUGBEVSZAM");
        if (!nyugBev.IsNull() && nyugBev.AsInteger() > 0)
            m(45, "NYUGBEVSZAM");
        n = 46;
        for (const char* mezo : {"KIVA", "HIVATAL", "TBJ56", "AJBEV"})
            m(n++, mezo);
        n = 1;
        for (const char* mezo : {"ADOTANADONEV", "ADOTANADOADOAZ", "ADOTANADOIGSZ"})
            iro_.Mezo("0A0001" + Kod('D', n++), Ertek(osz_, mezo));
    }

    // The employee header's cells, from 0A0001C001A.
    void MunkavallaloiFej(const engine::DataSet& fej, const std::string& titulus, const std::string& nev,
                          const std::string& utonev) {
        const auto c = [&](char b, int n, const std::string& ertek) {
            iro_.Mezo("0A0001" + Kod(b, n), ertek);
        };
        c('C', 1, T_);
        c('C', 2, A_);
        int n = 3;
        for (const char* mezo : {"CEGNEV", "CEGTITULUS", "CEGCSALADINEV", "CEGUTONEV", "DOLGADOAZ", "DOLGNEM",
                                 "DOLGALLAMP", "DOLGADOSZAM", "DOLGTULKOZADOSZAM", "DOLGKULFOLDI",
                                 "DOLGOSTERMIGSZAM", "DOLGKULFOLDIALLAM", "DOLGCSALGAZDNYILVSZAM"})
            c('C', n++, Ertek(fej, mezo));
        c('C', 16, titulus);
        c('C', 17, nev);
        c('C', 18, utonev);
        n = 19;
        for (const char* mezo :
             {"DOLGELOZOTITULUS", "DOLGELOZONEV", "DOLGELOZOUTONEV", "DOLGSZULNEV", "DOLGSZULUTONEV",
              "DOLGANYJASZULNEV", "DOLGANYJASZULUTONEV", "DOLGSZULHELY", "DOLGSZULDAT"})
            c('C', n++, Ertek(fej, mezo));
        c('D', 1, Ertek(fej, "DOLGTBAZON"));
        n = 1;
        for (const char* mezo : {"TOL", "IG", "HELYESBITES", "BEVKOT", "MUNKADOMEGALL", "TBJ56"})
            c('E', n++, Ertek(fej, mezo));
        c('F', 1, Ertek(fej, "TVADOSZAM"));
        c('F', 2, Ertek(fej, "TVNEV"));
    }

    // What an employee sheet's cells need through the run: its statement, prepared once, and what
    // its identifiers are made of.
    struct MunkavallaloiLapIras {
        std::string lap, kod;
        bool szamozott = false;
        std::vector<std::string> mezok;  // the page cells
        std::vector<std::string> bKodok; // the identity cells' "B001A" ... and the page cells'
        std::vector<std::string> cKodok; // "C001A" ...
        engine::Query q;
        files::LapMezokIro cellak;
        std::vector<std::string> elotagok; // sheet code and page, by page
        const std::string& Elotag(int k) {
            while (static_cast<int>(elotagok.size()) < k)
                elotagok.push_back(kod + files::LapSzam(static_cast<int>(elotagok.size()) + 1));
            return elotagok[static_cast<size_t>(k - 1)];
        }
    };

    MunkavallaloiLapIras& LapIras(size_t i) {
        if (lapIrasok_.empty()) {
            for (const char* lap : kMunkavallaloiLapok) {
                auto& l = *lapIrasok_.emplace_back(std::make_unique<MunkavallaloiLapIras>());
                l.lap = lap;
                l.kod = files::TablaLapKod("Table" + l.lap);
                l.szamozott = SzamozottLap(l.lap);
                l.mezok = LapCellaMezok(l.lap);
                for (int b = 1; b <= 8; ++b)
                    l.bKodok.push_back(Kod('B', b));
                for (size_t n = 1; n <= l.mezok.size(); ++n)
                    l.cKodok.push_back(Kod('C', static_cast<int>(n)));
                l.q.SetDatabase(dm_.GetDatabase());
                l.q.Name = "Table" + l.lap;
                l.q.KeepPrepared = true;
                l.q.SetSQL("SELECT * FROM " + Tabla(l.lap) +
                           " WHERE TORZSSZAM = :torzsszam AND HONAP = :honap AND JELLEG = :jelleg"
                           " AND TOL = :tol AND IG = :ig ORDER BY LAPSORSZ");
            }
        }
        return *lapIrasok_[i];
    }

    void MunkavallaloiLap(MunkavallaloiLapIras& l, const Param& kulcs,
                          const std::vector<std::string>& azonossag) {
        engine::Query& q = l.q;
        q.Close();
        for (const auto& [n, v] : kulcs)
            q.ParamByName(n) = v;
        q.Open();
        const int lapok = q.RecordCount();
        if (lapok == 0)
            return;
        std::string eazon;
        const auto cella = [&](int k, const std::string& kod, const std::string& ertek) {
            eazon.assign(l.Elotag(k));
            eazon += kod;
            iro_.Mezo(eazon, ertek);
        };
        // The identity cells code by code, each over all the pages.
        size_t b = 0;
        if (l.szamozott) {
            for (int k = 1; k <= lapok; ++k)
                cella(k, l.bKodok[b], std::to_string(k));
            ++b;
        }
        for (const std::string& ertek : azonossag) {
            for (int k = 1; k <= lapok; ++k)
                cella(k, l.bKodok[b], ertek);
            ++b;
        }
        // The page cells, page by page.
        if (!l.mezok.empty()) {
            int k = 1;
            for (q.First(); !q.Eof(); q.Next(), ++k)
                for (size_t n = 0; n < l.mezok.size(); ++n)
                    cella(k, l.cKodok[n], Ertek(q, l.mezok[n]));
        }
        l.cellak.Ir(iro_, q);
    }

    data::TDM1& dm_;
    files::XmlIro& iro_;
    engine::DataSet& osz_;
    int honap_;
    std::string jelleg_;
    std::string N_, T_, A_;
    std::vector<std::unique_ptr<MunkavallaloiLapIras>> lapIrasok_;
};

} // namespace

std::string MABXmlFajlnev(const std::string& cgKod, int honap, const std::string& jelleg) {
    char ho[8];
    std::snprintf(ho, sizeof ho, "%02d", honap);
    return cgKod + "_" + ho + "_" + jelleg + ".xml";
}

bool MABXmlIras(data::TDM1& dm, int honap, const std::string& jelleg, const std::string& fajl,
                const std::function<void(int, int)>& lepes) {
    const auto tabla = [&](const char* alap) {
        return engine::QuoteTableName(data::CegTablaNev(alap, dm.CegKod()));
    };
    const Param kulcs = {{"honap", engine::Value(honap)}, {"jelleg", engine::Value(jelleg)}};
    auto osz =
        Lekerdezes(dm, "SELECT * FROM " + tabla("MABOSZ") + " WHERE HONAP = :honap AND JELLEG = :jelleg",
                   kulcs, "TableMABOSZ");
    if (osz->IsEmpty()) {
        common::Dlg().Warning("Nem létezik ilyen összesítés!", "Üzenet");
        return false;
    }
    auto fejek = Lekerdezes(
        dm,
        "SELECT * FROM " + tabla("MAB00") +
            " WHERE HONAP = :honap AND JELLEG = :jelleg ORDER BY TORZSSZAM, HONAP, JELLEG, TOL, IG",
        kulcs, "TableMAB00");
    // The employer's name: the header's, or else the self-employed employer's family and given names
    // that every employee header carries.
    std::string nev = Tarolt(*osz, "CEGNEV");
    if (common::Trim(nev).empty()) {
        nev.clear();
        if (!fejek->IsEmpty()) {
            fejek->First();
            nev = NevOsszefuz({Tarolt(*fejek, "CEGCSALADINEV"), Tarolt(*fejek, "CEGUTONEV")});
        }
    }
    std::vector<std::string> hibak;
    std::map<std::string, std::string> nevek; // the employees' names by register number
    AzonositoHibak(*osz, "MABOSZ", "A foglalkoztató", hibak);
    for (fejek->First(); !fejek->Eof(); fejek->Next()) {
        const std::string torzsszam = common::Trim(Tarolt(*fejek, "TORZSSZAM"));
        const std::string dolgozo = NevOsszefuz({Tarolt(*fejek, "DOLGNEV"), Tarolt(*fejek, "DOLGUTONEV")});
        nevek.emplace(torzsszam, dolgozo);
        AzonositoHibak(*fejek, "MAB00", dolgozo + " (" + torzsszam + ")", hibak);
    }
    std::vector<std::string> adatok;
    LapHibak(dm, kulcs, nevek, adatok);
    if (!hibak.empty() || !adatok.empty()) {
        common::Dlg().Error(AzonositoHibaUzenet(hibak, adatok), "Üzenet");
        return false;
    }
    return files::FajlIrasa(fajl, [&](files::KimenoFajl& f, files::Ertesitesek& e) {
        files::XmlIro iro(f, e);
        files::NyomtatvanyokKezdet(iro);
        MabIro mab(dm, iro, *osz, honap, jelleg);
        mab.Munkaltatoi(nev);
        const int osszes = fejek->RecordCount();
        int kesz = 0;
        for (fejek->First(); !fejek->Eof(); fejek->Next()) {
            mab.Munkavallaloi(*fejek);
            if (lepes)
                lepes(++kesz, osszes);
        }
        files::NyomtatvanyokVege(iro);
    });
}

} // namespace monthlydecl
