// The columns of a document's report: a framed heading in the page header and the value labels
// under it, placed by the column's left edge and width in millimetres.
#pragma once

#include "engine/Dataset.h"
#include "report/Band.h"

#include <string>

namespace documents {

struct Oszlophely {
    double left, width;
    // A heading over this column and the next one (a group heading such as "Kivett").
    constexpr Oszlophely Es(Oszlophely kovetkezo) const {
        return {left, kovetkezo.left + kovetkezo.width - left};
    }
};

// A framed, centred heading.
report::Label* OszlopFejlec(report::Band& band, const std::string& nev, const std::string& szoveg,
                            Oszlophely o, double top, double height);
// A value within the column, 1 mm in from each side; numbers to the right.
report::Label* OszlopErtek(report::Band& band, const std::string& nev, Oszlophely o, bool jobbra);

// A floating-point field as its plain text (the general number text); nothing for an empty field.
std::string SzamMezo(const engine::Field& f);

} // namespace documents
