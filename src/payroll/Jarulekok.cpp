#include "payroll/Jarulekok.h"

#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "payroll/BeirtErtek.h"
#include "payroll/JarulekNapok.h"
#include "payroll/Jogcimek.h"
#include "payroll/MinJaralap.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>

namespace payroll {

namespace {

bool KivaAlany(const Kornyezet& k) {
    return k.ceg.ceg.Igen("CG_KIVA");
}

// The entrepreneur's floor of 351 applies only to the data-service kind "30".
constexpr std::string_view kSzakkepzesiMinimumAdatszolgaltatas = "30";

// Writes the item with its amount and rounded base, or removes it when the amount is 0.
void JarulekTetel(const Kornyezet& k, TetelLista& l, std::string_view kod, double osszeg, double alap) {
    JogcimFelvitelVagyTorles(k, l, kod, osszeg, Kerek(alap));
}

// The common course: the liable bases, a step's own additions already in `alap`, the rate of the
// parameter in percent.
void SzazalekosJarulek(const Kornyezet& k, TetelLista& l, std::string_view kod, double alap,
                       std::string_view kulcs) {
    JarulekTetel(k, l, kod, Szazaleka(alap, k.Parameter(kulcs)), alap);
}

// A contribution due over the month: the rate of the month's base (this payment's `alap` with
// `masokAlapja`, what the month's other payments charged it on) rounded once, less `masokJarulek`,
// what they charged. Rounded on each payment, two payments' halves came to a forint more than the
// month's base times the rate.
void HaviSzazalekosJarulek(const Kornyezet& k, TetelLista& l, std::string_view kod, double alap,
                           double masokAlapja, double masokJarulek, std::string_view kulcs) {
    JarulekTetel(k, l, kod, Szazaleka(masokAlapja + alap, k.Parameter(kulcs)) - masokJarulek, alap);
}

// The base of the first 360 item, 0 when there is none: a share of it is the base of 330, 342 and the
// pension contribution for the EVA subjects of employment kinds "7" and "8".
double EvaAlap(const TetelLista& l) {
    const Tetel* t = l.Elso("360");
    return t ? Szam(t->SF_JARALAP) : 0;
}

// 390 and 394: the year's "108" amounts so far and this payment's, at the rate of the parameter.
// Written only when this payment has a "108" item; also when the amount is 0.
void Tetel108Utan(const Kornyezet& k, TetelLista& l, std::string_view kod, std::string_view kulcs) {
    if (!l.Elso("108")) {
        l.TorolElso(kod);
        return;
    }
    const double s = KodOsszeg(l, "108") + k.osszesen.Ossz108Osszeg;
    JogcimFelvitel(k, l, kod, Szazaleka(s, k.Parameter(kulcs)), Kerek(s));
}

} // namespace

void NemJaro(TetelLista& l, std::initializer_list<std::string_view> kodok) {
    // The step's own row only: a row the master data's recurring item brought (a union fee kept by the
    // payroll office by hand) is the recurring step's, not this step's to drop unseen.
    // Most steps find no row of theirs: asked first, so that the list is put in order only for one.
    for (std::string_view kod : kodok)
        for (Tetel* t : l.Van(kod) ? l.Mind(kod) : std::vector<Tetel*>{})
            if (!Beirt(*t, BeirtMezo::Osszeg) && !t->SF_RJSORSZAM) {
                l.Torol(*t);
                break;
            }
}

double VallalkozoiMinimumAlap(const Kornyezet& k, const TetelLista& l, double alap, VallalkozoiPadlo padlo) {
    if (!VallalkozoTag(k))
        return alap;
    const int napok = JarulekNapok(k, l);
    const double szorzo = padlo == VallalkozoiPadlo::Nyugdij    ? common::ev::kMinAlap700Szorzo
                          : padlo == VallalkozoiPadlo::Egeszseg ? common::ev::kMinAlap304Szorzo
                                                                : common::ev::kMinAlap330Szorzo;
    // The monthly amount at the factor for the days of 30: the product exactly, and one division last,
    // so that a base of a half forint stays a half (163 841 x 1.5 / 30 x 30 came to 245 761.4999...).
    const auto napokra = [&](double havi) {
        return static_cast<double>(
            common::KulcsSzerintPontosan(static_cast<long double>(havi) * napok, szorzo) /
            common::ev::kMinAlapNapok);
    };
    // The own minimum is the entrepreneur's minimum wage (or the guaranteed wage minimum he is owed).
    // A base undertaken above it is undertaken for the pension alone: the health, labour-market and
    // social contribution tax floors stay on the minimum wage.
    double sajatMinimum = k.dolgozo.Szam("DG_VALLALKMINBER");
    if (padlo == VallalkozoiPadlo::Nyugdij)
        sajatMinimum = std::max(sajatMinimum, k.dolgozo.Szam("DG_PIACIERT"));
    return std::max({alap, napokra(sajatMinimum), napokra(k.Parameter("32"))});
}

double TavolletiAlap(const Kornyezet& k, const TetelLista& l, std::string_view jelzo) {
    return JogcimOsszeg(
        k, l, [jelzo](const Rekord& jc) { return jc.Igen(jelzo) && JarulekKodos(jc); }, &Tetel::SF_JARALAP);
}

double HaviVallalkozoiAlap(const Kornyezet& k, const TetelLista& l, double alap, double masokAlapja,
                           double tavolletAlap, double masokTerhelt, VallalkozoiPadlo padlo) {
    if (!VallalkozoTag(k))
        return alap;
    // The floor is that of the days he worked (JarulekNapok leaves the absence's days out), and only
    // the income of those days meets it; what an absence pays (sick pay) bears the contribution on
    // its own base besides.
    const double munka = masokAlapja + alap - tavolletAlap;
    return VallalkozoiMinimumAlap(k, l, munka, padlo) + tavolletAlap - masokTerhelt;
}

void Jarulek304(Kornyezet& k, TetelLista& l) {
    if (!k.dolgozo.Igen("DG_MPJDOLG"))
        return NemJaro(l, {"304"});
    const Osszesenek& o = k.osszesen;
    const double alap = HaviVallalkozoiAlap(k, l, JelzoOsszeg(k, l, "JC_MPJDOLGKOT", &Tetel::SF_JARALAP),
                                            o.OsszHaviMpjJaralap,
                                            TavolletiAlap(k, l, "JC_MPJDOLGKOT") + o.OsszHaviMpjTavollet,
                                            o.Ossz304Jaralap, VallalkozoiPadlo::Egeszseg);
    HaviSzazalekosJarulek(k, l, "304", alap, o.Ossz304Jaralap, o.Ossz304, "20");
}

void Jarulek326(Kornyezet& k, TetelLista& l) {
    if (!k.dolgozo.Igen("DG_EHOLEV"))
        return NemJaro(l, {"326"});
    // Only the items that carry the 14 % deduction; an item without a percent carries none.
    const auto tizennegy = [&](const Tetel& t) {
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        return jc && jc->Igen("JC_EHOLEV") &&
               common::Kerekit(Szam(t.SF_EHOSZAZLEV)) ==
                   static_cast<int64_t>(common::ev::kEhoLevonasSzazalek);
    };
    const double alap = Osszeg(l, tizennegy, &Tetel::SF_ADOALAP);
    JarulekTetel(k, l, "326", Szazaleka(alap, common::ev::kEhoLevonasSzazalek), alap);
}

void Jarulek330(Kornyezet& k, TetelLista& l) {
    if (!k.dolgozo.Igen("DG_SZHA") || KivaAlany(k))
        return NemJaro(l, {"330", "390"});
    double alap = JelzoOsszeg(k, l, "JC_SZHAKOT", &Tetel::SF_JARALAP);
    if (k.dolgozo.Szoveg("DG_ALKMIN") == "7")
        alap += Pontosan(EvaAlap(l), common::ev::kEvaAlap7Szorzo);
    const Osszesenek& o = k.osszesen;
    alap = HaviVallalkozoiAlap(k, l, alap, o.OsszHaviSzhaJaralap,
                               TavolletiAlap(k, l, "JC_SZHAKOT") + o.OsszHaviSzhaTavollet, o.Ossz330Jaralap,
                               VallalkozoiPadlo::Szocho);
    HaviSzazalekosJarulek(k, l, "330", alap, o.Ossz330Jaralap, o.Ossz330, "23");
    Tetel108Utan(k, l, "390", "23");
}

void Jarulek339(Kornyezet& k, TetelLista& l) {
    if (!k.dolgozo.Igen("DG_SZHA") || k.dolgozo.Szoveg("DG_KORKEDVMKORKOD").empty())
        return NemJaro(l, {"339"});
    SzazalekosJarulek(k, l, "339", JelzoOsszeg(k, l, "JC_SZHAKOT", &Tetel::SF_JARALAP), "55");
}

void Jarulek351(Kornyezet& k, TetelLista& l) {
    if (KivaAlany(k))
        return NemJaro(l, {"351", "394"});
    double alap = JelzoOsszeg(k, l, "JC_SZAKKEPZES", &Tetel::SF_JARALAP);
    // The wage that earns these reliefs of the social contribution tax is free of this one too.
    for (std::string_view kedv : {"327T", "327V", "327X", "3271"})
        alap -= KodOsszeg(l, kedv);
    // The base is never below 0 over the month, not over one payment: a payment that takes pay back
    // gives back its share of what the month's other payments were charged, as 330 does, whichever of
    // them is dated first or recalculated last.
    const Osszesenek& o = k.osszesen;
    const double korabbi = o.OsszSzakkepzesJaralap - o.OsszSzakkepzesKedvezmeny;
    double havi = std::max(0.0, korabbi + alap);
    if (k.dolgozo.Szoveg("DG_ALKMINADATSZ") == kSzakkepzesiMinimumAdatszolgaltatas) {
        // As every floor: met by the income of the days worked, an absence's base on top.
        const double tavollet =
            std::clamp(TavolletiAlap(k, l, "JC_SZAKKEPZES") + o.OsszSzakkepzesTavollet, 0.0, havi);
        havi = VallalkozoiMinimumAlap(k, l, havi - tavollet, VallalkozoiPadlo::Szocho) + tavollet;
    }
    HaviSzazalekosJarulek(k, l, "351", havi - o.Ossz351Jaralap, o.Ossz351Jaralap, o.Ossz351, "44");
    Tetel108Utan(k, l, "394", "44");
}

void Jarulek360(Kornyezet& k, TetelLista& l) {
    if (!k.dolgozo.Igen("DG_EVA"))
        return NemJaro(l, {"360"});
    SzazalekosJarulek(k, l, "360", JelzoOsszeg(k, l, "JC_EVAKOT", &Tetel::SF_JARALAP), "45");
}

void Jarulek334(Kornyezet& k, TetelLista& l) {
    const auto bkj = [&](std::string_view masik) {
        return JogcimOsszeg(
            k, l,
            [masik](const Rekord& jc) { return jc.Igen("JC_BKJ") && (masik.empty() || jc.Igen(masik)); },
            &Tetel::SF_OSSZEG);
    };
    const auto tetel = [&](std::string_view kod, double f, std::string_view kulcs) {
        JarulekTetel(k, l, kod, Szazaleka(f * common::ev::kBkjSzorzo, k.Parameter(kulcs)), f);
    };
    tetel("334", bkj(""), "58");
    tetel("334A", bkj("JC_BKJEHO"), "59");
    tetel("334B", bkj("JC_KEDVBKJEHO"), "60");
}

void Jarulek342(Kornyezet& k, TetelLista& l) {
    if (!k.dolgozo.Igen("DG_BALJAR"))
        return NemJaro(l, {"342"});
    double alap = JelzoOsszeg(k, l, "JC_BALJKOT", &Tetel::SF_JARALAP);
    if (k.dolgozo.Szoveg("DG_ALKMIN") == "8")
        alap += Pontosan(EvaAlap(l), common::ev::kEvaAlap8Szorzo);
    const int napok = k.MunkaviszonyNapjai();
    const double havi = k.Parameter("28");
    const double osszeg = napok == k.HonapHossza() ? havi : havi / common::ev::k342Napok * napok;
    // Due once a month: a payment charges only what the month's other payments have not.
    JarulekTetel(k, l, "342", Kerek(osszeg) - k.osszesen.Ossz342, alap);
}

} // namespace payroll
