// The cost allocation of one month: for every employee and payment date, the employer's charges of
// that payment (the bases and amounts of its charge items) are shared out over the payment's pay
// items liable to them, in proportion to each item's amount, so that each charge can be booked to the
// item's job number. The items with a positive share fill the work table "List_KoltsFeloszt", in
// the order of job number, employee, pay item code, month, payment date and serial.
//
//   auto t = summaries::KoltsFelosztTablaLetrehoz(db);   // the user is told when it fails
//   summaries::KoltsFelosztGyujt(db, "001", 3, *t, folyamat);
#pragma once

#include "data/MunkaTabla.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace summaries {

inline constexpr const char* kKoltsFelosztTabla = "List_KoltsFeloszt";

// The charge figures of one payment: a charge item's base (SF_JARALAP) and amount (SF_OSSZEG),
// 0 when the payment has no item of that code.
struct KoltsTerhek {
    double b330 = 0, a330 = 0; // social security contribution ("330")
    double b332 = 0, a332 = 0; // "332"
    double b333 = 0, a333 = 0; // "333"
    double a341 = 0;
    double b327 = 0, a327 = 0;
    double b328 = 0, a328 = 0;
    double a336 = 0, a337 = 0;
    double b339 = 0, a339 = 0;
    double b351 = 0, a351 = 0; // vocational training contribution ("351")
    double b324 = 0;
    // Takes the first item of a code; later items of the same code are not read.
    void Tetel(const std::string& jcKod, double alap, double osszeg);

  private:
    std::set<std::string> latott_;
};

// The charges a pay item code is liable to ("I" in Jogcim).
struct KoltsKotelezettseg {
    bool szha = false;       // JC_SZHAKOT
    bool madoj = false;      // JC_MADOJKOT
    bool nyj = false;        // JC_NYJKOT
    bool szakkepzes = false; // JC_SZAKKEPZES
};

// An item's shares, whole forints.
struct KoltsReszek {
    double tbjNyb = 0, tbjEb = 0, tbjEbp = 0, start10 = 0, start20 = 0, korbizJar = 0, maj = 0, mnypv = 0,
           szakkep = 0;
    double Osszeg() const {
        return tbjNyb + tbjEb + tbjEbp + start10 + start20 + korbizJar + maj + mnypv + szakkep;
    }
};

// The shares of an item of amount s: a charge × s / the payment's base that charge was levied on,
// in extended precision, rounded to whole forints (halves away from zero).
KoltsReszek KoltsReszesedes(const KoltsTerhek& t, const KoltsKotelezettseg& k, double s);

// The empty work table (42 fields); nullptr after "HIBA történt a tábla létrehozásakor! ".
std::unique_ptr<data::MunkaTabla> KoltsFelosztTablaLetrehoz(engine::Database& db);

// Fills the work table with the month's items of company cegKod that receive a positive share, one
// transaction per payment; folyamat(done, all) counts the payments. Errors go to the caller.
void KoltsFelosztGyujt(engine::Database& db, const std::string& cegKod, int honap,
                       const data::MunkaTabla& tabla, const std::function<void(int, int)>& folyamat = {});

} // namespace summaries
