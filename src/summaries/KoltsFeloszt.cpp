#include "summaries/KoltsFeloszt.h"

#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "engine/Names.h"
#include "engine/Query.h"
#include "engine/Table.h"

#include <vector>

namespace summaries {

namespace {

engine::FieldDef Mezo(const char* nev, engine::FieldType tipus, int meret = 0) {
    engine::FieldDef f;
    f.name = nev;
    f.type = tipus;
    f.size = meret;
    return f;
}

// The float fields after the item's own, in the table's order.
const char* const kSzamMezok[] = {
    "NYJALAP",   "MAJALAP",  "TBJALAP",  "TBJALAP10",  "TBJ",        "TBJ10",     "TBJ_EB",  "MTBJ_EB",
    "TBJ_EBP",   "MTBJ_EBP", "TBJ_NYB",  "MTBJ_NYB",   "MAJ",        "MMAJ",      "MNYPV",   "MMNYPV",
    "EUHOZSZAZ", "STARTA00", "STARTA10", "STARTA20",   "START10",    "MSTART10",  "START20", "MSTART20",
    "SZAKKEPAL", "SZAKKEP",  "MSZAKKEP", "KORBIZALAP", "KORBIZJARM", "MKORBIZJAR"};

double Resz(double teher, long double s, double alap) {
    return static_cast<double>(
        common::Kerekit(static_cast<long double>(teher) * s / static_cast<long double>(alap)));
}

// An item of the payment being read.
struct Tetel {
    std::string munkaszam, jcKod, dgNev, jcNev, mhKod;
    int sorszam = 0;
    engine::Value nap, ora;
    double osszeg = 0;
    KoltsKotelezettseg k;
};

} // namespace

void KoltsTerhek::Tetel(const std::string& jcKod, double alap, double osszeg) {
    if (!latott_.insert(jcKod).second)
        return;
    if (jcKod == "330")
        b330 = alap, a330 = osszeg;
    else if (jcKod == "332")
        b332 = alap, a332 = osszeg;
    else if (jcKod == "333")
        b333 = alap, a333 = osszeg;
    else if (jcKod == "341")
        a341 = osszeg;
    else if (jcKod == "327")
        b327 = alap, a327 = osszeg;
    else if (jcKod == "328")
        b328 = alap, a328 = osszeg;
    else if (jcKod == "336")
        a336 = osszeg;
    else if (jcKod == "337")
        a337 = osszeg;
    else if (jcKod == "339")
        b339 = alap, a339 = osszeg;
    else if (jcKod == "351")
        b351 = alap, a351 = osszeg;
    else if (jcKod == "324")
        b324 = alap;
}

KoltsReszek KoltsReszesedes(const KoltsTerhek& t, const KoltsKotelezettseg& k, double osszeg) {
    KoltsReszek r;
    const long double s = osszeg;
    const double d = t.b330 + t.b324 + t.b327 + t.b328;
    const double d2 = t.b351 + t.b324 + t.b327 + t.b328;
    if (k.szha && d > 0) {
        r.tbjNyb = Resz(t.a330, s, d);
        r.tbjEb = Resz(t.a336, s, d);
        r.tbjEbp = Resz(t.a337, s, d);
        r.start10 = Resz(t.a327, s, d);
        r.start20 = Resz(t.a328, s, d);
        r.korbizJar = Resz(t.a339, s, d);
    }
    if (k.madoj && d > 0)
        r.maj = Resz(t.a332, s, d);
    if (k.nyj && t.b333 > 0)
        r.mnypv = Resz(t.a333, s, t.b333);
    if (k.szakkepzes && d2 > 0)
        r.szakkep = Resz(t.a351, s, d2);
    return r;
}

std::unique_ptr<data::MunkaTabla> KoltsFelosztTablaLetrehoz(engine::Database& db) {
    using T = engine::FieldType;
    std::vector<engine::FieldDef> mezok = {Mezo("MUNKASZAM", T::String, 6),
                                           Mezo("DOLGOZO_KOD", T::String, 11),
                                           Mezo("JOGCIM", T::String, 4),
                                           Mezo("HONAP", T::SmallInt),
                                           Mezo("KIFIZDAT", T::Date),
                                           Mezo("SORSZAM", T::Integer),
                                           Mezo("DOLGOZO_NEV", T::String, 30),
                                           Mezo("JOGCIM_NEV", T::String, 30),
                                           Mezo("MHELY", T::String, 6),
                                           Mezo("NAP", T::SmallInt),
                                           Mezo("ORA", T::Float),
                                           Mezo("OSSZEG", T::Float)};
    for (const char* m : kSzamMezok)
        mezok.push_back(Mezo(m, T::Float));
    return data::MunkaTabla::Letrehoz(db, kKoltsFelosztTabla, std::move(mezok),
                                      {"MUNKASZAM", "DOLGOZO_KOD", "JOGCIM", "HONAP", "KIFIZDAT", "SORSZAM"});
}

void KoltsFelosztGyujt(engine::Database& db, const std::string& cegKod, int honap,
                       const data::MunkaTabla& tabla, const std::function<void(int, int)>& folyamat) {
    const std::string szamfejt = engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod));
    const std::string jogcim = engine::QuoteTableName(data::CegTablaNev("Jogcim", cegKod));

    engine::Query parok(&db);
    parok.SetSQL("SELECT COUNT(*) AS N FROM (SELECT DISTINCT SF_DGTORZSSZAM, SF_KIFIZDAT FROM " + szamfejt +
                 " WHERE SF_HONAP = :honap)");
    parok.ParamByName("honap") = engine::Value(honap);
    parok.Open();
    const int osszes = static_cast<int>(parok.FieldByName("N").AsInteger());
    parok.Close();

    // Every item of the month with its code's liabilities, a payment (employee and payment date)
    // after the other; a charge item whose code is not among the pay item codes still counts.
    engine::Query q(&db);
    q.SetSQL("SELECT SF_DGTORZSSZAM, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_MUNKSZAM, SF_DGNEV, SF_JCNEV, "
             "SF_MHKOD, SF_NAP, SF_ORA, SF_OSSZEG, SF_JARALAP, JC_SZHAKOT, JC_MADOJKOT, JC_NYJKOT, "
             "JC_SZAKKEPZES FROM " +
             szamfejt + " LEFT JOIN " + jogcim + " ON SF_JCKOD = JC_KOD WHERE SF_HONAP = :honap" +
             " ORDER BY SF_DGTORZSSZAM, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM");
    q.ParamByName("honap") = engine::Value(honap);
    q.Open();

    engine::Table munka(&db, tabla.Nev());
    munka.Open();
    int kesz = 0;
    if (folyamat)
        folyamat(0, osszes);
    auto igen = [&](const char* m) { return common::Trim(q.FieldByName(m).AsString()) == "I"; };
    q.First();
    while (!q.Eof()) {
        const std::string dolgozo = q.FieldByName("SF_DGTORZSSZAM").AsString();
        const engine::Value datum = q.FieldByName("SF_KIFIZDAT").AsValue();
        KoltsTerhek t;
        std::vector<Tetel> tetelek;
        for (; !q.Eof() && q.FieldByName("SF_DGTORZSSZAM").AsString() == dolgozo &&
               q.FieldByName("SF_KIFIZDAT").AsValue() == datum;
             q.Next()) {
            Tetel e;
            e.jcKod = q.FieldByName("SF_JCKOD").AsString();
            e.munkaszam = common::Trim(q.FieldByName("SF_MUNKSZAM").AsString());
            e.dgNev = q.FieldByName("SF_DGNEV").AsString();
            e.jcNev = q.FieldByName("SF_JCNEV").AsString();
            e.mhKod = q.FieldByName("SF_MHKOD").AsString();
            e.sorszam = static_cast<int>(q.FieldByName("SF_SORSZAM").AsInteger());
            e.nap = q.FieldByName("SF_NAP").AsValue();
            e.ora = q.FieldByName("SF_ORA").AsValue();
            e.osszeg = q.FieldByName("SF_OSSZEG").AsFloat();
            e.k = {igen("JC_SZHAKOT"), igen("JC_MADOJKOT"), igen("JC_NYJKOT"), igen("JC_SZAKKEPZES")};
            t.Tetel(e.jcKod, q.FieldByName("SF_JARALAP").AsFloat(), e.osszeg);
            tetelek.push_back(std::move(e));
        }

        engine::Database::Transaction tx(db);
        for (const Tetel& e : tetelek) {
            const KoltsReszek r = KoltsReszesedes(t, e.k, e.osszeg);
            // Items without a positive share do not appear.
            if (!(r.Osszeg() > 0))
                continue;
            munka.Append();
            auto ir = [&](const char* m, double v) { munka.FieldByName(m).SetAsFloat(v); };
            munka.FieldByName("MUNKASZAM").SetValue(engine::Value(e.munkaszam));
            munka.FieldByName("DOLGOZO_KOD").SetValue(engine::Value(dolgozo));
            munka.FieldByName("JOGCIM").SetValue(engine::Value(e.jcKod));
            munka.FieldByName("HONAP").SetAsInteger(honap);
            munka.FieldByName("KIFIZDAT").SetValue(datum);
            munka.FieldByName("SORSZAM").SetAsInteger(e.sorszam);
            munka.FieldByName("DOLGOZO_NEV").SetValue(engine::Value(e.dgNev));
            munka.FieldByName("JOGCIM_NEV").SetValue(engine::Value(e.jcNev));
            munka.FieldByName("MHELY").SetValue(engine::Value(e.mhKod));
            munka.FieldByName("NAP").SetValue(e.nap);
            munka.FieldByName("ORA").SetValue(e.ora);
            ir("OSSZEG", e.osszeg);
            ir("NYJALAP", t.b333);
            ir("MAJALAP", t.b332);
            ir("TBJALAP", t.b330);
            ir("TBJ_EB", t.a336);
            ir("MTBJ_EB", r.tbjEb);
            ir("TBJ_EBP", t.a337);
            ir("MTBJ_EBP", r.tbjEbp);
            ir("TBJ_NYB", t.a330);
            ir("MTBJ_NYB", r.tbjNyb);
            ir("MAJ", t.a332);
            ir("MMAJ", r.maj);
            ir("MNYPV", t.a333);
            ir("MMNYPV", r.mnypv);
            ir("EUHOZSZAZ", t.a341);
            ir("STARTA00", t.b324);
            ir("STARTA10", t.b327);
            ir("STARTA20", t.b328);
            ir("START10", t.a327);
            ir("MSTART10", r.start10);
            ir("START20", t.a328);
            ir("MSTART20", r.start20);
            ir("SZAKKEPAL", t.b351);
            ir("SZAKKEP", t.a351);
            ir("MSZAKKEP", r.szakkep);
            ir("KORBIZALAP", t.b339);
            ir("KORBIZJARM", t.a339);
            ir("MKORBIZJAR", r.korbizJar);
            munka.Post();
        }
        tx.Commit();
        if (folyamat)
            folyamat(++kesz, osszes);
    }
    munka.Close();
}

} // namespace summaries
