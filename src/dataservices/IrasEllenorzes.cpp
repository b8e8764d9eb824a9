#include "dataservices/IrasEllenorzes.h"

#include "common/MezoSzabaly.h"
#include "common/SzamSzoveg.h"

namespace dataservices {

std::string IrasHiba(const engine::FieldDef& d, const engine::Value& v, const std::string& felirat) {
    const std::string nev = !felirat.empty() ? felirat : d.displayLabel.empty() ? d.name : d.displayLabel;
    if (v.IsNull())
        return {};
    if (d.szabaly.azonosito != engine::Azonosito::Nincs)
        if (const std::string hiba = common::AzonositoHiba(d.szabaly.azonosito, v.AsString()); !hiba.empty())
            return common::MezoHiba(nev, hiba);
    const bool szam = d.type == engine::FieldType::Integer || d.type == engine::FieldType::SmallInt ||
                      d.type == engine::FieldType::Float;
    // A negative figure is most often a month's corrections outweighing its items: said so.
    if (szam && d.szabaly.hatarolt && d.szabaly.tol >= 0 && v.AsFloat() < 0)
        return "A(z) \"" + nev + "\" mező értéke negatív (" + common::SzamSzoveg(v.AsFloat()) +
               "); a fájlba csak nulla vagy annál nagyobb szám írható.";
    return common::ErtekHiba(d, nev, v);
}

} // namespace dataservices
