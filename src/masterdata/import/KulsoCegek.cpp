#include "masterdata/import/KulsoCegek.h"

#include "common/DBaseFile.h"
#include "common/FileKezelesUnit.h"
#include "common/Szoveg.h"
#include "masterdata/import/SigmaniSzabalyok.h"
#include "masterdata/import/Uzenetek.h"

namespace masterdata::import {

std::vector<KulsoCeg> KulsoCegekFelgyujt(const std::filesystem::path& mappa) {
    const auto fajl = common::FindFileNoCase(mappa, kCegekFajl);
    if (!fajl)
        throw ImportHiba("A(z) " + (mappa / kCegekFajl).string() + " fájl nem található.");
    try {
        const common::DBaseFile cegek = common::DBaseFile::Read(*fajl);
        const int sorszam = cegek.FieldIndex("SORSZAM");
        const int nev = cegek.FieldIndex("D_CEGNEV");
        for (const auto& [i, n] : {std::pair{sorszam, "SORSZAM"}, std::pair{nev, "D_CEGNEV"}})
            if (i < 0)
                throw ImportHiba("A(z) " + cegek.Name() + " fájlban nincs " + n + " nevű mező.");
        std::vector<KulsoCeg> out;
        out.reserve(cegek.RecordCount());
        for (std::size_t r = 0; r < cegek.RecordCount(); ++r)
            out.push_back(
                {SzokozNullara(cegek.Text(r, sorszam)), common::Trim(cegek.Value(r, nev).AsString())});
        return out;
    } catch (const common::DBaseError& e) {
        throw ImportHiba(e.what());
    }
}

} // namespace masterdata::import
