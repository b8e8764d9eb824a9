#include "masterdata/DolgozoSzabalyok.h"

#include "common/Szoveg.h"
#include "data/TableDefs.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace masterdata {

// --- leave

int AlapszabadsagKor(const engine::Value& szuletesiDatum, int programEv) {
    if (szuletesiDatum.IsNull())
        return 20;
    const engine::Date d = szuletesiDatum.AsDate();
    if (d.days == 0)
        return 20;
    int y = 0, m = 0, day = 0;
    d.ToYmd(y, m, day);
    const int kor = programEv - y; // negative for a birth year after the program year: 20 days
    struct Lepcso {
        int kortol;
        int nap;
    };
    static constexpr std::array<Lepcso, 10> kLepcsok = {
        {{45, 30}, {43, 29}, {41, 28}, {39, 27}, {37, 26}, {35, 25}, {33, 24}, {31, 23}, {28, 22}, {25, 21}}};
    for (const Lepcso& l : kLepcsok)
        if (kor >= l.kortol)
            return l.nap;
    return 20;
}

double SzabadsagKeret(const engine::Value& elozoEvi, const engine::Value& targyevi,
                      const engine::Value& pot) {
    return elozoEvi.AsFloat() + targyevi.AsFloat() + pot.AsFloat();
}

// --- family allowance

std::string CsaladiKedvezmenyParameter(int n) {
    if (n <= 0)
        return {};
    if (n == 1)
        return "33";
    if (n == 2)
        return "34";
    return "35";
}

std::optional<double> CsaladiKedvezmeny(int gyermekek, int beszamitott, const data::EvParameterek& p) {
    // The counts are small integers; their sum is taken wide so that no pair of stored values overflows.
    const long long n = static_cast<long long>(gyermekek) + beszamitott;
    if (n <= 0)
        return std::nullopt;
    const std::string kulcs = CsaladiKedvezmenyParameter(n > 2 ? 3 : static_cast<int>(n));
    return gyermekek * p.Szam(kulcs);
}

// --- working hours

double HetiOraszam(double napiOraszam) {
    return napiOraszam * 5;
}

bool OraszamNullazo(std::string_view alkalmazasiMinoseg) {
    return alkalmazasiMinoseg > std::string_view("5") || alkalmazasiMinoseg < std::string_view("1");
}

// --- allowance periods

namespace {
// The same day and month `evek` years later; a day that does not exist then (29 February) falls on
// the last day of that month.
engine::Date EvekMulva(engine::Date d, int evek, bool& hianyzoNap) {
    int y = 0, m = 0, day = 0;
    d.ToYmd(y, m, day);
    hianyzoNap = !engine::Date::ValidYmd(y + evek, m, day);
    while (!engine::Date::ValidYmd(y + evek, m, day))
        --day;
    return engine::Date::FromYmd(y + evek, m, day);
}

struct KedvezmenyMezok {
    const char* kezdet;
    const char* valtas;
    const char* veg;
};
constexpr std::array<KedvezmenyMezok, 4> kKedvezmenyek = {{
    {"DG_PKEZDOKEZD", "DG_PKEZDOVALT", "DG_PKEZDOVEG"},
    {"DG_ALLASKERKEZD", "DG_ALLASKERVALT", "DG_ALLASKERVEG"},
    {"DG_GYESUTANKEZD", "DG_GYESUTANVALT", "DG_GYESUTANVEG"},
    {"DG_SZABADVALLKEZD", "DG_SZABADVALLVALT", "DG_SZABADVALLVEG"},
}};
} // namespace

KedvezmenyIdoszak KedvezmenyIdoszaka(engine::Date kezdet) {
    KedvezmenyIdoszak r;
    bool hianyzo = false;
    r.valtas = EvekMulva(kezdet, 2, hianyzo);
    const engine::Date harom = EvekMulva(kezdet, 3, hianyzo);
    // Three years from the start end the day before its anniversary; a start whose day has no
    // anniversary ends on the month's last day.
    r.veg = hianyzo ? harom : engine::Date(harom.days - 1);
    return r;
}

const std::vector<std::string>& KedvezmenyKezdetMezok() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> r;
        for (const KedvezmenyMezok& k : kKedvezmenyek)
            r.emplace_back(k.kezdet);
        return r;
    }();
    return v;
}

void KedvezmenyIdoszakKitolt(engine::DataSet& dolgozo, std::string_view kezdetMezo) {
    for (const KedvezmenyMezok& k : kKedvezmenyek) {
        if (kezdetMezo != k.kezdet)
            continue;
        const engine::Field& kezdet = dolgozo.FieldByName(k.kezdet);
        if (kezdet.IsNull())
            return;
        const KedvezmenyIdoszak i = KedvezmenyIdoszaka(kezdet.AsDate());
        if (engine::Field& f = dolgozo.FieldByName(k.valtas); f.IsNull())
            f.SetAsDate(i.valtas);
        if (engine::Field& f = dolgozo.FieldByName(k.veg); f.IsNull())
            f.SetAsDate(i.veg);
        return;
    }
}

// --- field checks

bool ProgramEvben(engine::Date d, int programEv) {
    return d >= engine::Date::FromYmd(programEv, 1, 1) && d <= engine::Date::FromYmd(programEv, 12, 31);
}

// --- contribution liabilities

bool BiztositottAlkalmazasiMinoseg(std::string_view alkalmazasiMinoseg) {
    const std::string kod = common::Trim(alkalmazasiMinoseg);
    return kod == "1" || kod == "2" || kod == "5" || kod == "6";
}

const std::vector<std::string>& AlapKotelezettsegMezok() {
    static const std::vector<std::string> v = {"DG_NYUGJAR", "DG_EGBIZJARTERM", "DG_EGBIZJARPENZ",
                                               "DG_MPJDOLG", "DG_SZHA"};
    return v;
}

std::vector<std::string> ElvartKotelezettsegek(std::string_view alkalmazasiMinoseg, bool nyugdijas) {
    if (!BiztositottAlkalmazasiMinoseg(alkalmazasiMinoseg))
        return {};
    if (nyugdijas)
        return {"DG_NYUGJAR", "DG_SZHA"};
    return AlapKotelezettsegMezok();
}

namespace {

bool Nyugdijas(const engine::DataSet& dolgozo) {
    return common::Trim(dolgozo.FieldByName("DG_NYUGDIJAS").AsString()) == "I";
}

bool Tartalmaz(const std::vector<std::string>& mezok, const std::string& mezo) {
    return std::find(mezok.begin(), mezok.end(), mezo) != mezok.end();
}

} // namespace

void AlapKotelezettsegek(engine::DataSet& dolgozo, std::string_view alkalmazasiMinoseg) {
    const std::vector<std::string> elvart = ElvartKotelezettsegek(alkalmazasiMinoseg, Nyugdijas(dolgozo));
    for (const std::string& m : AlapKotelezettsegMezok())
        dolgozo.FieldByName(m).SetAsString(Tartalmaz(elvart, m) ? "I" : "N");
}

void NyugdijasKotelezettsegek(engine::DataSet& dolgozo, std::string_view alkalmazasiMinoseg) {
    const bool nyugdijas = Nyugdijas(dolgozo);
    const std::vector<std::string> most = ElvartKotelezettsegek(alkalmazasiMinoseg, nyugdijas);
    const std::vector<std::string> elotte = ElvartKotelezettsegek(alkalmazasiMinoseg, !nyugdijas);
    for (const std::string& m : AlapKotelezettsegMezok())
        if (Tartalmaz(most, m) != Tartalmaz(elotte, m))
            dolgozo.FieldByName(m).SetAsString(Tartalmaz(most, m) ? "I" : "N");
}

std::vector<std::string> HianyzoKotelezettsegekKitoltese(engine::DataSet& dolgozo) {
    const std::vector<std::string> elvart =
        ElvartKotelezettsegek(dolgozo.FieldByName("DG_ALKMIN").AsString(), Nyugdijas(dolgozo));
    std::vector<std::string> kitoltott;
    for (const std::string& m : AlapKotelezettsegMezok()) {
        engine::Field& f = dolgozo.FieldByName(m);
        if (!common::IsBlank(f.AsString()))
            continue;
        f.SetAsString(Tartalmaz(elvart, m) ? "I" : "N");
        kitoltott.push_back(m);
    }
    return kitoltott;
}

std::string DolgozoMezoFelirat(std::string_view mezo) {
    for (const engine::FieldDef& f : data::TablaDefinicio("Dolgozo").fields)
        if (f.name == mezo && !f.displayLabel.empty())
            return f.displayLabel;
    return std::string(mezo);
}

// --- the codes of the data services

const char* AdatszolgaltatasiKod(std::string_view alkalmazasiMinoseg) {
    const std::string kod = common::Trim(alkalmazasiMinoseg);
    if (kod == "1" || kod == "2")
        return "20";
    if (kod == "6" || kod == "8")
        return "30";
    if (kod == "7")
        return "21";
    return "";
}

void AdatszolgaltatasiKodok(engine::DataSet& dolgozo, std::string_view elozoMinoseg,
                            std::string_view alkalmazasiMinoseg) {
    const std::string elozo = AdatszolgaltatasiKod(elozoMinoseg);
    const std::string uj = AdatszolgaltatasiKod(alkalmazasiMinoseg);
    for (const char* m : {"DG_ALKMINADATSZ", "DG_NYENYIJOGVKOD"}) {
        engine::Field& f = dolgozo.FieldByName(m);
        const std::string most = common::Trim(f.AsString());
        if (most.empty() || most == elozo)
            f.SetValue(uj.empty() ? engine::Value() : engine::Value(uj));
    }
}

// --- the new record and the saved record

const std::vector<std::string>& IgenNemMezok() {
    static const std::vector<std::string> v = {
        "DG_NYUGDIJAS",    "DG_JOGIALL",     "DG_NYUGJAR",    "DG_EGBIZJARTERM",  "DG_EGBIZJARPENZ",
        "DG_ERDEKTAGD",    "DG_MPJDOLG",     "DG_VALLALKJAR", "DG_EHOTETELES",    "DG_SZHA",
        "DG_BALJAR",       "DG_MUNKADOIJAR", "DG_EVA",        "DG_KEZDOEV",       "DG_KULONADO",
        "DG_VKMEGOSZT",    "DG_OKPKIEG1",    "DG_MADOMEGALL", "DG_EHOLEV",        "DG_EKHOVALTELJ",
        "DG_TV1",          "DG_TV2",         "DG_TV3",        "DG_TV4",           "DG_TV5",
        "DG_CSJARKEDVERV", "DG_FOGYKEDV",    "DG_ADOJVI",     "DG_KIEGADOJVI",    "DG_JOVNYIL",
        "DG_KARRIERHID",   "DG_KOZFOGL",     "DG_GYGONDKEDV", "DG_SZAKKEPZETLEN", "DG_STARTNORMAL",
        "DG_STARTPLUSZ",   "DG_STARTEXTRA",  "DG_STARTBONUS", "DG_REHAB",         "DG_IDOSKORU",
        "DG_PKEZDO",       "DG_ALLASKER",    "DG_GYESUTAN",   "DG_SZABADVALL",
    };
    return v;
}

void DolgozoAlapertek(engine::DataSet& dolgozo) {
    struct Alap {
        const char* mezo;
        engine::Value ertek;
    };
    static const Alap kAlap[] = {
        {"DG_ALAPBER", 0.0},     {"DG_NAPIKOTORA", 8.0},    {"DG_HETIKOTORA", 40.0},
        {"DG_NAPIATL", 0.0},     {"DG_BETEGSZABKER", 15.0}, {"DG_MNYPDOLKIEG", 0.0},
        {"DG_MNYPVALKIEG", 0.0}, {"DG_MUNKAREND", "1"},     {"DG_JSORSZADATSZ", 1},
    };
    for (const Alap& a : kAlap)
        if (engine::Field& f = dolgozo.FieldByName(a.mezo); f.IsNull())
            f.SetValue(a.ertek);
}

void UjDolgozo(engine::DataSet& dolgozo, int programEv, engine::Date ma) {
    for (const std::string& m : IgenNemMezok())
        dolgozo.FieldByName(m).SetAsString("N");
    dolgozo.FieldByName("DG_EHOLEV").SetAsString("I");
    dolgozo.FieldByName("DG_CSJARKEDVERV").SetAsString("I");
    dolgozo.FieldByName("DG_EVISZAB")
        .SetAsInteger(AlapszabadsagKor(dolgozo.FieldByName("DG_SZULDAT").AsValue(), programEv));
    dolgozo.FieldByName("DG_SZABKER")
        .SetAsFloat(SzabadsagKeret(dolgozo.FieldByName("DG_ELOSZAB").AsValue(),
                                   dolgozo.FieldByName("DG_EVISZAB").AsValue(),
                                   dolgozo.FieldByName("DG_POTSZAB").AsValue()));
    DolgozoAlapertek(dolgozo);
    dolgozo.FieldByName("DG_NYITDAT").SetAsDate(ma);
    dolgozo.FieldByName("DG_NYITMOD").SetAsString("M");
}

std::string MunkakorFeorbol(engine::DataSet& feor, std::string_view feorKod) {
    const std::string kod = common::Trim(feorKod);
    if (kod.empty() || !feor.Active())
        return {};
    return feor.Lookup("FE_KOD", {engine::Value(kod)}, "FE_NEV").AsString();
}

// --- history

bool ElozmenyKell(const engine::Value& regiKezdet, const engine::Value& ujKezdet) {
    if (ujKezdet.IsNull())
        return false;
    return regiKezdet.IsNull() || ujKezdet.AsDate() > regiKezdet.AsDate();
}

engine::Date ElozmenyVege(engine::Date ujKezdet) {
    return engine::Date(ujKezdet.days - 1);
}

} // namespace masterdata
