// The last step for a header: the pages that carry nothing are deleted, so that the declaration file
// holds no empty sheet. Sheets 07, 10, 12 and 13 keep their pages whatever they hold.
#include "monthlydecl/SzarmaztatottLapok.h"

#include <string>

namespace monthlydecl {

namespace {

// A cell carries something: a text that is not blank, a number that is not 0, a date.
bool Kitoltott(const OlvasottSor& l, const std::string& mezo) {
    const engine::Value& v = l.Ertek(mezo);
    if (v.IsNull())
        return false;
    switch (l.Tipus(mezo)) {
    case engine::FieldType::String:
        return !l.Ures(mezo);
    case engine::FieldType::SmallInt:
    case engine::FieldType::Integer:
    case engine::FieldType::Float:
        return v.AsFloat() != 0;
    case engine::FieldType::Date:
        return true;
    default:
        return false;
    }
}

} // namespace

bool LapKitoltott(const OlvasottSor& lap, const std::string& toredek) {
    for (const std::string& mezo : lap.MezoNevek()) {
        const bool cella = !mezo.empty() && mezo[0] == 'S';
        const bool munka = !toredek.empty() && mezo.find(toredek) != std::string::npos;
        if ((cella || munka) && Kitoltott(lap, mezo))
            return true;
    }
    return false;
}

void UresLapokTorlese(FejMunka& m) {
    for (const char* nev : {"MAB04", "MAB05", "MAB06", "MAB08", "MAB09", "MAB09a", "MAB11"}) {
        FejLapjai& lapok = m.L(nev);
        // Sheet 09's working fields count: a page marked as carrying no amounts is declared.
        const std::string toredek = std::string(nev) == "MAB09" ? "L09" : "";
        for (size_t i = lapok.Db(); i-- > 0;)
            if (!LapKitoltott(lapok[i], toredek))
                lapok.Torol(i);
    }
}

} // namespace monthlydecl
