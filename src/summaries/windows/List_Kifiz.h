// The payment list "Kifizetési listák/Kifizetési lista": the cash payment sheet of one payment date.
// Each payment place starts a page of its own, headed by its name (also on the pages it runs over
// to): every net pay item (pay item "750") of the place on that date with a dotted line for the
// recipient's signature, then the place's total with a dotted line for the cashier. No grand total.
// A negative net pay item is what the employee owes: its line names the debt ("A dolgozó tartozása:
// 32750") where the amount and the signature stand, and the place's total is its cash alone.
#pragma once

#include "data/ReszletLekerdezes.h"
#include "forms/ListQRForm.h"
#include "summaries/Cimletjegyzek.h"
#include "summaries/windows/KifizetohelyLista.h"

#include <array>
#include <memory>

namespace summaries {

class TList_KifizQRForm : public forms::TListQRForm {
  public:
    TList_KifizQRForm();

    // Before a run: the statement of a place's net pay items (Query1's current payment date and
    // place). After it: Bezar.
    void Beallit(const std::string& tabla);
    void Bezar() { Tetelek.reset(); }

    report::Label *QRLabel9, *QRLabel10;         // "Kifizető hely :", the place's name
    report::SubDetailBand* QRSubDetail1;         // the items
    std::array<report::Label*, 5> QRDBText1_5{}; // code, name, payment date, amount, dotted line
    report::Band* QRBand3;                       // the place's total
    report::Label* QRLabel12;

    std::unique_ptr<data::ReszletLekerdezes> Tetelek;
    KeszpenzOsszesito Osszesen; // the running total of the place being printed: its cash alone

    void QRBand2BeforePrint() override;
    void QRSubDetail1BeforePrint();
    void KifizetohelyFejlec();
};

class TList_KifizForm : public TKifizetohelyListForm {
    Q_OBJECT
  public:
    explicit TList_KifizForm(QWidget* parent = nullptr);
    ~TList_KifizForm() override;

    std::unique_ptr<TList_KifizQRForm> List_KifizQRForm;

    void BitBtn1Click() override;
};

} // namespace summaries
