// The listing by pay item "Kifizetési listák/Listázás jogcímenként": every stored item of one pay
// item code within month, payment date, workplace (the employee's at the calculation), payment place
// and employee ranges, one line per item in Hungarian name order then by payment date, and the
// total rounded to whole forints. The net pay's (kNettoJogcim, "Kifizetendő") total is the cash alone,
// what the employees owe apart below it ("A dolgozók tartozása :"), as on the cash lists; so is each
// of its lines: a debt leaves the amount empty and is named on a line of its own under it ("A dolgozó
// tartozása :").
#pragma once

#include "forms/ListForm.h"
#include "forms/ListQRForm.h"
#include "summaries/Cimletjegyzek.h"
#include "summaries/SzamfejtValasztas.h"

#include <memory>

class QLabel;

namespace summaries {

class TList_JogcimQRForm : public forms::TListQRForm {
  public:
    TList_JogcimQRForm();

    report::Label *QRLabel9, *QRLabel10;  // "Hónap :", the months
    report::Label *QRLabel19, *QRLabel20; // "Kifiz. dát. :", the payment dates
    report::Label *QRLabel23, *QRLabel24; // "Munkahely :", the workplaces
    report::Label *QRLabel25, *QRLabel26; // "Dolgozó :", the employees
    report::Label *QRLabel27, *QRLabel28; // "Jogcím :", the code and its name
    report::Band* QRBand4;                // the summary: "összesen :" and the rounded total
    report::Label* QRLabel30;
    report::Band* QRChildBand1;           // the net pay's debts below the total
    report::Label *QRLabel35, *QRLabel36; // kTartozasokFelirat, the debts
    report::Band* QRChildBand2;           // under a net pay item that is a debt
    report::Label *QRLabel37, *QRLabel38; // "A dolgozó tartozása :", the debt

    bool Netto = false;         // the code listed is the net pay: its debts are no cash
    KeszpenzOsszesito Osszesen; // the running total of the run (every item of another code)
    double SorTartozas = 0;     // the debt of the line just printed, 0 for cash

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
};

class TList_JogcimForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_JogcimForm(QWidget* parent = nullptr);
    ~TList_JogcimForm() override;

    ui::NumEdit *CurrencyEdit1, *CurrencyEdit2; // months from, to
    ui::DateEdit *DateEdit1, *DateEdit2;        // payment dates from, to
    ui::MaskEdit *MaskEdit1, *MaskEdit2;        // workplaces (the employee's, SF_DGMHKOD)
    ui::MaskEdit *MaskEdit3, *MaskEdit4;        // payment places
    ui::MaskEdit *MaskEdit5, *MaskEdit6;        // employees
    ui::MaskEdit* MaskEdit7;                    // the pay item code
    QLabel* Label31;                            // its name
    std::unique_ptr<TList_JogcimQRForm> List_JogcimQRForm;

    SzamfejtValasztas Valasztas() const;

    void FormShow() override;
    void BitBtn1Click() override;
};

} // namespace summaries
