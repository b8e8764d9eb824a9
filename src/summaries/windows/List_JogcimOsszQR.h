// The pay item totals report "Bérösszesítő": one total line per pay item code of the selection with
// the code, its name and the summed amount, days and hours; with "Tételes" each code's single items
// (in employee code order) stand above its total line, the groups parted by an empty line.
//
// The net pay (kNettoJogcim, "Kifizetendő") totals the cash alone; what the employees owe stands apart
// on the line below it ("A dolgozók tartozása :"), as on the cash lists: a debt is never cash.
//
// The rows: Query1 holds the codes of the selection with their sums (columns pJOGCIM, Osszeg, Nap,
// Ora: one aggregate statement); with "Tételes" each code's items (Query2) are read by a statement
// of their own for the master's current code, without it no item is read.
#pragma once

#include "data/ReszletLekerdezes.h"
#include "forms/ListQRForm.h"
#include "summaries/Cimletjegyzek.h"
#include "summaries/SzamfejtValasztas.h"

#include <array>
#include <memory>
#include <string>

namespace summaries {

// The selection as the page header prints it (each "from - to").
struct JogcimOsszFejlec {
    std::string honap, kifizDatum, munkahely, dolgozo, jogcim;
};

class TList_JogcimOsszQRForm : public forms::TListQRForm {
  public:
    TList_JogcimOsszQRForm();

    // Before a run: the items' statement over the payroll table for the selection when they are
    // printed (its pay item range is the master's: the items take the master's code), the header,
    // the "Tételes" option.
    void Beallit(const std::string& tabla, const SzamfejtValasztas& v, const JogcimOsszFejlec& fejlec,
                 bool tetelek);
    // After the run: the items' statement closed.
    void Bezar();

    report::Label *QRLabel9, *QRLabel10;          // "Hónap :", the months
    report::Label *QRLabel19, *QRLabel20;         // "Kifiz. dát. :", the payment dates
    report::Label *QRLabel23, *QRLabel24;         // "Munkahely :", the workplaces
    report::Label *QRLabel25, *QRLabel26;         // "Dolgozó :", the employees
    report::Label *QRLabel27, *QRLabel28;         // "Jogcím :", the pay item codes
    report::SubDetailBand* QRSubDetail1;          // the single items
    std::array<report::Label*, 7> QRDBText1_7{};  // code, name, amount, days, hours, employee code, name
    report::Band* QRBand4;                        // the code's total line
    std::array<report::Label*, 6> QRLabel41_46{}; // code, name, "összesen :", amount, days, hours
    report::Band* QRChildBand1;                   // under the net pay's line: what the employees owe
    report::Label *QRLabel47, *QRLabel48;         // kTartozasokFelirat, the debts

    std::unique_ptr<data::ReszletLekerdezes> Query2;

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
    void QRSubDetail1BeforePrint();
    void QRBand4BeforePrint();

  private:
    bool tetelek_ = false;
    KeszpenzOsszesito netto_; // the selection's net pay items: the cash and the debts
};

} // namespace summaries
