#include "payroll/TetelBevitel.h"

#include "payroll/AlapberTetel.h"
#include "payroll/KeziTetelek.h"
#include "payroll/MinJaralap.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/ProgramSzerint.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/Tetelfelvitel.h"
#include "payroll/UtaltTetelek.h"

namespace payroll {

namespace {

bool Egyenlo(const std::optional<double>& a, const std::optional<double>& b) {
    return SzamEgyezik(a, b);
}
bool Egyenlo(const std::optional<int>& a, const std::optional<int>& b) {
    return a == b;
}
std::optional<double> Lebego(const std::optional<double>& v) {
    return v;
}
std::optional<double> Lebego(const std::optional<int>& v) {
    return v ? std::optional<double>(*v) : std::nullopt;
}

} // namespace

TetelBevitel::TetelBevitel(const Kornyezet& k, const TetelLista& l)
    : k_(k), l_(l), vallalkozo_(VallalkozoTag(k)) {}

TetelBevitel::TetelBevitel(const Kornyezet& k, const TetelLista& l, const Tetel& modositott)
    : tetel(modositott), k_(k), l_(l), modositott_(&modositott), vallalkozo_(VallalkozoTag(k)),
      mutatott_(modositott), elozo_(modositott) {}

namespace {

// The figures the clerk may type, with their marks and captions.
struct JeloltMezo {
    SzamMezo mezo;
    BeirtMezo jel;
};
constexpr JeloltMezo kJeloltMezok[] = {
    {&Tetel::SF_OSSZEG, BeirtMezo::Osszeg},     {&Tetel::SF_ORA, BeirtMezo::Ora},
    {&Tetel::SF_SZAZALEK, BeirtMezo::Szazalek}, {&Tetel::SF_ADOALAP, BeirtMezo::Adoalap},
    {&Tetel::SF_JARALAP, BeirtMezo::Jaralap},
};

} // namespace

void TetelBevitel::Jelolesek() {
    // A figure other than the one the dialog showed was typed; it is marked unless it is the one the
    // program gives over the item as it stands (the clerk wrote the program's figure back).
    const Tetel szabaly = SzabalySzerint(tetel);
    for (const JeloltMezo& m : kJeloltMezok) {
        if (Egyenlo(tetel.*m.mezo, mutatott_.*m.mezo))
            continue;
        const bool kezzelBeirt = !Egyenlo(tetel.*m.mezo, szabaly.*m.mezo);
        BeirtJelol(tetel, m.jel, kezzelBeirt);
        mutatott_.*m.mezo = tetel.*m.mezo;
    }
    if (tetel.SF_NAP != mutatott_.SF_NAP) {
        BeirtJelol(tetel, BeirtMezo::Nap, tetel.SF_NAP != szabaly.SF_NAP);
        mutatott_.SF_NAP = tetel.SF_NAP;
    }
}

std::optional<std::string> TetelBevitel::Lezaras() {
    if (!KodMegadva())
        return std::nullopt;
    if (std::optional<std::string> hiba = Hiba())
        return hiba;
    Jelolesek();
    return std::nullopt;
}

bool TetelBevitel::SajatOsszeg(const Tetel& t) const {
    return SajatOsszegbol(k_, k_.JogcimKell(t.SF_JCKOD), t);
}

std::optional<double> TetelBevitel::SzabalyOsszeg(const Tetel& t) const {
    return ProgramOsszeg(k_, l_, t);
}

Tetel TetelBevitel::SzabalySzerint(const Tetel& t) const {
    // A figure no rule gives stands as the dialog showed it: any other is the clerk's.
    Tetel s = mutatott_;
    s.SF_JCKOD = t.SF_JCKOD;
    try {
        ProgramSzerint(k_, l_, t, s);
    } catch (const std::exception&) {
        // A formula or an employment kind that cannot be read: the field routines say so in words
        // when they run into it; until then the item's figures count as its rules'.
        return t;
    }
    return s;
}

void TetelBevitel::Kezdet(Bemenet b) {
    bemenet_ = b;
    felulirtak_.clear();
    mozdultak_.clear();
    hatastalan_.clear();
    Jelolesek();
}

bool TetelBevitel::AdatMozdult() const {
    // A new item's figures were computed here over the data as they stand.
    return Modositas() && payroll::AdatMozdult(k_, l_, *modositott_);
}

void TetelBevitel::AdatValtozasJegyzes(bool adatMozdult) {
    // Named against the item as it was stored: the figures the employee was paid.
    if (adatMozdult)
        mozdultak_ = SzamitottValtozas(*modositott_, tetel);
}

void TetelBevitel::OsszegSzabalySzerint(bool valtozott) {
    if (const std::optional<double> o = SzabalyOsszeg(tetel))
        Beallit(&Tetel::SF_OSSZEG, o, OsszegKovet(valtozott, o), BeirtMezo::Osszeg, "Összeg");
}

bool TetelBevitel::OsszegKovet(bool valtozott, const std::optional<double>& szabaly) const {
    // A field the item's rule does not price by (days or hours of a transfer, say) changes no figure:
    // a typed amount is not the program's again for it.
    return (valtozott && !Egyenlo(szabaly, SzabalyOsszeg(elozo_))) ||
           (!Beirt(tetel, BeirtMezo::Osszeg) && ListabolSzazalek(k_, tetel));
}

void TetelBevitel::Vege() {
    elozo_ = tetel;
}

template <class T>
void TetelBevitel::Beallit(std::optional<T> Tetel::*mezo, const std::optional<T>& ertek, bool valtozott,
                           BeirtMezo jel, const char* felirat, bool szamitott) {
    std::optional<T>& most = tetel.*mezo;
    const bool beirt = Beirt(tetel, jel);
    if (Egyenlo(most, ertek)) {
        // The rule gives what stands: the figure is the rule's again, or the clerk's own copied.
        BeirtJelol(tetel, jel, !szamitott);
        return;
    }
    // What it follows from is as it was: the figure stays, typed or computed. A stored payment keeps
    // the wage it was paid on, so walking through a changed item's fields re-prices nothing; a new
    // item's figures are the dialog's own, computed over the data as they stand, and follow.
    if (!valtozott && (beirt || Modositas()))
        return;
    if (beirt)
        felulirtak_.push_back({felirat, Lebego(most), Lebego(ertek)});
    most = ertek;
    mutatott_.*mezo = ertek;
    BeirtJelol(tetel, jel, !szamitott);
}

std::string TetelBevitel::FelulirasUzenet() const {
    static constexpr const char* okok[] = {"Az \"Összeg\"",  "A \"Nap\"",
                                           "Az \"Óra\"",     "A \"Százalék\"",
                                           "Az \"Adóalap\"", "Az időszak (\"Tól\", \"Ig\")"};
    const std::string ok = okok[static_cast<int>(bemenet_)];
    std::string s;
    if (felulirtak_.size() == 1) {
        const FelulirtAdat& f = felulirtak_.front();
        s = ok + " megváltozott, ezért a program újraszámolta " + Nevelovel(f.felirat) +
            " értékét: a beírt " + SzamIrasa(f.beirt) + " helyett " + SzamIrasa(f.szamitott) + ".";
    } else if (!felulirtak_.empty()) {
        s = ok + " megváltozott, ezért a program újraszámolta a beírt értékeket:";
        for (const FelulirtAdat& f : felulirtak_)
            s += "\n\"" + f.felirat + "\": " + SzamIrasa(f.beirt) + " helyett " + SzamIrasa(f.szamitott);
    }
    // The computed figures that moved with the master data since the item was calculated, in the same
    // box: the clerk sees both figures before the new one is stored.
    if (!mozdultak_.empty()) {
        if (!s.empty())
            s += "\r\r";
        s += AlapValtozasUzenet(ok + " megváltozott.", tetel.SF_JCKOD, mozdultak_, {});
    }
    if (!hatastalan_.empty()) {
        if (!s.empty())
            s += "\r\r";
        s += hatastalan_;
    }
    return s;
}

void TetelBevitel::KodKilepes(std::string_view kod) {
    const Rekord& jc = k_.JogcimKell(kod);
    // Filled on a copy: a formula that fails leaves the dialog as it was.
    Tetel t = UjTetel(k_, kod);
    t.SF_EHOSZAZLEV = tetel.SF_EHOSZAZLEV; // the one field open before the code is given
    if (jc.Igen("JC_EHOLEV"))
        t.SF_EHOSZAZLEV = k_.Parameter("52");
    if (vallalkozo_) {
        t.SF_NAP = k_.MunkanapSzam();
    } else if (kod == "100") {
        AlapberTetel(k_, l_, t, kod);
    } else if (kod == "102") {
        UnnepnapTetel(k_, l_, t, kod);
    } else {
        // The base of a percentage formula is summed for this code over the list as it stands.
        t.SF_OSSZEG = OsszegSzamitas(k_, l_, t);
    }
    HelyettesSzamla(k_, l_, t);
    tetel = std::move(t);
    mutatott_ = tetel;
    elozo_ = tetel;
    kodMegadva_ = true;
}

void TetelBevitel::OsszegKilepes() {
    Kezdet(Bemenet::Osszeg);
    AlapSzamitas();
    Vege();
}

void TetelBevitel::NapSzamitas() {
    const bool valtozott = tetel.SF_NAP != elozo_.SF_NAP;
    const bool adatMozdult = valtozott && AdatMozdult();
    // Empty days give no hours: the hours of an item paid by the hour stay as they were entered.
    if (tetel.SF_NAP)
        Beallit(&Tetel::SF_ORA, ProgramOra(k_, l_, tetel), valtozott, BeirtMezo::Ora, "Óra");
    // An amount of its own follows neither the days nor the hours.
    if (!SajatOsszeg(tetel))
        OsszegSzabalySzerint(valtozott);
    AlapSzamitas();
    AdatValtozasJegyzes(adatMozdult);
}

void TetelBevitel::NapKilepes() {
    Kezdet(Bemenet::Nap);
    NapSzamitas();
    Vege();
}

void TetelBevitel::OraKilepes() {
    Kezdet(Bemenet::Ora);
    const bool valtozott = !Egyenlo(tetel.SF_ORA, elozo_.SF_ORA);
    const bool adatMozdult = valtozott && AdatMozdult();
    if (!SajatOsszeg(tetel))
        OsszegSzabalySzerint(valtozott);
    AlapSzamitas();
    AdatValtozasJegyzes(adatMozdult);
    Vege();
}

void TetelBevitel::SzazalekKilepes() {
    Kezdet(Bemenet::Szazalek);
    const bool valtozott = !Egyenlo(tetel.SF_SZAZALEK, elozo_.SF_SZAZALEK);
    const bool adatMozdult = valtozott && AdatMozdult();
    // An amount of its own before and after does not follow the percentage; one of no recurring item
    // that the percentage leaves to its own amount stays as it is.
    if (!SajatOsszeg(tetel) || !SajatOsszeg(elozo_))
        OsszegSzabalySzerint(valtozott);
    AlapSzamitas();
    AdatValtozasJegyzes(adatMozdult);
    if (valtozott)
        HatastalanJegyzes();
    Vege();
}

void TetelBevitel::HatastalanJegyzes() {
    const Rekord* jc = k_.Jogcim(tetel.SF_JCKOD);
    if (!jc)
        return;
    int keplet = 0;
    try {
        keplet = SzamitasiKeplet(*jc);
    } catch (const std::exception&) {
        return; // the field routines tell a formula that cannot be read
    }
    const bool levonas = TipusEgyike(*jc, "34");
    const double osszeg = Kerek(Szam(tetel.SF_OSSZEG));
    const double szazalek = Szam(tetel.SF_SZAZALEK);
    const std::string tetele = "A(z) " + tetel.SF_JCKOD + " jogcím (" + tetel.SF_JCNEV + ")";
    if (szazalek == 0) {
        // The kind's rule: a percentage of 0 leaves the item to its own amount, which stands.
        if (osszeg != 0 && SajatOsszeg(tetel) && (keplet == 6 || keplet == 7))
            hatastalan_ = "Figyelem!\r" + tetele + " százaléka 0 %: a tétel a saját összegével (" +
                          SzamIrasa(osszeg) + " Ft) marad, " +
                          (levonas ? "a levonás folytatódik." : "a program ezt számfejti.") +
                          "\rHa nem kéri, törölje a tételt!";
        return;
    }
    if (osszeg != 0)
        return;
    if (keplet == 7 && !tetel.SF_RJSORSZAM) {
        hatastalan_ = "Figyelem!\r" + tetele + " kézzel felvitt tételének " + SzamIrasa(szazalek) +
                      " %-a 0 Ft: a nettó átutalását csak a dolgozó ismétlődő tétele adja, a kézzel felvitt "
                      "tétel nem utal semmit.";
        return;
    }
    if (!SzazalekosKeplet(keplet))
        return;
    const double alap = SzazalekAlapSzamitas(k_, l_, tetel);
    hatastalan_ = "Figyelem!\r" + tetele + " " + SzamIrasa(szazalek) + " %-a 0 Ft: az alapja ebben a " +
                  "kifizetésben " + SzamIrasa(alap) + " Ft, a tétel " +
                  (levonas ? "nem von le semmit." : "nem fizet semmit.") +
                  (alap == 0 ? "\rAz alapjába számító tételek nincsenek ebben a kifizetésben." : "");
}

void TetelBevitel::AdoalapKilepes() {
    Kezdet(Bemenet::Adoalap);
    // A tax base the clerk typed is his in the contribution base too: the amount left unchanged
    // keeps both.
    if (!vallalkozo_ && k_.JogcimKell(tetel.SF_JCKOD).Igen("JC_SZJAKOT"))
        Beallit(&Tetel::SF_JARALAP, tetel.SF_ADOALAP, !Egyenlo(tetel.SF_ADOALAP, elozo_.SF_ADOALAP),
                BeirtMezo::Jaralap, "Járulék alap", !Beirt(tetel, BeirtMezo::Adoalap));
    Vege();
}

bool TetelBevitel::IdoszakKilepes() {
    Kezdet(Bemenet::Idoszak);
    const std::optional<int> napok = IdoszakNapSzam(k_, tetel);
    if (!napok || tetel.SF_NAP == napok) {
        Vege();
        return false;
    }
    // Days that are not the period's are refused at "OK": computed ones follow the period as it stands,
    // typed ones only a changed period.
    Beallit(&Tetel::SF_NAP, napok,
            tetel.SF_TOL != elozo_.SF_TOL || tetel.SF_IG != elozo_.SF_IG || !Beirt(tetel, BeirtMezo::Nap),
            BeirtMezo::Nap, "Nap");
    const bool valtozott = tetel.SF_NAP == napok;
    if (valtozott)
        NapSzamitas();
    Vege();
    return valtozott;
}

void TetelBevitel::AlapSzamitas() {
    const TetelAlapok a = AlapokOsszegbol(k_, tetel);
    // The bases follow the amount: typed ones stay while it is the amount they were typed beside.
    const bool valtozott = !Egyenlo(tetel.SF_OSSZEG, elozo_.SF_OSSZEG);
    if (a.ado)
        Beallit(&Tetel::SF_ADOALAP, a.ado, valtozott, BeirtMezo::Adoalap, "Adóalap");
    if (a.jar)
        Beallit(&Tetel::SF_JARALAP, a.jar, valtozott, BeirtMezo::Jaralap, "Járulék alap");
}

std::optional<std::string> DatumSorrendHiba(const std::optional<engine::Date>& tol,
                                            const std::optional<engine::Date>& ig) {
    if (!tol && !ig)
        return std::nullopt;
    if (tol && ig && *tol <= *ig)
        return std::nullopt;
    return std::string(kDatumSorrendHiba);
}

std::optional<std::string> NapSzamHiba(const Kornyezet& k, const std::optional<int>& nap) {
    if (!nap || *nap <= k.HonapHossza())
        return std::nullopt;
    return "A napok száma nem lehet több, mint a hónap napjainak száma (" + std::to_string(k.HonapHossza()) +
           ")!";
}

namespace {

// The refusal of a negative figure of the item `t`: its days or hours below 0 and the month's `korlat`.
std::string NegativHiba(const Tetel& t, const char* mik, double ertek, double korlat) {
    return "A(z) " + t.SF_JCKOD + " jogcím " + mik + " (" + SzamIrasa(ertek) +
           ") nem lehetnek negatívak: 0 és " + SzamIrasa(korlat) + " közötti érték adható meg!";
}

// A deduction's amount or percentage (`szazalek`) below 0 would pay the employee: a garnishment or
// another deduction (types "3", "4") never does; its percentage is 0..100.
std::optional<std::string> LevonasNegativHiba(const Kornyezet& k, const Tetel& t,
                                              const std::optional<double>& ertek, bool szazalek) {
    // A percentage above 100 would take more than its base: the master data's recurring items hold a
    // deduction's percentage to 0..100 as well.
    const bool tul = szazalek && ertek && *ertek > 100;
    if (!ertek || (*ertek >= 0 && !tul))
        return std::nullopt;
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc || !TipusEgyike(*jc, "34"))
        return std::nullopt;
    const std::string eleje = "A(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV + ") " +
                              (szazalek ? "százaléka" : "összege") + " (" + SzamIrasa(ertek) +
                              (szazalek ? " %" : " Ft") + ")";
    if (tul)
        return eleje + " nem lehet több 100 %-nál: 0 és 100 közötti érték adható meg!";
    return eleje + " nem lehet negatív: a levonás nem fizethet a dolgozónak!";
}

} // namespace

std::optional<std::string> TetelBevitel::NapHiba(const std::optional<int>& nap) const {
    // Named with the item and the figure, as the other bounds are: the clerk may be refused at "OK",
    // away from the field.
    if (std::optional<std::string> hiba = NapSzamHiba(k_, nap)) {
        if (!KodMegadva())
            return hiba;
        (*hiba)[0] = 'a';
        return "A(z) " + tetel.SF_JCKOD + " jogcím napjai (" + std::to_string(*nap) + "): " + *hiba;
    }
    if (!KodMegadva())
        return std::nullopt;
    Tetel t = tetel;
    t.SF_NAP = nap;
    if (nap && *nap < 0)
        return NegativHiba(t, "napjai", *nap, NapKorlat(k_, t));
    return FizetettNapHiba(k_, l_, t, modositott_);
}

std::optional<std::string> TetelBevitel::OraHiba(const std::optional<double>& ora) const {
    if (!KodMegadva())
        return std::nullopt;
    Tetel t = tetel;
    t.SF_ORA = ora;
    if (ora && *ora < 0)
        return NegativHiba(t, "órái", *ora, OraKorlat(k_, t));
    return FizetettOraHiba(k_, l_, t, modositott_);
}

std::optional<std::string> TetelBevitel::SzazalekHiba(const std::optional<double>& szazalek) const {
    return KodMegadva() ? LevonasNegativHiba(k_, tetel, szazalek, true) : std::nullopt;
}

std::optional<std::string> TetelBevitel::OsszegHiba(const std::optional<double>& osszeg) const {
    return KodMegadva() ? LevonasNegativHiba(k_, tetel, osszeg, false) : std::nullopt;
}

std::optional<std::string> TetelBevitel::Hiba() const {
    if (std::optional<std::string> h = OsszegHiba(tetel.SF_OSSZEG))
        return h;
    if (std::optional<std::string> h = NapHiba(tetel.SF_NAP))
        return h;
    if (std::optional<std::string> h = OraHiba(tetel.SF_ORA))
        return h;
    return SzazalekHiba(tetel.SF_SZAZALEK);
}

} // namespace payroll
