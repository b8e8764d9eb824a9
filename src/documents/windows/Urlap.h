// A fixed form declared as a table: each entry a caption and the value printed after it, with their
// places in millimetres within a band. The form is its table, not a row of hand-placed labels; the
// values come from a plain fill (documents/Nyilvantartas.h) through pointers to its members.
//
//   const std::vector<UrlapTetel<NyilvTartVetAdat>> kTabla = {
//       {"Neve :", 10, 8, &NyilvTartVetAdat::cegNev, 45},
//       {"Foglalk. hely :", 10, 116, nullptr, 0},           // a caption alone
//   };
//   Urlap<NyilvTartVetAdat> urlap(*band, kTabla);
//   urlap.Kitolt(NyilvTartVetKitolt(...));
#pragma once

#include "report/Band.h"
#include "report/Report.h"

#include <string>
#include <utility>
#include <vector>

namespace documents {

template <class Adat> struct UrlapTetel {
    std::string felirat;                // "": the value alone
    double bal = 0, teto = 0;           // the caption's place
    std::string Adat::*ertek = nullptr; // nullptr: the caption alone (a dotted line, a heading)
    double ertekBal = 0;                // where the value starts
    double szeles = 0;                  // the value's width; 0: to the band's right edge
    bool felkover = false;              // a bold caption (the sections' headings)
};

template <class Adat> class Urlap {
  public:
    // The labels are named elotag + a number, captions and values in the table's order.
    Urlap(report::Band& band, const std::vector<UrlapTetel<Adat>>& tetelek,
          const std::string& elotag = "QRLabel", int elso = 100) {
        const double w = band.ParentReport().BandWidth();
        int n = elso;
        for (const UrlapTetel<Adat>& t : tetelek) {
            if (!t.felirat.empty()) {
                auto* l = band.AddLabel(elotag + std::to_string(n++), t.felirat, t.bal, t.teto,
                                        (t.ertek ? t.ertekBal : w) - t.bal);
                l->Bold = t.felkover;
                feliratok_.push_back(l);
            }
            if (t.ertek) {
                auto* l = band.AddLabel(elotag + std::to_string(n++), "", t.ertekBal, t.teto,
                                        t.szeles > 0 ? t.szeles : w - t.ertekBal);
                ertekek_.push_back({l, t.ertek});
            }
        }
    }

    void Kitolt(const Adat& a) const {
        for (const auto& [label, ertek] : ertekek_)
            label->Caption = a.*ertek;
    }

    // The label that prints a member (the first one, when several do).
    report::Label* Ertek(std::string Adat::*ertek) const {
        for (const auto& [label, e] : ertekek_)
            if (e == ertek)
                return label;
        return nullptr;
    }

    // The label of a caption.
    report::Label* Felirat(const std::string& szoveg) const {
        for (report::Label* l : feliratok_)
            if (l->Caption == szoveg)
                return l;
        return nullptr;
    }

  private:
    std::vector<report::Label*> feliratok_;
    std::vector<std::pair<report::Label*, std::string Adat::*>> ertekek_;
};

} // namespace documents
