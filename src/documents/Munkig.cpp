#include "documents/Munkig.h"

#include "common/Errors.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "engine/Names.h"

namespace documents {

void MunkigDolgozok(engine::Query& q, const std::string& cegKod, const MunkigBeallitas& b) {
    data::Feltetelek f;
    f.Tartomany("tDolg.DG_TORZSSZAM", b.dolgozoTol, b.dolgozoIg)
        .Tartomany("tDolg.DG_MHKOD", b.munkahelyTol, b.munkahelyIg);
    q.SetSQL("SELECT tDolg.* FROM " + engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
             " tDolg WHERE EXISTS (SELECT 1 FROM " +
             engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) +
             " tSzamf WHERE tSzamf.SF_DGTORZSSZAM = tDolg.DG_TORZSSZAM)" + f.And() +
             " ORDER BY tDolg.DG_TORZSSZAM");
    f.Kot(q);
}

int32_t BetegszabadsagNapok(engine::Database& db, const std::string& cegKod, const std::string& torzsszam) {
    engine::Query q(&db);
    q.SetSQL("SELECT SF_NAP FROM " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) +
             " WHERE SF_DGTORZSSZAM = :kod AND SF_JCKOD = '103' ORDER BY SF_HONAP, SF_KIFIZDAT, SF_SORSZAM");
    q.ParamByName("kod") = engine::Value(torzsszam);
    q.Open();
    int32_t napok = 0;
    for (q.First(); !q.Eof(); q.Next())
        common::Hozzaad(napok, common::CheckedInt32(q.FieldByName("SF_NAP").AsInteger()));
    return napok;
}

std::string LetiltasokSQL(const std::string& cegKod) {
    return "SELECT tRJogc.* FROM " + engine::QuoteTableName(data::CegTablaNev("RJogcim", cegKod)) +
           " tRJogc INNER JOIN " + engine::QuoteTableName(data::CegTablaNev("Jogcim", cegKod)) +
           " tJogc ON tJogc.JC_KOD = tRJogc.RJ_JCKOD"
           " WHERE tRJogc.RJ_DGTORZSSZAM = :DG_TORZSSZAM AND tJogc.JC_TIPUS = '3'"
           " ORDER BY tRJogc.RJ_JCKOD, tRJogc.RJ_SORSZAM";
}

} // namespace documents

#include "common/SegedUnit.h"

#include <stdexcept>

namespace documents {

void HonapEllenoriz(int64_t honap, const std::string& torzsszam, engine::Date kifizDat,
                    const std::string& jckod) {
    if (honap >= 1 && honap <= 12)
        return;
    throw std::runtime_error("Hibás hónap (" + std::to_string(honap) + ") a(z) " + torzsszam +
                             " törzsszámú dolgozó " + common::DatumSzoveg(kifizDat) + " kifizetési dátumú, " +
                             jckod + " kódú tételén!");
}

} // namespace documents
