#include "monthlydecl/MabOsszesites.h"

#include "common/FileKezelesUnit.h"
#include "common/MezoSzabaly.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/EvParameterek.h"
#include "data/TableDefs.h"
#include "data/tables/Tables.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "monthlydecl/AdoszamOsszevonas.h"
#include "monthlydecl/ElhelyezetlenTetelek.h"
#include "monthlydecl/JogviszonyKodok.h"
#include "monthlydecl/KulonJogcimek.h"
#include "monthlydecl/LapokOsszevonasa.h"
#include "monthlydecl/MabLapok.h"
#include "monthlydecl/MabTablak.h"
#include "monthlydecl/MunkaltatoiOsszesites.h"
#include "monthlydecl/SzarmaztatottCellak.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace monthlydecl {

const std::vector<std::string>& MabKezdoUzenetek() {
    static const std::vector<std::string> v = {
        "Figyelem!", "Az összesítés adószámra történik.",
        "Azonos adószámon nyilvántartott dolgozó esetén az összesítés a kisebb törzsszámon összevontan fog "
        "megjelenni."};
    return v;
}

namespace {

std::string Nagybetus(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The employees the run leaves out for missing declaration data, counted once each however many of
// the three fields they lack, and by field, for the closing line.
class KimaradtDolgozok {
  public:
    void Dolgozo(bool nincsAdoazonosito, bool nincsAlkmin, bool nincsSorszam) {
        const bool hiany[] = {nincsAdoazonosito, nincsAlkmin, nincsSorszam};
        bool kimarad = false;
        for (size_t i = 0; i < std::size(hiany); ++i)
            if (hiany[i]) {
                ++mezonkent_[i];
                kimarad = true;
            }
        osszes_ += kimarad;
    }
    // "<n> dolgozó kimaradt: " and each missing field with how many employees lack it; empty when
    // nobody was left out.
    std::string Sor() const {
        if (osszes_ == 0)
            return {};
        static const char* const kMezok[] = {"Adóazonosító jel", "Adatsz. Alk. min.",
                                             "Adatsz. Alk. min. - Jogv. sorsz."};
        std::string sor = std::to_string(osszes_) + " dolgozó kimaradt: ";
        bool elso = true;
        for (size_t i = 0; i < std::size(kMezok); ++i)
            if (mezonkent_[i]) {
                sor += std::string(elso ? "" : "; ") + "az \"" + kMezok[i] + "\" mező üres (" +
                       std::to_string(mezonkent_[i]) + " dolgozó)";
                elso = false;
            }
        return sor + ".";
    }

  private:
    int osszes_ = 0;
    int mezonkent_[3] = {};
};

// An insert of whole rows into one table, prepared once for the run.
class SorIro {
  public:
    SorIro(engine::Database& db, const std::string& tabla, const engine::TableDef& def) : def_(def) {
        std::string oszlopok;
        std::string helyek;
        for (size_t i = 0; i < def.fields.size(); ++i) {
            oszlopok += (i ? ", " : "") + engine::QuoteIdentifier(def.fields[i].name);
            helyek += (i ? ", ?" : "?");
        }
        st_ = std::make_unique<engine::Statement>(db, "INSERT INTO " + engine::QuoteTableName(tabla) + " (" +
                                                          oszlopok + ") VALUES (" + helyek + ")");
    }
    void Ir(const std::vector<engine::Value>& sor) {
        st_->Reset();
        for (size_t i = 0; i < sor.size(); ++i)
            st_->Bind(static_cast<int>(i) + 1, sor[i]);
        st_->Exec();
    }
    const engine::TableDef& Def() const { return def_; }

  private:
    const engine::TableDef& def_;
    std::unique_ptr<engine::Statement> st_;
};

// The header row of an employee's month.
class FejIro {
  public:
    FejIro(engine::Database& db, const std::string& tabla)
        : iro_(db, tabla, data::tables::BevallasDef("MAB00")) {
        const auto& f = iro_.Def().fields;
        for (size_t i = 0; i < f.size(); ++i)
            index_.emplace(f[i].name, i);
    }
    // Looked up by the name's view: most header fields are too long for a string without a heap copy.
    struct NevHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Ir(const std::vector<std::pair<const char*, engine::Value>>& ertekek) {
        std::vector<engine::Value> sor(iro_.Def().fields.size());
        for (const auto& [mezo, ertek] : ertekek) {
            const auto it = index_.find(std::string_view(mezo));
            if (it == index_.end())
                throw std::logic_error(std::string("A fejlapnak nincs ") + mezo + " mezője.");
            sor[it->second] = ertek;
        }
        iro_.Ir(sor);
    }

  private:
    SorIro iro_;
    std::unordered_map<std::string, size_t, NevHash, std::equal_to<>> index_;
};

// The fields of the employee the header and the rules read.
const char* const kDolgozoMezok =
    "DG_ADOAZ, DG_NEM, DG_ALLAMP, DG_OSTERMIGSZAM, DG_CSALGAZDNYILVSZAM, DG_TITULUS, DG_NEV, DG_LEANYKNEV, "
    "DG_ANYJANEV, DG_SZULHELY, DG_SZULDAT, DG_MADOMEGALL, DG_TAJSZ, DG_TARSASZ, DG_TARSNEV, DG_ALKMINADATSZ, "
    "DG_GYEDGYESMELLETTI, DG_FOGLJELL, DG_JSORSZADATSZ, DG_NYUGJAR";

struct Ceg {
    std::string nev, adoszam, evAdoaz;
};

class Osszesites {
  public:
    Osszesites(data::TDM1& dm, const MabOsszesitesParameterek& p, std::vector<std::string>& uzenetek,
               const MabHaladas& haladas)
        : dm_(dm), db_(*dm.GetDatabase()), p_(p), uzenetek_(uzenetek), haladas_(haladas) {
        szamfejt_ = engine::QuoteTableName(dm.TableSzamfejt.TableName());
        dolgozo_ = engine::QuoteTableName(dm.TableDolgozo.TableName());
        jogcim_ = engine::QuoteTableName(dm.TableJogcim.TableName());
        std::tie(tol_, ig_) = HonapIdoszaka(p.ev, p.honap);
        // The employees of the range with an item in the month. Items of codes "800" and above are an
        // earlier employer's figures brought forward (masterdata::HozottAdatKod): this employer paid
        // nothing by them, so they make no header and no cell of its return.
        tartomany_ = " WHERE s.SF_DGTORZSSZAM >= :tol AND s.SF_DGTORZSSZAM <= :ig AND s.SF_HONAP = :honap"
                     " AND s.SF_JCKOD < '800'";
        // The same employees from the register's side: one look into the payroll's key each, where a
        // list of them from the payroll would read every item of the month.
        dolgozoi_ = " WHERE d.DG_TORZSSZAM >= :tol AND d.DG_TORZSSZAM <= :ig AND EXISTS (SELECT 1 FROM " +
                    szamfejt_ + " s" + tartomany_ + " AND s.SF_DGTORZSSZAM = d.DG_TORZSSZAM)";
    }

    std::vector<MabFejKulcs> Futtat() {
        engine::Database::Transaction tx(db_);
        // Before the month's payroll there is nothing to total: the earlier result stays as it was.
        {
            engine::Statement st(db_, "SELECT 1 FROM " + szamfejt_ + " s" + tartomany_ + " LIMIT 1");
            Tartomany(st);
            if (!st.Step())
                throw MabNincsSzamfejtes(p_);
        }
        Torles();
        Ellenorzes();
        // Each employee's placed pages are stored once, their derived cells computed on them before
        // (the pages of one employee in memory at a time). The derived cells' notices follow the
        // placement's, as when they were computed after it.
        if (p_.szarmaztatottCellak)
            szarmaztatott_.emplace(dm_);
        const auto szarmaztatottUzenetei = [this] {
            uzenetek_.insert(uzenetek_.end(), szarmaztatottUzenetek_.begin(), szarmaztatottUzenetek_.end());
        };
        try {
            Elhelyezes();
        } catch (...) {
            szarmaztatottUzenetei();
            throw;
        }
        Lepes(1, 0, 1);
        szarmaztatottUzenetei();
        // The items no cell took, after every other notice, and the word that the return is not whole.
        for (const ElhelyezetlenTetel& e : elhelyezetlen_)
            uzenetek_.push_back(ElhelyezetlenUzenet(e));
        if (!elhelyezetlen_.empty())
            uzenetek_.push_back(kHianyosBevallas);
        if (szarmaztatott_)
            szarmaztatott_->Befejez();
        Lepes(2, 0, 1);
        std::set<std::string> adoszamok;
        for (const auto& [kulcs, adoszam] : adoszamok_)
            adoszamok.insert(adoszam);
        std::vector<MabFejKulcs> fejek =
            AdoszamOsszevonas(dm_, p_.ev, p_.honap, p_.jelleg, adoszamok, fejek_);
        // The headers of the run as they ended, a merged one once. The run gives every header one
        // page of sheets 04-06, so only a header others were merged into has more to fold.
        std::vector<MabFejKulcs> maradt;
        std::map<std::tuple<std::string, int32_t, int32_t>, int> hanyszor;
        for (const MabFejKulcs& k : fejek)
            if (++hanyszor[{k.torzsszam, k.tol.days, k.ig.days}] == 1)
                maradt.push_back(k);
        for (size_t i = 0; i < maradt.size(); ++i) {
            const MabFejKulcs& k = maradt[i];
            if (hanyszor[{k.torzsszam, k.tol.days, k.ig.days}] > 1)
                for (const char* t : kEgylaposLapok)
                    LapokOsszevonasa(dm_, t, k);
            Lepes(3, static_cast<int>(i) + 1, static_cast<int>(maradt.size()));
        }
        tx.Commit();
        Lepes(4, 0, 1);
        // The run's closing line: the clerk reads from the end of the notices whom it left out.
        if (!kimaradtSor_.empty())
            uzenetek_.push_back(kimaradtSor_);
        return maradt;
    }

  private:
    void Lepes(int passz, int poz, int max) {
        if (haladas_)
            haladas_(passz, poz, max);
    }

    void Tartomany(engine::Statement& st) {
        st.Bind(":tol", engine::Value(p_.tolTorzsszam));
        st.Bind(":ig", engine::Value(p_.igTorzsszam));
        st.Bind(":honap", engine::Value(p_.honap));
    }

    // The earlier result of the month and kind: the range's headers and those of the tax identifiers
    // of the range's employees, with all their pages.
    void Torles() {
        const std::string fej = engine::QuoteTableName(MabTablaNev(dm_, "MAB00"));
        const auto feltetel = [&](const std::string& h) {
            return h + ".HONAP = :honap AND " + h + ".JELLEG = :jelleg AND ((" + h +
                   ".TORZSSZAM >= :tol AND " + h + ".TORZSSZAM <= :ig) OR " + h +
                   ".ADOSZAM IN (SELECT d.DG_ADOAZ FROM " + dolgozo_ + " d" + dolgozoi_ + "))";
        };
        const auto torol = [&](const std::string& sql) {
            engine::Statement st = db_.Cached(sql);
            Tartomany(st);
            st.Bind(":jelleg", engine::Value(p_.jelleg));
            st.Exec();
        };
        for (const char* t : kMunkavallaloiLapok) {
            const std::string lap = engine::QuoteTableName(MabTablaNev(dm_, t));
            // The month and kind asked of the page itself first: the other months' pages are not
            // looked up among the headers.
            torol("DELETE FROM " + lap +
                  " WHERE HONAP = :honap AND JELLEG = :jelleg AND EXISTS (SELECT 1 FROM " + fej +
                  " h WHERE " + feltetel("h") + " AND " + MabKulcsEgyezik("h", lap) + ")");
        }
        torol("DELETE FROM " + fej + " WHERE " + feltetel(fej));
    }

    static const engine::FieldDef* DolgozoMezo(std::string_view nev) {
        for (const engine::FieldDef& d : data::TablaDefinicio("Dolgozo").fields)
            if (d.name == nev)
                return &d;
        return nullptr;
    }

    // The employees whose declaration data are missing are named; the payroll query leaves out
    // those without a tax identifier, a legal relation or its serial number. An insured employee
    // without a TAJ number is named and kept.
    void Ellenorzes() {
        engine::Statement st(db_, "SELECT d.DG_TORZSSZAM, d.DG_ADOAZ, d.DG_ALKMINADATSZ, d.DG_JSORSZADATSZ, "
                                  "d.DG_NYUGDIJAS, d.DG_NYUGALKMIN2, d.DG_TAJSZ, d.DG_ALKMIN, d.DG_NYUGJAR, "
                                  "d.DG_EGBIZJARTERM, d.DG_EGBIZJARPENZ FROM " +
                                      dolgozo_ + " d" + dolgozoi_ + " ORDER BY d.DG_TORZSSZAM");
        Tartomany(st);
        KimaradtDolgozok kimaradtak;
        while (st.Step()) {
            const std::string eleje = "A \"" + st.Column(0).AsString() + "\"";
            const auto ures = [&](int i) { return common::IsBlank(st.Column(i).AsString()); };
            kimaradtak.Dolgozo(ures(1), ures(2), ures(3));
            if (ures(1))
                uzenetek_.push_back(eleje +
                                    " törzsszámú dolgozó \"Adóazonosító jel\" mezője nincs kitöltve, ezért a "
                                    "dolgozó adóbevallása nem készíthető el!");
            if (ures(2))
                uzenetek_.push_back(eleje +
                                    " törzsszámú dolgozó \"Adatsz. Alk. min.\" mezője nincs kitöltve, ezért "
                                    "a dolgozó adóbevallása nem készíthető el!");
            if (ures(3))
                uzenetek_.push_back(eleje +
                                    " törzsszámú dolgozó \"Adatsz. Alk. min. - Jogv. sorsz.\" mezője nincs "
                                    "kitöltve, ezért a dolgozó adóbevallása nem készíthető el!");
            const std::string nyugdijas = st.Column(4).AsString();
            if (nyugdijas == "I" && ures(5))
                uzenetek_.push_back(eleje + " törzsszámú nyugdíjas dolgozó \"Adatsz. Alk. min. - Nyugdíjas\" "
                                            "mezője nincs kitöltve!");
            if (nyugdijas == "N" && !ures(5))
                uzenetek_.push_back(eleje + " törzsszámú dolgozó nem nyugdíjas, de az \"Adatsz. Alk. min. - "
                                            "Nyugdíjas\" mezője ki van töltve!");
            // The sheets of an insured employee are filed under his TAJ number: without it they go
            // with an empty one, which the clerk is told of. Insured is a kind insured by itself, or
            // any kind the payroll charges a pension or health contribution for (an assignment above
            // its threshold).
            const auto igen = [&](int i) { return common::Trim(st.Column(i).AsString()) == "I"; };
            const bool biztositott = masterdata::BiztositottAlkalmazasiMinoseg(st.Column(7).AsString()) ||
                                     igen(8) || igen(9) || igen(10);
            if (ures(6) && biztositott)
                uzenetek_.push_back(eleje +
                                    " törzsszámú biztosított dolgozó \"TAJ szám\" mezője nincs kitöltve, "
                                    "ezért a bevallásban TAJ szám nélkül szerepel!");
            // A TAJ number or tax id that fails its check goes into the return as it stands (the
            // clerk may have kept it on purpose): it is named, by the check its field declares.
            for (const auto& [oszlop, mezo] : {std::pair{6, "DG_TAJSZ"}, std::pair{1, "DG_ADOAZ"}})
                if (const engine::FieldDef* d = DolgozoMezo(mezo); d && !ures(oszlop)) {
                    const std::string ertek = common::Trim(st.Column(oszlop).AsString());
                    if (const std::string hiba = common::ErtekHiba(*d, d->displayLabel, engine::Value(ertek));
                        !hiba.empty())
                        uzenetek_.push_back(eleje + " törzsszámú dolgozó \"" + d->displayLabel +
                                            "\" mezőjében hibás érték áll ('" + ertek +
                                            "'), a bevallásba így kerül: " + hiba);
                }
        }
        kimaradtSor_ = kimaradtak.Sor();
    }

    Ceg CegAdatok() {
        engine::Statement st(db_, "SELECT CG_NEV, CG_ADOSZAM, CG_EVADOAZ FROM " +
                                      engine::QuoteTableName(dm_.TableCegek.TableName()) +
                                      " WHERE CG_KOD = :kod");
        st.Bind(":kod", engine::Value(dm_.CegKod()));
        Ceg c;
        if (st.Step())
            c = {st.Column(0).AsString(), st.Column(1).AsString(), st.Column(2).AsString()};
        return c;
    }

    // Every item of the month, employee by employee, placed on that employee's pages.
    void Elhelyezes() {
        // The pay item codes are few: read once, they spare the payroll query a join for each item.
        struct Jogc {
            std::string jarulKod, nyjKot, sor, oszl, nev, tipus;
        };
        std::unordered_map<std::string, Jogc> jogcimek;
        {
            engine::Statement j(db_, "SELECT JC_KOD, JC_JARULKOD, JC_NYJKOT, JC_HAVIBEVSOR, JC_HAVIBEVOSZL, "
                                     "JC_NEV, JC_TIPUS FROM " +
                                         jogcim_);
            while (j.Step())
                jogcimek.emplace(j.Column(0).AsString(),
                                 Jogc{j.Column(1).AsString(), j.Column(2).AsString(), j.Column(3).AsString(),
                                      j.Column(4).AsString(), j.Column(5).AsString(),
                                      j.Column(6).AsString()});
        }
        // The month's items of the range, in the order they are placed, read while they are placed:
        // only the employee's pages are in memory, not a list of the month's items (its filling grew
        // faster than the company and was most of the run at 4 000 employees). An item of a code the
        // pay item table does not hold places nothing and is not counted.
        int osszes = 0;
        {
            engine::Statement n(db_, "SELECT COUNT(*) FROM " + szamfejt_ + " s" + tartomany_ +
                                         " AND s.SF_JCKOD IN (SELECT JC_KOD FROM " + jogcim_ + ")");
            Tartomany(n);
            if (n.Step())
                osszes = static_cast<int>(n.ColumnInt(0));
        }
        engine::Statement st(db_,
                             "SELECT s.SF_DGTORZSSZAM, s.SF_JCKOD, s.SF_OSSZEG, s.SF_ADOALAP, s.SF_JARALAP, "
                             "s.SF_TOL, s.SF_IG FROM " +
                                 szamfejt_ + " s" + tartomany_ +
                                 " ORDER BY s.SF_DGTORZSSZAM, s.SF_HONAP, s.SF_KIFIZDAT, s.SF_JCKOD, "
                                 "s.SF_SORSZAM, s.SF_RJSORSZAM");
        Tartomany(st);
        Lepes(0, 0, osszes);

        dolgozoOlvas_ = std::make_unique<engine::Statement>(
            db_, std::string("SELECT ") + kDolgozoMezok + " FROM " + dolgozo_ + " WHERE DG_TORZSSZAM = :t");
        fejIro_ = std::make_unique<FejIro>(db_, MabTablaNev(dm_, "MAB00"));
        for (const char* t : kMunkavallaloiLapok)
            lapIrok_.emplace_back(db_, MabTablaNev(dm_, t), data::tables::BevallasDef(t));
        ceg_ = CegAdatok();

        std::optional<MabLapok> lapok;
        std::string csoport; // the employee whose items are being placed
        MabDolgozo dolgozo;
        bool ujLap = false;
        const std::function<double()> p61 = [this] { return P61(); };
        int sor = 0;
        MabTetel t;
        while (st.Step()) {
            const auto j = jogcimek.find(st.Column(1).AsString());
            if (j == jogcimek.end())
                continue;
            t.kod = j->first;
            t.jarulKod = j->second.jarulKod;
            t.nyjKot = j->second.nyjKot;
            t.havibevSor = j->second.sor;
            t.havibevOszl = j->second.oszl;
            t.osszeg = st.Column(2, engine::FieldType::Float);
            t.adoalap = st.Column(3, engine::FieldType::Float);
            t.jaralap = st.Column(4, engine::FieldType::Float);
            t.tol = st.Column(5, engine::FieldType::Date);
            t.ig = st.Column(6, engine::FieldType::Date);
            const std::string torzsszam = st.Column(0).AsString();
            if (torzsszam != csoport) {
                if (lapok)
                    Tarolas(*lapok);
                csoport = torzsszam;
                lapok = CsoportKezdete(torzsszam, dolgozo);
                ujLap = false;
            }
            if (lapok) {
                SzabalyKornyezet k{*lapok, t, dolgozo, ujLap, p61, uzenetek_};
                if (!TetelElhelyezese(k)) {
                    ElhelyezetlenTetel e{torzsszam, t.kod, j->second.nev, t.osszeg};
                    if (Felsorolando(e, j->second.tipus))
                        elhelyezetlen_.push_back(std::move(e));
                }
            }
            Lepes(0, ++sor, osszes);
        }
        if (lapok)
            Tarolas(*lapok);
    }

    double P61() {
        if (!p61_)
            p61_ = data::EvParameterek::Betolt(db_, dm_.TableErtekkeszlet.TableName()).Szam("61");
        return *p61_;
    }

    // A new employee's month: the header is written at once (a header left in place by the deletion
    // is a key violation that ends the run), its pages when the employee's items are placed. Nothing
    // for an employee who is not in the register or whose declaration data are missing (the check
    // has named him).
    std::optional<MabLapok> CsoportKezdete(const std::string& torzsszam, MabDolgozo& dolgozo) {
        engine::Statement& d = *dolgozoOlvas_;
        d.Reset();
        d.Bind(":t", engine::Value(torzsszam));
        if (!d.Step())
            return std::nullopt;
        const auto s = [&](int i) { return d.Column(i).AsString(); };
        const std::string adoaz = s(0);
        if (common::IsBlank(adoaz) || common::IsBlank(s(15)) || d.ColumnIsNull(18))
            return std::nullopt;
        dolgozo = {torzsszam, s(16), s(15), d.Column(17), s(19) == "I"};
        const MabFejKulcs kulcs{torzsszam, p_.honap, p_.jelleg, tol_, ig_};
        const bool egyeniVallalkozo = !common::IsBlank(ceg_.evAdoaz);
        fejIro_->Ir({
            {"TORZSSZAM", engine::Value(torzsszam)},
            {"HONAP", engine::Value(p_.honap)},
            {"JELLEG", engine::Value(p_.jelleg)},
            {"TOL", engine::Value(tol_)},
            {"IG", engine::Value(ig_)},
            {"ADOSZAM", engine::Value(adoaz)},
            {"HELYESBITES", p_.jelleg == "E" ? engine::Value() : engine::Value("H")},
            {"CEGNEV", egyeniVallalkozo ? engine::Value() : engine::Value(ceg_.nev)},
            {"CEGADOSZAM", engine::Value(ceg_.adoszam)},
            {"CEGADOAZ", engine::Value(ceg_.evAdoaz)},
            {"CEGCSALADINEV",
             egyeniVallalkozo ? engine::Value(common::VezetekNev(ceg_.nev)) : engine::Value()},
            {"CEGUTONEV", egyeniVallalkozo ? engine::Value(common::UtoNevek(ceg_.nev)) : engine::Value()},
            {adoaz.size() == 11 ? "DOLGADOSZAM" : "DOLGADOAZ", engine::Value(adoaz)},
            {"DOLGNEM", d.Column(1)},
            {"DOLGALLAMP", engine::Value(Nagybetus(s(2)))},
            {"DOLGOSTERMIGSZAM", d.Column(3)},
            {"DOLGCSALGAZDNYILVSZAM", d.Column(4)},
            {"DOLGTITULUS", d.Column(5)},
            {"DOLGNEV", engine::Value(common::VezetekNev(s(6)))},
            {"DOLGUTONEV", engine::Value(common::UtoNevek(s(6)))},
            {"DOLGSZULNEV", engine::Value(common::VezetekNev(s(7)))},
            {"DOLGSZULUTONEV", engine::Value(common::UtoNevek(s(7)))},
            {"DOLGANYJASZULNEV", engine::Value(common::VezetekNev(s(8)))},
            {"DOLGANYJASZULUTONEV", engine::Value(common::UtoNevek(s(8)))},
            {"DOLGSZULHELY", d.Column(9)},
            {"DOLGSZULDAT", d.Column(10, engine::FieldType::Date)},
            {"MUNKADOMEGALL", p_.honap == 1 ? d.Column(11) : engine::Value()},
            {"DOLGTBAZON", d.Column(12)},
            {"TVADOSZAM", d.Column(13)},
            {"TVNEV", d.Column(14)},
        });
        fejek_.push_back(kulcs);
        adoszamok_.emplace_back(kulcs, adoaz);
        MabLapok lapok(kulcs, adoaz);
        for (const char* t : {"MAB04", "MAB05", "MAB06"})
            lapok.UjLap(t);
        if (NullasJarulekLap(dolgozo.alkminAdatsz))
            lapok.UjLap("MAB09");
        return lapok;
    }

    // An employee's placed pages stored, with their derived cells when the run computes them.
    void Tarolas(const MabLapok& lapok) {
        if (szarmaztatott_)
            szarmaztatott_->UjLapok(lapok, szarmaztatottUzenetek_);
        else
            LapokIrasa(lapok);
    }

    void LapokIrasa(const MabLapok& lapok) {
        for (size_t i = 0; i < lapok.Lapok().size(); ++i)
            for (const auto& lap : lapok.Lapok()[i].lapok)
                lapIrok_[i].Ir(lap);
    }

    data::TDM1& dm_;
    engine::Database& db_;
    const MabOsszesitesParameterek& p_;
    std::vector<std::string>& uzenetek_;
    const MabHaladas& haladas_;
    std::string szamfejt_, dolgozo_, jogcim_, tartomany_, dolgozoi_;
    engine::Date tol_, ig_;
    Ceg ceg_;
    std::unique_ptr<engine::Statement> dolgozoOlvas_;
    std::unique_ptr<FejIro> fejIro_;
    std::vector<SorIro> lapIrok_;
    std::optional<double> p61_;
    std::optional<SzarmaztatottSzamolas> szarmaztatott_;
    std::string kimaradtSor_;
    std::vector<std::string> szarmaztatottUzenetek_;
    std::vector<ElhelyezetlenTetel> elhelyezetlen_;
    std::vector<MabFejKulcs> fejek_;
    std::vector<std::pair<MabFejKulcs, std::string>> adoszamok_;
};

} // namespace

MabNincsSzamfejtes::MabNincsSzamfejtes(const MabOsszesitesParameterek& p)
    : std::runtime_error(std::string(kMunkaltatoiOsszesitesNincsAdat) + "\rA(z) " + std::to_string(p.honap) +
                         ". hónapnak nincs számfejtése a megadott törzsszám-tartományban (" +
                         common::Trim(p.tolTorzsszam) + " - " + common::Trim(p.igTorzsszam) +
                         "): előbb a hónap számfejtését kell elvégezni.") {}

std::vector<MabFejKulcs> MABosszesit(data::TDM1& dm, const MabOsszesitesParameterek& p,
                                     std::vector<std::string>& uzenetek, const MabHaladas& haladas) {
    if (p.honap < 1 || p.honap > 12)
        throw std::out_of_range(kNincsIlyenHonap);
    if (const std::optional<std::string> hiba = SzarmaztatottCellakParameterHiba(dm))
        throw std::runtime_error(*hiba);
    return Osszesites(dm, p, uzenetek, haladas).Futtat();
}

} // namespace monthlydecl
