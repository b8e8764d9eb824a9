#include "masterdata/JogcimSzabalyok.h"

#include "common/ScopeGuard.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Names.h"

namespace masterdata {

bool KodKisebb(std::string_view a, std::string_view b) {
    // std::char_traits<char> compares as unsigned char: byte order, whatever the sign of char.
    return a < b;
}

bool KifizetesKod(std::string_view kod) {
    return KodKisebb(kod, "270");
}

bool EgyebJuttatasKod(std::string_view kod) {
    return !KodKisebb(kod, "270") && KodKisebb(kod, "300");
}

bool LevonasKod(std::string_view kod) {
    return !KodKisebb(kod, "300");
}

bool HozottAdatKod(std::string_view kod) {
    return !KodKisebb(kod, "800");
}

JogcimTartomany Tartomanya(std::string_view kod) {
    if (KifizetesKod(kod))
        return JogcimTartomany::Kifizetes;
    if (EgyebJuttatasKod(kod))
        return JogcimTartomany::EgyebJuttatas;
    return JogcimTartomany::Levonas;
}

bool JarulekKodos(std::string_view jarulekKod) {
    return KodKisebb(kSemlegesJarulekKod, jarulekKod);
}

bool JogcimKodRendben(std::string_view beirt) {
    const size_t vege = beirt.find_last_not_of(' ');
    if (vege == std::string_view::npos)
        return true; // empty: not checked here
    const std::string_view kod = beirt.substr(0, vege + 1);
    if (kod.find(' ') != std::string_view::npos)
        return false;
    size_t karakterek = 0; // characters, not bytes
    for (char c : kod)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++karakterek;
    return karakterek >= 3;
}

const std::array<const char*, 34>& JogcimIgenNemMezok() {
    static const std::array<const char*, 34> mezok = {
        "JC_KIFIZ",      "JC_SZJAKOT",     "JC_AANOV",        "JC_NYJKOT",       "JC_EBJKOT",
        "JC_VJAR",       "JC_SZAKSZKOT",   "JC_MPJDOLGKOT",   "JC_MADOJKOT",     "JC_SZHAKOT",
        "JC_BALJKOT",    "JC_EVAKOT",      "JC_EHOKIES",      "JC_EHOSZAZ",      "JC_LETILT",
        "JC_ALAP1",      "JC_ALAP2",       "JC_ALAP3",        "JC_ALAP4",        "JC_ALAP5",
        "JC_BKJ",        "JC_BKJEHO",      "JC_KEDVBKJEHO",   "JC_KEDVTERM",     "JC_KULONADOZO",
        "JC_SZAKKEPZES", "JC_EHOLEV",      "JC_RENDSZ",       "JC_BERJELL",      "JC_KERESET",
        "JC_ELKULADO",   "JC_BERKARTONRA", "JC_BESZAMOSSZEG", "JC_BESZAMIDOSZTO"};
    return mezok;
}

void JogcimAlapertek(engine::DataSet& jogcim) {
    engine::Field& f = jogcim.FieldByName("JC_JARULKOD");
    if (common::IsBlank(f.AsString()))
        f.SetAsString(std::string(kSemlegesJarulekKod));
}

void UjJogcimAlapertekek(engine::DataSet& jogcim) {
    for (const char* mezo : JogcimIgenNemMezok())
        jogcim.FieldByName(mezo).SetAsString("N");
    JogcimAlapertek(jogcim);
}

bool JogcimSzamfejtve(data::TDM1& dm, const std::string& kod) {
    engine::Statement st(*dm.GetDatabase(), "SELECT 1 FROM " +
                                                engine::QuoteTableName(dm.TableSzamfejt.TableName()) +
                                                " WHERE SF_JCKOD = :kod LIMIT 1");
    st.Bind(":kod", engine::Value(kod));
    return st.Step();
}

void JogcimTorles(data::TDM1& dm, const std::string& kod) {
    engine::Table& jc = dm.TableJogcim;
    engine::Table& rj = dm.TableRJogcim;
    engine::Database& db = *dm.GetDatabase();
    if (!jc.Locate("JC_KOD", {engine::Value(kod)}))
        return;
    engine::Database::Transaction tx(db);
    try {
        // Every employee's recurring items of the code, whatever record filter the data module's
        // RJogcim cursor has at the moment; then the code itself through its cursor, so that the
        // window's current record moves on as after any delete.
        db.Exec("DELETE FROM " + engine::QuoteTableName(rj.TableName()) + " WHERE RJ_JCKOD = ?",
                {engine::Value(kod)});
        jc.Delete();
        tx.Commit();
    } catch (...) {
        // Nothing was deleted after all: the cursor shows the stored rows again.
        common::NoThrow([&] { tx.Rollback(); })();
        common::NoThrow([&] { jc.Refresh(); })();
        throw;
    }
    if (rj.Active())
        rj.Refresh();
}

} // namespace masterdata
