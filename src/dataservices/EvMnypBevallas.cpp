#include "dataservices/EvMnypBevallas.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/Cimek.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "dataservices/MnypBevallas.h"
#include "dataservices/PenztarAdatok.h"
#include "engine/Names.h"

namespace dataservices {

int64_t EvMnypBevallo::Osszes() const {
    return common::CheckedAdd(tagdij, kieg);
}

std::vector<EvMnypBevallo> EvMnypBevallasGyujt(engine::Database& db, const std::string& cegKod, int ev,
                                               int honap, const std::string& penztarTol,
                                               const std::string& penztarIg) {
    const std::string szamfejt = engine::QuoteIdentifier(data::CegTablaNev("Szamfejt", cegKod));
    const std::string dolgozo = engine::QuoteIdentifier(data::CegTablaNev("Dolgozo", cegKod));
    data::Feltetelek f;
    f.Egyenlo("s.SF_HONAP", engine::Value(honap))
        .ElhagyhatoTartomany("d.DG_MNYP", {common::Trim(penztarTol), common::Trim(penztarIg)});
    engine::Statement lista(db, "SELECT DISTINCT d.DG_MNYP, d.DG_TORZSSZAM FROM " + dolgozo +
                                    " d INNER JOIN " + szamfejt + " s ON s.SF_DGTORZSSZAM = d.DG_TORZSSZAM" +
                                    f.Where() +
                                    " AND TRIM(d.DG_ALKMIN) IN ('6', '7')"
                                    " AND TRIM(d.DG_MNYPJOGVKOD) IN ('21', '26', '36', '38', '39')"
                                    " ORDER BY d.DG_MNYP, d.DG_TORZSSZAM");
    f.Kot(lista);

    std::vector<EvMnypBevallo> bevallok;
    while (lista.Step()) {
        const std::string torzsszam = lista.Column(1).AsString();
        const MnypSor dg = MnypEgySor(db, "SELECT * FROM " + dolgozo + " WHERE DG_TORZSSZAM = ?",
                                      {engine::Value(torzsszam)});
        auto sz = [&](const char* mezo) { return MnypSzoveg(dg, mezo); };
        EvMnypBevallo b;
        b.torzsszam = torzsszam;
        b.nev = sz("DG_NEV");
        b.taj = sz("DG_TAJSZ");
        b.utlevel = sz("DG_UTLEVELSZ");
        b.cim = data::DolgozoLakcime(sz);
        b.penztarKod = sz("DG_MNYP");
        b.penztarNev = MnypSzoveg(
            MnypEgySor(db, "SELECT NP_NEV FROM NyugP WHERE NP_KOD = ?", {engine::Value(b.penztarKod)}),
            "NP_NEV");
        b.forgKod = sz("DG_MNYPFORGKOD");
        b.jogvKod = sz("DG_MNYPJOGVKOD");
        const MnypJogviszony j = MnypJogviszonyHonapban(dg, ev, honap);
        b.kezdet = HonapNapja(ev, honap, j.kezdet);
        b.vege = HonapNapja(ev, honap, j.vege);
        b.kiegSzazalek = EzerszeresSzazalek(MnypSzam(dg, "DG_MNYPDOLKIEG"));
        b.eva = common::Trim(sz("DG_EVA")) == "I";

        MnypOsszeg e, w, jar, f, dk, mk;
        engine::Statement tetelek(db, "SELECT SF_JCKOD, SF_OSSZEG, SF_ADOALAP, SF_JARALAP FROM " + szamfejt +
                                          " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ?");
        tetelek.Bind(1, engine::Value(torzsszam));
        tetelek.Bind(2, engine::Value(honap));
        while (tetelek.Step()) {
            const std::string kod = tetelek.ColumnIsNull(0) ? "" : tetelek.Column(0).AsString();
            auto szam = [&](int i) { return tetelek.ColumnIsNull(i) ? 0.0 : tetelek.Column(i).AsFloat(); };
            if (kod == "146" || kod == "147")
                e.Hozzaad(szam(1));
            if (!kod.empty() &&
                kod < "270") // as text: "100", "26" and "2699" count, "270", "2700" and "3" do not
                w.Hozzaad(szam(2));
            if (kod == "301") {
                jar.Hozzaad(szam(3));
                f.Hozzaad(szam(1));
            }
            if (kod == "302")
                dk.Hozzaad(szam(1));
            if (kod == "333")
                mk.Hozzaad(szam(1));
        }
        b.evaAlap = e.Forint();
        b.kivet = w.Forint();
        b.jaralap = jar.Forint();
        b.tagdij = f.Forint();
        // Each supplement rounded on its own, as the fund file and the fund list give them: the
        // return's total is then theirs to the forint.
        b.kieg = common::CheckedAdd(dk.Forint(), mk.Forint());
        bevallok.push_back(std::move(b));
    }
    return bevallok;
}

} // namespace dataservices
