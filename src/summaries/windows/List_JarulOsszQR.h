// The contribution totals report "Járulék összesítő" (landscape): under "Törzsszám" and "Név" a
// grid of 13 columns, each with the contribution base ("alap") above and the amount below (columns
// "SZJA", "SZHA kedv." and "EFO közteher" without a base). A group line per employment quality,
// with "Tételes" a line per employee, the group's totals and the grand total.
//
// The rows: Query1 holds the employees of the selection with their employment quality (pALKMIN,
// pDOLGOZO, DG_NEV, summaries/JarulOssz.h); each employee's items are read by a statement of their
// own. The lines are computed and totalled also without "Tételes", where they take no room.
#pragma once

#include "data/EvParameterek.h"
#include "data/ReszletLekerdezes.h"
#include "forms/ListQRForm.h"
#include "summaries/JarulOssz.h"

#include <array>
#include <memory>
#include <string>

namespace summaries {

// The selection as the page header prints it.
struct JarulOsszFejlec {
    std::string honap, munkahely, dolgozo;
};

class TList_JarulOsszQRForm : public forms::TListQRForm {
  public:
    TList_JarulOsszQRForm();

    // Before a run: the items' statement for the selection, the header, the "Tételes" option.
    void Beallit(const std::string& tabla, const JarulOsszValasztas& v, const JarulOsszFejlec& fejlec,
                 bool tetelek);
    // After the run: the items' statement closed.
    void Bezar() { Query2.reset(); }

    // The 13 columns of one line: the bases above, the amounts below.
    struct Racs {
        std::array<report::Label*, kJarulOszlopok> alap{}, osszeg{};
        void Kitolt(const std::array<int64_t, kJarulOszlopok>& a,
                    const std::array<int64_t, kJarulOszlopok>& o);
    };

    report::Label *QRLabel10, *QRLabel24, *QRLabel26; // the month, the workplaces, the employees
    report::GroupBand* QRGroup1;                      // "Alkalmazási minőség :"
    report::Label *QRLabelMinoseg, *QRLabelMinosegNev;
    report::Label *QRLabelTorzsszam, *QRLabelNev; // the employee line (QRBand2)
    Racs Dolgozo, Csoport, Osszesen;
    report::Band *QRBand4, *QRBand5; // the group's totals, the grand totals

    std::unique_ptr<data::ReszletLekerdezes> Query2;
    JarulOsszOsszeg CsoportOsszeg, VegOsszeg;

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
    void QRGroup1BeforePrint();

  private:
    Racs RacsEpit(report::Band& band, const std::string& nev, double top, bool felkover);
    data::EvParameterek ertekkeszlet_;
    bool tetelek_ = false;
};

} // namespace summaries
