// The cash denomination list "Kifizetési listák/Címletjegyzék": for one payment date, per payment
// place (in code order) the total of its net pay items (pay item "750") and how many notes and coins
// of each denomination pay them out (summaries/Cimletjegyzek.h); then the list's total and counts.
// The 2 and 1 forint coins are counted but not printed. A negative net pay item is what its employee
// owes, no cash: it counts in no total and no notes, and the band (and the list's total) names what
// the employees owe under its counts ("A dolgozók tartozása :").
#pragma once

#include "data/ReszletLekerdezes.h"
#include "forms/ListQRForm.h"
#include "summaries/Cimletjegyzek.h"
#include "summaries/windows/KifizetohelyLista.h"

#include <array>
#include <memory>
#include <utility>

namespace summaries {

class TList_CimletjegyzQRForm : public forms::TListQRForm {
  public:
    TList_CimletjegyzQRForm();

    // Before a run: the statement of a place's net pay items on the payment date, and the header.
    // After it: Bezar.
    void Beallit(const std::string& tabla, engine::Date datum, const std::string& datumSzoveg,
                 const KodTartomany& kifizetohelyek);
    void Bezar() { Tetelek.reset(); }

    // A row of denominations: the captions and the counts, one framed column each.
    struct CimletSor {
        std::array<report::Label*, common::kCimletek.size()> felirat{}, darab{};
        void Kiir(const CimletDarabok& db);
    };

    report::Label *QRLabel9, *QRLabel10;  // "Kifiz. dát. :", the payment date
    report::Label *QRLabel19, *QRLabel20; // "Kifiz. hely :", the places
    report::Label *QRLabel11, *QRLabel12; // the band: the place's code and its total
    CimletSor Sav;                        // the band's counts
    // "A dolgozók tartozása :" and the figure: what the employees of the band, of the list, owe
    // (no cash: in no total or count); empty without a debt.
    std::pair<report::Label*, report::Label*> SavTartozas, OsszesTartozas;
    report::Band* QRBand3;    // the summary
    report::Label* QRLabel14; // the list's total
    CimletSor Osszes;         // the list's counts

    std::unique_ptr<data::ReszletLekerdezes> Tetelek;
    CimletOsszesito Hely, Lista; // the band being printed, the whole list

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
};

class TList_CimletjegyzForm : public TKifizetohelyListForm {
    Q_OBJECT
  public:
    explicit TList_CimletjegyzForm(QWidget* parent = nullptr);
    ~TList_CimletjegyzForm() override;

    std::unique_ptr<TList_CimletjegyzQRForm> List_CimletjegyzQRForm;

    void BitBtn1Click() override;
};

} // namespace summaries
