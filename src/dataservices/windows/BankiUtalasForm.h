// The frame of the three banks' transfer windows: the pay code ("Jogcím (F2) :", checked on leaving,
// its name beside it, F2 picks; the shipped net transfer code "420" on opening when the company has
// it), the payment date of the items ("Kifizetés dátuma :", on opening the latest payment of the
// latest month the code was paid in, or of the stored payroll), the bank's own fields, "Küldés" (enabled
// while every field is filled), "Kilépés" (Esc) and the progress bar. "Küldés" checks the dates, then runs
// dataservices::UtalasKuldes with the bank's file.
//
//   class TBankiUtForm : public TBankiUtalasForm {
//       TBankiUtForm() : TBankiUtalasForm("Szerviz/Banki utalás - OTP") {
//           DateEdit1 = DatumMezo("DateEdit1", 3, "Dátum :"); ...
//           Befejez();
//       }
//       BankiFajl Fajl() const override { return OtpBankiFajl({...}); }
//   };
#pragma once

#include "forms/ListForm.h"

#include <QDate>
#include <QLabel>

#include <optional>
#include <string>
#include <vector>

namespace dataservices {

struct BankiFajl;

// The shipped pay item code that sends an employee's net pay to his account (formula kind 07, 100 %
// of the net before it, the account from the recurring item's RJ_KEDVSZAMLASZ).
inline constexpr const char* kNettoUtalasJogcim = "420";

class TBankiUtalasForm : public forms::TListForm {
    Q_OBJECT
  public:
    ui::MaskEdit* MaskEdit7; // "Jogcím (F2) :", tag 1
    QLabel* Label31;         // the pay code's name
    ui::DateEdit* DateEdit3; // "Kifizetés dátuma :", tag 2

    void FormShow() override;
    void BitBtn1Click() override;

  protected:
    explicit TBankiUtalasForm(const QString& caption, QWidget* parent = nullptr);

    // After the bank's fields: the progress bar, the tables, the window's layout.
    void Befejez(std::vector<engine::Table*> tovabbiTablak = {});
    // The dates the bank's fields default to on opening (today, tomorrow).
    virtual void DatumAlapertekek() = 0;
    // The bank's file from the window's fields; called once the dates are known to be real days.
    virtual BankiFajl Fajl() const = 0;

    // Today and tomorrow by the program's clock.
    static QDate Ma();
    // The payment date proposed for a pay code: the latest of the latest month with an item of the
    // code; without one (or without a code), of the latest month stored; none on an empty payroll.
    static std::optional<QDate> JavasoltKifizDatum(const std::string& jogcim);
};

} // namespace dataservices
