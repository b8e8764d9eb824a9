// The employer's certificate of the year's contributions: one page per employee of the query in
// Query1 (documents/Foglig.h), each with the company, the employee, the period of employment, the
// year's contributions with their bases, and the signature lines at the foot of the page.
#pragma once

#include "documents/Foglig.h"
#include "forms/ListQRForm.h"

#include <memory>
#include <string>

namespace documents {

class TList_FogligQRForm : public forms::TListQRForm {
  public:
    // The employees: Query1 unless given.
    explicit TList_FogligQRForm(engine::DataSet* adatok = nullptr);
    ~TList_FogligQRForm() override;

    // --- the page header (QRBand1): the note, the title with the year, the company
    report::Label *QRLabel9, *QRLabel10, *QRLabel11;  // the note's three lines
    report::Label *QRLabel13, *QRLabel15, *QRLabel17; // company name, address, TB number
    // --- the detail (QRBand2, a page of its own per employee): the employee and the sums
    report::Label *QRLabel20, *QRLabel21, *QRLabel22, *QRLabel23, *QRLabel24, *QRLabel25, *QRLabel26;
    // The value and the base ("(Alapja :" base ")") of each line, in the order printed.
    enum Sor { Brutto, Munkaerop, EgTerm, EgPenz, Nyugdij, NyugdijTag, Eho14, Eho27, Szocho, kSorok };
    report::Label* Ertek[kSorok] = {};
    report::Label* Alap[kSorok] = {};
    // --- the page footer (QRBand4)
    report::Band* QRBand4;

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
    // The relief of the current employee's 328 codes over the year.
    double Kod328Osszegez();

  private:
    void FejlecKitolt();
    report::Label* Felirat(const char* nev, const std::string& felirat, double top, double left = 4);
    std::unique_ptr<FogligOsszesito> osszesito_;
    FogligOsszegek osszegek_;
    std::string evSzoveg_;
};

} // namespace documents
