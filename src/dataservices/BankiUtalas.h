// The net pay as a bank's group-transfer file: the payroll items of one pay code paid on one payment
// date, one record each, between the bank's header and trailer. What the three banks' files share
// is here: the items and their checks, the company's account, and the run of "Küldés" (the company,
// the folder ADATSZLG/<year>/<bank>, the save dialog that asks before replacing, the safe write, the
// messages). The layouts are the banks' own: OtpUtalas.h (OTP) and AtutalUtalas.h (the ATUTAL file
// of MKB and BPB).
//
// A file the bank would reject, or one that would move another amount than the payroll holds, is not
// written: an item without an account number, or with one that cannot exist (not 16 or 24 digits,
// or a wrong check digit: common/Bankszamla.h), stops the run naming every such item, and so does
// such an account of the company; an amount or total
// wider than its field stops it naming the record (files::FixRekord); the running total is 64-bit.
#pragma once

#include "engine/Value.h"
#include "files/Ertesitesek.h"
#include "files/KimenoFajl.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dataservices {

// A run refused before anything is written; the text says why in the user's words.
struct UtalasHiba : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One item to transfer: a payroll item of the pay code on the payment date, with its employee.
struct UtalasiTetel {
    std::string torzsszam;       // SF_DGTORZSSZAM
    std::string jogcim;          // SF_JCKOD
    std::string jogcimNev;       // SF_JCNEV
    int64_t osszeg = 0;          // SF_OSSZEG rounded to forints (halves away from zero), above 0
    std::string szamla;          // SF_SZAMLA as stored
    std::string nev;             // DG_NEV
    std::string irsz;            // DG_IRSZ
    std::string varos;           // DG_VAROS
    std::string kozter;          // DG_KOZTER
    std::string hazsz;           // DG_HAZSZ
    std::string kedvezmenyezett; // RJ_KEDVNEV of the recurring item the item came from, else DG_NEV
};

// The items of the pay code (trimmed) paid on the date, from the current company's payroll joined
// with its employees, in employee-number order (an employee's items in their serial order). Only
// items whose amount rounds to more than 0 forints are taken: they alone are written and counted.
// The beneficiary is the trimmed RJ_KEDVNEV of the recurring item whose employee, code and serial
// are the item's (an item of no recurring item counts as serial 0, else meets the first item of its
// code whose beneficiary's account it carries: one the clerk typed in place of it), when it is not
// empty.
std::vector<UtalasiTetel> UtalasiTetelek(const std::string& jogcim, engine::Date kifizetes);

// The digits of an account number ("11773016-12345678" -> "1177301612345678").
std::string SzamlaSzamjegyek(const std::string& szamla);

// UtalasHiba listing the items whose account holds no digit, is no account that can exist
// (common::BankszamlaHiba), or has more digits than the file's field of szelesseg takes (the bank
// rejects the first two, the last would be cut), each by its employee, code, amount and beneficiary
// when that is not the employee. Accounts stored before they were checked when typed are caught here.
void SzamlakEllenorzese(const std::vector<UtalasiTetel>& tetelek, int szelesseg);

// The company's account (CG_BANKSZLA) for a field of szelesseg digits. UtalasHiba when it has fewer
// than 16 digits, fails the account check (common::BankszamlaHiba), or more than the field takes and the
// digits beyond are not all zeros (an account of three groups whose third group is zeros fits a field of
// two).
std::string CegSzamlaMezo(const std::string& bankszla, int szelesseg);

// The current company's row of Cegek as the transfer files read it.
struct UtalasiCeg {
    std::string kod;      // CG_KOD
    std::string nev;      // CG_NEV
    std::string bankszla; // CG_BANKSZLA, as typed
};

// Progress of a run: kesz item records of osszes are written.
using UtalasFolyamat = std::function<void(std::size_t kesz, std::size_t osszes)>;

// One bank's file, for the run below.
struct BankiFajl {
    // The folder under ADATSZLG/<year> ("BankiUtOTP").
    std::string konyvtar;
    // The width of an item's account field (the items are checked against it).
    int szamlaSzelesseg = 24;
    // The proposed file name; checks what the name and the header are made of first (UtalasHiba).
    std::function<std::string(const UtalasiCeg&)> fajlnev;
    // Writes the records of the file; calls the progress after each item record.
    std::function<void(files::KimenoFajl&, files::Ertesitesek&, const UtalasiCeg&,
                       const std::vector<UtalasiTetel>&, const UtalasFolyamat&)>
        iras;
};

// The run of "Küldés": finds the current company ("Hiba történt..." when it is not in Cegek), makes
// the proposed name and reads and checks the items (the refusals of both shown in one message), makes the
// folder (the folder's error in an "Üzenetkezelő" box), asks for the file's name in the save dialog
// "Az utalás fájljának kiválasztása" (which asks before replacing a file), writes the file whole through
// files::FajlIrasa and names the file made ("Az utalás fájlja elkészült: " and its path): nothing is
// sent to the bank from here. Returns the path written; "" when nothing was
// (cancelled, refused or failed; the reason shown).
std::string UtalasKuldes(const std::string& jogcim, engine::Date kifizetes, const BankiFajl& fajl,
                         const UtalasFolyamat& folyamat = {});

} // namespace dataservices
