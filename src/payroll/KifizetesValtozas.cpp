#include "payroll/KifizetesValtozas.h"

#include "common/Datum.h"
#include "common/SzamSzoveg.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace payroll {

namespace {

int64_t Osszesen(const std::vector<KifizetesiMod>& modok) {
    int64_t s = 0;
    for (const KifizetesiMod& m : modok)
        s += m.osszeg;
    return s;
}

int64_t Osszege(const std::vector<KifizetesiMod>& modok, const std::string& kod) {
    int64_t s = 0;
    for (const KifizetesiMod& m : modok)
        if (m.kod == kod)
            s += m.osszeg;
    return s;
}

// The ways of either side that carry an amount on one of them, in the payslip's order: the deductions
// of formula kind 07 by code, the cash last.
std::vector<KifizetesiMod> Modok(const std::vector<KifizetesiMod>& elotte,
                                 const std::vector<KifizetesiMod>& utana) {
    std::vector<KifizetesiMod> modok;
    for (const std::vector<KifizetesiMod>* oldal : {&utana, &elotte})
        for (const KifizetesiMod& m : *oldal) {
            const bool megvan = std::any_of(modok.begin(), modok.end(),
                                            [&](const KifizetesiMod& x) { return x.kod == m.kod; });
            if (!megvan && (Osszege(elotte, m.kod) != 0 || Osszege(utana, m.kod) != 0))
                modok.push_back({m.kod, m.nev, 0});
        }
    std::sort(modok.begin(), modok.end(), [](const KifizetesiMod& a, const KifizetesiMod& b) {
        return (a.kod == "750") != (b.kod == "750") ? b.kod == "750" : a.kod < b.kod;
    });
    return modok;
}

// What a side paid: its ways with an amount ("Bankszámlára utalás 9 712 Ft"), or the cash of 0.
std::string Kapott(const std::vector<KifizetesiMod>& modok) {
    std::string s;
    for (const KifizetesiMod& m : Modok(modok, {}))
        s += (s.empty() ? "" : ", ") + m.nev + " " + ForintSzoveg(Osszege(modok, m.kod));
    return s.empty() ? std::string(kKifizetendoFelirat) + " " + ForintSzoveg(0) : s;
}

// The payslip's caption of a debt, inside a sentence: "a dolgozó tartozása".
std::string TartozasSzo() {
    return "a" + std::string(kTartozasFelirat).substr(1);
}

std::string Tartozas(int64_t osszeg) {
    return TartozasSzo() + " " + ForintSzoveg(osszeg);
}

std::string FizetesValtozas(const KifizetesValtozas& v);

// The same bank item: one code to one beneficiary's account.
bool UgyanOda(const BankiTetel& a, const BankiTetel& b) {
    return a.kod == b.kod && a.kinek == b.kinek && a.szamla == b.szamla;
}

int64_t BankOsszeg(const std::vector<BankiTetel>& tetelek, const BankiTetel& b) {
    int64_t s = 0;
    for (const BankiTetel& t : tetelek)
        if (UgyanOda(t, b))
            s += t.osszeg;
    return s;
}

// The accounts the payment's bank items of the beneficiary's code went to other than `b`'s, after the
// change, each once: where the item was re-pointed (the beneficiary's new account).
std::vector<const BankiTetel*> MasSzamlak(const KifizetesValtozas& v, const BankiTetel& b) {
    std::vector<const BankiTetel*> v2;
    for (const BankiTetel& t : v.bankUtana)
        if (t.kod == b.kod && t.kinek == b.kinek && t.szamla != b.szamla &&
            std::none_of(v2.begin(), v2.end(), [&](const BankiTetel* x) { return UgyanOda(*x, t); }))
            v2.push_back(&t);
    return v2;
}

// A bank item lowered or gone on one payment that the same change raised on another payment of the month
// (a month's amount moved with a row or a payment deleted), or on the same payment to the beneficiary's
// other account (the item re-pointed): the receiving file sends it again, on top of what the first one
// may have sent already. Each such receiving file told with its figures and the two files' total, and,
// for a row moved, what the clerk does if the first file has gone: the row typed back by hand with the
// account it goes to.
std::string Atkerult(const KifizetesValtozas& v, const BankiTetel& b, int64_t elkuldott, int64_t marad,
                     const std::vector<KifizetesValtozas>& valtozasok) {
    std::string s;
    const std::string innen = common::FormatDate(v.kifizDat);
    for (const BankiTetel* m : MasSzamlak(v, b)) {
        const int64_t e = BankOsszeg(v.bankElotte, *m), u = BankOsszeg(v.bankUtana, *m);
        if (u <= e)
            continue;
        s += " A(z) " + innen + ". napi utalás fájlja újra elkészítve " + ForintSzoveg(u) + "-ot küld " +
             b.kinek + " részére a(z) " + m->szamla + " számlára (eddig " + ForintSzoveg(e) +
             "-ot): ha a korábban elkészült fájl már elment, a két fájl együtt " +
             ForintSzoveg(elkuldott + u) + "-ot küld.";
    }
    for (const KifizetesValtozas& w : valtozasok) {
        if (&w == &v)
            continue;
        const int64_t e = BankOsszeg(w.bankElotte, b), u = BankOsszeg(w.bankUtana, b);
        if (u <= e)
            continue;
        const std::string ide = common::FormatDate(w.kifizDat);
        s += " A(z) " + ide + ". napi utalás fájlja most " + ForintSzoveg(u) + "-ot küld " + b.kinek +
             " részére (eddig " + ForintSzoveg(e) + "-ot): ha a(z) " + innen +
             ". napi fájl már elment, a két fájl együtt " + ForintSzoveg(elkuldott + u) + "-ot küld.";
        // What was sent stays the month's taking when the row is there to say so: typed back on the
        // payment that sent it (the month's other payments then count it), with the account it went to
        // (a row without one would be withheld and sent to nobody), and gone from the other.
        if (!v.torolt)
            s += " Ilyenkor vegye fel a tételt kézzel a(z) " + innen + ". napi kifizetésbe (" +
                 ForintSzoveg(elkuldott - marad) + ", a \"Számla\" mezőben a(z) " + b.szamla +
                 " számlaszámmal), és törölje a(z) " + ide + ". napiból.";
    }
    return s;
}

// The bank items whose amount changed, each once: to whom, both figures, and what the payment date's
// bank file sent if it was made before the change, and the file of another date that sends it instead.
std::string BankValtozas(const KifizetesValtozas& v, const std::vector<KifizetesValtozas>& valtozasok) {
    std::string s;
    std::vector<BankiTetel> voltak;
    for (const std::vector<BankiTetel>* oldal : {&v.bankElotte, &v.bankUtana})
        for (const BankiTetel& b : *oldal) {
            if (std::any_of(voltak.begin(), voltak.end(),
                            [&](const BankiTetel& x) { return UgyanOda(x, b); }))
                continue;
            voltak.push_back(b);
            const int64_t e = BankOsszeg(v.bankElotte, b), u = BankOsszeg(v.bankUtana, b);
            if (e == u)
                continue;
            s += "\rBanki utalás: " + b.kod + " " + b.nev + ", " + b.kinek + " részére (" + b.szamla +
                 "): " + ForintSzoveg(e) + " helyett " + ForintSzoveg(u) + ".";
            if (e > u)
                s += " Ha a(z) " + common::FormatDate(v.kifizDat) +
                     ". napi utalás fájlja már elkészült, abban " + ForintSzoveg(e) + " ment el " + b.kinek +
                     " részére." + Atkerult(v, b, e, u, valtozasok);
        }
    return s;
}

// One payment's line: what changed of what the employee receives or owes, and what is to be done.
std::string Valtozas(const KifizetesValtozas& v, const std::vector<KifizetesValtozas>& valtozasok) {
    return FizetesValtozas(v) + BankValtozas(v, valtozasok);
}

std::string FizetesValtozas(const KifizetesValtozas& v) {
    const int64_t elotte = Osszesen(v.elotte), utana = Osszesen(v.utana);
    const std::vector<KifizetesiMod> modok = Modok(v.elotte, v.utana);
    const bool ugyanaz = std::all_of(modok.begin(), modok.end(), [&](const KifizetesiMod& m) {
        return Osszege(v.elotte, m.kod) == Osszege(v.utana, m.kod);
    });
    std::string s = "A(z) " + common::FormatDate(v.kifizDat) + ". napi kifizetés " +
                    (v.torolt ? "törölve" : "tételei megváltoztak");
    if (ugyanaz)
        return s + (utana < 0 ? ", de " + TartozasSzo() + " (" + ForintSzoveg(-utana) + ") nem változott."
                              : ", de a dolgozónak járó összeg (" + Kapott(v.utana) + ") nem változott.");
    s += ": ";
    if (elotte >= 0 && utana >= 0) {
        // Only the ways whose figure changed: one that stayed is nothing to do.
        bool elso = true;
        for (const KifizetesiMod& m : modok) {
            const int64_t e = Osszege(v.elotte, m.kod), u = Osszege(v.utana, m.kod);
            if (e == u)
                continue;
            s += (elso ? "" : ", ") + m.nev + " " + ForintSzoveg(e) + " helyett " + ForintSzoveg(u);
            elso = false;
        }
        if (utana > elotte)
            return s + ". A különbözetet (" + ForintSzoveg(utana - elotte) + ") még ki kell fizetni.";
        if (utana < elotte)
            return s + ". A különbözetet (" + ForintSzoveg(elotte - utana) +
                   ") vissza kell kérni a dolgozótól.";
        return s + ". A dolgozónak járó összeg nem változott.";
    }
    // A negative figure is what the employee owes: told as his debt, and never as money to pay. A
    // payment that paid nothing is no debt of 0 Ft: it is told as his payslip tells it.
    if (elotte <= 0 && utana <= 0)
        return s +
               (elotte < 0 ? Tartozas(-elotte) + " helyett " + ForintSzoveg(-utana)
                           : Kapott(v.elotte) + " helyett " + Tartozas(-utana)) +
               ". Kifizetni nem kell semmit.";
    if (elotte > 0)
        return s + Kapott(v.elotte) + " helyett " + Tartozas(-utana) + ". A kifizetett " +
               ForintSzoveg(elotte) + "-ot vissza kell kérni a dolgozótól.";
    return s + Tartozas(-elotte) + " helyett " + Kapott(v.utana) + ". A dolgozónak még ki kell fizetni " +
           ForintSzoveg(utana) + "-ot.";
}

} // namespace

std::string KifizetesValtozasUzenet(const std::vector<KifizetesValtozas>& valtozasok) {
    if (valtozasok.empty())
        return {};
    // A deleted payment alone re-shared nothing: the month's other payments stand as they were.
    std::string s = "Figyelem!";
    if (std::any_of(valtozasok.begin(), valtozasok.end(),
                    [](const KifizetesValtozas& v) { return !v.torolt && !v.sajat; }))
        s += "\rA hónap kifizetéseinek havi összegei (minimális járulékalapok, kedvezmények, járulékok) a "
             "hónap mostani kifizetései szerint újraszámolódtak.";
    for (const KifizetesValtozas& v : valtozasok) {
        s += "\r" + Valtozas(v, valtozasok);
        for (const std::string& f : v.figyelmeztetesek)
            s += "\r" + f;
    }
    return s;
}

} // namespace payroll
