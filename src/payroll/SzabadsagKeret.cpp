#include "payroll/SzabadsagKeret.h"

#include "common/Errors.h"
#include "payroll/BeirtErtek.h"
#include "payroll/OsszegSzamitas.h"

#include <cmath>

namespace payroll {

namespace {

// A day counter is an unsigned 16-bit number.
void Hozzaad(int& napok, int n) {
    napok += n;
    if (napok < 0 || napok > 65535)
        throw common::RangeError("SzabadsagKeretEllenoriz");
}

// The limit as it is written in the message: the platform's number text ("20", "20,5"), empty when
// the field is empty.
std::string KeretSzoveg(const Rekord& dolgozo, const char* mezo) {
    const engine::Value& v = dolgozo.Ertek(mezo);
    if (v.IsNull())
        return {};
    std::string s = engine::Value(v.AsFloat()).AsString();
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}

// The limit compared: rounded to a whole number, halves to even; empty counts as 0.
double Keret(const Rekord& dolgozo, const char* mezo) {
    return std::nearbyint(dolgozo.Szam(mezo));
}

} // namespace

std::vector<std::string> SzabadsagKeretEllenoriz(Kornyezet& k, const TetelLista& l) {
    int szabadsag = 0;
    int betegszabadsag = 0;
    std::vector<std::string> negativak;
    for (const Tetel& t : l) {
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (!jc)
            continue;
        const std::string tipus = jc->Szoveg("JC_SZABTIP");
        const bool szabadsagos = tipus == "1" || tipus == "2";
        // Days or hours below 0 (a row an earlier build stored past the dialog, which now refuses them):
        // the row stays as it was stored, and the clerk is told to mend it; its days take no leave.
        const std::string tetele = "Figyelem!\rA(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV + ") tárolt ";
        if (Szam(t.SF_NAP) < 0)
            negativak.push_back(tetele + "napjai (" + std::to_string(Szam(t.SF_NAP)) + ") negatívak" +
                                (szabadsagos
                                     ? std::string(": a ") + (tipus == "1" ? "szabadság" : "betegszabadság") +
                                           "keretbe nem számítanak"
                                     : std::string()) +
                                ". Negatív nap nem adható meg: javítsa vagy törölje a tételt!");
        if (Szam(t.SF_ORA) < 0)
            negativak.push_back(tetele + "órái (" + SzamIrasa(t.SF_ORA) +
                                ") negatívak. Negatív óra nem adható meg: javítsa vagy törölje a tételt!");
        // A deduction's amount below 0 pays the employee, and its bank item is never sent.
        if (Szam(t.SF_OSSZEG) < 0 && TipusEgyike(*jc, "34"))
            negativak.push_back(tetele + "összege (" + SzamIrasa(t.SF_OSSZEG) +
                                " Ft) negatív: a levonás nem fizethet a dolgozónak, és negatív utalás nem "
                                "megy a bankba. Javítsa vagy törölje a tételt!");
        if (szabadsagos && Szam(t.SF_NAP) > 0)
            Hozzaad(tipus == "1" ? szabadsag : betegszabadsag, Szam(t.SF_NAP));
    }
    for (const std::string& u : negativak)
        k.Figyelmeztet(u);
    Hozzaad(szabadsag, k.osszesen.OsszSzabNap1);
    Hozzaad(betegszabadsag, k.osszesen.OsszSzabNap2);

    std::vector<std::string> uzenetek;
    const std::string& id = k.Torzsszam();
    if (Keret(k.dolgozo, "DG_SZABKER") < szabadsag)
        uzenetek.push_back("A(z) " + id + " törzsszámú dolgozónak szabadságkeret túllépése van:\r" +
                           KeretSzoveg(k.dolgozo, "DG_SZABKER") + " megengedett / " +
                           std::to_string(szabadsag) + " felhasznált");
    if (Keret(k.dolgozo, "DG_BETEGSZABKER") < betegszabadsag)
        uzenetek.push_back("A(z) " + id + " törzsszámú dolgozónak betegszabadságkeret túllépése van:\r" +
                           KeretSzoveg(k.dolgozo, "DG_BETEGSZABKER") + " megengedett / " +
                           std::to_string(betegszabadsag) + " felhasznált");
    for (const std::string& u : uzenetek)
        k.Figyelmeztet(u);
    return uzenetek;
}

} // namespace payroll
