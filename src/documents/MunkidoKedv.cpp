#include "documents/MunkidoKedv.h"

#include "common/Errors.h"
#include "engine/Names.h"

namespace documents {

std::string MunkaidoKedvezmenyTetelei(const std::string& szamfejtTabla) {
    return "SELECT * FROM " + engine::QuoteTableName(szamfejtTabla) +
           " WHERE SF_DGTORZSSZAM = :torzsszam AND SF_JCKOD = '" + kMunkaidoKedvezmenyJogcim +
           "' ORDER BY SF_HONAP, SF_KIFIZDAT, SF_SORSZAM";
}

uint16_t KedvezmenyesNapok(engine::DataSet& tetelek) {
    uint16_t napok = 0;
    for (tetelek.First(); !tetelek.Eof(); tetelek.Next())
        common::Hozzaad(napok, tetelek.FieldByName("SF_NAP").AsInteger());
    return napok;
}

std::string KedvezmenyesKifizetesek(const std::string& szamfejtTabla) {
    return "SELECT DISTINCT SF_DGTORZSSZAM, SF_KIFIZDAT FROM " + engine::QuoteTableName(szamfejtTabla) +
           " WHERE SF_HONAP >= :honapTol AND SF_HONAP <= :honapIg AND SF_JCKOD = '" +
           kMunkaidoKedvezmenyJogcim + "' ORDER BY SF_DGTORZSSZAM, SF_KIFIZDAT";
}

std::string KifizetesTetelei(const std::string& szamfejtTabla) {
    return "SELECT * FROM " + engine::QuoteTableName(szamfejtTabla) +
           " WHERE SF_DGTORZSSZAM = :SF_DGTORZSSZAM AND SF_KIFIZDAT = :SF_KIFIZDAT"
           " ORDER BY SF_HONAP, SF_SORSZAM";
}

KedvezmenyJarulek KedvezmenyJarulekOsszeg(engine::DataSet& tetelek) {
    KedvezmenyJarulek j;
    for (tetelek.First(); !tetelek.Eof(); tetelek.Next())
        if (tetelek.FieldByName("SF_JCKOD").AsString() == kKedvezmenyJarulekJogcim) {
            j.alap += tetelek.FieldByName("SF_JARALAP").AsFloat();
            j.osszeg += tetelek.FieldByName("SF_OSSZEG").AsFloat();
        }
    tetelek.First();
    return j;
}

} // namespace documents
