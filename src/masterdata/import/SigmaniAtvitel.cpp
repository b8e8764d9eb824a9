#include "masterdata/import/SigmaniAtvitel.h"

#include "common/FileKezelesUnit.h"
#include "common/MezoSzabaly.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "engine/MemTable.h"
#include "engine/Names.h"
#include "engine/Table.h"
#include "masterdata/DolgozoEvkezdet.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "masterdata/ErtekHatarok.h"
#include "masterdata/import/ImportEllenorzes.h"
#include "masterdata/import/Uzenetek.h"

#include <algorithm>
#include <map>
#include <set>

namespace masterdata::import {

using masterdata::DolgozoAlapertek;
using masterdata::EvkezdoForras;
using masterdata::EvkezdoSzabalyok;

namespace {

constexpr const char* kKotelezo = "Nem adott meg egy mezőt, ami kötelező!";
constexpr const char* kKparamFajl = "kparam.dbf";
constexpr const char* kDolgozoForras = "DOLGOZO";
const char* const kSzhakMezok[4] = {"SZHAKTIP", "SZHAKKEZD", "SZHAKVEGE", "SZHAKVALT"};

bool Egyforma(std::string_view a, std::string_view b) {
    return engine::AsciiUpper(std::string(a)) == engine::AsciiUpper(std::string(b));
}

[[noreturn]] void Hiba(const std::string& text) {
    throw ImportHiba(text);
}

// The company table named by a mapping row: one of the tables every company gets from a template.
const data::TableInfo* CelTabla(const std::string& nev) {
    for (const data::TableInfo& t : data::TablaLista())
        if (t.scope == data::TableScope::CompanyWithTemplate && t.defined && Egyforma(t.base, nev))
            return &t;
    return nullptr;
}

const engine::FieldDef* DefMezo(const engine::TableDef& def, const std::string& nev) {
    for (const engine::FieldDef& f : def.fields)
        if (Egyforma(f.name, nev))
            return &f;
    return nullptr;
}

// The data of a target table as the clerk knows it ("Dolgozó"), for the mapping's faults.
std::string AdatNeve(std::string_view bazis) {
    const std::string n = data::AdatNeve(bazis);
    return n.empty() ? std::string(bazis) : n;
}

// A target field by its caption, the suffixed word after it and its data: "\"Törzsszám\" mezőbe
// (Dolgozó)".
std::string MezoNeve(const engine::TableDef& def, const engine::FieldDef& mezo, const char* mezoSzo) {
    return "\"" + (mezo.displayLabel.empty() ? mezo.name : mezo.displayLabel) + "\" " + mezoSzo + " (" +
           AdatNeve(def.name) + ")";
}

// The source table's file: a plain name from the mapping, ".dbf" added when it has no extension.
// A name that could reach outside the company's folder is refused.
std::string ForrasFajlNev(const std::string& tabla) {
    const bool sima = !tabla.empty() && tabla.find_first_of("/\\:") == std::string::npos && tabla != "." &&
                      tabla != ".." && tabla.find('\0') == std::string::npos;
    if (!sima)
        Hiba("Az átvétel mezőmegfeleltetése érvénytelen forrástáblát nevez meg: '" + tabla + "'.");
    return tabla.find('.') == std::string::npos ? tabla + ".dbf" : tabla;
}

std::string ForrasTorzs(const std::string& tabla) {
    return tabla.substr(0, tabla.find('.'));
}

std::shared_ptr<const common::DBaseFile> Megnyit(const std::filesystem::path& mappa,
                                                 const std::string& fajlNev) {
    const auto path = common::FindFileNoCase(mappa, fajlNev);
    if (!path)
        Hiba("A(z) " + (mappa / fajlNev).string() + " fájl nem található.");
    try {
        return std::make_shared<const common::DBaseFile>(common::DBaseFile::Read(*path));
    } catch (const common::DBaseError& e) {
        Hiba(e.what());
    }
}

int TamogatottMezo(const common::DBaseFile& f, int i);

int ForrasMezo(const common::DBaseFile& f, const std::string& nev) {
    const int i = f.FieldIndex(nev);
    if (i < 0)
        Hiba("A(z) " + f.Name() + " fájlban nincs " + nev + " nevű mező.");
    return TamogatottMezo(f, i);
}

// A field the mapping reads: -1 when the file has none of that name (the other program's versions
// differ in their fields), recorded once in `hianyzo`.
int OlvasottMezo(const common::DBaseFile& f, const std::string& nev,
                 std::vector<SigmaniForras::HianyzoMezo>& hianyzo) {
    const int i = f.FieldIndex(nev);
    if (i >= 0)
        return TamogatottMezo(f, i);
    SigmaniForras::HianyzoMezo h{std::filesystem::path(f.Name()).filename().string(),
                                 engine::AsciiUpper(nev)};
    if (std::find(hianyzo.begin(), hianyzo.end(), h) == hianyzo.end())
        hianyzo.push_back(std::move(h));
    return -1;
}

int TamogatottMezo(const common::DBaseFile& f, int i) {
    const common::DBaseField& fd = f.Fields()[static_cast<std::size_t>(i)];
    if (!fd.Supported())
        Hiba("A(z) " + f.Name() + " fájl " + fd.name + " mezőjének típusa (" + std::string(1, fd.type) +
             ") nem olvasható.");
    return i;
}

// The company's row of the company list, by its number.
std::size_t CegSora(const common::DBaseFile& cegek, const KulsoCeg& ceg) {
    const int sorszam = ForrasMezo(cegek, "SORSZAM");
    for (std::size_t r = 0; r < cegek.RecordCount(); ++r)
        if (SzokozNullara(cegek.Text(r, sorszam)) == ceg.sorszam)
            return r;
    Hiba("A(z) " + ceg.sorszam + " sorszámú cég nem található a(z) " + cegek.Name() + " fájlban.");
}

// A default must fit its field before any row is written; it is read as a text of the file is.
engine::Value Alapertek(const engine::TableDef& def, const engine::FieldDef& mezo,
                        const std::string& szoveg) {
    if (szoveg.empty())
        return {};
    const KarakteresErtek k = KarakteresOlvasas(mezo, szoveg);
    const std::string hova = "a(z) " + MezoNeve(def, mezo, "mezőbe");
    if (!k.hiba.empty())
        Hiba("Az átvétel mezőmegfeleltetésének alapértéke nem illik " + hova + ": " + k.hiba);
    engine::MemTable probe;
    probe.SetFieldDefs({mezo});
    probe.Open();
    probe.Append();
    try {
        probe.Fields(0).SetValue(k.ertek);
    } catch (const engine::DatabaseError&) {
        Hiba("Az átvétel mezőmegfeleltetésének alapértéke nem illik " + hova + ": '" + szoveg + "'.");
    }
    if (const std::string h = BehozottHiba(mezo, probe.Fields(0).AsValue()); !h.empty())
        Hiba("Az átvétel mezőmegfeleltetésének alapértéke nem illik " + hova + ": " + h);
    return probe.Fields(0).AsValue();
}

} // namespace

namespace {

// A date the other program's clerk typed into a character field in one of the forms its data has:
// the program's own "2012.01.01" (also with the day's closing point, "2012.01.01.", which the date
// reading of every door takes), dBase's "20120101" or "2012-01-01". The latter two are given in the
// program's form, so that the date is read (and refused: "2012-02-30") as a typed one is.
std::string DatumSzoveg(const std::string& s) {
    auto jegyek = [&](std::size_t tol, std::size_t db) {
        return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(tol),
                           s.begin() + static_cast<std::ptrdiff_t>(tol + db),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (s.size() == 8 && jegyek(0, 8))
        return s.substr(0, 4) + "." + s.substr(4, 2) + "." + s.substr(6, 2);
    if (s.size() == 10 && s[4] == '-' && s[7] == '-' && jegyek(0, 4) && jegyek(5, 2) && jegyek(8, 2))
        return s.substr(0, 4) + "." + s.substr(5, 2) + "." + s.substr(8, 2);
    return s;
}

} // namespace

KarakteresErtek KarakteresOlvasas(const engine::FieldDef& d, const std::string& szoveg) {
    KarakteresErtek k;
    if (d.type == engine::FieldType::String || d.type == engine::FieldType::Memo) {
        k.ertek = engine::Value(common::SzovegErtek(d, szoveg));
    } else {
        const std::string olvasott = d.type == engine::FieldType::Date ? DatumSzoveg(szoveg) : szoveg;
        common::MezoBevitel b = common::MezoOlvasas(d, d.displayLabel, olvasott);
        if (!b.Rendben()) {
            k.hiba = "hibás érték ('" + szoveg + "'): " + b.hiba;
            return k;
        }
        k.ertek = std::move(b.ertek);
    }
    k.hiba = BehozottHiba(d, k.ertek);
    return k;
}

std::vector<KonSPSor> KonSPBeolvas(engine::Database& db) {
    engine::Table t(&db, "KonSP");
    t.ReadOnly = true;
    t.Open();
    std::vector<KonSPSor> out;
    for (t.First(); !t.Eof(); t.Next()) {
        auto s = [&](const char* f) { return common::Trim(t.FieldByName(f).AsString()); };
        out.push_back({s("KON_PELOTABLA"), s("KON_PELOMEZO"), s("KON_SIGMTABLA"), s("KON_SIGMMEZO"),
                       s("KON_PELOALAPERT")});
    }
    t.Close();
    return out;
}

SigmaniForras SigmaniForras::Beolvas(const std::filesystem::path& mappa, const KulsoCeg& ceg,
                                     const std::vector<KonSPSor>& konsp, engine::Date ma) {
    SigmaniForras f;
    f.almappa_ = mappa / KodSzamma(ceg.sorszam);

    const auto cegekFajl = Megnyit(mappa, kCegekFajl);
    const auto kparam = Megnyit(f.almappa_, kKparamFajl);
    try {
        f.ceg_ = SigmaniCegMezok(*kparam, *cegekFajl, CegSora(*cegekFajl, ceg), ma);
    } catch (const common::DBaseError& e) {
        Hiba(e.what());
    }
    // The company's texts pass the checks an employee's do: a text is never cut or cleaned (the
    // short name alone is cut to its field by rule).
    const engine::TableDef& cegDef = data::TablaDefinicio("Cegek");
    for (const MezoErtek& m : f.ceg_) {
        const engine::FieldDef* fd = DefMezo(cegDef, m.mezo);
        if (!fd)
            continue;
        const std::string felirat = fd->displayLabel.empty() ? m.mezo : fd->displayLabel;
        // The company's account goes into the bank transfer and fund files, its tax number into
        // every return: a value its field refuses, or none where the company window requires one, is
        // not brought over for the clerk to find later.
        if (fd->required && (m.ertek.IsNull() || common::Trim(m.ertek.AsString()).empty()))
            Hiba("A cég adatai nem vihetők át: a(z) " + felirat +
                 " mező nem maradhat üres! Javítsa a forrásprogram cégadatai között!");
        if (const std::string h = BehozottHiba(*fd, m.ertek); !h.empty())
            Hiba("A cég adatai nem vihetők át: a(z) " + felirat + " mezőben " + h +
                 " Javítsa a forrásprogram cégadatai között!");
        // A text longer than its field is told after the field's rule, which says more of a wrong
        // identifier than its length does.
        if (fd->type == engine::FieldType::String && m.ertek.IsString())
            if (const std::string h = SzovegHiba(m.ertek.Str(), fd->size); !h.empty())
                Hiba("A cég adatai nem vihetők át: a(z) " + felirat + " mező szövege " + h + ": '" +
                     m.ertek.Str() + "'.");
    }

    // The mapping rows grouped by target table, in the order the tables first appear; each table
    // has one source table (rows naming none are defaults, or read the table's source).
    struct Csoport {
        const data::TableInfo* info;
        std::string forras;
        std::vector<const KonSPSor*> sorok;
    };
    std::vector<Csoport> csoportok;
    for (const KonSPSor& s : konsp) {
        if (Egyforma(s.pelotabla, "Cegek"))
            continue;
        const data::TableInfo* info = CelTabla(s.pelotabla);
        if (!info)
            Hiba("Az átvétel mezőmegfeleltetése ismeretlen céltáblát nevez meg: '" + s.pelotabla + "'.");
        auto cs = std::find_if(csoportok.begin(), csoportok.end(),
                               [&](const Csoport& c) { return c.info == info; });
        if (cs == csoportok.end())
            cs = csoportok.insert(csoportok.end(), Csoport{info, {}, {}});
        if (!s.sigmtabla.empty()) {
            if (cs->forras.empty())
                cs->forras = s.sigmtabla;
            else if (!Egyforma(cs->forras, s.sigmtabla))
                Hiba("Az átvétel mezőmegfeleltetése a(z) " + AdatNeve(info->base) +
                     " adataihoz két forrástáblát nevez meg: '" + cs->forras + "' és '" + s.sigmtabla + "'.");
        }
        cs->sorok.push_back(&s);
    }

    std::map<std::string, std::shared_ptr<const common::DBaseFile>> fajlok; // by upper-case file name
    for (const Csoport& cs : csoportok) {
        if (cs.forras.empty())
            continue; // defaults without a source table start no pass
        Menet m;
        m.bazis = cs.info->base;
        m.def = &data::TablaDefinicio(cs.info->base);
        const std::string fajlNev = ForrasFajlNev(cs.forras);
        auto& fajl = fajlok[engine::AsciiUpper(fajlNev)];
        if (!fajl)
            fajl = Megnyit(f.almappa_, fajlNev);
        m.forras = fajl;
        m.dolgozo = DefMezo(*m.def, "DG_TORZSSZAM") != nullptr;

        std::map<std::string, const KonSPSor*> sorok; // by the target field's defined name
        for (const KonSPSor* s : cs.sorok) {
            const engine::FieldDef* fd = DefMezo(*m.def, s->pelomezo);
            if (!fd)
                Hiba("Az átvétel mezőmegfeleltetése a(z) " + AdatNeve(m.bazis) +
                     " adatai között nem létező mezőt nevez meg: '" + s->pelomezo + "'.");
            if (!sorok.emplace(fd->name, s).second)
                Hiba("Az átvétel mezőmegfeleltetése kétszer nevezi meg a(z) " +
                     MezoNeve(*m.def, *fd, "mezőt") + ".");
        }
        for (const engine::FieldDef& fd : m.def->fields) {
            const auto it = sorok.find(fd.name);
            if (it == sorok.end())
                continue;
            Mezo mezo;
            mezo.cel = fd.name;
            if (!it->second->sigmmezo.empty())
                mezo.forras = OlvasottMezo(*m.forras, it->second->sigmmezo, f.hianyzo_);
            mezo.alapert = Alapertek(*m.def, fd, it->second->alapert);
            const auto& kotelezettsegek = masterdata::AlapKotelezettsegMezok();
            if (m.dolgozo && !it->second->sigmmezo.empty() && mezo.forras < 0 && mezo.alapert.IsNull() &&
                std::find(kotelezettsegek.begin(), kotelezettsegek.end(), fd.name) != kotelezettsegek.end())
                f.hianyzoKotelezettsegek_.push_back(fd.displayLabel.empty() ? fd.name : fd.displayLabel);
            m.mezok.push_back(std::move(mezo));
        }
        if (m.dolgozo && Egyforma(ForrasTorzs(cs.forras), kDolgozoForras))
            for (int k = 0; k < 4; ++k)
                m.szhak[k] = OlvasottMezo(*m.forras, kSzhakMezok[k], f.hianyzo_);
        f.menetek_.push_back(std::move(m));
    }
    return f;
}

std::string HianyzoMezokKerdes(const SigmaniForras& forras) {
    const auto& h = forras.HianyzoMezok();
    if (h.empty())
        return "";
    std::string msg = "A forrásfájlokból hiányzik " + std::to_string(h.size()) +
                      " mező, amelyet az átvétel mezőmegfeleltetése megnevez. Ezek üresen (a megadott "
                      "alapértékkel) kerülnek át:";
    std::string fajl;
    for (std::size_t i = 0; i < h.size(); ++i) {
        if (h[i].fajl != fajl) {
            fajl = h[i].fajl;
            msg += "\r" + fajl + ": " + h[i].mezo;
        } else {
            msg += ", " + h[i].mezo;
        }
    }
    if (const auto& k = forras.HianyzoKotelezettsegek(); !k.empty())
        msg += "\rA hiányzó kötelezettségeket (" + common::Join(k, ", ") +
               ") a dolgozó alkalmazási minősége adja, ahogy új dolgozó felvételekor: biztosított "
               "jogviszonyban bejelölve (nyugdíjas dolgozónál csak a nyugdíjjárulék), más jogviszonyban nem.";
    return msg + "\rFolytatja az adatátvitelt?";
}

std::vector<std::string> SigmaniForras::CelTablak() const {
    std::vector<std::string> out;
    for (const Menet& m : menetek_)
        out.push_back(m.bazis);
    return out;
}

namespace {

// The value a source field gives its target field: a text trimmed, read by KarakteresOlvasas (hiba
// telling a text the field's rule refuses); a logical into a text field as the program's yes/no
// ("I"/"N"); a number or a date field of the file as the file holds it (a dBase number field's "."
// is its decimal point by the format's rule). An empty source field gives the default.
engine::Value ForrasErtek(const common::DBaseFile& f, std::size_t rec, const SigmaniForras::Mezo& m,
                          const engine::Field& cel, const engine::FieldDef* def, std::string& hiba) {
    if (m.forras < 0)
        return m.alapert;
    const std::string szoveg = common::Trim(f.Text(rec, m.forras));
    if (szoveg.empty())
        return m.alapert;
    const char tipus = f.Fields()[static_cast<std::size_t>(m.forras)].type;
    if (tipus == 'C') {
        if (!def)
            return engine::Value(szoveg);
        KarakteresErtek k = KarakteresOlvasas(*def, szoveg);
        hiba = std::move(k.hiba);
        return std::move(k.ertek);
    }
    engine::Value v = f.Value(rec, m.forras);
    if (tipus == 'L' && !v.IsNull() && cel.DataType() == engine::FieldType::String)
        return engine::Value(v.AsBoolean() ? "I" : "N");
    return v;
}

// A text source field checked against its text target before it is stored ("" when it is fine, or
// when the field is no text).
std::string SzovegEllenoriz(const common::DBaseFile& f, std::size_t rec, const SigmaniForras::Mezo& m,
                            const engine::Field& cel) {
    if (m.forras < 0 || f.Fields()[static_cast<std::size_t>(m.forras)].type != 'C' ||
        cel.DataType() != engine::FieldType::String)
        return "";
    const std::string szoveg = common::Trim(f.Text(rec, m.forras));
    return szoveg.empty() ? "" : SzovegHiba(szoveg, cel.Size());
}

// The field as the clerk knows it: its caption; a field of no caption (no rule, nothing typed) by
// its name.
std::string Felirat(const engine::TableDef& def, const std::string& mezo) {
    const engine::FieldDef* fd = DefMezo(def, mezo);
    return fd && !fd->displayLabel.empty() ? fd->displayLabel : mezo;
}

// The employee's name for the report ("" for other tables).
std::string Nev(engine::DataSet& ds) {
    const engine::Field* f = ds.FindField("DG_NEV");
    return f ? f->AsString() : "";
}

std::string Kulcs(const engine::DataSet& ds, const engine::TableDef& def) {
    std::string k;
    for (const std::string& f : def.primaryKey) {
        if (!k.empty())
            k += " / ";
        k += ds.FieldByName(f).AsString();
    }
    return k;
}

// Whether a failed post is the store refusing the row (kept out, the import goes on) rather than a
// failure of the store itself (the import stops).
bool SorElutasitva(const engine::DatabaseError& e, std::string& ok, std::string& mezo) {
    const auto* ee = dynamic_cast<const engine::EngineError*>(&e);
    if (!ee)
        return false;
    if (ee->Code() == engine::ecKeyViolation) {
        ok = "Ez a rekord már szerepel a nyilvántartásban!";
        return true;
    }
    if (ee->Code() == engine::ecRequiredFieldMissing) {
        ok = kKotelezo;
        mezo = ee->FieldName();
        return true;
    }
    return false;
}

} // namespace

namespace {

// Employees in the company's folder that no pass of the mapping reads would all stay behind while
// the import reported success: refused, naming the file.
void DolgozokMenetNelkul(const SigmaniForras& forras) {
    for (const SigmaniForras::Menet& m : forras.Menetek())
        if (m.dolgozo)
            return;
    const auto path = common::FindFileNoCase(forras.Almappa(), ForrasFajlNev(kDolgozoForras));
    if (!path)
        return;
    const std::size_t n = common::DBaseFile::Read(*path).RecordCount();
    if (n > 0)
        Hiba("A(z) " + path->string() + " fájlban " + std::to_string(n) +
             " dolgozó van, de az átvétel mezőmegfeleltetése egy mezőjüket sem nevezi meg a dolgozók "
             "adataihoz: egy dolgozó sem kerülne át.");
}

// The workplaces the stored employees name that the company lacks, made so that the employees can be
// calculated at once: named by their code, under the company's first payment place, or under the
// payment place "000001" made for them when the company has none. Each goes to the report.
void HelyekLetrehoz(engine::Database& db, const std::string& cgKod, const std::string& dolgozoTabla,
                    std::vector<LetrehozottHely>& helyek) {
    const std::string mhely = data::CegTablaNev("MHely", cgKod),
                      kifhely = data::CegTablaNev("KifHely", cgKod);
    std::vector<std::string> hianyzo;
    {
        engine::Statement st(db, "SELECT DISTINCT d.DG_MHKOD FROM " + engine::QuoteTableName(dolgozoTabla) +
                                     " d WHERE d.DG_MHKOD IS NOT NULL AND d.DG_MHKOD <> '' AND NOT EXISTS "
                                     "(SELECT 1 FROM " +
                                     engine::QuoteTableName(mhely) +
                                     " m WHERE m.MH_KOD = d.DG_MHKOD) ORDER BY d.DG_MHKOD");
        while (st.Step())
            hianyzo.push_back(st.Column(0).AsString());
    }
    if (hianyzo.empty())
        return;
    std::string khKod;
    {
        engine::Statement st(db, "SELECT MIN(KH_KOD) FROM " + engine::QuoteTableName(kifhely));
        if (st.Step() && !st.ColumnIsNull(0))
            khKod = st.Column(0).AsString();
    }
    if (khKod.empty()) {
        khKod = "000001";
        engine::Table kh(&db, kifhely);
        kh.Open();
        kh.Append();
        kh.FieldByName("KH_KOD").SetValue(engine::Value(khKod));
        kh.FieldByName("KH_NEV").SetValue(engine::Value(kKifizetohelyNev));
        kh.Post();
        helyek.push_back({kifhely, khKod, kKifizetohelyNev});
    }
    engine::Table mh(&db, mhely);
    mh.Open();
    for (const std::string& kod : hianyzo) {
        const std::string nev = std::string(kMunkahelyNev) + kod;
        mh.Append();
        mh.FieldByName("MH_KOD").SetValue(engine::Value(kod));
        mh.FieldByName("MH_NEV").SetValue(engine::Value(nev));
        mh.FieldByName("MH_KHKOD").SetValue(engine::Value(khKod));
        mh.Post();
        helyek.push_back({mhely, kod, nev});
    }
}

AtvitelEredmeny Atvitel(engine::Database& db, const std::string& cgKod, const SigmaniForras& forras,
                        const EvAdatok& ev, const Folyamat& folyamat) {
    AtvitelEredmeny e;
    DolgozokMenetNelkul(forras);
    engine::Database::Transaction tx(db);
    for (const SigmaniForras::Menet& m : forras.Menetek()) {
        const std::string tabla = data::CegTablaNev(m.bazis, cgKod);
        const std::string adat = data::AdatMegnevezes(tabla);
        if (!db.TableExists(tabla))
            Hiba("Az átvétel céladatai nem léteznek az évben (" + adat + ").");
        engine::Table cel(&db, tabla);
        cel.Open();
        std::vector<engine::Field*> celMezok;
        for (const SigmaniForras::Mezo& mezo : m.mezok) {
            engine::Field* f = cel.FindField(mezo.cel);
            if (!f)
                Hiba("Az átvétel céladataiban nincs \"" + Felirat(*m.def, mezo.cel) + "\" mező (" + adat +
                     ").");
            celMezok.push_back(f);
        }

        const common::DBaseFile& src = *m.forras;
        const std::string fajl = std::filesystem::path(src.Name()).filename().string();
        const std::size_t n = src.RecordCount();
        if (folyamat)
            folyamat(0, n);
        std::size_t taroltMenet = 0, kilepettMenet = 0;
        std::vector<std::string> menetHibak;
        for (std::size_t r = 0; r < n; ++r) {
            const std::string hol = fajl + " " + std::to_string(src.FileRecordNumber(r)) + ". rekord";
            cel.Append();
            std::vector<MezoHiba> hibak;
            std::string mezoNev;
            try {
                for (std::size_t i = 0; i < m.mezok.size(); ++i) {
                    const SigmaniForras::Mezo& mezo = m.mezok[i];
                    engine::Field& f = *celMezok[i];
                    mezoNev = Felirat(*m.def, mezo.cel);
                    if (const std::string h = SzovegEllenoriz(src, r, mezo, f); !h.empty()) {
                        hibak.push_back({mezo.cel, h});
                        continue;
                    }
                    const engine::FieldDef* fd = DefMezo(*m.def, mezo.cel);
                    std::string hiba;
                    const engine::Value ertek = ForrasErtek(src, r, mezo, f, fd, hiba);
                    // The rule declared with the field reads the value before the store does: a
                    // number of the file its field cannot hold is refused naming the field, never
                    // left to the store's own words.
                    if (hiba.empty() && fd)
                        hiba = BehozottHiba(*fd, ertek);
                    if (!hiba.empty()) {
                        hibak.push_back({mezo.cel, hiba});
                        continue;
                    }
                    f.SetValue(ertek);
                    // The rule declared with the field, the one its windows and grids follow.
                    if (fd)
                        if (const std::string h = BehozottHiba(*fd, f.AsValue()); !h.empty())
                            hibak.push_back({mezo.cel, h});
                }
                mezoNev = "SZHAKTIP";
                if (m.szhak[0] >= 0) {
                    auto datum = [&](int k) {
                        return m.szhak[k] >= 0 ? src.Value(r, m.szhak[k]) : engine::Value();
                    };
                    SzakTipusBeallit(cel, src.Text(r, m.szhak[0]), datum(1), datum(2), datum(3));
                }
            } catch (const common::DBaseError& x) {
                Hiba(x.what());
            } catch (const engine::DatabaseError& x) {
                Hiba("A(z) " + hol + " nem vihető át (" + adat + ", " + mezoNev + "): " + x.what());
            }
            if (m.dolgozo) {
                if (KilepettEvElott(cel, ev.programEv)) {
                    e.kihagyottak.push_back(masterdata::KilepettEvElottKihagyva(cel));
                    cel.Cancel();
                    ++e.kilepett;
                    ++kilepettMenet;
                    if (folyamat)
                        folyamat(r + 1, n);
                    continue;
                }
                for (MezoHiba& h : DatumSorrendHibak(cel))
                    hibak.push_back(std::move(h));
                DolgozoAlapertek(cel);
                EvkezdoSzabalyok(cel, ev, EvkezdoForras::Import);
            }
            // The fields the program requires, which the store itself does not refuse empty.
            for (const engine::FieldDef& fd : m.def->fields)
                if (fd.required && cel.FieldByName(fd.name).IsNull() &&
                    std::none_of(hibak.begin(), hibak.end(),
                                 [&](const MezoHiba& h) { return h.mezo == fd.name; }))
                    hibak.push_back({fd.name, kKotelezo});
            if (!hibak.empty()) {
                for (const MezoHiba& h : hibak) {
                    e.eldobott.push_back(
                        {tabla, Kulcs(cel, *m.def), Nev(cel), h.mezo, h.ok, hol, Felirat(*m.def, h.mezo)});
                    menetHibak.push_back(EldobottSorok({0, 0, {e.eldobott.back()}}).front());
                }
                cel.Cancel();
                if (folyamat)
                    folyamat(r + 1, n);
                continue;
            }
            try {
                cel.Post();
                ++e.tarolt;
                ++taroltMenet;
            } catch (const engine::DatabaseError& x) {
                std::string ok, mezo;
                if (!SorElutasitva(x, ok, mezo))
                    throw;
                e.eldobott.push_back(
                    {tabla, Kulcs(cel, *m.def), Nev(cel), mezo, ok, hol, Felirat(*m.def, mezo)});
                menetHibak.push_back(EldobottSorok({0, 0, {e.eldobott.back()}}).front());
                cel.Cancel();
            }
            if (folyamat)
                folyamat(r + 1, n);
        }
        // Employees in the file but none stored: the import has not done what it is for.
        if (m.dolgozo && taroltMenet == 0 && n > kilepettMenet) {
            std::string msg =
                "A(z) " + fajl + " " + std::to_string(n - kilepettMenet) + " dolgozójából egy sem került át:";
            for (std::size_t i = 0; i < menetHibak.size() && i < 10; ++i)
                msg += "\r" + menetHibak[i];
            Hiba(msg);
        }
        cel.Close();
        if (m.dolgozo)
            HelyekLetrehoz(db, cgKod, tabla, e.helyek);
    }
    tx.Commit();
    return e;
}

} // namespace

AtvitelEredmeny Adatatvitel(engine::Database& db, const std::string& cgKod, const SigmaniForras& forras,
                            const EvAdatok& ev, const Folyamat& folyamat) {
    try {
        return Atvitel(db, cgKod, forras, ev, folyamat);
    } catch (const engine::DatabaseError& x) {
        throw ImportHiba(x.what());
    } catch (const common::DBaseError& x) {
        throw ImportHiba(x.what());
    }
}

namespace {

// A table as the clerk knows it in the report ("Dolgozó, 001 cég"), never its name in the database.
std::string Adat(const std::string& tabla) {
    const std::string m = data::AdatMegnevezes(tabla);
    return m.empty() ? tabla : m;
}

} // namespace

std::vector<std::string> EldobottSorok(const AtvitelEredmeny& e) {
    std::vector<std::string> out;
    for (const EldobottSor& s : e.eldobott) {
        std::string kulcs = s.kulcs.empty() ? std::string("üres kulcs") : s.kulcs;
        if (!s.nev.empty())
            kulcs += " " + s.nev;
        const std::string& mezo = s.felirat.empty() ? s.mezo : s.felirat;
        out.push_back(Adat(s.tabla) + " [" + kulcs + "] " + (mezo.empty() ? "" : mezo + ": ") + s.ok + " (" +
                      s.forras + ")");
    }
    return out;
}

namespace {

std::string HelySor(const LetrehozottHely& h) {
    return Adat(h.tabla) + " " + h.kod + " " + h.nev;
}

} // namespace

std::vector<std::string> JelentesSorok(const AtvitelEredmeny& e) {
    std::vector<std::string> out;
    for (const KihagyottDolgozo& k : e.kihagyottak)
        out.push_back("Nem került át: " + masterdata::KihagyottSor(k));
    for (const LetrehozottHely& h : e.helyek)
        out.push_back("Létrehozva: " + HelySor(h));
    return out;
}

std::string ZaroUzenet(const AtvitelEredmeny& e, std::size_t legfeljebb) {
    std::string msg = kUzenetSiker;
    if (!e.eldobott.empty()) {
        std::set<std::pair<std::string, std::string>> sorok; // a row may have several reasons
        for (const EldobottSor& s : e.eldobott)
            sorok.insert({s.tabla, s.forras});
        msg = "Az adatátvitel befejeződött, de " + std::to_string(sorok.size()) + " sor nem került át:";
        const std::vector<std::string> sorLista = EldobottSorok(e);
        for (std::size_t i = 0; i < sorLista.size() && i < legfeljebb; ++i)
            msg += "\r" + sorLista[i];
        if (sorLista.size() > legfeljebb)
            msg += "\r... és további " + std::to_string(sorLista.size() - legfeljebb) + " hiba (a naplóban).";
    }
    // The employees the year-start rule leaves out are named too, with the reason.
    if (!e.kihagyottak.empty())
        msg += "\r" + masterdata::KihagyottakSzovege(e.kihagyottak, legfeljebb);
    if (!e.helyek.empty()) {
        msg += "\rLétrehozott kifizetőhely és munkahelyek (a nevük a törzsadatok között módosítható):";
        for (const LetrehozottHely& h : e.helyek)
            msg += "\r" + HelySor(h);
    }
    return msg;
}

} // namespace masterdata::import
