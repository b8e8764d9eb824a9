// The return aid window "Összesítő listák/Bevallás <year>. segédlet": a month range and a payment
// date range; its run computes the statistical headcount (of the year when the months differ, of
// the month otherwise) and previews the sheet.
#pragma once

#include "forms/ListForm.h"
#include "summaries/SzamfejtValasztas.h"
#include "summaries/windows/List_BevalSegQR.h"

#include <memory>

namespace summaries {

class TList_BevalSegForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_BevalSegForm(QWidget* parent = nullptr);
    ~TList_BevalSegForm() override;

    ui::NumEdit *CurrencyEdit1, *CurrencyEdit2; // months from, to
    ui::DateEdit *DateEdit1, *DateEdit2;        // payment dates from, to
    std::unique_ptr<TList_BevalSegQRForm> List_BevalSegQRForm;

    // The headcount of the last run.
    long double Letszam = 0;

    SzamfejtValasztas Valasztas() const;
    // The headcount of the selection's from month, and of the program year.
    long double StatisztikaiAllomany() const;
    long double EvesStatisztikaiAllomany() const;

    void FormShow() override;
    void BitBtn1Click() override;
};

} // namespace summaries
