// The wage card report: one page (or more) per employee, printed from the work table
// "List_Berkarton" (documents/Berkarton.h) in key order. The page header names the employee as the
// register holds it now (code, title and name, entry and exit dates, base wage, disability
// allowance, workplace); each pay item prints its twelve months' amounts and the year's total on one
// line and, when it has days or hours, the days and hours of each month under the amounts. The net
// pay's line ("Kifizetendő") is the cash; what the employee owes stands on a line of its own under
// it, "A dolgozó tartozása" (payroll::kTartozasFelirat) and each month's debt under the month's cash,
// when there is any. The employee's last line is the allowance row.
#pragma once

#include "forms/ListQRForm.h"

#include <array>
#include <string>

namespace documents {

// The employee block of the page header the wage card and the absences list share, under the
// common labels: code and name, "Belépés :", "Kilépés :", "Alapbér :", "Fogyatékos:", "Munkahely :"
// with the workplace's code and name.
class BerkartonDolgozoFejlec {
  public:
    // Adds the labels to the band from top (mm).
    BerkartonDolgozoFejlec(report::Band& band, double top);
    // Fills them for employee kod, located in the register (DM1's Dolgozo and MHely). titulussal: the
    // title before the name. An employee missing from the register prints tartalekNev and no data.
    void Kitolt(const std::string& kod, bool titulussal, const std::string& tartalekNev = {});

    report::Label *Kod, *Nev, *Belepes, *Kilepes, *Alapber, *Fogyatekos, *MunkahelyKod, *MunkahelyNev;
    static constexpr double kMagas = 15; // three lines
};

class TList_BerkartonQRForm : public forms::TListQRForm {
  public:
    // The rows: the work table in Table1 unless given.
    explicit TList_BerkartonQRForm(engine::DataSet* adatok = nullptr);

    BerkartonDolgozoFejlec Fejlec;
    report::GroupBand* QRGroup1; // DOLGOZO_KOD: a new page for each employee
    // --- the detail (QRBand2): JOGCIM_KOD, JOGCIM_NEV, H1_OSSZEG .. H12_OSSZEG, SUM_OSSZEG
    report::Label *QRDBText1, *QRDBText2;
    std::array<report::Label*, 13> Osszegek{};
    // --- the days and hours under them (QRChildBand1): H1_NAP, H1_ORA .. SUM_NAP, SUM_ORA; below
    // them in the same band, the net pay's debts: the caption and H1_TARTOZAS .. SUM_TARTOZAS
    report::Band* QRChildBand1;
    std::array<report::Label*, 13> Napok{}, Orak{};
    report::Label* TartozasFelirat;
    std::array<report::Label*, 13> Tartozasok{};

    void QRBand2BeforePrint() override;
    void QRBand2AfterPrint();
    void QRBand1Kiegeszites();
};

} // namespace documents
