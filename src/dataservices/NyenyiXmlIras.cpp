#include "dataservices/NyenyiXmlIras.h"

#include "common/Dialogs.h"
#include "common/FileKezelesUnit.h"
#include "common/MezoSzabaly.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "data/tables/Tables.h"
#include "dataservices/AdatSor.h"
#include "dataservices/NyenyiRekordok.h"
#include "engine/Names.h"
#include "files/FajlDatum.h"
#include "files/KimenoFajl.h"
#include "files/Konyvtar.h"
#include "files/XmlIro.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dataservices {

const char* const kNyenyiNevter = "http://www.onyf.hu/ENyenyiImportSchema";

namespace {

// A value laid into a mask of "9" slots and literals: the characters fill the slots in order; the
// literals after the last filled slot are left off.
std::string Maszk(const std::string& ertek, const std::string& maszk) {
    if (ertek.empty())
        return {};
    std::string ki, fuggo;
    size_t i = 0;
    for (char m : maszk) {
        if (i >= ertek.size())
            break;
        if (m == '9') {
            ki += fuggo;
            fuggo.clear();
            ki += ertek[i++];
        } else {
            fuggo += m;
        }
    }
    return ki + ertek.substr(i);
}

std::string DatumSzoveg(const engine::Value& v) {
    return Maszk(files::FajlDatum(v), "9999-99-99");
}

// One employee's records: his first record and the one after his last in the sorted set.
struct Dolgozo {
    std::string torzsszam;
    int elso = 0, utan = 0;
};

// The employees in set order; marks 01 and 02 (no employee number) are the employer's.
std::vector<Dolgozo> Dolgozok(const NyenyiRekordTabla& t) {
    const int torzsIdx = t.FieldByName("Torzsszam").Index();
    std::vector<Dolgozo> v;
    for (int p = 0; p < t.Darab(); ++p) {
        const engine::Value& e = t.Ertek(p, torzsIdx);
        const std::string ts = e.IsNull() ? std::string() : common::Trim(e.AsString());
        if (ts.empty())
            continue;
        if (v.empty() || v.back().torzsszam != ts)
            v.push_back({ts, p, p});
        v.back().utan = p + 1;
    }
    return v;
}

// The file's lines from the records, read in place: each field's index and type found once a run.
class Iras {
  public:
    Iras(files::KimenoFajl& f, files::XmlIro& iro, const NyenyiRekordTabla& t) : f_(f), iro_(iro), t_(t) {}

    // The value of a field as the file writes it: text as it stands, whole numbers as digits, the
    // weekly hours rounded (halves away from zero), dates as YYYY-MM-DD; empty when the field is.
    std::string Formaz(int r, const char* mezo) {
        const Mezo& m = Keres(mezo);
        const engine::Value& v = t_.Ertek(r, m.index);
        switch (m.tipus) {
        case engine::FieldType::Date:
            return DatumSzoveg(v);
        case engine::FieldType::Float:
            return std::to_string(common::Kerekit(v.IsNull() ? 0.0 : v.AsFloat()));
        case engine::FieldType::Integer:
        case engine::FieldType::SmallInt:
            return v.IsNull() ? std::string() : std::to_string(v.AsInteger());
        default:
            return v.IsNull() ? std::string() : v.AsString();
        }
    }
    int64_t Szam(int r, const char* mezo) {
        const engine::Value& v = t_.Ertek(r, Keres(mezo).index);
        return v.IsNull() ? 0 : v.AsInteger();
    }
    // The lines of the XML writer (files/XmlIro.h), each built once in a reused buffer: the names are
    // the program's own constants, and a value of printable ASCII without markup characters is its
    // own escaped Windows-1250 text, so only other values go through the writer's encoding.
    void E(std::string_view nev) { Sor({"<", nev, ">\r\n"}); }
    void E(std::string_view nev, const std::vector<std::pair<std::string, std::string>>& a) {
        iro_.Nyit(nev, a);
    }
    void Z(std::string_view nev) { Sor({"</", nev, ">\r\n"}); }
    void V(std::string_view nev, std::string_view ertek) {
        if (Sima(ertek))
            Sor({"<", nev, ">", ertek, "</", nev, ">\r\n"});
        else
            iro_.Elem(nev, ertek);
    }
    void V(std::string_view nev, int r, const char* mezo) { V(nev, Formaz(r, mezo)); }
    // A name as family name and given names.
    void Nev(std::string_view elem, const std::string& nev) {
        E(elem);
        V("csaladiNev", common::VezetekNev(nev));
        V("utoNev1", common::UtoNevek(nev));
        Z(elem);
    }
    void Idoszak(std::string_view elem, const std::string& tol, const std::string& ig) {
        E(elem);
        V("kezdoNap", tol);
        V("vegNap", ig);
        Z(elem);
    }

  private:
    static bool Sima(std::string_view s) {
        return std::all_of(s.begin(), s.end(),
                           [](char c) { return c >= 0x20 && c <= 0x7E && c != '&' && c != '<' && c != '>'; });
    }
    void Sor(std::initializer_list<std::string_view> reszek) {
        sor_.clear();
        for (std::string_view r : reszek)
            sor_ += r;
        f_.Ir(sor_);
    }

    struct Mezo {
        int index;
        engine::FieldType tipus;
    };
    // The writer names its fields by literals: the literal's address finds the field again.
    const Mezo& Keres(const char* mezo) {
        const auto it = mezok_.find(mezo);
        if (it != mezok_.end())
            return it->second;
        const engine::Field& f = t_.FieldByName(mezo);
        return mezok_.emplace(mezo, Mezo{f.Index(), f.DataType()}).first->second;
    }

    files::KimenoFajl& f_;
    files::XmlIro& iro_;
    const NyenyiRekordTabla& t_;
    std::unordered_map<const char*, Mezo> mezok_;
    std::string sor_;
};

// One employee's document ("biztositottOkmanyaival") from his records, marks 04, 06, 19, 08, 07,
// 09, 12, 11, 10, 17, 14, 16 in that order.
class DolgozoIras {
  public:
    DolgozoIras(Iras& w, const NyenyiRekordTabla& t, const Dolgozo& d, const std::string& jogvKod,
                const AdatSor& ceg, const std::string& evEleje, const std::string& evVege)
        : w_(w), ceg_(ceg), evEleje_(evEleje), evVege_(evVege),
          egyeni_(jogvKod == "21" || jogvKod == "26" || jogvKod == "36" || jogvKod == "38" ||
                  jogvKod == "43"),
          kod30_(jogvKod == "30") {
        const int jelIdx = t.FieldByName("Rekordjel").Index();
        for (int p = d.elso; p < d.utan; ++p) {
            const engine::Value& j = t.Ertek(p, jelIdx);
            const std::string jel = j.IsNull() ? std::string() : j.AsString();
            if (jel.size() == 2 && jel[0] >= '0' && jel[0] <= '2' && jel[1] >= '0' && jel[1] <= '9')
                if (const int n = (jel[0] - '0') * 10 + (jel[1] - '0'); n <= 20)
                    jelek_[static_cast<size_t>(n)].push_back(p);
        }
    }

    void Ir() {
        w_.E("biztositottOkmanyaival", {{"ujModositando", "U"}});
        SzemelyesAdat();
        for (int r : Jel(19))
            Nyugdijas(r);
        for (int r : Jel(8))
            PenztarTagsag(r);
        w_.E("nyenyiOkmany");
        const char* jogviszony = egyeni_ ? "egyeniVallalkozoSajatTevekenyseg" : "foglalkoztatottiJogviszony";
        w_.E(jogviszony);
        for (int r : Jel(7)) {
            w_.V(egyeni_ ? "biztositasiJogviszonyKod" : "alkalmazasMinoseg", r, "07_AlkMinNYENYI");
            w_.V("jvMegkulonbozteto", r, "07_JogvSorsz");
        }
        for (int r : Jel(9))
            BiztositasiIdo(r);
        if (egyeni_)
            FoTevekenyseg();
        if (!egyeni_ && !kod30_)
            for (int r : Jel(12))
                Munkakor(r);
        if (!egyeni_)
            for (int r : Jel(11))
                MunkaIdo(r);
        for (int r : Jel(10))
            Szuneteles(r);
        for (int r : Jel(17))
            KorKedvezmeny(r);
        for (int r : Jel(14))
            w_.V("megjegyzes", r, "14_Megjegyzes");
        for (int r : Jel(16))
            if (!w_.Formaz(r, "16_Oraszam").empty())
                w_.V("onkVallMunkaOra", r, "16_Oraszam");
        w_.Z(jogviszony);
        w_.Z("nyenyiOkmany");
        w_.Z("biztositottOkmanyaival");
    }

  private:
    const std::vector<int>& Jel(int jel) const { return jelek_[static_cast<size_t>(jel)]; }

    // 04 and the previous names of 06.
    void SzemelyesAdat() {
        w_.E("szemelyesAdat");
        for (int r : Jel(4)) {
            w_.V("taj", r, "04_TAJ");
            w_.V("neme", r, "04_Nem");
            w_.V("allampolgarsag", r, "04_Allampolg");
            w_.E("nev");
            w_.V("titulus", r, "04_Titulus");
            const std::string nev = w_.Formaz(r, "04_Nev");
            w_.V("csaladiNev", common::VezetekNev(nev));
            w_.V("utoNev1", common::UtoNevek(nev));
            w_.Z("nev");
            w_.Nev("szuletesiNev", w_.Formaz(r, "04_SzulNev"));
            w_.Nev("anyjaNeve", w_.Formaz(r, "04_AnyjaNev"));
            w_.V("szuletesiHely", r, "04_SzulHely");
            w_.V("szuletesiDatum", r, "04_SzulIdo");
        }
        for (int r : Jel(6))
            w_.Nev("elozoNev", w_.Formaz(r, "06_ElozoNev"));
        w_.Z("szemelyesAdat");
    }

    void Nyugdijas(int r) {
        if (w_.Formaz(r, "19_Tol").empty())
            return;
        w_.E("sajatJogonNyugdijas");
        w_.V("nyugdijasTol", r, "19_Tol");
        w_.V("nyugdijasIg", r, "19_Ig");
        w_.Z("sajatJogonNyugdijas");
    }

    void PenztarTagsag(int r) {
        if (common::Trim(w_.Formaz(r, "08_MNYP")).empty())
            return;
        w_.E("mNyPenztarTagsag");
        w_.V("maganNyugdijPenztar", r, "08_MNYP");
        w_.V("tagsagTol", r, "08_MNYPbeDat");
        if (!w_.Formaz(r, "08_MNYPkiDat").empty())
            w_.V("tagsagIg", r, "08_MNYPkiDat");
        w_.Z("mNyPenztarTagsag");
    }

    // A 09 record: the allowance form when it carries a START base, else the plain earnings block.
    void BiztositasiIdo(int r) {
        const int64_t k15 = w_.Szam(r, "09_START15alap"), k25 = w_.Szam(r, "09_START25alap");
        if (k15 + k25 != 0) {
            StartKedvezmeny(r, k15 > 0);
            return;
        }
        const char* blokk = egyeni_ ? "egyeniVallalkJoved" : "foglalkoztatottiJoved";
        w_.E(blokk);
        w_.Idoszak("biztositasbanToltottIdo", w_.Formaz(r, "09_BiztTol"), w_.Formaz(r, "09_BiztIg"));
        if (!egyeni_)
            w_.V("aSzolgNap", r, "09_SzolgIdo");
        w_.V("jovedelem", r, "09_NYJkotKerJov");
        if (!egyeni_)
            w_.V("jutalom", r, "09_NYJkotKerJut");
        w_.V(egyeni_ ? "megallJarulek" : "levontJarulek", r, "09_NYJlevont");
        w_.V("befizJarulek", r, "09_NYJbefiz");
        w_.V("nyBiztJarAlap", r, "09_NYBJalap");
        w_.V("nyBiztJarulek", r, "09_NYBJbefiz");
        w_.Z(blokk);
    }

    // elso: the 15/10 % pair is the first allowance, the 25/20 % pair the second.
    void StartKedvezmeny(int r, bool elso) {
        w_.E("potLapStartAdat");
        w_.E("alkalmazottiJovedJar");
        w_.Idoszak("biztositasbanToltottIdo", w_.Formaz(r, "09_BiztTol"), w_.Formaz(r, "09_BiztIg"));
        w_.V("aSzolgNap", r, "09_SzolgIdo");
        w_.V("jovedelem", r, "09_NYJkotKerJov");
        w_.V("jutalom", r, "09_NYJkotKerJut");
        w_.V("levontJarulek", r, "09_NYJlevont");
        w_.V("befizJarulek", r, "09_NYJbefiz");
        w_.V("nyBiztJarAlap", r, "09_NYBJalap");
        w_.V("nyBiztJarulek", r, "09_NYBJbefiz");
        w_.Z("alkalmazottiJovedJar");
        w_.V("kedvezmenyKod", r, "09_KedvKod");
        w_.V("kedvAlap", r, elso ? "09_START15alap" : "09_START25alap");
        w_.V("kedvElviJar", r, elso ? "09_START15szam" : "09_START25szam");
        w_.V("kedvBefizJar", r, elso ? "09_START15befiz" : "09_START25befiz");
        w_.E("kedvezmenyesJarulek2");
        w_.V("kedvAlap2", elso ? w_.Formaz(r, "09_START25alap") : "0");
        w_.V("kedvElviJar2", elso ? w_.Formaz(r, "09_START25szam") : "0");
        w_.V("kedvBefizJar2", elso ? w_.Formaz(r, "09_START25befiz") : "0");
        w_.Z("kedvezmenyesJarulek2");
        w_.Z("potLapStartAdat");
    }

    // A sole proprietor's activity: the program year, from the company master.
    void FoTevekenyseg() {
        w_.E("foTevekenyseg");
        w_.Idoszak("tevekenysegIdoszak", evEleje_, evVege_);
        w_.V("teaor", common::Trim(SorSzoveg(ceg_, "CG_TEAOR")).substr(0, 4));
        w_.V("tevekenyseg", SorSzoveg(ceg_, "CG_FOTEV"));
        w_.Z("foTevekenyseg");
    }

    void Munkakor(int r) {
        w_.E("munkakor");
        w_.Idoszak("munkakorIdoszak", w_.Formaz(r, "12_Tol"), w_.Formaz(r, "12_Ig"));
        w_.V("feor", r, "12_FEOR");
        w_.V("munkakorMegnevezes", r, "12_FEORnev");
        w_.Z("munkakor");
    }

    void MunkaIdo(int r) {
        w_.E("munkaIdo");
        w_.Idoszak("munkaIdoIdoszak", w_.Formaz(r, "11_Tol"), w_.Formaz(r, "11_Ig"));
        w_.V("reszTeljes", r, "11_MunkIdoTip");
        w_.V("hetiOra", r, "11_HetiOra");
        w_.Z("munkaIdo");
    }

    void Szuneteles(int r) {
        const char* blokk = egyeni_ ? "jarulekFizetesNelkuliIdo" : "biztositasSzuneteles";
        w_.E(blokk);
        w_.Idoszak("idoszak", w_.Formaz(r, "10_SzunTol"), w_.Formaz(r, "10_SzunIg"));
        w_.V("kiesoidoJogcim", r, "10_JarulKod");
        w_.Z(blokk);
    }

    void KorKedvezmeny(int r) {
        if (w_.Formaz(r, "17_Tol").empty())
            return;
        w_.E("korKedvezmenyAdat");
        w_.E("jogositoMunkakor");
        w_.Idoszak("jogositoIdoszak", w_.Formaz(r, "17_Tol"), w_.Formaz(r, "17_Ig"));
        w_.V("kkJogositoMkor", r, "17_KorkedvKod");
        w_.Z("jogositoMunkakor");
        w_.Z("korKedvezmenyAdat");
    }

    Iras& w_;
    const AdatSor& ceg_;
    const std::string& evEleje_;
    const std::string& evVege_;
    const bool egyeni_, kod30_;
    std::array<std::vector<int>, 21> jelek_; // the records of each mark, in set order
};

// The root element and the employer's block.
void Fejlec(files::KimenoFajl& f, files::XmlIro& iro, Iras& w, const AdatSor& ceg, int ev, bool tbKifHely,
            const std::string& evEleje, const std::string& evVege) {
    iro.Deklaracio();
    f.Ir(std::string("<nyenyiImport xmlns=\"") + kNyenyiNevter + "\"\r\n");
    f.Ir(std::string("xmlns:xsi=\"") + kXsiNevter + "\"\r\n");
    f.Ir(std::string("xsi:schemaLocation=\"") + kNyenyiNevter + " ENyenyiImportSchema.xsd\">\r\n");

    const bool vallalkozoCeg = !common::Trim(SorSzoveg(ceg, "CG_EVADOAZ")).empty();
    w.E("adatszolgaltatasAlapadatai");
    w.V("targyidoszak", std::to_string(ev));
    w.E("adatTulajdonos");
    const char* munkaltato = vallalkozoCeg ? "egyeniVallalkozo" : "foglalkoztato";
    w.E(munkaltato, {{"cstKifHely", "N"}, {"tbKifHely", tbKifHely ? "I" : "N"}});
    w.V("adoszam", Maszk(SorSzoveg(ceg, "CG_ADOSZAM"), "99999999-9-99"));
    w.V("megnevezes", SorSzoveg(ceg, "CG_NEV"));
    w.E("szekhely");
    w.V("szekhelyIrSzam", SorSzoveg(ceg, "CG_IRSZ"));
    w.V("szekhelyVaros", SorSzoveg(ceg, "CG_VAROS"));
    w.V("szekhelyKozterulet", SorSzoveg(ceg, "CG_KOZTER"));
    w.V("szekhelyKozteruletJelleg", SorSzoveg(ceg, "CG_KOZTERJEL"));
    w.V("szekhelyHazszam", SorSzoveg(ceg, "CG_HAZSZ"));
    w.Z("szekhely");
    if (vallalkozoCeg) {
        // The activity of the program year, not a fixed year.
        w.V("tevekenysegKezdet", evEleje);
        w.V("tevekenysegVege", evVege);
    }
    w.Z(munkaltato);
    w.Z("adatTulajdonos");
    w.Z("adatszolgaltatasAlapadatai");
}

// A record's mark with its suffix as the number is read ("03-as", "05-ös", "06-os", "12-es"): the
// marks run from 01 to 19, whose last digit (ten's own "tízes" with it) gives the suffix.
std::string RekordJele(const std::string& jel) {
    static const char* const ragok[] = {"-es", "-es", "-es", "-as", "-es", "-ös", "-os", "-es", "-as", "-es"};
    const char utolso = jel.empty() ? '0' : jel.back();
    return jel + (utolso >= '0' && utolso <= '9' ? ragok[utolso - '0'] : "-es");
}

} // namespace

std::string NyenyiHibasAdatok(const NyenyiRekordTabla& t) {
    const int torzsIdx = t.FieldByName("Torzsszam").Index();
    const int jelIdx = t.FieldByName("Rekordjel").Index();
    auto torzsszam = [&](int p) {
        const engine::Value& ts = t.Ertek(p, torzsIdx);
        return ts.IsNull() ? std::string() : common::Trim(ts.AsString());
    };
    auto jele = [&](int p) {
        const engine::Value& jel = t.Ertek(p, jelIdx);
        return jel.IsNull() ? std::string() : jel.AsString();
    };
    // One paragraph per kind of fault, the employees of it one a line with the value they hold.
    std::string s;
    auto bekezdes = [&](const std::string& mi, const std::vector<std::string>& dolgozok) {
        if (dolgozok.empty())
            return;
        s += (s.empty() ? "" : "\r") + mi + " ezeknél a dolgozóknál:";
        for (const std::string& d : dolgozok)
            s += "\r" + d;
    };

    // The insured person is known to the authority by the TAJ number alone: a document without it
    // is no one's.
    {
        const int tajIdx = t.FieldByName("04_TAJ").Index();
        std::vector<std::string> dolgozok;
        for (int p = 0; p < t.Darab(); ++p) {
            const engine::Value& taj = t.Ertek(p, tajIdx);
            if (jele(p) == "04" && (taj.IsNull() || common::Trim(taj.AsString()).empty()))
                dolgozok.push_back(torzsszam(p));
        }
        bekezdes("A TAJ-szám nem lehet üres. Javítsa a 04-es rekord \"04 TAJ-szám\" mezőjét", dolgozok);
    }
    // No value of the file fails the rule declared with its field (common::IrasHiba, the one a grid
    // cell reads as it is typed): an identifier that fails its check (the authority would file the
    // records under no one, or under someone else), a figure below nothing or out of its range. Each
    // is read from the records of its own mark; one paragraph per field and fault.
    for (const engine::FieldDef& d : NyenyiMezok()) {
        const std::string jel = d.name.substr(0, 2);
        const int idx = t.FieldByName(d.name).Index();
        std::vector<std::pair<std::string, std::vector<std::string>>> hibak; // fault -> who, in order
        for (int p = 0; p < t.Darab(); ++p) {
            const engine::Value& v = t.Ertek(p, idx);
            if (jele(p) != jel)
                continue;
            const std::string h = common::IrasHiba(d, v);
            if (h.empty())
                continue;
            auto it = std::find_if(hibak.begin(), hibak.end(), [&](const auto& x) { return x.first == h; });
            if (it == hibak.end())
                it = hibak.insert(hibak.end(), {h, {}});
            const std::string ki = torzsszam(p);
            const bool szam = d.type == engine::FieldType::Integer || d.type == engine::FieldType::Float;
            it->second.push_back(
                (ki.empty() ? std::string("a foglalkoztató") : ki) + " (" +
                (szam ? common::SzamSzoveg(v.AsFloat()) : "\"" + common::Trim(v.AsString()) + "\"") + ")");
        }
        for (const auto& [hiba, dolgozok] : hibak)
            bekezdes(hiba + " Javítsa a " + RekordJele(jel) + " rekord \"" + d.displayLabel + "\" mezőjét",
                     dolgozok);
    }
    return s.empty() ? s : s + "\rA fájl nem készült el.";
}

std::string NyenyiFajlnev(const std::string& cgKod) {
    return "NY" + cgKod + ".xml";
}

std::string NyenyiKonyvtar() {
    return files::AdatszolgKonyvtar({"NYENYI"});
}

bool NyenyiXmlIras(engine::Database& db, const std::string& cgKod, int ev, bool tbKifHely,
                   NyenyiRekordTabla& rekordok, const std::string& utvonal,
                   const std::function<void(int, int)>& lepes) {
    const AdatSor ceg = EgySor(db, "SELECT * FROM Cegek WHERE CG_KOD = ?", {engine::Value(cgKod)});
    if (ceg.empty())
        return false;
    std::map<std::string, std::string> jogvKodok;
    {
        engine::Statement st(db, "SELECT DG_TORZSSZAM, DG_NYENYIJOGVKOD FROM " +
                                     engine::QuoteIdentifier(data::CegTablaNev("Dolgozo", cgKod)));
        while (st.Step())
            jogvKodok[st.Column(0).AsString()] = common::Trim(st.Column(1).AsString());
    }

    rekordok.CheckBrowseMode();
    // An empty or wrong TAJ number, a wrong tax number or a figure below nothing (typed into the grid)
    // is nothing the authority can take: the file is not made until it is corrected. The employer's
    // tax number is read from the company master, by that field's rule.
    std::string hiba = NyenyiHibasAdatok(rekordok);
    for (const engine::FieldDef& d : data::tables::CegekDef().fields)
        if (d.name == "CG_ADOSZAM")
            if (const std::string h =
                    common::IrasHiba(d, engine::Value(SorSzoveg(ceg, "CG_ADOSZAM")), "Adószám");
                !h.empty())
                hiba = "Cég: " + h + " Javítsa a cég adatai között!" +
                       (hiba.empty() ? "\rA fájl nem készült el." : "\r" + hiba);
    if (!hiba.empty()) {
        common::Dlg().Error(hiba, "Üzenet");
        return false;
    }
    NyenyiRendezes(rekordok);
    // The records are read where they stand, employee by employee: the file needs no copy of them.
    const std::vector<Dolgozo> dolgozok = Dolgozok(rekordok);
    const std::string evEleje = std::to_string(ev) + "-01-01";
    const std::string evVege = std::to_string(ev) + "-12-31";

    const bool ok = files::FajlIrasa(utvonal, [&](files::KimenoFajl& f, files::Ertesitesek& e) {
        files::XmlIro iro(f, e);
        Iras w(f, iro, rekordok);
        Fejlec(f, iro, w, ceg, ev, tbKifHely, evEleje, evVege);
        w.E("szolgaltatandoAdatok");
        w.E("jogviszonyAlapu");
        int kesz = 0;
        for (const Dolgozo& d : dolgozok) {
            const auto kodIt = jogvKodok.find(d.torzsszam);
            const std::string kod = kodIt == jogvKodok.end() ? std::string() : kodIt->second;
            DolgozoIras(w, rekordok, d, kod, ceg, evEleje, evVege).Ir();
            if (lepes)
                lepes(++kesz, static_cast<int>(dolgozok.size()));
        }
        w.Z("jogviszonyAlapu");
        w.Z("szolgaltatandoAdatok");
        w.Z("nyenyiImport");
    });
    rekordok.First();
    return ok;
}

} // namespace dataservices
