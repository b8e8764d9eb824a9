#include "masterdata/DolgozoEvkezdet.h"

#include "common/SegedUnit.h"
#include "masterdata/DolgozoSzabalyok.h"

#include <string>

namespace masterdata {

namespace {

std::string Mezo(const engine::DataSet& ds, const char* nev) {
    return ds.FieldByName(nev).AsString();
}
void Beir(engine::DataSet& ds, const char* nev, const engine::Value& v) {
    ds.FieldByName(nev).SetValue(v);
}
void Torol(engine::DataSet& ds, const char* nev) {
    ds.FieldByName(nev).Clear();
}

} // namespace

bool KilepettEvElott(const engine::DataSet& dolgozo, int programEv) {
    const engine::Field& kilep = dolgozo.FieldByName("DG_KILEPDAT");
    return !kilep.IsNull() && kilep.AsDate() < engine::Date::FromYmd(programEv, 1, 1);
}

KihagyottDolgozo KilepettEvElottKihagyva(const engine::DataSet& d) {
    const engine::Field& kilep = d.FieldByName("DG_KILEPDAT");
    const engine::Field& belep = d.FieldByName("DG_BELEPDAT");
    std::string ok = "kilépett az év előtt (" + common::DatumSzoveg(kilep.AsDate()) + ")";
    if (!belep.IsNull() && kilep.AsDate() < belep.AsDate())
        ok += ", a belépése (" + common::DatumSzoveg(belep.AsDate()) + ") előtt";
    return {Mezo(d, "DG_TORZSSZAM"), Mezo(d, "DG_NEV"), ok};
}

std::string KihagyottSor(const KihagyottDolgozo& k) {
    std::string kulcs = k.torzsszam.empty() ? std::string("üres törzsszám") : k.torzsszam;
    if (!k.nev.empty())
        kulcs += " " + k.nev;
    return kulcs + ": " + k.ok;
}

std::string KihagyottakSzovege(const std::vector<KihagyottDolgozo>& k, std::size_t legfeljebb) {
    if (k.empty())
        return "";
    std::string s = "Nem került át " + std::to_string(k.size()) + " dolgozó:";
    for (std::size_t i = 0; i < k.size() && i < legfeljebb; ++i)
        s += "\r" + KihagyottSor(k[i]);
    if (k.size() > legfeljebb)
        s += "\r... és további " + std::to_string(k.size() - legfeljebb) + " dolgozó.";
    return s;
}

void EvkezdoSzabalyok(engine::DataSet& d, const EvkezdoAdatok& ev, EvkezdoForras forras) {
    const bool import = forras == EvkezdoForras::Import;
    Beir(d, "DG_NYITDAT", engine::Value(ev.ma));
    Beir(d, "DG_NYITMOD", engine::Value(import ? "S" : "E"));

    const std::string alkmin = Mezo(d, "DG_ALKMIN");
    if (import && alkmin == "8")
        Beir(d, "DG_BALJAR", engine::Value("I"));
    if (Mezo(d, "DG_BERFORM") != "0" && alkmin == "6")
        Beir(d, "DG_BERFORM", engine::Value("0"));
    if (d.FieldByName("DG_MUNKAREND").IsNull())
        Beir(d, "DG_MUNKAREND", engine::Value("1"));
    if (d.FieldByName("DG_JSORSZADATSZ").IsNull())
        Beir(d, "DG_JSORSZADATSZ", engine::Value(int64_t{1}));

    Beir(d, "DG_CSJARKEDVERV", engine::Value("N"));
    if (import) {
        // A file without the liabilities would leave an insured employee paying no contribution:
        // he gets those of his kind, as a new employee in the window does.
        HianyzoKotelezettsegekKitoltese(d);
        Beir(d, "DG_SZHA", engine::Value("I"));
        if (Mezo(d, "DG_NYUGALKMIN2") == "11")
            Torol(d, "DG_NYUGALKMIN2");
    } else {
        for (const char* f : {"DG_CSALKEDV", "DG_ELOZOMNYP", "DG_ELOZOMNYPBEDAT", "DG_ELOZOMNYPKIDAT"})
            Torol(d, f);
        for (const char* f : {"DG_MADOMEGALL", "DG_EKHOVALTELJ"})
            Beir(d, f, engine::Value("N"));
    }

    engine::Field& minber = d.FieldByName("DG_VALLALKMINBER");
    for (const auto& [regi, uj] : ev.minberEmelesek)
        if (!minber.IsNull() && minber.AsFloat() == regi)
            minber.SetValue(engine::Value(uj));

    for (const char* f : {"DG_VEGZDAT", "DG_STARTKEZD", "DG_STARTVEG", "DG_STARTVALT"})
        Torol(d, f);
    for (const char* f :
         {"DG_STARTNORMAL", "DG_STARTPLUSZ", "DG_STARTEXTRA", "DG_STARTBONUS", "DG_KARRIERHID"})
        Beir(d, f, engine::Value("N"));

    if (alkmin == "1" || alkmin == "2" || alkmin == "5") {
        const int evi = AlapszabadsagKor(d.FieldByName("DG_SZULDAT").AsValue(), ev.programEv);
        Beir(d, "DG_EVISZAB", engine::Value(int64_t{evi}));
        Torol(d, "DG_ELOSZAB");
        Beir(d, "DG_SZABKER", engine::Value(evi + d.FieldByName("DG_POTSZAB").AsFloat()));
        Beir(d, "DG_BETEGSZABKER", engine::Value(int64_t{15}));
    } else {
        for (const char* f : {"DG_EVISZAB", "DG_ELOSZAB", "DG_SZABKER", "DG_POTSZAB", "DG_BETEGSZABKER"})
            Torol(d, f);
    }
}

} // namespace masterdata
