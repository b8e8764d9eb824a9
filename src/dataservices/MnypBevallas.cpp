#include "dataservices/MnypBevallas.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "dataservices/PenztarAdatok.h"
#include "engine/Names.h"

#include <cstdio>
#include <map>

namespace dataservices {

bool EgyeniBevallo(const std::string& jogviszonyKod) {
    const std::string k = common::Trim(jogviszonyKod);
    return k == "21" || k == "26" || k == "36" || k == "38" || k == "39";
}

int64_t MnypOsszegek::Osszes() const {
    return common::CheckedAdd(common::CheckedAdd(tagdij, munkKieg), dolgKieg);
}

void MnypOsszegek::Hozzaad(const MnypOsszegek& o) {
    common::Hozzaad(alap, o.alap);
    common::Hozzaad(tagdij, o.tagdij);
    common::Hozzaad(munkKieg, o.munkKieg);
    common::Hozzaad(dolgKieg, o.dolgKieg);
}

int MnypBevallasPenztar::Betetlapok() const {
    return static_cast<int>((tagok.size() + 1) / 2);
}

std::string EzerszeresSzazalek(double szazalek) {
    return std::to_string(common::Kerekit(static_cast<long double>(szazalek) * 1000));
}

std::string HonapNapja(int ev, int honap, int nap) {
    if (!nap)
        return {};
    char b[16];
    std::snprintf(b, sizeof b, "%04d.%02d.%02d", ev, honap, nap);
    return b;
}

std::vector<MnypBevallasPenztar> MnypBevallasGyujt(engine::Database& db, const std::string& cegKod, int ev,
                                                   int honap, const std::string& penztarTol,
                                                   const std::string& penztarIg) {
    const std::string szamfejt = engine::QuoteIdentifier(data::CegTablaNev("Szamfejt", cegKod));
    const std::string dolgozo = engine::QuoteIdentifier(data::CegTablaNev("Dolgozo", cegKod));
    data::Feltetelek f;
    f.Egyenlo("s.SF_HONAP", engine::Value(honap))
        .ElhagyhatoTartomany("s.SF_DGMNYP", {common::Trim(penztarTol), common::Trim(penztarIg)});
    engine::Statement tagLista(db, "SELECT DISTINCT s.SF_DGMNYP, s.SF_DGTORZSSZAM FROM " + szamfejt +
                                       " s INNER JOIN " + dolgozo +
                                       " d ON s.SF_DGTORZSSZAM = d.DG_TORZSSZAM" + f.Where() +
                                       " AND s.SF_DGMNYP IS NOT NULL AND TRIM(s.SF_DGMNYP) <> ''"
                                       " ORDER BY s.SF_DGMNYP, s.SF_DGTORZSSZAM");
    f.Kot(tagLista);

    std::vector<MnypBevallasPenztar> penztarak;
    while (tagLista.Step()) {
        const std::string kod = tagLista.Column(0).AsString();
        const std::string torzsszam = tagLista.Column(1).AsString();
        const MnypSor dg = MnypEgySor(db, "SELECT * FROM " + dolgozo + " WHERE DG_TORZSSZAM = ?",
                                      {engine::Value(torzsszam)});
        if (EgyeniBevallo(MnypSzoveg(dg, "DG_MNYPJOGVKOD")))
            continue;
        if (penztarak.empty() || penztarak.back().kod != kod) {
            MnypBevallasPenztar uj;
            uj.kod = kod;
            uj.nev = MnypSzoveg(
                MnypEgySor(db, "SELECT NP_NEV FROM NyugP WHERE NP_KOD = ?", {engine::Value(kod)}), "NP_NEV");
            // The employer's rate as the register holds it, from the fund's first member.
            const double valKieg = MnypSzam(dg, "DG_MNYPVALKIEG");
            uj.munkKiegSzazalek = valKieg == 0 ? "-" : common::SzamSzoveg(valKieg);
            penztarak.push_back(std::move(uj));
        }
        MnypBevallasTag t;
        t.torzsszam = torzsszam;
        t.nev = MnypSzoveg(dg, "DG_NEV");
        t.taj = common::Trim(MnypSzoveg(dg, "DG_TAJSZ"));
        if (t.taj.empty())
            t.utlevel = MnypSzoveg(dg, "DG_UTLEVELSZ");
        t.forgKod = MnypSzoveg(dg, "DG_MNYPFORGKOD");
        t.jogvKod = MnypSzoveg(dg, "DG_MNYPJOGVKOD");
        const std::string szazalek = EzerszeresSzazalek(MnypSzam(dg, "DG_MNYPDOLKIEG"));
        t.dolgKiegSzazalek = szazalek == "0" ? "-" : szazalek;
        const MnypJogviszony j = MnypJogviszonyHonapban(dg, ev, honap);
        t.kezdet = HonapNapja(ev, honap, j.kezdet);
        t.vege = HonapNapja(ev, honap, j.vege);

        MnypOsszeg alap, tagdij, munkKieg, dolgKieg;
        engine::Statement tetelek(db, "SELECT SF_JCTIPUS, SF_OSSZEG, SF_JARALAP FROM " + szamfejt +
                                          " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ? AND SF_DGMNYP = ?");
        tetelek.Bind(1, engine::Value(torzsszam));
        tetelek.Bind(2, engine::Value(honap));
        tetelek.Bind(3, engine::Value(kod));
        while (tetelek.Step()) {
            const std::string tipus =
                tetelek.ColumnIsNull(0) ? "" : common::Trim(tetelek.Column(0).AsString());
            const double osszeg = tetelek.ColumnIsNull(1) ? 0 : tetelek.Column(1).AsFloat();
            if (tipus == "A") {
                tagdij.Hozzaad(osszeg);
                alap.Hozzaad(tetelek.ColumnIsNull(2) ? 0 : tetelek.Column(2).AsFloat());
            } else if (tipus == "B") {
                dolgKieg.Hozzaad(osszeg);
            } else if (tipus == "C") {
                munkKieg.Hozzaad(osszeg);
            }
        }
        t.osszegek = {alap.Forint(), tagdij.Forint(), munkKieg.Forint(), dolgKieg.Forint()};
        penztarak.back().osszegek.Hozzaad(t.osszegek);
        penztarak.back().tagok.push_back(std::move(t));
    }
    return penztarak;
}

} // namespace dataservices
