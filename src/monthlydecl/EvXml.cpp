#include "monthlydecl/EvXml.h"

#include "common/Dialogs.h"
#include "common/Ev2015.h"
#include "common/FileKezelesUnit.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/EvParameterek.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "files/FajlDatum.h"
#include "files/KimenoFajl.h"
#include "files/XmlIro.h"
#include "monthlydecl/SzarmaztatottLapok.h"
#include "monthlydecl/XmlAdatok.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace monthlydecl {

namespace {

// The insured-period rows looked at; rows 15 and 16 are the child care fee's and allowance's.
constexpr int kBiztositasiSorok = 14;

std::string Tabla(data::TDM1& dm, const char* alap) {
    return engine::QuoteTableName(data::CegTablaNev(alap, dm.CegKod()));
}

std::string KetJegy(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// K(x): rounded, "0" included.
std::string K(double x) {
    return std::to_string(common::Kerekit(x));
}

// A rounded sum, "" when it is 0.
std::string NemNulla(double x) {
    const int64_t v = common::Kerekit(x);
    return v == 0 ? std::string() : std::to_string(v);
}

// The owner's items of the range, as the sums and the insured periods read them.
class Tetelek {
  public:
    Tetelek(data::TDM1& dm, std::string torzsszam, int elso, int utolso, std::function<void(bool)> lekerdezes)
        : dm_(dm), torzsszam_(std::move(torzsszam)), elso_(elso), utolso_(utolso),
          lekerdezes_(std::move(lekerdezes)) {}

    // S(k) (SF_OSSZEG) or J(k) (SF_JARALAP): the sum of the code's items, 0 for none.
    double Osszeg(const std::string& kod, const char* mezo = "SF_OSSZEG") const {
        auto q = Futtat("SELECT COALESCE(SUM(" + std::string(mezo) + "), 0) AS OSSZESEN FROM " +
                            Tabla(dm_, "Szamfejt") + Feltetel() + " AND SF_JCKOD = :kod",
                        kod);
        return q->FieldByName("OSSZESEN").AsFloat();
    }

    // EVElsoDatum: the field of the code's earliest item as YYYYMMDD; "" for none or an empty date.
    std::string ElsoDatum(const std::string& kod, const char* mezo) const {
        auto q = Futtat("SELECT " + std::string(mezo) + " FROM " + Tabla(dm_, "Szamfejt") + Feltetel() +
                            " AND SF_JCKOD = :kod ORDER BY SF_TOL, SF_SORSZAM LIMIT 1",
                        kod);
        return q->IsEmpty() ? std::string() : Datum(*q, mezo);
    }

    // The items whose pay item carries an insured-period code, by start date, code and serial.
    std::unique_ptr<engine::Query> Biztositasi() const {
        return Futtat(
            "SELECT tSzamf.SF_JCKOD, tJogc.JC_KOD, tJogc.JC_JARULKOD, tSzamf.SF_TOL, tSzamf.SF_IG FROM " +
                Tabla(dm_, "Szamfejt") + " tSzamf JOIN " + Tabla(dm_, "Jogcim") +
                " tJogc ON tJogc.JC_KOD = tSzamf.SF_JCKOD" + Feltetel() +
                " AND tJogc.JC_JARULKOD > '00' ORDER BY tSzamf.SF_TOL, tSzamf.SF_JCKOD, "
                "tSzamf.SF_SORSZAM",
            {});
    }

  private:
    std::string Feltetel() const {
        return " WHERE SF_DGTORZSSZAM = :torzsszam AND SF_HONAP >= :elso AND SF_HONAP <= :utolso";
    }
    // One query of the owner's items of the range (and of the code, when given).
    std::unique_ptr<engine::Query> Futtat(const std::string& sql, const std::string& kod) const {
        std::vector<std::pair<std::string, engine::Value>> p = {{"torzsszam", engine::Value(torzsszam_)},
                                                                {"elso", engine::Value(elso_)},
                                                                {"utolso", engine::Value(utolso_)}};
        if (!kod.empty())
            p.emplace_back("kod", engine::Value(kod));
        if (lekerdezes_)
            lekerdezes_(false);
        auto q = Lekerdezes(dm_, sql, p);
        if (lekerdezes_)
            lekerdezes_(true);
        return q;
    }

    data::TDM1& dm_;
    std::string torzsszam_;
    int elso_, utolso_;
    std::function<void(bool)> lekerdezes_;
};

} // namespace

std::optional<EVTulajdonos> EVTulajdonosKeres(data::TDM1& dm) {
    auto ceg = CegSor(dm);
    const std::string adoaz = ceg->IsEmpty() ? std::string() : Szoveg(*ceg, "CG_EVADOAZ");
    if (adoaz.empty())
        return std::nullopt;
    auto q = Lekerdezes(
        dm,
        "SELECT DG_TORZSSZAM, DG_NEV FROM " + Tabla(dm, "Dolgozo") + " JOIN " + Tabla(dm, "Szamfejt") +
            " ON SF_DGTORZSSZAM = DG_TORZSSZAM WHERE DG_ADOAZ = :adoaz ORDER BY DG_TORZSSZAM LIMIT 1",
        {{"adoaz", engine::Value(adoaz)}});
    if (q->IsEmpty())
        return std::nullopt;
    return EVTulajdonos{Szoveg(*q, "DG_TORZSSZAM"), Szoveg(*q, "DG_NEV")};
}

std::optional<int> EVUtolsoHonap(data::TDM1& dm, const std::string& torzsszam) {
    engine::Statement st(*dm.GetDatabase(),
                         "SELECT MAX(SF_HONAP) FROM " + Tabla(dm, "Szamfejt") + " WHERE SF_DGTORZSSZAM = :t");
    st.Bind(":t", engine::Value(torzsszam));
    st.Step();
    const engine::Value v = st.Column(0);
    if (v.IsNull())
        return std::nullopt;
    return static_cast<int>(v.AsInteger());
}

std::string EVXmlFajlnev(const std::string& cgKod, int elso, int utolso, const std::string& jelleg) {
    return cgKod + "EV_" + KetJegy(elso) + "_" + KetJegy(utolso) + "_" + jelleg + ".xml";
}

namespace {

// The owner's citizenship as the form wants it: trimmed, in capitals, two letters ("hun" is "HU").
// Left out when empty.
std::string Allampolgarsag(const std::string& allamp) {
    // Country codes are Latin letters; a byte of a multi-byte character ends the text rather than
    // being cut in half.
    std::string v;
    for (char c : common::Trim(allamp)) {
        if (v.size() == 2 || static_cast<unsigned char>(c) >= 0x80)
            break;
        v += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return v;
}

// What the steps of the form read: the company's and the owner's rows, his items of the range, the
// identity of the form and the file's writer.
struct EvUrlap {
    files::XmlIro& iro;
    const engine::DataSet& ceg;
    const engine::DataSet& dolg;
    const Tetelek& t;
    int elso, utolso;
    std::string TS, TI, AM, PS, PE, nyugdijas;

    void M(const std::string& eazon, const std::string& ertek) { iro.Mezo(eazon, ertek); }
    // The identity cells a page of the form repeats.
    void Azonossag(const std::string& lap) {
        const std::string v[] = {TS, TI, "1", PS, PE, nyugdijas, AM, "01"};
        for (int i = 0; i < 8; ++i)
            M(lap + "0001B00" + std::to_string(i + 1) + "A", v[i]);
    }
};

// The main page: the owner, the company's seat and the period.
void Fejlap(EvUrlap& u, const std::string& vezetek, const std::string& uto) {
    const engine::DataSet& dolg = u.dolg;
    u.M("0A0001C001A", u.TS);
    u.M("0A0001C002A", u.TI);
    u.M("0A0001C004A", Tarolt(dolg, "DG_OSTERMIGSZAM"));
    u.M("0A0001C005A", Tarolt(dolg, "DG_CSALGAZDNYILVSZAM"));
    u.M("0A0001C006A", Szoveg(dolg, "DG_TITULUS"));
    u.M("0A0001C007A", vezetek);
    u.M("0A0001C008A", uto);
    u.M("0A0001C009A", Allampolgarsag(Szoveg(dolg, "DG_ALLAMP")));
    const std::string leany = Szoveg(dolg, "DG_LEANYKNEV"), anyja = Szoveg(dolg, "DG_ANYJANEV");
    u.M("0A0001C013A", common::VezetekNev(leany));
    u.M("0A0001C014A", common::UtoNevek(leany));
    u.M("0A0001C015A", Tarolt(dolg, "DG_NEM"));
    u.M("0A0001C016A", common::VezetekNev(anyja));
    u.M("0A0001C017A", common::UtoNevek(anyja));
    u.M("0A0001C018A", Tarolt(dolg, "DG_SZULHELY"));
    u.M("0A0001C019A", Datum(dolg, "DG_SZULDAT"));
    int n = 20;
    for (const char* mezo : {"CG_IRSZ", "CG_VAROS", "CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ", "CG_EPULET",
                             "CG_LEPCSOHAZ", "CG_EMELET", "CG_AJTO"})
        u.M("0A0001C0" + std::to_string(n++) + "A", Tarolt(u.ceg, mezo));
    u.M("0A0001C040A", Tarolt(u.ceg, "CG_UGYINT"));
    u.M("0A0001C041A", common::TelefonSzamjegyek(Tarolt(u.ceg, "CG_TEL")));
    u.M("0A0001D001A", u.PS);
    u.M("0A0001D002A", u.PE);
    u.M("0A0001D004A", u.elso == u.utolso ? "H" : "N");
    u.M("0A0001E001A", "X");
    u.M("0A0001E005A", Tarolt(dolg, "DG_TAJSZ"));
}

// The contributions' page: the social contribution tax, the family contribution allowance (R, what
// was due less what was withheld) and the contributions. minber is the year's guaranteed minimum
// wage the owner's own base is compared with.
void JarulekLap(EvUrlap& u, double minber) {
    const Tetelek& t = u.t;
    const double s706 = t.Osszeg("706A"), s707 = t.Osszeg("707A"), s700 = t.Osszeg("700A"),
                 s701 = t.Osszeg("701A"), s306 = t.Osszeg("306"), s307 = t.Osszeg("307"),
                 s300 = t.Osszeg("300"), s301 = t.Osszeg("301");
    const double R = (s706 - s306) + (s707 - s307) + ((s700 + s701) - (s300 + s301));
    const double s146 = t.Osszeg("146");
    const double csalkedv =
        u.dolg.FieldByName("DG_CSALKEDV").IsNull() ? 0 : u.dolg.FieldByName("DG_CSALKEDV").AsFloat();
    const engine::Field& vallMin = u.dolg.FieldByName("DG_VALLALKMINBER");
    const bool minberFelett = !vallMin.IsNull() && vallMin.AsFloat() >= minber;

    u.Azonossag("0C");
    u.M("0C0001C001A", minberFelett ? "I" : "N");
    u.M("0C0001C002A", R > 0 ? "I" : "N");
    u.M("0C0001D0001CA", NemNulla(t.Osszeg("330", "SF_JARALAP")));
    const std::string szocho = NemNulla(t.Osszeg("330"));
    u.M("0C0001D0002CA", szocho);
    u.M("0C0001D0005CA", szocho);
    if (R > 0) {
        u.M("0C0001D0010CA", K(csalkedv));
        u.M("0C0001D0011AA", K(s146));
        u.M("0C0001D0011CA", "0");
        u.M("0C0001D0012AA", K(csalkedv - s146));
        u.M("0C0001D0012CA", std::to_string(common::KulcsSzerint(csalkedv - s146, common::ev::kSzjaKulcs)));
        u.M("0C0001D0013CA", K(R));
    }
    u.M("0C0001D0014CA", NemNulla(t.Osszeg("306", "SF_JARALAP")));
    u.M("0C0001D0015CA", K(s706));
    if (R > 0)
        u.M("0C0001D0016CA", K(s706 - s306));
    u.M("0C0001D0017CA", K(s306));
    u.M("0C0001D0018CA", K(s707));
    if (R > 0)
        u.M("0C0001D0019CA", K(s707 - s307));
    u.M("0C0001D0020CA", K(s307));
    u.M("0C0001D0021CA", NemNulla(t.Osszeg("304")));
    // The pension contribution's base, of members and non-members of a private fund alike, in
    // one cell: the importer keeps only one element of an identifier.
    const int64_t alap =
        common::Kerekit(t.Osszeg("300", "SF_JARALAP")) + common::Kerekit(t.Osszeg("301", "SF_JARALAP"));
    u.M("0C0001D0022CA", alap == 0 ? std::string() : std::to_string(alap));
    u.M("0C0001D0023CA", K(s700 + s701));
    if (R > 0)
        u.M("0C0001D0024CA", K((s700 + s701) - (s300 + s301)));
    u.M("0C0001D0025CA", K(s300 + s301));
    if (R > 0)
        u.M("0C0001D0026CA", K(R));
}

// The insured periods' page: the items with an insured-period code numbered in their order, the
// child care fee and allowance beside the business in rows of their own.
void BiztositasiIdoszakok(EvUrlap& u) {
    const std::string gyed = Szoveg(u.dolg, "DG_GYEDGYESMELLETTI");
    auto b = u.t.Biztositasi();
    if (!b->IsEmpty())
        u.Azonossag("0E");
    int sor = 1;
    for (b->First(); !b->Eof() && sor <= kBiztositasiSorok; b->Next(), ++sor) {
        const std::string kod = Szoveg(*b, "JC_KOD");
        if ((kod == "205" && (gyed == "1" || gyed == "3")) || (kod == "210" && (gyed == "2" || gyed == "3")))
            continue;
        char elotag[32];
        std::snprintf(elotag, sizeof elotag, "0E0001C%04d", sor);
        u.M(std::string(elotag) + "AA", Tarolt(*b, "JC_JARULKOD"));
        u.M(std::string(elotag) + "BA", Datum(*b, "SF_TOL"));
        u.M(std::string(elotag) + "CA", Datum(*b, "SF_IG"));
    }
    if (gyed == "1" || gyed == "3") {
        u.M("0E0001C0015BA", u.t.ElsoDatum("205", "SF_TOL"));
        u.M("0E0001C0015CA", u.t.ElsoDatum("205", "SF_IG"));
    }
    if (gyed == "2" || gyed == "3") {
        u.M("0E0001C0016BA", u.t.ElsoDatum("210", "SF_TOL"));
        u.M("0E0001C0016CA", u.t.ElsoDatum("210", "SF_IG"));
    }
}

} // namespace

bool EVXmlIras(data::TDM1& dm, int elso, int utolso, const std::string& torzsszam, const std::string& fajl,
               const std::function<void(bool)>& lekerdezes) {
    if (utolso < elso) {
        common::Dlg().Warning("Hibás intervallum!", "Üzenet");
        return false;
    }
    return files::FajlIrasa(fajl, [&](files::KimenoFajl& f, files::Ertesitesek& e) {
        const int ev = ProgramEv();
        const std::string PS = HonapElso(ev, elso), PE = HonapUtolso(ev, utolso);
        auto ceg = CegSor(dm);
        auto dolg = Lekerdezes(dm, "SELECT * FROM " + Tabla(dm, "Dolgozo") + " WHERE DG_TORZSSZAM = :t",
                               {{"t", engine::Value(torzsszam)}});
        if (ceg->IsEmpty() || dolg->IsEmpty())
            throw std::runtime_error("A cég vagy az egyéni vállalkozó nem található.");
        const std::string nev = Szoveg(*dolg, "DG_NEV");
        std::vector<std::string> hibak;
        AzonositoHibak(*ceg, "Cegek", "A cég", hibak);
        AzonositoHibak(*dolg, "Dolgozo", nev + " (" + common::Trim(torzsszam) + ")", hibak);
        if (!hibak.empty())
            throw std::runtime_error(AzonositoHibaUzenet(hibak));
        const std::string vezetek = common::VezetekNev(nev), uto = common::UtoNevek(nev);
        const Tetelek t(dm, torzsszam, elso, utolso, lekerdezes);
        // The guaranteed minimum wage of the year: a missing parameter stops the run naming it, before
        // anything is written.
        const double minber =
            data::EvParameterek::Betolt(*dm.GetDatabase(), data::CegTablaNev("Ertekkeszlet", dm.CegKod()))
                .Szam("32a");

        files::XmlIro iro(f, e);
        EvUrlap u{iro,
                  *ceg,
                  *dolg,
                  t,
                  elso,
                  utolso,
                  Szoveg(*ceg, "CG_ADOSZAM"),
                  Szoveg(*ceg, "CG_EVADOAZ"),
                  Szoveg(*ceg, "CG_ALKMINADATSZ"),
                  PS,
                  PE,
                  Tarolt(*dolg, "DG_NYUGALKMIN2")};
        files::NyomtatvanyokKezdet(iro);
        files::NyomtatvanyKezdet(
            iro, {"1558", NevOsszefuz({vezetek, uto}), u.TS, u.TI, std::nullopt, std::pair{PS, PE}});
        Fejlap(u, vezetek, uto);
        JarulekLap(u, minber);
        BiztositasiIdoszakok(u);
        files::NyomtatvanyVege(iro);
        files::NyomtatvanyokVege(iro);
    });
}

} // namespace monthlydecl
