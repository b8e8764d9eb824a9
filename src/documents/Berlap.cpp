#include "documents/Berlap.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScopeGuard.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "data/Feltetelek.h"
#include "data/MunkaTabla.h"
#include "data/ReszletLekerdezes.h"
#include "data/TableDefs.h"
#include "engine/Names.h"
#include "payroll/NyugdijJarulek.h"
#include "payroll/Vegosszeg.h"

#include <algorithm>
#include <iterator>

namespace documents {

namespace {

bool Egyike(const std::string& s, std::initializer_list<const char*> lista) {
    return std::any_of(lista.begin(), lista.end(), [&](const char* x) { return s == x; });
}

// The pay item kinds of the blocks.
bool Juttatas(const std::string& tipus) {
    return Egyike(tipus, {"1", "2"});
}
bool Levonas(const std::string& tipus) {
    return Egyike(tipus, {"3", "4", "6", "8", "9", "A", "B", "D", "E", "F", "M", "X", "Y"});
}
bool MunkaltatoiTeher(const std::string& tipus, const std::string& kod) {
    // Codes compare as byte strings: "328A" to "361" holds the contributions and reliefs.
    return Egyike(tipus, {"C", "G", "H", "I", "J", "K", "L", "N", "T", "R"}) || kod == "281B" ||
           (kod >= "328A" && kod <= "361");
}
// The family allowance (314A) reduced the tax base of the income-tax advance; it pays nothing out,
// so the employee sees the deduction's amount here.
bool Tajekoztato(const std::string& kod) {
    return Egyike(kod, {"241", "242", "243", "244", "314A"});
}

// A base column: empty rather than "0".
std::string Alap(double v) {
    std::string s = common::SzamSzoveg(v);
    return s == "0" ? std::string() : s;
}

} // namespace

std::unique_ptr<data::MunkaTabla> BerlapTablaLetrehoz(engine::Database& db, bool nevsorban) {
    engine::FieldDef nev = data::MunkaTablaSzoveg("DOLGOZO_NEV", 50);
    nev.huOrder = true;
    std::vector<engine::FieldDef> mezok;
    if (nevsorban)
        mezok.push_back(nev);
    for (const engine::FieldDef& f :
         {data::MunkaTablaSzoveg("DOLGOZO_KOD", 11), data::MunkaTablaSzoveg("BLOKK", 10),
          data::MunkaTablaSzoveg("SOR", 10), data::MunkaTablaSzoveg("TH_JC", 4)})
        mezok.push_back(f);
    if (!nevsorban)
        mezok.push_back(nev);
    for (const engine::FieldDef& f :
         {data::MunkaTablaSzoveg("TH_MEGN", 80), data::MunkaTablaSzoveg("HONAP", 2),
          data::MunkaTablaSzoveg("KIFIZDAT", 11), data::MunkaTablaSzoveg("TH_1", 15),
          data::MunkaTablaSzoveg("TH_2", 15), data::MunkaTablaSzoveg("TH_3", 15),
          data::MunkaTablaSzoveg("TH_4", 15), data::MunkaTablaSzoveg("TH_5", 15),
          data::MunkaTablaSzoveg("TH_6", 15), data::MunkaTablaSzoveg("EH_JC", 4),
          data::MunkaTablaSzoveg("EH_MEGN", 80), data::MunkaTablaSzoveg("EH_1", 15),
          data::MunkaTablaSzoveg("EH_2", 15), data::MunkaTablaSzoveg("EH_3", 15)})
        mezok.push_back(f);
    std::vector<std::string> kulcs = {"DOLGOZO_KOD", "BLOKK", "SOR", "TH_JC"};
    if (nevsorban)
        kulcs.insert(kulcs.begin(), "DOLGOZO_NEV");
    return data::MunkaTabla::Letrehoz(db, kBerlapTabla, std::move(mezok), std::move(kulcs));
}

// ---------------------------------------------------------------- the run

BerlapGyujto::BerlapGyujto(engine::Database& db, std::string cegKod, BerlapBeallitas beallitas,
                           const data::MunkaTabla& tabla)
    : db_(db), szamfejt_(data::CegTablaNev("Szamfejt", cegKod)),
      jogcimTabla_(data::CegTablaNev("Jogcim", cegKod)), dolgozoTabla_(data::CegTablaNev("Dolgozo", cegKod)),
      b_(std::move(beallitas)), munka_(std::make_unique<engine::Table>(&db, tabla.Nev())) {}

BerlapGyujto::~BerlapGyujto() = default;

void BerlapGyujto::JogcimekBetolt() {
    engine::Query q(&db_);
    q.SetSQL("SELECT JC_KOD, JC_NEV, JC_TIPUS, JC_KIFIZ, JC_SZJAKOT, JC_ELKULADO FROM " +
             engine::QuoteTableName(jogcimTabla_));
    q.Open();
    jogcimek_.clear();
    for (q.First(); !q.Eof(); q.Next())
        jogcimek_[q.FieldByName("JC_KOD").AsString()] = {
            q.FieldByName("JC_NEV").AsString(), q.FieldByName("JC_TIPUS").AsString(),
            q.FieldByName("JC_KIFIZ").AsString(), q.FieldByName("JC_SZJAKOT").AsString(),
            q.FieldByName("JC_ELKULADO").AsString()};
}

BerlapGyujto::Dolgozo BerlapGyujto::DolgozoBetolt(const std::string& torzsszam,
                                                  const std::string& szamfejtettNev) {
    Dolgozo d;
    d.kod = torzsszam;
    d.nev = szamfejtettNev;
    engine::Query q(&db_);
    q.SetSQL("SELECT DG_NEV, DG_ALAPBER, DG_SZABKER, DG_BETEGSZABKER, DG_CSJARKEDVERV FROM " +
             engine::QuoteTableName(dolgozoTabla_) + " WHERE DG_TORZSSZAM = :kod");
    q.ParamByName("kod") = engine::Value(torzsszam);
    q.Open();
    if (!q.Eof()) {
        d.nev = q.FieldByName("DG_NEV").AsString();
        d.alapber = q.FieldByName("DG_ALAPBER").AsFloat();
        d.szabker = q.FieldByName("DG_SZABKER").AsFloat();
        d.betegszabker = q.FieldByName("DG_BETEGSZABKER").AsFloat();
        d.jarulekkedvezmeny = q.FieldByName("DG_CSJARKEDVERV").AsString() == "I";
    }
    // An employee no longer in the register keeps the code and the name the payroll rows carry, so
    // that the payslip is still printed, and under its own key.
    return d;
}

bool BerlapGyujto::BerlapFelgyujt(const Folyamat& folyamat) {
    try {
        munka_->Open();
        JogcimekBetolt();

        data::Feltetelek f;
        f.Tartomany("SF_DGTORZSSZAM", b_.dolgozoTol, b_.dolgozoIg)
            .Egyenlo("SF_HONAP", b_.honap)
            .Tartomany("SF_DGMHKOD", b_.munkahelyTol, b_.munkahelyIg)
            .Tartomany("SF_DGKHKOD", b_.kifizetohelyTol, b_.kifizetohelyIg);
        if (!b_.haviBerlap)
            f.Egyenlo("SF_KIFIZDAT", b_.kifizDat);

        // The employees of the selection in code order, with the name they were paid under.
        engine::Query dolgozok(&db_);
        dolgozok.SetSQL("SELECT SF_DGTORZSSZAM, MAX(SF_DGNEV) AS SF_DGNEV FROM " +
                        engine::QuoteTableName(szamfejt_) + f.Where() +
                        " GROUP BY SF_DGTORZSSZAM ORDER BY SF_DGTORZSSZAM");
        f.Kot(dolgozok);
        dolgozok.Open();

        // Each one's rows in pay item order; a monthly payslip sums every payment of the month, but
        // for the net pay, each payment's its own: the month's cash and its debts are added apart.
        const std::string nettoKulon =
            "CASE WHEN SF_JCKOD = '" + std::string(payroll::kNettoJogcim) + "' THEN ";
        const std::string sql =
            b_.haviBerlap
                ? data::DolgozoSzamfejtSorai(szamfejt_, f,
                                             "SF_DGTORZSSZAM, SF_HONAP, SF_JCKOD, SUM(SF_NAP) AS SF_NAP, "
                                             "SUM(SF_ORA) AS SF_ORA, SUM(SF_OSSZEG) AS SF_OSSZEG, "
                                             "SUM(SF_JARALAP) AS SF_JARALAP, SUM(SF_ADOALAP) AS SF_ADOALAP") +
                      " GROUP BY SF_DGTORZSSZAM, SF_HONAP, SF_JCKOD, " + nettoKulon + "SF_KIFIZDAT END, " +
                      nettoKulon + "SF_SORSZAM END ORDER BY SF_JCKOD"
                : data::DolgozoSzamfejtSorai(
                      szamfejt_, f,
                      "SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_NAP, SF_ORA, "
                      "SF_OSSZEG, SF_JARALAP, SF_ADOALAP") +
                      " ORDER BY SF_JCKOD, SF_SORSZAM";
        data::ReszletLekerdezes tetelek(db_, dolgozok, sql);
        f.Kot(tetelek.Sorok());

        const int osszes = dolgozok.RecordCount();
        int kesz = 0;
        if (folyamat)
            folyamat(0, osszes);
        std::string kimaradtak;
        for (dolgozok.First(); !dolgozok.Eof(); dolgozok.Next()) {
            const Dolgozo d = DolgozoBetolt(dolgozok.FieldByName("SF_DGTORZSSZAM").AsString(),
                                            dolgozok.FieldByName("SF_DGNEV").AsString());
            tetelek.Frissit();
            try {
                DolgozoBerlapja(d, tetelek.Sorok());
            } catch (const common::CheckedArithmeticError& e) {
                // One employee's amount that no payslip field can hold (a mistyped item) leaves out
                // that payslip alone, whose rows went with its transaction; the others print.
                common::NoThrow([this] { munka_->Cancel(); })();
                kimaradtak += "\r" + d.kod + " " + d.nev + ": " + e.what();
            }
            if (folyamat)
                folyamat(++kesz, osszes);
        }
        munka_->Close();
        if (folyamat)
            folyamat(0, osszes);
        if (!kimaradtak.empty())
            common::Dlg().Error(std::string(kBerlapKimaradt) + kimaradtak);
        return true;
    } catch (const std::exception& e) {
        common::NoThrow([this] { munka_->Close(); })();
        common::Dlg().Error(std::string("HIBA történt a tárgyhavi adatok felgyűjtésekor! \n") +
                            common::HibaSzoveg(e));
        if (folyamat)
            folyamat(0, 0);
        return false;
    }
}

void BerlapGyujto::DolgozoBerlapja(const Dolgozo& d, engine::Query& tetelek) {
    dolgozo_ = &d;
    sorszam_ = 0;
    juttatas_ = levonas_ = netto_ = adoalap_ = 0;
    kifizetve_.reset();
    jarulekok_.clear();
    // Read before the employee's rows are written, so that the writing holds no lock of the data file.
    const std::string szabadsag = b_.szabadsagAdatok ? KiesoNapokSzamol(d.kod, "1") : std::string();
    const std::string betegszabadsag = b_.szabadsagAdatok ? KiesoNapokSzamol(d.kod, "2") : std::string();

    engine::Database::Transaction tx(db_);
    for (; !tetelek.Eof(); tetelek.Next()) {
        const std::string kod = tetelek.FieldByName("SF_JCKOD").AsString();
        const auto jc = jogcimek_.find(kod);
        if (jc == jogcimek_.end())
            continue; // a pay item missing from the codes prints nothing and counts in no sum
        tetel_ = &tetelek;
        jogcim_ = &jc->second;
        const std::string& tipus = jogcim_->tipus;
        const double osszeg = tetelek.FieldByName("SF_OSSZEG").AsFloat();
        const double jaralap = tetelek.FieldByName("SF_JARALAP").AsFloat();
        const double adoalap = tetelek.FieldByName("SF_ADOALAP").AsFloat();
        if (kod == payroll::kNettoJogcim) {
            if (!kifizetve_)
                kifizetve_.emplace();
            kifizetve_->Tetel(osszeg);
        }

        if (Juttatas(tipus)) {
            const bool kifizetendo = jogcim_->kifiz != "N";
            TetelSor("B01", {.th1 = std::to_string(tetelek.FieldByName("SF_NAP").AsInteger()),
                             .th2 = common::SzamSzoveg(tetelek.FieldByName("SF_ORA").AsFloat()),
                             .th4 = common::SzamSzoveg(osszeg),
                             .th6 = kifizetendo ? common::SzamSzoveg(osszeg) : "0"});
            juttatas_ += osszeg;
            if (kifizetendo)
                netto_ += osszeg;
        }
        if (jogcim_->szjakot == "I" && jogcim_->elkulado == "N")
            adoalap_ += adoalap;
        if (Levonas(tipus)) {
            // The base: the tax base of a tax item, the contribution base otherwise; the income-tax
            // advance "320" shows the tax base summed so far (its own included), the separately
            // taxed income's tax "322" the base it keeps in its contribution base.
            double alap = tipus == "E" ? adoalap : jaralap;
            if (kod == "320")
                alap = adoalap_;
            else if (kod == "322")
                alap = jaralap;
            TetelSor("B02", {.th3 = Alap(alap),
                             .th5 = common::SzamSzoveg(osszeg),
                             .th6 = common::SzamSzoveg(osszeg * -1)});
            levonas_ += osszeg;
            netto_ -= osszeg;
        }
        if (MunkaltatoiTeher(tipus, kod))
            TetelSor("B04", {.th3 = Alap(jaralap), .th6 = common::SzamSzoveg(osszeg)});
        if (Tajekoztato(kod))
            TetelSor("B05", {.th6 = common::SzamSzoveg(osszeg)});
        for (const payroll::JarulekLevonasa& j : payroll::kJarulekLevonasok)
            if (kod == j.esedekes || kod == j.levont)
                jarulekok_[kod] += osszeg;
    }
    tetel_ = nullptr;
    jogcim_ = nullptr;
    if (d.jarulekkedvezmeny)
        JarulekkedvezmenySorok();

    SzovegSorok(d);
    if (b_.szabadsagAdatok) {
        BerlapSzovegSor("B06", "IR_OSSZ_01",
                        {.megn = "Szabadság", .th1 = szabadsag, .th2 = common::SzamSzoveg(d.szabker)});
        BerlapSzovegSor(
            "B06", "IR_OSSZ_02",
            {.megn = "Beteg szabadság", .th1 = betegszabadsag, .th2 = common::SzamSzoveg(d.betegszabker)});
    }
    BerlapSzovegSor("LAP", "VEGE");
    tx.Commit();
    dolgozo_ = nullptr;
}

void BerlapGyujto::JarulekkedvezmenySorok() {
    // The contribution's item shows its base and the charge withheld; the charge differs from the rate
    // of the base by the allowance taken here, or given back when an earlier payment of the month took
    // more of it than the month's share. A monthly payslip sums the month: the month's allowance. Only
    // an employee who takes the allowance is given these lines: the calculation lowers no one else's
    // contributions (AdoelolegSzamitas.h), so a difference of anyone else's is no allowance.
    for (const payroll::JarulekLevonasa& j : payroll::kJarulekLevonasok) {
        const std::string levont(j.levont);
        const auto jc = jogcimek_.find(levont);
        if (jc == jogcimek_.end())
            continue; // the withheld code's item prints nowhere either
        const auto osszeg = [&](std::string_view kod) {
            const auto t = jarulekok_.find(std::string(kod));
            return t == jarulekok_.end() ? 0 : common::Kerekit(t->second);
        };
        const int64_t kedvezmeny = osszeg(j.esedekes) - osszeg(j.levont);
        if (kedvezmeny == 0)
            continue;
        TetelSor("B05",
                 {.jc = levont,
                  .megn = kedvezmeny > 0 ? kJarulekkedvezmeny : kJarulekkedvezmenyVissza,
                  .th6 = std::to_string(kedvezmeny > 0 ? kedvezmeny : -kedvezmeny)},
                 true);
    }
}

void BerlapGyujto::SzovegSorok(const Dolgozo& d) {
    BerlapSzovegSor("B01", "CIM",
                    {.megn = b_.haviBerlap ? "" : "Alapbére: " + common::SzamSzoveg(d.alapber)});
    BerlapSzovegSor(
        "B01", "FEJ",
        {.jc = "Kód", .megn = "Jogcím", .th1 = "Nap", .th2 = "Óra", .th4 = "Juttatás", .th6 = "Kifizetés"});
    BerlapSzovegSor("B01", "LAB");
    BerlapSzovegSor("B02", "FEJ",
                    {.jc = "Kód", .megn = "Jogcím", .th3 = "Alap", .th5 = "Levonás", .th6 = "Kifizetés"});
    BerlapSzovegSor("B02", "LAB");
    BerlapSzovegSor("B03", "FEJ", {.th4 = "Juttatás", .th5 = "Levonás", .th6 = "Kifizetés"});
    BerlapSzovegSor("B03", "LAB");
    BerlapSzovegSor("B04", "CIM", {.megn = "Munkáltatói terhek és figyelembe vehető kedvezmények"});
    BerlapSzovegSor("B04", "FEJ", {.jc = "Kód", .megn = "Jogcím", .th3 = "Alap", .th6 = "Összeg"});
    BerlapSzovegSor("B04", "LAB");
    BerlapSzovegSor("B05", "CIM", {.megn = "Tájékoztató jellegű adatok"});
    BerlapSzovegSor("B05", "FEJ", {.jc = "Kód", .megn = "Jogcím", .th6 = "Összeg"});
    BerlapSzovegSor("B05", "LAB");
    if (b_.szabadsagAdatok)
        BerlapSzovegSor("B06", "FEJ", {.th1 = "Felhasznált", .th2 = "Szab. ker."});
    BerlapSzovegSor(
        "B03", "IR_OSSZ_01",
        {.megn = "Összesen", .th4 = common::SzamSzoveg(juttatas_), .th5 = common::SzamSzoveg(levonas_)});
    if (b_.haviBerlap && kifizetve_) {
        HaviKifizetesSorok(*kifizetve_);
        return;
    }
    // The amount paid out is a multiple of 5, as the calculation rounds the net pay (payroll/Vegosszeg.h).
    const int64_t kulonbozet = payroll::KifizetesiKerekites(common::Kerekit(netto_));
    BerlapSzovegSor("B03", "IR_OSSZ_02",
                    {.megn = "Kerekítési különbözet", .th6 = std::to_string(kulonbozet)});
    // The amount to pay is printed and broken into notes and coins as a 32-bit whole number; a
    // negative one is what the employee owes, printed as such and paid out in no cash.
    common::CheckedInt32(common::Kerekit(netto_) + kulonbozet);
    const double kifizetendo = netto_ + static_cast<double>(kulonbozet);
    const bool tartozas = kifizetendo < 0;
    BerlapSzovegSor("B03", "IR_OSSZ_03",
                    {.jc = tartozas ? kTartozasJel : kKifizetendoJel,
                     .megn = tartozas ? payroll::kTartozasFelirat : payroll::kKifizetendoFelirat,
                     .th6 = common::SzamSzoveg(tartozas ? -kifizetendo : kifizetendo)});
}

void BerlapGyujto::HaviKifizetesSorok(const payroll::KeszpenzOsszesito& honap) {
    // The month's payslip is signed for the cash its payments paid out; a debt one of them left is no
    // cash and never nets it: it stands apart, as on the wage card and the cash lists. The rounding
    // difference is what the payments' roundings leave between the items' sum and what they paid.
    const int64_t keszpenz = common::CheckedInt32(common::Kerekit(honap.osszeg));
    const int64_t tartozas = common::CheckedInt32(common::Kerekit(honap.tartozas));
    BerlapSzovegSor("B03", "IR_OSSZ_02",
                    {.megn = "Kerekítési különbözet",
                     .th6 = std::to_string(keszpenz - tartozas - common::Kerekit(netto_))});
    if (keszpenz > 0 || tartozas == 0)
        BerlapSzovegSor(
            "B03", "IR_OSSZ_03",
            {.jc = kKifizetendoJel, .megn = payroll::kKifizetendoFelirat, .th6 = std::to_string(keszpenz)});
    if (tartozas > 0)
        BerlapSzovegSor(
            "B03", "IR_OSSZ_04",
            {.jc = kTartozasJel, .megn = payroll::kTartozasFelirat, .th6 = std::to_string(tartozas)});
}

void BerlapGyujto::TetelSor(const std::string& blokk, const Szovegek& sz, bool kodNevvel) {
    common::Hozzaad(sorszam_, 1);
    std::string sorszam = std::to_string(sorszam_);
    if (sorszam.size() > kSorszamJegyek)
        throw common::RangeError("a bérlap sorszáma: " + sorszam);
    const std::string sor = "IR_" + std::string(kSorszamJegyek - sorszam.size(), '0') + sorszam;
    munka_->Append();
    if (kodNevvel)
        Fej(blokk, sor);
    else
        BerlapTetelSor(blokk, sor);
    Oszlopok(sz, kodNevvel);
    munka_->Post();
}

void BerlapGyujto::Fej(const std::string& blokk, const std::string& sor) {
    auto& w = *munka_;
    w.FieldByName("DOLGOZO_KOD").SetAsString(dolgozo_->kod);
    w.FieldByName("DOLGOZO_NEV").SetAsString(dolgozo_->nev);
    w.FieldByName("BLOKK").SetAsString(blokk);
    w.FieldByName("SOR").SetAsString(sor);
    // Every row of a run carries the run's month and, but for a monthly payslip, its payment date.
    w.FieldByName("HONAP").SetAsString(std::to_string(b_.honap));
    if (!b_.haviBerlap)
        w.FieldByName("KIFIZDAT").SetAsString(common::DatumSzoveg(b_.kifizDat));
}

void BerlapGyujto::Oszlopok(const Szovegek& sz, bool kodNevvel) {
    const std::pair<const char*, const std::string*> oszlopok[] = {
        {"TH_JC", &sz.jc}, {"TH_MEGN", &sz.megn}, {"TH_1", &sz.th1}, {"TH_2", &sz.th2},
        {"TH_3", &sz.th3}, {"TH_4", &sz.th4},     {"TH_5", &sz.th5}, {"TH_6", &sz.th6}};
    for (size_t i = kodNevvel ? 0 : 2; i < std::size(oszlopok); ++i)
        munka_->FieldByName(oszlopok[i].first).SetAsString(*oszlopok[i].second);
}

void BerlapGyujto::BerlapTetelSor(const std::string& blokk, const std::string& sor) {
    Fej(blokk, sor);
    munka_->FieldByName("TH_JC").SetAsString(tetel_->FieldByName("SF_JCKOD").AsString());
    munka_->FieldByName("TH_MEGN").SetAsString(jogcim_->nev);
}

void BerlapGyujto::BerlapSzovegSor(const std::string& blokk, const std::string& sor, const Szovegek& sz) {
    munka_->Append();
    Fej(blokk, sor);
    Oszlopok(sz, true);
    munka_->Post();
}

std::string BerlapGyujto::KiesoNapokSzamol(const std::string& torzsszam, const std::string& szabTip) {
    try {
        engine::Query q(&db_);
        q.SetSQL("SELECT SUM(tSzamf.SF_NAP) AS KIESONAPOK FROM " + engine::QuoteTableName(szamfejt_) +
                 " tSzamf INNER JOIN " + engine::QuoteTableName(jogcimTabla_) +
                 " tJogc ON tJogc.JC_KOD = tSzamf.SF_JCKOD"
                 " WHERE tSzamf.SF_DGTORZSSZAM = :torzsszam AND tJogc.JC_SZABTIP = :szabtip");
        q.ParamByName("torzsszam") = engine::Value(torzsszam);
        q.ParamByName("szabtip") = engine::Value(szabTip);
        q.Open();
        return std::to_string(q.FieldByName("KIESONAPOK").AsInteger());
    } catch (const std::exception& e) {
        common::Dlg().Error(common::HibaSzoveg(e));
        return {};
    }
}

} // namespace documents
