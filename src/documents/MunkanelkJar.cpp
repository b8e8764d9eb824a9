/*
 * Fills the unemployment-benefit certificate work table, one row per employee.
 * MunkanelkJarFelgyujt reads the company row and this year's pay item insured-period codes. It
 * then reads the selection's payroll rows, adding last year's when all three of last year's tables
 * exist, sorted by employee. For each employee it derives the reference period with
 * MunkanelkJarIdoszak. It sums the "306" contribution bases dated inside the period and counts the
 * months from MunkanelkJarHonapok less the absences. The row is written in its own transaction,
 * and the employee's stored period start, base and months then replace the computed ones.
 */
#include "documents/MunkanelkJar.h"

#include "common/Datum.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/ScopeGuard.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/Cimek.h"
#include "data/Feltetelek.h"
#include "data/MunkaTabla.h"
#include "data/TableDefs.h"
#include "documents/ElozoEviTablak.h"
#include "documents/JovedelemIg.h"
#include "engine/Names.h"
#include "engine/Query.h"
#include "engine/Table.h"

#include <algorithm>
#include <map>
#include <utility>

namespace documents {

namespace {

engine::Date Nap(int ev, int honap, int nap) {
    return engine::Date::FromYmd(ev, honap, nap);
}

// A date with 0 days counts as none; Datum below returns such a date for a null field.
bool VanDatum(engine::Date d) {
    return d.days != 0;
}

// A date field: 0 (none) for an empty one.
engine::Date Datum(const engine::DataSet& ds, const char* mezo) {
    const engine::Field& f = ds.FieldByName(mezo);
    return f.IsNull() ? engine::Date() : f.AsDate();
}

// Rounds with common::Kerekit and prints the whole number, without thousands separators.
std::string Egesz(double x) {
    return std::to_string(common::Kerekit(x));
}

} // namespace

std::unique_ptr<data::MunkaTabla> MunkanelkJarTablaLetrehoz(engine::Database& db) {
    // Each field is as wide as the widest text it is filled from (the stored field's size, the whole
    // address, a date, an amount of 64 bits, the words of any amount a 32-bit total can hold), so
    // that the certificate never prints a cut value.
    const auto dg = [](const char* nev, const char* mezo) {
        return data::MunkaTablaSzoveg(nev, data::MezoMeret("Dolgozo", mezo));
    };
    const auto cg = [](const char* nev, const char* mezo) {
        return data::MunkaTablaSzoveg(nev, data::MezoMeret("Cegek", mezo));
    };
    constexpr int kDatum = 10, kOsszeg = 20;
    std::vector<engine::FieldDef> mezok = {
        dg("DOLGOZO_KOD", "DG_TORZSSZAM"),
        dg("DOLGOZO_NEV", "DG_NEV"),
        cg("S01A", "CG_NEV"),
        data::MunkaTablaSzoveg("S02A", data::CegCimeHossz()),
        cg("S03A", "CG_ADOSZAM"),
        cg("S04A", "CG_TEAOR"),
        dg("S05A", "DG_NEV"),
        dg("S06A", "DG_LEANYKNEV"),
        dg("S07A", "DG_ANYJANEV"),
        dg("S08A", "DG_SZULHELY"),
        data::MunkaTablaSzoveg("S08B", kDatum),
        dg("S09A", "DG_TAJSZ"),
        data::MunkaTablaSzoveg("S10A", data::DolgozoLakcimeHossz()),
        data::MunkaTablaSzoveg("S11A", 100),
        dg("S12A", "DG_FEOR"),
        data::MunkaTablaSzoveg("S13A", kDatum),
        data::MunkaTablaSzoveg("S14A", kDatum),
        data::MunkaTablaSzoveg("S15A", kDatum),
        data::MunkaTablaSzoveg("S16A", kOsszeg),
        data::MunkaTablaSzoveg("S16B", 250),
        data::MunkaTablaSzoveg("S17A", kOsszeg),
        data::MunkaTablaSzoveg("S18A", std::max(data::MezoMeret("Dolgozo", "DG_UTMUNKAKOR"),
                                                data::MezoMeret("Dolgozo", "DG_FEOR"))),
        data::MunkaTablaSzoveg("S19A", kDatum),
        data::MunkaTablaSzoveg("S19B", kDatum),
        data::MunkaTablaSzoveg("S20A", kOsszeg),
        data::MunkaTablaSzoveg("S20B", kOsszeg)};
    // Keyed by employee code alone, since each employee gets exactly one row.
    return data::MunkaTabla::Letrehoz(db, kMunkanelkJarTabla, std::move(mezok), {"DOLGOZO_KOD"});
}

// The text is cut to five characters only when it has a decimal separator and is longer. With a
// comma, "123,45" (separator at 3) becomes "123,4". "12345,6" (separator at 5) is cut at the
// separator to "12345", so the whole months always survive.
std::string MunkanelkJarHonapokSzoveg(double honapok) {
    // The months as the certificate has always shown them: the whole months and as many decimals as
    // five characters hold ("1,677", "10,67"), the whole months never cut.
    std::string s = common::SzamSzoveg(honapok);
    const size_t vesszo = s.find(common::kTizedesJel);
    if (vesszo != std::string::npos && s.size() > 5)
        s.resize(vesszo + 1 < 5 ? 5 : vesszo);
    return s;
}

// The four quarters before the quarter of the exit date, or of the run date when there is none. An
// exit on 2015-05-10 lies in the quarter starting with month 4, giving 2014-04-01 .. 2015-03-31.
// An exit in January gives 2014-01-01 .. 2014-12-31. The end is always a month's last day.
Idoszak MunkanelkJarIdoszak(engine::Date kilepDat, engine::Date futasNapja) {
    const common::Ymd d = common::SplitDate(VanDatum(kilepDat) ? kilepDat : futasNapja);
    const int negyedevEleje = (d.month - 1) / 3 * 3 + 1;
    const engine::Date eleje = Nap(d.year, negyedevEleje, 1);
    return {Nap(d.year - 1, negyedevEleje, 1), engine::Date(eleje.days - 1)};
}

// Counting starts at the later of the period start and the entry date; an entry after the period
// gives 0. It adds the whole months up to the end month and the fraction of the start month still
// covered. From 2014-04-16 to 2015-03-31 that is 11 + (30 − 16 + 1)/30 = 11.5, relying on the
// period ending on a month's last day.
double MunkanelkJarHonapok(const Idoszak& idoszak, engine::Date belepDat) {
    const engine::Date b = common::KesobbiDatum(idoszak.kezdet, belepDat);
    if (b > idoszak.veg)
        return 0;
    const common::Ymd k = common::SplitDate(b), v = common::SplitDate(idoszak.veg);
    const int d = engine::Date::DaysInMonth(k.year, k.month);
    return static_cast<double>((v.year * 12 + v.month) - (k.year * 12 + k.month)) +
           static_cast<double>(d - k.day + 1) / d;
}

// A December item paid in January belongs to the year before the payment, so month 12 paid
// 2015-01-08 gives 2014. An item without a payment date takes the year its source table belongs
// to.
int TetelEve(int honap, engine::Date kifizDat, int forrasEv) {
    if (!VanDatum(kifizDat))
        return forrasEv;
    const common::Ymd k = common::SplitDate(kifizDat);
    return k.month == 1 && honap == 12 ? k.year - 1 : k.year;
}

// The item's date is the last day of its month, or the payment date if that is earlier. Month 12
// paid 2015-01-08 gives 2014-12-31, and month 3 paid 2015-03-10 gives 2015-03-10.
engine::Date TetelDatuma(int honap, engine::Date kifizDat, int forrasEv) {
    const int ev = TetelEve(honap, kifizDat, forrasEv);
    return common::KorabbiDatum(Nap(ev, honap, engine::Date::DaysInMonth(ev, honap)), kifizDat);
}

// The absence's days, both ends included, divided by the length of the item's month. 10 to 19 of a
// 30-day month is 10/30. An absence missing either date subtracts nothing.
double TavolletHonapResz(engine::Date tol, engine::Date ig, int honap, int ev) {
    if (!VanDatum(tol) || !VanDatum(ig))
        return 0;
    return static_cast<double>(ig.days - tol.days + 1) / engine::Date::DaysInMonth(ev, honap);
}

// Pay form "1" takes the base as the monthly gross. Pay form "2" multiplies it by the monthly
// hours, scaled by the daily working hours over the standard daily hours when those are given. Any
// other form leaves both lines empty. The net is the gross's common::Szazalek share of 100 minus
// the deduction percentage.
KilepesiBer MunkanelkJarBer(const std::string& berForma, double alapBer, double napiKotOra) {
    double brutto;
    if (berForma == "1")
        brutto = alapBer;
    else if (berForma == "2")
        brutto = alapBer * common::ev::kHaviOra * (napiKotOra > 0 ? napiKotOra / common::ev::kNapiOra : 1);
    else
        return {};
    return {Egesz(brutto), std::to_string(common::Szazalek(brutto, 100 - common::ev::kLevonasokSzazalek))};
}

// ---------------------------------------------------------------- the run

MunkanelkJarGyujto::MunkanelkJarGyujto(engine::Database& db, std::string cegKod, MunkigBeallitas beallitas,
                                       const data::MunkaTabla& tabla, std::string elozoEviAdatbazis,
                                       int programEv, engine::Date futasNapja)
    : db_(db), cegKod_(std::move(cegKod)), b_(std::move(beallitas)), tabla_(tabla.Nev()),
      elozoEviAdatbazis_(std::move(elozoEviAdatbazis)), programEv_(programEv), futasNapja_(futasNapja) {}

MunkanelkJarGyujto::~MunkanelkJarGyujto() = default;

namespace {

// Each column is aliased to its own name, so both arms of the UNION ALL give the same names and
// the ORDER BY can name them without a table prefix.
constexpr const char* kOszlopok =
    "SF_DGTORZSSZAM AS SF_DGTORZSSZAM, SF_HONAP AS SF_HONAP, SF_KIFIZDAT AS SF_KIFIZDAT, "
    "SF_JCKOD AS SF_JCKOD, SF_SORSZAM AS SF_SORSZAM, SF_RJSORSZAM AS SF_RJSORSZAM, SF_JARALAP AS SF_JARALAP, "
    "SF_TOL AS SF_TOL, SF_IG AS SF_IG";

// One payroll row copied out of the query, together with the year of the table it came from.
struct Sor {
    int honap;
    engine::Date kifizDat, tol, ig;
    std::string jckod;
    double jaralap;
    int forrasEv;
};

} // namespace

bool MunkanelkJarGyujto::MunkanelkJarFelgyujt(const Folyamat& folyamat) {
    // Declared first, so that it is detached after the query on it has closed.
    std::unique_ptr<ElozoEviTablak> elozo;
    engine::Table munka(&db_, tabla_);
    engine::Query q(&db_);
    // Whatever happens, the work table and the query are closed and the progress bar is reset.
    const common::ScopeGuard takarit(common::NoThrow([&] {
        munka.Close();
        q.Close();
        if (folyamat)
            folyamat(0, 0);
    }));
    try {
        // Attached before any transaction; detached at the end of the run.
        elozo = std::make_unique<ElozoEviTablak>(db_, cegKod_, elozoEviAdatbazis_);
        const std::string elozoSzamfejt = elozo->Tabla("Szamfejt"), elozoDolgozo = elozo->Tabla("Dolgozo"),
                          elozoJogcim = elozo->Tabla("Jogcim");
        // Last year's rows are used only when all three of last year's tables are present;
        // otherwise the query has a single arm.
        const bool elozoEv = !elozoSzamfejt.empty() && !elozoDolgozo.empty() && !elozoJogcim.empty();

        const std::string dolgozoTabla = engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod_));
        const std::string jogcimTabla = engine::QuoteTableName(data::CegTablaNev("Jogcim", cegKod_));

        // The company's lines.
        engine::Query ceg(&db_);
        ceg.SetSQL("SELECT * FROM Cegek WHERE CG_KOD = :kod");
        ceg.ParamByName("kod") = engine::Value(cegKod_);
        ceg.Open();
        std::string cegNev, cegCim, cegAdoszam, cegTeaor;
        // Without a company row, the four company lines stay empty.
        if (!ceg.Eof()) {
            cegNev = ceg.FieldByName("CG_NEV").AsString();
            cegCim = data::CegCime(ceg);
            cegAdoszam = ceg.FieldByName("CG_ADOSZAM").AsString();
            cegTeaor = ceg.FieldByName("CG_TEAOR").AsString();
        }
        ceg.Close();

        // This year's insured-period codes of the pay items.
        std::map<std::string, std::string> jarulkod;
        {
            engine::Query jc(&db_);
            jc.SetSQL("SELECT JC_KOD, JC_JARULKOD FROM " + jogcimTabla + " ORDER BY JC_KOD");
            jc.Open();
            for (jc.First(); !jc.Eof(); jc.Next())
                jarulkod[jc.FieldByName("JC_KOD").AsString()] = jc.FieldByName("JC_JARULKOD").AsString();
        }

        // This year's items of the selection and, for a company brought over, last year's items of the
        // same employees (same code and the same tax identifier in both years); the workplace of
        // last year's register is tested for them.
        data::Feltetelek f("f"), g("g");
        f.Tartomany("tSzamf.SF_DGTORZSSZAM", b_.dolgozoTol, b_.dolgozoIg)
            .Tartomany("tDolg.DG_MHKOD", b_.munkahelyTol, b_.munkahelyIg);
        std::string sql = "SELECT " + std::string(kOszlopok) + ", :ev0 AS FORRASEV FROM " +
                          engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod_)) +
                          " tSzamf INNER JOIN " + dolgozoTabla +
                          " tDolg ON tSzamf.SF_DGTORZSSZAM = tDolg.DG_TORZSSZAM INNER JOIN " + jogcimTabla +
                          " tJogc ON tSzamf.SF_JCKOD = tJogc.JC_KOD" + f.Where();
        // A last-year row counts only for an employee with the same code in both registers and the
        // same tax identifier in both. The workplace range is tested on last year's register.
        if (elozoEv) {
            g.Tartomany("tSzamfElozo.SF_DGTORZSSZAM", b_.dolgozoTol, b_.dolgozoIg)
                .Tartomany("tDolgElozo.DG_MHKOD", b_.munkahelyTol, b_.munkahelyIg);
            sql += " UNION ALL SELECT " + std::string(kOszlopok) + ", :ev1 AS FORRASEV FROM " +
                   engine::QuoteTableName(elozoSzamfejt) + " tSzamfElozo INNER JOIN " + dolgozoTabla +
                   " tDolg ON tSzamfElozo.SF_DGTORZSSZAM = tDolg.DG_TORZSSZAM INNER JOIN " +
                   engine::QuoteTableName(elozoDolgozo) +
                   " tDolgElozo ON tSzamfElozo.SF_DGTORZSSZAM = tDolgElozo.DG_TORZSSZAM"
                   " AND tDolg.DG_ADOAZ = tDolgElozo.DG_ADOAZ INNER JOIN " +
                   engine::QuoteTableName(elozoJogcim) +
                   " tJogcElozo ON tSzamfElozo.SF_JCKOD = tJogcElozo.JC_KOD" + g.Where();
        }
        // The employee code comes first so that each employee's rows are consecutive for the loop
        // below. Within the employee, FORRASEV puts last year's rows first.
        sql +=
            " ORDER BY SF_DGTORZSSZAM, FORRASEV, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_RJSORSZAM";
        q.SetSQL(sql);
        f.Kot(q);
        q.ParamByName("ev0") = engine::Value(programEv_);
        if (elozoEv) {
            g.Kot(q);
            q.ParamByName("ev1") = engine::Value(programEv_ - 1);
        }
        q.Open();
        const int osszes = q.RecordCount();
        int kesz = 0;
        // Progress starts at zero of the whole row count before any employee is processed.
        if (folyamat)
            folyamat(0, osszes);

        // Set when any employee's period reaches into last year without last year's data; the
        // warning is shown once, after the run.
        bool hianyzoElozoEv = false;
        engine::Query dolgozo(&db_);
        dolgozo.SetSQL("SELECT * FROM " + dolgozoTabla + " WHERE DG_TORZSSZAM = :kod");
        munka.Open();
        q.First();
        // The inner loop advances q past the employee's rows, so the outer loop never calls Next
        // itself.
        while (!q.Eof()) {
            const std::string kod = q.FieldByName("SF_DGTORZSSZAM").AsString();
            // The employee's rows, read before anything of the employee is written.
            std::vector<Sor> sorok;
            for (; !q.Eof() && q.FieldByName("SF_DGTORZSSZAM").AsString() == kod; q.Next()) {
                // HonapEllenoriz checks each month before the month is stored and later used for
                // date arithmetic.
                const int64_t honap = q.FieldByName("SF_HONAP").AsInteger();
                const engine::Date kifizDat = Datum(q, "SF_KIFIZDAT");
                HonapEllenoriz(honap, kod, kifizDat, q.FieldByName("SF_JCKOD").AsString());
                sorok.push_back({static_cast<int>(honap), kifizDat, Datum(q, "SF_TOL"), Datum(q, "SF_IG"),
                                 q.FieldByName("SF_JCKOD").AsString(), q.FieldByName("SF_JARALAP").AsFloat(),
                                 static_cast<int>(q.FieldByName("FORRASEV").AsInteger())});
            }
            // One register query is reused: it is closed, given the new code and reopened for each
            // employee.
            dolgozo.Close();
            dolgozo.ParamByName("kod") = engine::Value(kod);
            dolgozo.Open();
            const bool van = !dolgozo.Eof();
            // An employee missing from the register yields empty texts and no dates, so the
            // computations below still run.
            auto dg = [&](const char* m) { return van ? dolgozo.FieldByName(m).AsString() : std::string(); };
            auto dgDatum = [&](const char* m) { return van ? Datum(dolgozo, m) : engine::Date(); };

            const Idoszak idoszak = MunkanelkJarIdoszak(dgDatum("DG_KILEPDAT"), futasNapja_);
            // Without last year's items the base of a period reaching into last year would be this
            // year's income alone, unless the employee entered this year or the clerk gave the base.
            const engine::Date evKezdete = engine::Date::FromYmd(programEv_, 1, 1);
            const engine::Date belepes = dgDatum("DG_BELEPDAT");
            // For example, with no last-year tables, a period from 2014-04-01, an entry in 2013
            // and no stored base, hianyzik is true and counting starts at the program year's first
            // day.
            const bool hianyzik = !elozoEv && idoszak.kezdet < evKezdete &&
                                  (!VanDatum(belepes) || belepes < evKezdete) &&
                                  !(van && dolgozo.FieldByName("DG_ATLAGKER").AsFloat() != 0);
            hianyzoElozoEv = hianyzoElozoEv || hianyzik;
            // Such a base is this year's alone: the months beside it are those it has data for, from
            // 1 January, so that line 17 never claims twelve months for a base of part of them.
            double honapok = MunkanelkJarHonapok(idoszak, hianyzik ? evKezdete : belepes);
            double alap = 0;
            for (const Sor& s : sorok) {
                const engine::Date datum = TetelDatuma(s.honap, s.kifizDat, s.forrasEv);
                // The item is placed by TetelDatuma, so a December item paid in January falls into
                // the year before the payment.
                if (datum < idoszak.kezdet || datum > idoszak.veg)
                    continue;
                // Only contribution bases of pay item "306" make the base; items of other codes
                // inside the period matter only as absences.
                if (s.jckod == "306")
                    alap += s.jaralap;
                const auto jc = jarulkod.find(s.jckod);
                // A text comparison: codes sorting at or above "10" subtract their covered part of
                // the month from the month count.
                if (jc != jarulkod.end() && jc->second >= "10")
                    honapok -=
                        TavolletHonapResz(s.tol, s.ig, s.honap, TetelEve(s.honap, s.kifizDat, s.forrasEv));
            }

            // Each employee's row is committed on its own, so earlier employees' rows remain
            // written if a later employee fails.
            engine::Database::Transaction tx(db_);
            munka.Append();
            auto ir = [&](const char* mezo, const std::string& s) { munka.FieldByName(mezo).SetAsString(s); };
            ir("DOLGOZO_KOD", kod);
            // Without a register row, only the code and the computed period, base and months are
            // written.
            if (van) {
                ir("DOLGOZO_NEV", dg("DG_NEV"));
                ir("S01A", cegNev);
                ir("S02A", cegCim);
                ir("S03A", cegAdoszam);
                ir("S04A", cegTeaor);
                ir("S05A", dg("DG_NEV"));
                ir("S06A", dg("DG_LEANYKNEV"));
                ir("S07A", dg("DG_ANYJANEV"));
                ir("S08A", dg("DG_SZULHELY"));
                ir("S08B", common::DatumSzoveg(dgDatum("DG_SZULDAT")));
                ir("S09A", dg("DG_TAJSZ"));
                ir("S10A", data::DolgozoLakcime(dolgozo));
                ir("S12A", dg("DG_FEOR"));
                ir("S13A", common::DatumSzoveg(dgDatum("DG_BELEPDAT")));
                ir("S14A", common::DatumSzoveg(dgDatum("DG_KILEPDAT")));
                const std::string utMunkakor = common::Trim(dg("DG_UTMUNKAKOR"));
                // When the last job text is blank after trimming, the FEOR code is printed
                // instead; S18A is sized to fit either.
                ir("S18A", utMunkakor.empty() ? dg("DG_FEOR") : utMunkakor);
                const KilepesiBer ber =
                    MunkanelkJarBer(dg("DG_BERFORM"), dolgozo.FieldByName("DG_ALAPBER").AsFloat(),
                                    dolgozo.FieldByName("DG_NAPIKOTORA").AsFloat());
                ir("S20A", ber.brutto);
                ir("S20B", ber.netto);
            }
            // CheckedInt32 makes a rounded base outside 32 bits an error instead of a wrapped
            // number, which also bounds the words of SzamBetuvel.
            int32_t osszeg = common::CheckedInt32(common::Kerekit(alap));
            ir("S15A", common::DatumSzoveg(idoszak.kezdet));
            ir("S16A", std::to_string(osszeg));
            ir("S16B", common::SzamBetuvel(osszeg));
            ir("S17A", MunkanelkJarHonapokSzoveg(honapok));
            // The overrides of the exit page, each on its own; an empty (or zero) one leaves the line.
            if (van) {
                // Each stored value replaces only its own computed line: a stored base does not
                // change the computed months, and the reverse holds too.
                if (const engine::Date d = dgDatum("DG_ATLAGKEZD"); VanDatum(d))
                    ir("S15A", common::DatumSzoveg(d));
                if (const engine::Field& k = dolgozo.FieldByName("DG_ATLAGKER");
                    !k.IsNull() && k.AsFloat() != 0) {
                    osszeg = common::CheckedInt32(common::Kerekit(k.AsFloat()));
                    ir("S16A", std::to_string(osszeg));
                    ir("S16B", common::SzamBetuvel(osszeg));
                }
                if (const engine::Field& h = dolgozo.FieldByName("DG_ATLAGHONAP");
                    !h.IsNull() && h.AsFloat() != 0)
                    ir("S17A", MunkanelkJarHonapokSzoveg(h.AsFloat()));
            }
            munka.Post();
            tx.Commit();
            // Progress advances by the number of rows the employee consumed, so kesz ends at
            // osszes.
            kesz += static_cast<int>(sorok.size());
            if (folyamat)
                folyamat(kesz, osszes);
        }
        dolgozo.Close();
        if (hianyzoElozoEv)
            common::Dlg().Warning(kElozoEviAdatokNemElerhetok, "Üzenet");
        return true;
    } catch (const std::exception& e) {
        // Any error ends the whole run: rows committed before it stay in the table, and the guard
        // still closes everything.
        common::Dlg().Error(std::string("HIBA történt az adatok felgyűjtésekor! \n") + common::HibaSzoveg(e));
        return false;
    }
}

} // namespace documents
