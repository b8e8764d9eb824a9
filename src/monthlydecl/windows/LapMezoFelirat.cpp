#include "monthlydecl/windows/LapMezoFelirat.h"

#include <iterator>

namespace monthlydecl {

namespace {

struct Felirat {
    const char* mezo;
    const char* felirat;
};

// The employee window's captions where the field copies one of its fields (the relation codes), the
// sheet's own meaning elsewhere; the working values of the totalling say that they are such.
constexpr Felirat kFeliratok[] = {
    {"ALKMIN1", "Nyugdíjas kód (Adatsz. Nyugdíjas) :"},
    {"ALKMIN2", "Jogviszony kód (Adatsz. Alk. min.) :"},
    {"ALKMIN3", "Jogviszony kezdete (ééhhnn) :"},
    {"ALKMIN4", "Jogviszony sorszáma :"},
    {"BIZTOL", "Biztosítási idő kezdete :"},
    {"BIZIG", "Biztosítási idő vége :"},
    {"L08_BIZTOL", "Biztosítási idő kezdete (összesítéshez) :"},
    {"L08_BIZIG", "Biztosítási idő vége (összesítéshez) :"},
    {"L09_BIZTOL", "Biztosítási idő kezdete (összesítéshez) :"},
    {"L09_BIZIG", "Biztosítási idő vége (összesítéshez) :"},
    {"CSALJARKEDV", "Családi járulékkedvezmény (I/N) :"},
    {"L09_NEMURESLAP", "Összeg nélkül is beküldendő lap (I) :"},
    {"L09_BERKIVJUT", "Béren kívüli juttatás szja (1508A-hoz) :"},
    {"L09_BKJEHO", "Egyes meghat. juttatás EHO (1508A-hoz) :"},
    {"L09_BKJEHOKEDV", "Béren kívüli juttatás EHO (1508A-hoz) :"},
    {"L09_SZAKKEPZESI", "Szakképzési hozzájárulás (1508A-hoz) :"},
    {"L09_SZAKKEPZESIALAP", "Szakképzési hozzájárulás alapja (1508A-hoz) :"},
    {"TBKIFHELY", "Tb. kifizetőhely :"},
    {"EKHOERTHAT", "EKHO értékhatár :"},
    {"EKHOVALTELJ", "EKHO-val teljesít :"},
    {"KARTYATIPUS", "START kártya típusa :"},
    {"KARRIERHIDKEDV", "Karrierhíd kedvezmény (X) :"},
    {"ERTMEGORZADOKEDV", "662. sor kedvezménye (X) :"},
    {"ADOKEDVJOGC", "Adókedvezmény jogcíme :"},
    {"MASHOLBIZT", "Máshol biztosított :"},
};

} // namespace

std::string LapMezoFelirat(const std::string& mezo) {
    for (const Felirat& f : kFeliratok)
        if (mezo == f.mezo)
            return f.felirat;
    return {};
}

} // namespace monthlydecl
