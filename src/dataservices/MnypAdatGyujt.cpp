#include "dataservices/MnypAdatGyujt.h"

#include "common/Errors.h"
#include "common/FileKezelesUnit.h"
#include "common/MezoSzabaly.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "dataservices/MnypRekordok.h"
#include "dataservices/PenztarAdatok.h"
#include "engine/Names.h"
#include "files/FajlDatum.h"
#include "files/FixRekord.h"

#include <cstdio>
#include <map>

namespace dataservices {

namespace {

using Sor = MnypSor;

std::string Szoveg(const Sor& s, const std::string& mezo) {
    return MnypSzoveg(s, mezo);
}

std::string Ketjegy(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string Idoszak(int ev, int honap) {
    return std::to_string(ev) + Ketjegy(honap);
}

void Beir(engine::DataSet& t, const char* mezo, const std::string& ertek) {
    t.FieldByName(mezo).SetAsString(ertek);
}

// A rate as the file writes it, rounded to its three decimals (the rate text is the file's layout).
void Mertek(engine::DataSet& t, const char* mezo, double szazalek) {
    t.FieldByName(mezo).SetValue(engine::Value(common::KerekitTizedes(3, szazalek)));
}

// An amount of the collection: the table would keep only the leading digits of a number wider than
// its field, so such a number is refused, naming the record and the field; the fund's fields hold
// no sign, so a negative sum (a correction larger than the month's items) is refused as such.
void Szamot(engine::DataSet& t, const std::vector<MnypMezo>& mezok, const std::string& rekord,
            const char* mezo, int64_t ertek) {
    const std::string s = std::to_string(ertek);
    for (const MnypMezo& m : mezok) {
        if (m.nev != std::string(mezo))
            continue;
        if (ertek < 0)
            throw files::RekordHiba(rekord + ", " + m.felirat + ": a tételek összege negatív (" +
                                    common::ForintSzoveg(ertek) +
                                    "); a pénztár fájljába csak nulla vagy annál nagyobb összeg írható.");
        if (s.size() > static_cast<size_t>(m.szelesseg))
            throw files::RekordHiba(rekord + ", " + m.felirat + ": a(z) " + s + " szám nem fér el a(z) " +
                                    std::to_string(m.szelesseg) + " karakteres mezőben.");
    }
    Beir(t, mezo, s);
}

// An amount of a member row, read by its field's rule (a figure never below nothing, as wide as its
// place); empty counts as 0.
int64_t Osszeg(const engine::DataSet& t, const char* mezo) {
    const engine::Field& f = t.FieldByName(mezo);
    for (const MnypMezo& m : MnypHaviForgMezok())
        if (m.nev == std::string(mezo))
            if (const std::string hiba = common::IrasHiba(*m.def, f.AsValue(), m.felirat); !hiba.empty())
                throw files::RekordHiba("Tétel: " + common::Trim(t.FieldByName("HF_NEV").AsString()) + ", " +
                                        hiba);
    return f.IsNull() ? 0 : f.AsValue().AsInteger();
}

} // namespace

std::string MnypSzazalek(double szazalek) {
    char b[32];
    std::snprintf(b, sizeof b, "%2.3f", common::KerekitTizedes(3, szazalek));
    std::string s = b;
    for (char& ch : s)
        if (ch == ',')
            ch = '.';
    if (s.size() < 6)
        s.insert(0, 6 - s.size(), '0');
    return s.substr(0, 6);
}

void MnypTablakNyitasa(engine::MemTable& haviForg, engine::MemTable& foglOssz) {
    for (auto [t, mezok] :
         {std::pair{&haviForg, &MnypHaviForgMezok()}, std::pair{&foglOssz, &MnypFoglOsszMezok()}}) {
        if (!t->Active()) {
            t->SetFieldDefs(MnypMezoDefek(*mezok));
            t->Open();
        }
        t->EmptyTable();
    }
}

bool MnypAdatGyujt(engine::Database& db, const MnypFeltetelek& f, engine::MemTable& haviForg,
                   engine::MemTable& foglOssz, std::vector<std::string>& ertesitesek) {
    const Sor ceg = MnypEgySor(db, "SELECT * FROM Cegek WHERE CG_KOD = ?", {engine::Value(f.cegKod)});
    if (ceg.empty())
        return false;
    const std::string szamfejt = engine::QuoteIdentifier(data::CegTablaNev("Szamfejt", f.cegKod));
    const std::string dolgozo = engine::QuoteIdentifier(data::CegTablaNev("Dolgozo", f.cegKod));
    const std::string penztar = common::Trim(f.penztarKod);
    const std::string adoszam = Szoveg(ceg, "CG_ADOSZAM");
    const bool maganszemely = common::Trim(adoszam).size() == 10;
    const std::string idoszak = Idoszak(f.ev, f.honap);
    const std::string ma = files::FajlDatum(engine::Value(files::MaiDatum()));

    MnypTablakNyitasa(haviForg, foglOssz);
    int32_t tagok = 0;
    int64_t tagdij = 0, jaralap = 0, dolgKieg = 0, munkKieg = 0;
    double mertek = 0;

    engine::Statement tagLista(db, "SELECT DISTINCT SF_DGTORZSSZAM FROM " + szamfejt +
                                       " WHERE SF_HONAP = ? AND SF_DGMNYP = ? ORDER BY SF_DGTORZSSZAM");
    tagLista.Bind(1, engine::Value(f.honap));
    tagLista.Bind(2, engine::Value(penztar));
    while (tagLista.Step()) {
        const std::string torzsszam = tagLista.Column(0).AsString();
        const Sor dg = MnypEgySor(db, "SELECT * FROM " + dolgozo + " WHERE DG_TORZSSZAM = ?",
                                  {engine::Value(torzsszam)});
        if (dg.empty()) {
            ertesitesek.push_back(
                "A(z) " + torzsszam +
                " törzsszámú dolgozó nincs a dolgozók között; kimaradt az adatszolgáltatásból.");
            continue;
        }
        MnypOsszeg dij, alap, dk, mk;
        engine::Statement tetelek(db, "SELECT SF_JCKOD, SF_OSSZEG, SF_JARALAP FROM " + szamfejt +
                                          " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ? AND SF_DGMNYP = ?"
                                          " ORDER BY SF_JCKOD");
        tetelek.Bind(1, engine::Value(torzsszam));
        tetelek.Bind(2, engine::Value(f.honap));
        tetelek.Bind(3, engine::Value(penztar));
        while (tetelek.Step()) {
            const std::string kod = tetelek.Column(0).IsNull() ? "" : tetelek.Column(0).AsString();
            const double osszeg = tetelek.ColumnIsNull(1) ? 0 : tetelek.Column(1).AsFloat();
            if (kod == "301") {
                dij.Hozzaad(osszeg);
                alap.Hozzaad(tetelek.ColumnIsNull(2) ? 0 : tetelek.Column(2).AsFloat());
            } else if (kod == "302") {
                dk.Hozzaad(osszeg);
            } else if (kod == "333") {
                mk.Hozzaad(osszeg);
            }
        }
        const int64_t rDij = dij.Forint(), rAlap = alap.Forint();
        const int64_t rDk = dk.Forint(), rMk = mk.Forint();

        const std::string tetel = "Tétel: " + common::Trim(Szoveg(dg, "DG_NEV"));
        if (common::Trim(Szoveg(dg, "DG_TAJSZ")).empty() && common::Trim(Szoveg(dg, "DG_UTLEVELSZ")).empty())
            ertesitesek.push_back("A(z) " + torzsszam + " törzsszámú dolgozónak (" +
                                  common::Trim(Szoveg(dg, "DG_NEV")) +
                                  ") nincs sem TAJ száma, sem útlevélszáma; a fájlok nem készülnek el, amíg "
                                  "valamelyiket nem pótolja.");
        haviForg.Append();
        const std::string taj = Szoveg(dg, "DG_TAJSZ");
        Beir(haviForg, "HF_TAJSZ", taj);
        Beir(haviForg, "HF_NEV", Szoveg(dg, "DG_NEV"));
        Beir(haviForg, "HF_AZONTIP", maganszemely ? "8" : "1");
        Beir(haviForg, "HF_MUNKADOSZ", adoszam);
        Beir(haviForg, "HF_FORGKOD", Szoveg(dg, "DG_MNYPFORGKOD"));
        Beir(haviForg, "HF_BEVALLIDOSZ", idoszak);
        Szamot(haviForg, MnypHaviForgMezok(), tetel, "HF_JARALAP", rAlap);
        Szamot(haviForg, MnypHaviForgMezok(), tetel, "HF_TAGDIJ", rDij);
        Szamot(haviForg, MnypHaviForgMezok(), tetel, "HF_MUNKKIEG", rMk);
        Mertek(haviForg, "HF_MUNKVALLKIEGSZAZ", MnypSzam(dg, "DG_MNYPDOLKIEG"));
        Szamot(haviForg, MnypHaviForgMezok(), tetel, "HF_MUNKVALLKIEG", rDk);
        Szamot(haviForg, MnypHaviForgMezok(), tetel, "HF_OSSZBEVALL",
               common::CheckedAdd(common::CheckedAdd(rDij, rDk), rMk));
        // The relationship's start: the later of joining the fund and entering employment within the
        // month; its end: the earlier of leaving the previous fund and leaving employment.
        const MnypJogviszony j = MnypJogviszonyHonapban(dg, f.ev, f.honap);
        Beir(haviForg, "HF_ALKMINKEZD", j.kezdet ? idoszak + Ketjegy(j.kezdet) : "");
        Beir(haviForg, "HF_ALKMINVEG", j.vege ? idoszak + Ketjegy(j.vege) : "");
        Beir(haviForg, "HF_ALKMINKOD", Szoveg(dg, "DG_MNYPJOGVKOD"));
        Beir(haviForg, "HF_ASZOLGDAT", ma);
        Beir(haviForg, "HF_PENZTARKOD", Szoveg(dg, "DG_MNYP"));
        Beir(haviForg, "HF_UTLEVELSZ", common::Trim(taj).empty() ? Szoveg(dg, "DG_UTLEVELSZ") : "");
        Beir(haviForg, "HF_ELTEROADAT", "N");
        Beir(haviForg, "HF_EKHO", "N");
        haviForg.Post();
        tagok = common::CheckedAdd(tagok, 1);
        common::Hozzaad(tagdij, rDij);
        common::Hozzaad(jaralap, rAlap);
        common::Hozzaad(dolgKieg, rDk);
        common::Hozzaad(munkKieg, rMk);
        if (!common::Trim(Szoveg(dg, "DG_MNYPVALKIEG")).empty())
            mertek = MnypSzam(dg, "DG_MNYPVALKIEG");
    }

    const Sor np = MnypEgySor(db, "SELECT * FROM NyugP WHERE NP_KOD = ?", {engine::Value(f.penztarKod)});
    foglOssz.Append();
    Beir(foglOssz, "FO_AZONTIP", maganszemely ? "8" : "1");
    Beir(foglOssz, "FO_FOGLADOSZ", adoszam);
    Beir(foglOssz, "FO_PENZFJELZ", common::SzamjegySzur(Szoveg(ceg, "CG_BANKSZLA")));
    Beir(foglOssz, "FO_FOGLMEGN", Szoveg(ceg, "CG_NEV"));
    Beir(foglOssz, "FO_TERMSZEM", maganszemely ? "T" : "F");
    Beir(foglOssz, "FO_IRSZ", Szoveg(ceg, "CG_IRSZ"));
    Beir(foglOssz, "FO_TELEPULES", Szoveg(ceg, "CG_VAROS"));
    Beir(foglOssz, "FO_CIM", MnypCim(ceg, "CG_"));
    Beir(foglOssz, "FO_KAPCSSZEM", Szoveg(ceg, "CG_UGYINT"));
    Beir(foglOssz, "FO_KAPCSTEL", Szoveg(ceg, "CG_TEL"));
    Beir(foglOssz, "FO_PENZTARNEV", Szoveg(np, "NP_NEV"));
    Beir(foglOssz, "FO_PENZTARKOD", f.penztarKod);
    Beir(foglOssz, "FO_PENZTARPENZFJ", np.empty() ? "" : common::SzamjegySzur(Szoveg(np, "NP_BANKSZLA")));
    Beir(foglOssz, "FO_TAGSZAM", std::to_string(tagok));
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_JARALAP", jaralap);
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_TAGDIJ", tagdij);
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_MUNKVALLKIEG", dolgKieg);
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_MUNKKIEG", munkKieg);
    Mertek(foglOssz, "FO_MUNKKIEGMERT", mertek);
    Beir(foglOssz, "FO_KESPOTL", "0");
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_BEFIZ",
           common::CheckedAdd(common::CheckedAdd(tagdij, dolgKieg), munkKieg));
    Beir(foglOssz, "FO_VISSZATEROSSZ", "0");
    Beir(foglOssz, "FO_VISSZAIGOSSZ", "0");
    Beir(foglOssz, "FO_BEVALLIDOSZ", idoszak);
    Beir(foglOssz, "FO_BEVALLDAT", ma);
    Beir(foglOssz, "FO_BEVALLTIP", "T");
    Beir(foglOssz, "FO_HFAJLNEV", f.tetelFajlNev);
    Beir(foglOssz, "FO_HFAJLREKORDSZ", std::to_string(tagok));
    Beir(foglOssz, "FO_BEVALLJELL", f.bevallJellege);
    Beir(foglOssz, "FO_BEVALLFAJT", f.bevallFajtaja);
    Beir(foglOssz, "FO_KULFMUNKNEV", Szoveg(ceg, "CG_KULFMNEV"));
    Beir(foglOssz, "FO_KULFMUNKORSZ", Szoveg(ceg, "CG_KULFMORSZAG"));
    Beir(foglOssz, "FO_KULFMUNKIRSZ", Szoveg(ceg, "CG_KULFMIRSZ"));
    Beir(foglOssz, "FO_KULFMUNKTELEP", Szoveg(ceg, "CG_KULFMVAROS"));
    Beir(foglOssz, "FO_KULFMUNKCIM", MnypCim(ceg, "CG_KULFM"));
    Beir(foglOssz, "FO_BEVALLTELJADOSZ", Szoveg(ceg, "CG_ASZOLGADOSZ"));
    foglOssz.Post();
    haviForg.First();
    return true;
}

std::string MnypAzonositoNelkul(engine::MemTable& haviForg) {
    std::vector<std::string> tagok;
    haviForg.First();
    while (!haviForg.Eof()) {
        if (common::Trim(haviForg.FieldByName("HF_TAJSZ").AsString()).empty() &&
            common::Trim(haviForg.FieldByName("HF_UTLEVELSZ").AsString()).empty())
            tagok.push_back(common::Trim(haviForg.FieldByName("HF_NEV").AsString()));
        haviForg.Next();
    }
    haviForg.First();
    if (tagok.empty())
        return {};
    std::string s = "A pénztártag TAJ száma és útlevélszáma nem lehet egyszerre üres. Javítsa a \"Tajszám\" "
                    "vagy az \"Útlevélszám\" mezőt ezeknél a tagoknál:";
    for (const std::string& t : tagok)
        s += "\r" + t;
    return s + "\rA fájlok nem készültek el.";
}

void MnypOsszesitoFrissit(engine::MemTable& haviForg, engine::MemTable& foglOssz) {
    int32_t tagok = 0;
    int64_t tagdij = 0, jaralap = 0, dolgKieg = 0, munkKieg = 0;
    haviForg.First();
    while (!haviForg.Eof()) {
        const int64_t dij = Osszeg(haviForg, "HF_TAGDIJ"), dk = Osszeg(haviForg, "HF_MUNKVALLKIEG");
        const int64_t mk = Osszeg(haviForg, "HF_MUNKKIEG");
        const std::string ossz = std::to_string(common::CheckedAdd(common::CheckedAdd(dij, dk), mk));
        if (haviForg.FieldByName("HF_OSSZBEVALL").AsString() != ossz) {
            haviForg.Edit();
            Szamot(haviForg, MnypHaviForgMezok(),
                   "Tétel: " + common::Trim(haviForg.FieldByName("HF_NEV").AsString()), "HF_OSSZBEVALL",
                   std::stoll(ossz));
            haviForg.Post();
        }
        tagok = common::CheckedAdd(tagok, 1);
        common::Hozzaad(tagdij, dij);
        common::Hozzaad(jaralap, Osszeg(haviForg, "HF_JARALAP"));
        common::Hozzaad(dolgKieg, dk);
        common::Hozzaad(munkKieg, mk);
        haviForg.Next();
    }
    haviForg.First();
    foglOssz.First();
    if (foglOssz.Eof())
        return;
    foglOssz.Edit();
    Beir(foglOssz, "FO_TAGSZAM", std::to_string(tagok));
    Beir(foglOssz, "FO_HFAJLREKORDSZ", std::to_string(tagok));
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_JARALAP", jaralap);
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_TAGDIJ", tagdij);
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_MUNKVALLKIEG", dolgKieg);
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_MUNKKIEG", munkKieg);
    Szamot(foglOssz, MnypFoglOsszMezok(), "Fej", "FO_BEFIZ",
           common::CheckedAdd(common::CheckedAdd(tagdij, dolgKieg), munkKieg));
    foglOssz.Post();
}

} // namespace dataservices
