#include "summaries/BevalSeg.h"

#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "documents/Kod328.h"
#include "engine/Names.h"
#include "engine/Value.h"

#include <algorithm>
#include <cstdio>

namespace summaries {

namespace {

std::optional<engine::Date> DatumVagyNincs(const engine::Field& f) {
    if (f.IsNull())
        return std::nullopt;
    return f.AsDate();
}

// The employee's days of employment between the first and the last day of a period, both included.
int NapokAzIdoszakban(const AllomanyiDolgozo& d, engine::Date elso, engine::Date utolso) {
    const engine::Date tol = d.belepes ? std::max(*d.belepes, elso) : elso;
    const engine::Date ig = d.kilepes ? std::min(*d.kilepes, utolso) : utolso;
    return std::max(0, ig.days - tol.days + 1);
}

long double Letszam(const std::vector<AllomanyiDolgozo>& dolgozok, engine::Date elso, engine::Date utolso) {
    const long double p = utolso.days - elso.days + 1;
    long double osszeg = 0;
    for (const AllomanyiDolgozo& d : dolgozok)
        osszeg += d.hetiOra * (NapokAzIdoszakban(d, elso, utolso) / p) / 40;
    return osszeg;
}

// The captions of the sheet's lines, in the order of the return.
constexpr std::array<const char*, kBevalSegSorok> kFeliratok = {
    "Munkáltatói személyi jövedelemadó :",
    "Béren kívüli juttatások adója 16% :",
    "Osztalékelőleg adója :",
    "Magánszemély osztaléka utáni adó :",
    "Belföldi magánszemély osztaléka utáni adó :",
    "16%-os forrásadó :",
    "Külföldi magánszemély osztaléka utáni adó :",
    "EHO százalékos :",
    "Munkaerő piaci járulék dolgozói :",
    "Szociális hozzájárulási adó 27% :",
    "SZHA kedvezmények :",
    "Nyugdíjjárulék :",
    "GYED, GYES, GYET nyugdíjjáruléka :",
    "Egészségbiztosítási járulék :",
    "Egészségbiztosítási járulék term. :",
    "Egészségbiztosítási járulék pénz. :",
    "Korkedvezmény-biztosítási járulék :",
    "Egészségügyi szolgáltatási járulék :",
    "EHO százalékos levonás :",
    "Szakképzési hozz. 1,5% :",
    "Egyszerűsített foglalkoztatás közterhe :",
    "BKJ EHO kedv. 14% :",
};

// The lines (0-based) that add the row's amount as it stands, by pay item code.
struct KodSorok {
    const char* kod;
    std::initializer_list<int> sorok;
};
const std::array<KodSorok, 16> kOsszegSorok = {{
    {"320", {0}},
    {"321", {0}},
    {"322", {0}},
    {"334", {1}},
    {"341", {7}},
    {"304", {8}},
    {"330", {9}},
    {"300", {11}},
    {"301", {11}},
    {"306", {13, 14}},
    {"307", {13, 15}},
    {"339", {16}},
    {"342", {17}},
    {"326", {18}},
    {"351", {19}},
    {"281B", {20}},
}};
constexpr int kKod328Sor = 10;
constexpr int kGyedSor = 12;
constexpr int kBkjSor = 21;
// The lines of the 16 % withholding tax on dividends, each over the amounts of its codes.
constexpr int kOsztalekeloleg = 2;   // "150"
constexpr int kOsztalek = 3;         // "152"
constexpr int kBelfoldiOsztalek = 4; // "152", a domestic employee
constexpr int kForrasado = 5;        // "150" and "152"
constexpr int kKulfoldiOsztalek = 6; // "152", a foreign employee

} // namespace

std::vector<AllomanyiDolgozo> AllomanyiDolgozok(engine::Database& db, const std::string& szamfejtTabla,
                                                const std::string& dolgozoTabla, const SzamfejtValasztas& v) {
    SzamfejtValasztas idoszak;
    idoszak.honap = v.honap;
    idoszak.kifizDatum = v.kifizDatum;
    const data::Feltetelek f = SzamfejtFeltetelek(idoszak, "f", "s");
    engine::Query q(&db);
    // One row per employee: the register's key is the registration number.
    q.SetSQL("SELECT DISTINCT s.SF_DGTORZSSZAM AS DG, d.DG_BELEPDAT AS BELEP, d.DG_KILEPDAT AS KILEP, "
             "d.DG_HETIKOTORA AS HETIORA FROM " +
             engine::QuoteTableName(szamfejtTabla) + " s JOIN " + engine::QuoteTableName(dolgozoTabla) +
             " d ON d.DG_TORZSSZAM = s.SF_DGTORZSSZAM" + f.Where() +
             " AND (d.DG_JOGIALL <> 'I' OR d.DG_JOGIALL IS NULL) ORDER BY s.SF_DGTORZSSZAM");
    f.Kot(q);
    q.Open();
    std::vector<AllomanyiDolgozo> out;
    for (q.First(); !q.Eof(); q.Next())
        out.push_back({DatumVagyNincs(q.FieldByName("BELEP")), DatumVagyNincs(q.FieldByName("KILEP")),
                       q.FieldByName("HETIORA").AsFloat()});
    q.Close();
    return out;
}

int HonapNapjai(int honap) {
    return engine::Date::DaysInMonth(common::ev::kEv, honap);
}

int EvNapjai() {
    return engine::Date::DaysInYear(common::ev::kEv);
}

long double HaviAllomanyiLetszam(const std::vector<AllomanyiDolgozo>& dolgozok, int honap) {
    const int ev = common::ev::kEv;
    return Letszam(dolgozok, engine::Date::FromYmd(ev, honap, 1),
                   engine::Date::FromYmd(ev, honap, HonapNapjai(honap)));
}

long double EvesAllomanyiLetszam(const std::vector<AllomanyiDolgozo>& dolgozok) {
    const int ev = common::ev::kEv;
    return Letszam(dolgozok, engine::Date::FromYmd(ev, 1, 1), engine::Date::FromYmd(ev, 12, 31));
}

std::pair<std::string, std::string> LetszamSor(int honapTol, int honapIg, long double letszam) {
    std::string felirat;
    if (honapTol == 1 && honapIg == 12)
        felirat = "Éves statisztikai állományi létszám:";
    else if (honapTol == honapIg)
        felirat = "Statisztikai állományi létszám:";
    else
        return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%10.2Lf", letszam);
    std::string ertek = buf;
    std::replace(ertek.begin(), ertek.end(), '.', ',');
    return {felirat, ertek};
}

std::string BevallasiIdoszak(const data::EvParameterek& p, int honapTol) {
    if (!p.Van("0", "04"))
        return {};
    return p.Szoveg("04") + "/" + std::to_string(honapTol);
}

void BevalSegLekerdezes(engine::Query& q, const std::string& szamfejtTabla, const std::string& dolgozoTabla,
                        const SzamfejtValasztas& v) {
    const data::Feltetelek f = SzamfejtFeltetelek(v, "f", "s");
    q.AddSQL("SELECT s.SF_DGTORZSSZAM AS SF_DGTORZSSZAM, s.SF_HONAP AS SF_HONAP, s.SF_JCKOD AS SF_JCKOD, "
             "s.SF_OSSZEG AS SF_OSSZEG, d.DG_KULFIRSZ AS DG_KULFIRSZ");
    q.AddSQL("FROM " + engine::QuoteTableName(szamfejtTabla) + " s LEFT JOIN " +
             engine::QuoteTableName(dolgozoTabla) + " d ON d.DG_TORZSSZAM = s.SF_DGTORZSSZAM" + f.Where());
    q.AddSQL("ORDER BY s.SF_DGTORZSSZAM, s.SF_HONAP, s.SF_JCKOD, s.SF_KIFIZDAT, s.SF_SORSZAM");
    f.Kot(q);
}

BevalSegTetel BevalSegTetelOf(const engine::DataSet& q) {
    BevalSegTetel t;
    t.dolgozo = q.FieldByName("SF_DGTORZSSZAM").AsString();
    t.honap = static_cast<int>(q.FieldByName("SF_HONAP").AsInteger());
    t.jcKod = q.FieldByName("SF_JCKOD").AsString();
    t.osszeg = q.FieldByName("SF_OSSZEG").AsFloat();
    t.kulfoldi = !common::Trim(q.FieldByName("DG_KULFIRSZ").AsString()).empty();
    return t;
}

void BevalSegOsszesito::Hozzaad(const BevalSegTetel& t) {
    const std::string& k = t.jcKod;
    for (const KodSorok& ks : kOsszegSorok)
        if (k == ks.kod)
            for (int sor : ks.sorok)
                osszeg_[sor] += t.osszeg;
    if (k == "334B")
        osszeg_[kBkjSor] += t.osszeg;
    // The taxed lines add the amounts; the rate is applied to their total at the end, which is the
    // sum of the products worked out exactly and rounded once.
    if (k == "150") {
        adoalap_[kOsztalekeloleg] += t.osszeg;
        adoalap_[kForrasado] += t.osszeg;
    } else if (k == "152") {
        adoalap_[kOsztalek] += t.osszeg;
        adoalap_[kForrasado] += t.osszeg;
        adoalap_[t.kulfoldi ? kKulfoldiOsztalek : kBelfoldiOsztalek] += t.osszeg;
    }
    if (k == "205" || k == "210") {
        if (!gyedSzazalek_)
            gyedSzazalek_ = p_.Szam("17") + p_.Szam("18");
        adoalap_[kGyedSor] += t.osszeg;
    }
    const documents::Kod328Csoport cs = documents::Kod328CsoportOf(k);
    if (cs != documents::Kod328Csoport::Nincs) {
        auto& abc = kod328_[{t.dolgozo, t.honap}];
        abc[static_cast<int>(cs) - static_cast<int>(documents::Kod328Csoport::A)] += t.osszeg;
    }
}

double BevalSegOsszesito::Kod328Osszegez() const {
    double osszeg = 0;
    for (const auto& [kulcs, abc] : kod328_)
        osszeg -= documents::Kod328Kedvezmeny(abc[0], abc[1], abc[2]);
    return osszeg;
}

std::array<BevalSegSor, kBevalSegSorok> BevalSegOsszesito::Sorok() const {
    std::array<BevalSegSor, kBevalSegSorok> out{};
    for (int i = 0; i < kBevalSegSorok; ++i) {
        int64_t ertek;
        if (i == kKod328Sor)
            ertek = common::Kerekit(Kod328Osszegez());
        else if (i == kGyedSor)
            ertek = gyedSzazalek_ ? common::Szazalek(adoalap_[i], *gyedSzazalek_) : 0;
        else if (i >= kOsztalekeloleg && i <= kKulfoldiOsztalek)
            ertek = common::KulcsSzerint(adoalap_[i], common::ev::kSzjaKulcs);
        else
            ertek = common::Kerekit(osszeg_[i]);
        out[i] = {kFeliratok[i], ertek};
    }
    return out;
}

} // namespace summaries
