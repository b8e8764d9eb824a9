#include "documents/Szabadsag.h"

#include "common/Errors.h"
#include "engine/Names.h"

namespace documents {

bool SzabadsagNapok::Hozzaad(const std::string& szabTip, int64_t nap) {
    if (szabTip == kSzabadsagTipus)
        common::Hozzaad(szabadsag, nap);
    else if (szabTip == kBetegszabadsagTipus)
        common::Hozzaad(betegszabadsag, nap);
    else
        return false;
    return true;
}

std::string MunkahelySzabadsagTetelei(const std::string& szamfejtTabla, const std::string& jogcimTabla) {
    return "SELECT s.SF_DGTORZSSZAM, s.SF_DGNEV, s.SF_DGMHKOD, s.SF_JCKOD, s.SF_NAP, j.JC_SZABTIP FROM " +
           engine::QuoteTableName(szamfejtTabla) + " s LEFT JOIN " + engine::QuoteTableName(jogcimTabla) +
           " j ON j.JC_KOD = s.SF_JCKOD WHERE s.SF_DGMHKOD = :SF_DGMHKOD"
           " ORDER BY s.SF_DGTORZSSZAM, s.SF_HONAP, s.SF_KIFIZDAT, s.SF_SORSZAM";
}

std::string DolgozoTavolletTetelei(const std::string& szamfejtTabla, const std::string& jogcimTabla) {
    return "SELECT s.SF_JCKOD, s.SF_KIFIZDAT, s.SF_TOL, s.SF_IG, s.SF_NAP, j.JC_NEV, j.JC_SZABTIP FROM " +
           engine::QuoteTableName(szamfejtTabla) + " s INNER JOIN " + engine::QuoteTableName(jogcimTabla) +
           " j ON j.JC_KOD = s.SF_JCKOD WHERE s.SF_DGTORZSSZAM = :pDOLGOZO AND j.JC_SZABTIP > '0'"
           " ORDER BY s.SF_TOL, s.SF_IG, s.SF_HONAP, s.SF_KIFIZDAT, s.SF_SORSZAM";
}

} // namespace documents
