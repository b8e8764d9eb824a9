#include "summaries/JarulOssz.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "engine/Names.h"

#include <algorithm>

namespace summaries {

const std::array<JarulOszlop, kJarulOszlopok> kJarulOszlopokLeirasa = {{
    {"SZJA", false, {"320", "321", "322"}},
    {"NYJ", true, {"301", "300"}},
    {"EBJ term", true, {"306"}},
    {"EBJ pénz", true, {"307"}},
    {"MPJ dolg.", true, {"304"}},
    {"SZHA", true, {"330"}},
    {"Kor.biz.jár.", true, {"339"}},
    {"BKJ adó", true, {"334"}},
    {"EHO 14%", true, {"334B"}},
    {"Szakkép.", true, {"351"}},
    {"EÜ szolg.jár.", true, {"342"}},
    {"SZHA kedv.", false, {}},
    {"EFO közteher", false, {"281B"}},
}};

void JarulOsszDolgozo::Hozzaad(std::string_view jcKod, double osszeg, double jaralap) {
    for (int i = 0; i < kJarulOszlopok; ++i) {
        const auto& kodok = kJarulOszlopokLeirasa[i].kodok;
        if (std::find(kodok.begin(), kodok.end(), jcKod) != kodok.end()) {
            osszeg_[i] += osszeg;
            alap_[i] += jaralap;
        }
    }
    kod328_.Hozzaad(jcKod, osszeg);
}

JarulOsszSor JarulOsszDolgozo::Kerekitve() const {
    JarulOsszSor s;
    for (int i = 0; i < kJarulOszlopok; ++i) {
        if (i == kKod328Oszlop)
            s.osszeg[i] = common::Kerekit(-kod328_.Kedvezmeny());
        else
            s.osszeg[i] = common::Kerekit(osszeg_[i]);
        if (kJarulOszlopokLeirasa[i].alap)
            s.alap[i] = common::Kerekit(alap_[i]);
    }
    return s;
}

void JarulOsszOsszeg::Hozzaad(const JarulOsszSor& s) {
    for (int i = 0; i < kJarulOszlopok; ++i) {
        common::Hozzaad(alap[i], common::CheckedInt32(s.alap[i]));
        common::Hozzaad(osszeg[i], common::CheckedInt32(s.osszeg[i]));
    }
}

void JarulOsszDolgozokLekerdezes(engine::Query& q, const std::string& szamfejtTabla,
                                 const std::string& dolgozoTabla, const JarulOsszValasztas& v) {
    SzamfejtValasztas sv;
    sv.dolgozo = v.dolgozo;
    sv.honap = HonapTartomany{v.honap, v.honap};
    sv.munkahely = v.munkahely;
    sv.munkahelyMezo = "SF_MHKOD"; // the item's own workplace
    sv.kifizDatum = v.kifizDatum;
    const data::Feltetelek f = SzamfejtFeltetelek(sv, "f", "s");
    // The employment quality is the employee's present one in the register. An employee whom the
    // register does not know, or knows without one, is listed under the empty quality.
    q.AddSQL("SELECT DISTINCT COALESCE(TRIM(d.DG_ALKMIN), '') AS pALKMIN, s.SF_DGTORZSSZAM AS pDOLGOZO, "
             "d.DG_NEV AS DG_NEV");
    q.AddSQL("FROM " + engine::QuoteTableName(szamfejtTabla) + " s LEFT JOIN " +
             engine::QuoteTableName(dolgozoTabla) + " d ON d.DG_TORZSSZAM = s.SF_DGTORZSSZAM" + f.Where());
    q.AddSQL("ORDER BY pALKMIN, pDOLGOZO");
    f.Kot(q);
}

data::Feltetelek JarulOsszTetelFeltetelek(const JarulOsszValasztas& v) {
    SzamfejtValasztas sv;
    sv.honap = HonapTartomany{v.honap, v.honap};
    sv.kifizDatum = v.kifizDatum;
    return SzamfejtFeltetelek(sv, "t");
}

std::string JarulOsszTetelekSql(const std::string& szamfejtTabla, const JarulOsszValasztas& v) {
    return "SELECT SF_JCKOD, SF_OSSZEG, SF_JARALAP FROM " + engine::QuoteTableName(szamfejtTabla) +
           " WHERE SF_DGTORZSSZAM = :pDOLGOZO" + JarulOsszTetelFeltetelek(v).And() +
           " ORDER BY SF_HONAP, SF_KIFIZDAT, SF_SORSZAM";
}

} // namespace summaries
