#include "masterdata/windows/DolgozoLapok.h"

namespace masterdata {

namespace {

DolgozoMezo M(const char* mezo) {
    return {.mezo = mezo};
}
// A code of the value sets of type tipus.
DolgozoMezo E(const char* mezo, const char* tipus) {
    return {.mezo = mezo, .kod = &forms::kErtekkeszlet, .tipus = tipus};
}
// A code of another table.
DolgozoMezo K(const char* mezo, const forms::KodMezo& kod) {
    return {.mezo = mezo, .kod = &kod};
}
// A field the window carries without showing it.
DolgozoMezo R(const char* mezo) {
    return {.mezo = mezo, .rejtett = true};
}

} // namespace

const std::vector<DolgozoMezo>& DolgozoFej() {
    static const std::vector<DolgozoMezo> fej = {M("DG_TORZSSZAM"), M("DG_ERVENYKEZD"), M("DG_NEV")};
    return fej;
}

const std::vector<DolgozoLap>& DolgozoLapok() {
    static const std::vector<DolgozoLap> lapok = {
        {"Személyi adatok",
         {M("DG_BELEPDAT"), M("DG_ADOAZ"), M("DG_TAJSZ"), M("DG_UTLEVELSZ"), E("DG_NEM", "N"),
          M("DG_LEANYKNEV"), M("DG_ANYJANEV"), M("DG_SZULHELY"), M("DG_ALLAMP"), M("DG_SZULDAT"),
          K("DG_MHKOD", forms::kMunkahely), M("DG_TITULUS"), M("DG_NYUGDIJAS"), M("DG_NYUGTORZSSZ"),
          M("DG_JOGIALL"), M("DG_OSTERMIGSZAM"), M("DG_CSALGAZDNYILVSZAM"), M("DG_MEZGAZDTERMSZAM"),
          R("DG_EADOTERH")}},
        {"Munkaszerződési adatok",
         {{.mezo = "DG_FEOR", .kod = &forms::kFEOR, .ellenorzes = false},
          M("DG_MUNKAKOR"),
          E("DG_BERFORM", "1"),
          E("DG_ALKMIN", "2"),
          M("DG_ALAPBER"),
          M("DG_NAPIKOTORA"),
          M("DG_HETIKOTORA"),
          M("DG_MUNKAIDOKERKEZD"),
          M("DG_MUNKAIDOKERHO"),
          E("DG_MUNKAREND", "S"),
          E("DG_GYEDGYESMELLETTI", "U"),
          E("DG_ALKMINADATSZ", "G"),
          M("DG_FOGLJELL"),
          E("DG_NYUGALKMIN2", "H"),
          M("DG_JSORSZADATSZ"),
          E("DG_NYENYIJOGVKOD", "L"),
          M("DG_KORKEDVMKORKOD"),
          M("DG_KORKEDVMKORTOL"),
          M("DG_KORKEDVMKORIG"),
          M("DG_BESOROL")}},
        {"Kötelezettségek",
         {M("DG_NYUGJAR"), M("DG_EGBIZJARTERM"), M("DG_EGBIZJARPENZ"), M("DG_ERDEKTAGD"), M("DG_MPJDOLG"),
          R("DG_VALLALKJAR"), R("DG_EHOTETELES"), M("DG_SZHA"), M("DG_BALJAR"), M("DG_VALLALKMINBER"),
          R("DG_MUNKADOIJAR")}},
        {"Elérhetőség",
         {M("DG_VAROS"), M("DG_KOZTER"), M("DG_KOZTERJEL"), M("DG_HAZSZ"), M("DG_EPULET"), M("DG_LEPCSOHAZ"),
          M("DG_EMELET"), M("DG_AJTO"), M("DG_HRSZ"), M("DG_IRSZ"), M("DG_KULFIRSZ"), M("DG_TELSZ")}},
        {"Bérezés", {M("DG_NAPIATL"), M("DG_TAVDIJKORR")}},
        {"Bérfeladás", {M("DG_MUNKSZAM"), M("DG_GYUJTO")}},
        {"Szabadság keret",
         {M("DG_ELOSZAB"), M("DG_EVISZAB"), M("DG_POTSZAB"), M("DG_SZABKER"), M("DG_BETEGSZABKER")}},
        {"Tagságok",
         {K("DG_MNYP", forms::kNyugP),
          R("DG_MNYPDOLKIEG"),
          R("DG_MNYPVALKIEG"),
          M("DG_MNYPBEDAT"),
          {.mezo = "DG_ELOZOMNYP", .kod = &forms::kNyugP, .nevLabel = false},
          M("DG_ELOZOMNYPBEDAT"),
          M("DG_ELOZOMNYPKIDAT"),
          M("DG_MNYPAZON"),
          E("DG_MNYPFORGKOD", "K"),
          E("DG_MNYPJOGVKOD", "L"),
          E("DG_TAJKIEGKOD", "8"),
          M("DG_ERDKEPV"),
          M("DG_ONKEPTTAGS"),
          M("DG_ONKPTTAGS")}},
        {"Nyilatkozatok",
         {M("DG_KTGHANYAD"),
          M("DG_KTGNYIL"),
          M("DG_KTGKULF"),
          M("DG_EVA"),
          M("DG_OKPKIEG1"),
          {.mezo = "DG_PIACIERT", .felirat = "Vállalt járulékalap :"},
          // The undertaken contribution base of the history: the hidden edit beside the one shown.
          R("DG_JARALAP"),
          M("DG_TARSASZ"),
          M("DG_TARSNEV"),
          M("DG_MADOMEGALL"),
          {.mezo = "DG_KORHATELOTTELLAT", .kod = &forms::kErtekkeszlet, .tipus = "T", .rejtett = true},
          M("DG_EHOLEV"),
          M("DG_EKHOERTHAT"),
          M("DG_EKHOVALTELJ"),
          M("DG_MEGJEGYZES"),
          R("DG_KEZDOEV"),
          R("DG_KULONADO"),
          R("DG_VKMEGOSZT"),
          R("DG_KEDVJAR"),
          R("DG_MASJOV"),
          R("DG_TV1"),
          R("DG_TV2"),
          R("DG_TV3"),
          R("DG_TV4"),
          R("DG_TV5")}},
        {"Kedvezmények",
         {M("DG_GYERMSZAM"),
          M("DG_BESZAMGYERM"),
          M("DG_CSALKEDV"),
          M("DG_CSJARKEDVERV"),
          M("DG_ELSOHAZASOSSZ"),
          M("DG_ELSOHAZASVEGE"),
          M("DG_FOGYKEDV"),
          M("DG_FOGYKEZD"),
          M("DG_FOGYVEG"),
          R("DG_ADOJVI"),
          R("DG_KIEGADOJVI"),
          M("DG_JOVNYIL"),
          {.mezo = "DG_ADOMOD", .kod = &forms::kErtekkeszlet, .tipus = "M", .rejtett = true}}},
        {"SZHA kedv.",
         {R("DG_KARRIERHID"),  M("DG_GYGONDKEDV"),     M("DG_KOZFOGL"),        M("DG_SZAKKEPZETLEN"),
          R("DG_VEGZDAT"),     R("DG_STARTKEZD"),      R("DG_STARTVEG"),       R("DG_STARTVALT"),
          R("DG_STARTNORMAL"), R("DG_STARTPLUSZ"),     R("DG_STARTEXTRA"),     R("DG_STARTBONUS"),
          M("DG_IDOSKORU"),    M("DG_PKEZDO"),         M("DG_PKEZDOKEZD"),     M("DG_PKEZDOVALT"),
          M("DG_PKEZDOVEG"),   M("DG_ALLASKER"),       M("DG_ALLASKERKEZD"),   M("DG_ALLASKERVALT"),
          M("DG_ALLASKERVEG"), M("DG_GYESUTAN"),       M("DG_GYESUTANKEZD"),   M("DG_GYESUTANVALT"),
          M("DG_GYESUTANVEG"), M("DG_REHAB"),          M("DG_REHABKEZD"),      M("DG_REHABVEG"),
          M("DG_SZABADVALL"),  M("DG_SZABADVALLKEZD"), M("DG_SZABADVALLVALT"), M("DG_SZABADVALLVEG")}},
        {"Kilépés",
         {M("DG_KILEPDAT"), M("DG_MEGSZMOD"), M("DG_ATLAGKER"), M("DG_ATLAGKEZD"), M("DG_ATLAGHONAP"),
          M("DG_UTMUNKAKOR"), M("DG_REHABKIEG"), M("DG_VEGKIHOTV"), R("DG_VEGKIHOTVFEL"), M("DG_FELMIDOKEZD"),
          M("DG_FELMIDOVEG"), M("DG_VEGKIKEZD"), M("DG_VEGKIVEG"), M("DG_UTMUNKNAP")}},
    };
    return lapok;
}

} // namespace masterdata
