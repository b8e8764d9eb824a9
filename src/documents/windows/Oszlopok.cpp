/*
 * Makes report column labels: framed, centred headings and value labels inset 1 mm on each side,
 * plus the text of a numeric field.
 */
#include "documents/windows/Oszlopok.h"

#include "common/SzamSzoveg.h"

namespace documents {

report::Label* OszlopFejlec(report::Band& band, const std::string& nev, const std::string& szoveg,
                            Oszlophely o, double top, double height) {
    report::Label* l = band.AddLabel(nev, szoveg, o.left, top, o.width, height);
    l->Frame.All();
    l->Alignment = report::Align::Center;
    return l;
}

report::Label* OszlopErtek(report::Band& band, const std::string& nev, Oszlophely o, bool jobbra) {
    // Value labels sit 0.5 mm below the band's top and are 5 mm high.
    report::Label* l = band.AddLabel(nev, "", o.left + 1, 0.5, o.width - 2, 5);
    if (jobbra)
        l->Alignment = report::Align::Right;
    return l;
}

std::string SzamMezo(const engine::Field& f) {
    // A null field prints as an empty string, not as zero.
    return f.IsNull() ? std::string() : common::SzamSzoveg(f.AsFloat());
}

} // namespace documents
