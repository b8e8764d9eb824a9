// The base of every list's report form: A4 portrait, 10 mm margins, printed even when empty, and
// the page header every list shares (QRBand1): the program title (QRLabel1), the maker line
// (QRLabel2), "Felhasználó :" with the user name (QRLabel5), the company's name (QRLabel6),
// "Lapszám :" with the page number, "Dátum :" with the date, the list's title and the framed
// column headings. The rows come from a dataset of the data module (Query1 or a list's work
// table in Table1), unbound: NeedData says whether a row is left, the detail band copies the row
// into its labels and moves on.
//
//   class TList_TorzsKifhelyQRForm : public forms::TListQRForm {
//   public:
//       TList_TorzsKifhelyQRForm() : TListQRForm("List_TorzsKifhelyQRForm", "Kifizető hely lista") {
//           Oszlop("Kód", "KH_KOD", 0, 25);
//           Oszlop("Név", "KH_NEV", 25, 120);
//       }
//   };
#pragma once

#include "engine/Dataset.h"
#include "forms/ReportForm.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

class TListQRForm : public forms::ReportForm {
  public:
    // name: the form's component name ("List_TorzsKifhelyQRForm"); cim: the list's title.
    TListQRForm(std::string name, std::string cim, engine::DataSet* adatok = nullptr);

    // The rows: DM1->Query1 unless given (a work-table list passes DM1->Table1).
    engine::DataSet* Adatok = nullptr;
    // The variants of the common header. AktualisDatum: the "Aktuális dátum megjelenítése :"
    // option, the date and its caption on or off. CegMezo: the company's field printed in
    // QRLabel6: "CG_NEV" (the name), "CG_RNEV" (the short name, on the payslip), or "" (none).
    bool AktualisDatum = true;
    std::string CegMezo = "CG_NEV";

    report::Band* QRBand1; // page header
    report::Band* QRBand2; // detail
    report::Label *QRLabel1, *QRLabel2, *QRLabel3, *QRLabel4, *QRLabel5, *QRLabel6, *QRLabel7, *QRLabel8;
    report::SysData *QRSysData1, *QRSysData2; // page number, date

    // The list's own work on each page header, after the common labels are filled.
    std::function<void()> FejlecKiegeszites;

    // Turns the page to landscape (a list with many columns) and moves the common header's
    // right-hand items and centred lines over the wider band. Call in the form's constructor.
    void FekvoLap();

    // Handlers, bound in the constructor.
    virtual void QuickRep1BeforePrint();
    virtual void QRBand1BeforePrint();
    virtual bool QuickRep1NeedData();
    virtual void QRBand2BeforePrint();

  protected:
    // A column: a framed heading in the page header and a detail label (QRLabel11, 12, ...) that
    // prints the field as text. Millimetres from the left margin. sor: the line of a list whose
    // rows take several lines (0 the first); the list makes its bands high enough for its lines.
    report::Label* Oszlop(const std::string& fejlec, const std::string& mezo, double left, double width,
                          int sor = 0);
    // The header band's height for n lines of column headings, the detail band's for n lines.
    static double FejlecMagassag(int sorok);
    static double SorMagassag(int sorok);

    struct OszlopAdat {
        std::string mezo;
        report::Label* label;
    };
    std::vector<OszlopAdat> oszlopok_;

  private:
    // The user name every page header prints, read at the run's first header: reading it loads the
    // year's parameters whole, too much for each of a thousand pages. A later run reads it anew, so a
    // name changed between runs prints from the next run on.
    const std::string& Felhasznalo();
    std::string felhasznalo_;
    int felhasznaloFutas_ = -1; // the run felhasznalo_ was read in (-1: none yet)
};

} // namespace forms
