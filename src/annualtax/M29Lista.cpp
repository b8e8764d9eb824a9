#include "annualtax/M29Lista.h"

#include "annualtax/Tabla.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Names.h"
#include "engine/Query.h"

namespace annualtax {

namespace {

// The ranges and the kind, after the statement's WHERE; dolgozoMezo: the employee number compared.
std::string Feltetel(const M29ListaValasztas& v, const std::string& dolgozoMezo) {
    std::string s = dolgozoMezo + " >= :dgTol AND " + dolgozoMezo +
                    " <= :dgIg AND DG_MHKOD >= :mhTol AND DG_MHKOD <= :mhIg";
    if (!common::Trim(v.jelleg).empty())
        s += " AND M29_JELLEG = :jelleg";
    return s;
}

void Kot(engine::Query& q, const M29ListaValasztas& v) {
    q.ParamByName("dgTol") = engine::Value(common::Trim(v.dolgozoTol));
    q.ParamByName("dgIg") = engine::Value(common::Trim(v.dolgozoIg));
    q.ParamByName("mhTol") = engine::Value(common::Trim(v.munkahelyTol));
    q.ParamByName("mhIg") = engine::Value(common::Trim(v.munkahelyIg));
    if (!common::Trim(v.jelleg).empty())
        q.ParamByName("jelleg") = engine::Value(common::Trim(v.jelleg));
}

// Filled, as the sheet asks: a text that is not blank.
std::string Kitoltve(const std::string& mezo) {
    return "TRIM(COALESCE(" + mezo + ", '')) <> ''";
}

} // namespace

void M29Lekerdezes(engine::Query& q, const data::TDM1& dm, const M29ListaValasztas& v) {
    // The dependants are counted in one grouped pass joined by the employee: M292 has no index on the
    // employee, so a count for each assessment was a pass over the whole table for each.
    q.SetSQL(
        "SELECT M29.*, Dolg.DG_NEV, Dolg.DG_TORZSSZAM, Dolg.DG_ADOAZ, Dolg.DG_SZULDAT, Dolg.DG_LEANYKNEV, "
        "Dolg.DG_SZULHELY, Dolg.DG_VAROS, Dolg.DG_KOZTER, Dolg.DG_KOZTERJEL, Dolg.DG_HAZSZ, Dolg.DG_EPULET, "
        "Dolg.DG_LEPCSOHAZ, Dolg.DG_EMELET, Dolg.DG_AJTO, Dolg.DG_IRSZ, Dolg.DG_NEM, Dolg.DG_ALLAMP, "
        "Dolg.DG_ANYJANEV, "
        "Dolg.DG_OSTERMIGSZAM, Dolg.DG_CSALGAZDNYILVSZAM, Dolg.DG_MEZGAZDTERMSZAM, Dolg.DG_MNYP, "
        "CASE WHEN M29_HOZOTTJOV = 'I' THEN 'Igen' ELSE 'Nem' END AS M29L_HOZOTT, "
        "SUBSTR(M29_JELLEG, 1, 1) AS M29L_JELLEG, "
        "MAX(CASE WHEN " +
        Kitoltve("Nyil.NY_S154MAGZ1") + " OR " + Kitoltve("Nyil.NY_S155HADOAZ") +
        " THEN 1 ELSE 0 END, (COALESCE(Elt.ELT_DB, 0) + 2) / 3) AS M29L_02, "
        "CASE WHEN " +
        Kitoltve("Nyil.NY_S102") + " THEN 1 ELSE 0 END AS M29L_03, CASE WHEN " + Kitoltve("Nyil.NY_S138D") +
        " OR " + Kitoltve("Nyil.NY_S148") + " THEN 1 ELSE 0 END AS M29L_04 FROM " + Tabla(dm.TableM29) +
        " AS M29 JOIN " + Tabla(dm.TableDolgozo) + " AS Dolg ON M29_DGTORZSSZAM = DG_TORZSSZAM LEFT JOIN " +
        Tabla(dm.TableNyilat) + " AS Nyil ON M29_DGTORZSSZAM = NY_DGTORZSSZAM LEFT JOIN (SELECT " +
        "M292_DGTORZSSZAM AS ELT_DG, COUNT(*) AS ELT_DB FROM " + Tabla(dm.TableM292) +
        " WHERE M292_DGTORZSSZAM IS NOT NULL GROUP BY M292_DGTORZSSZAM) AS Elt ON ELT_DG = M29_DGTORZSSZAM "
        "WHERE " +
        Feltetel(v, "M29_DGTORZSSZAM") + " ORDER BY M29_DGTORZSSZAM, M29_JELLEG");
    Kot(q, v);
}

void M29NyilatLekerdezes(engine::Query& q, const data::TDM1& dm, const M29ListaValasztas& v,
                         const std::string& sajat) {
    q.SetSQL("SELECT M29.M29_DGTORZSSZAM, M29.M29_SORSZAM, Dolg.*, Nyil.*, "
             "CASE WHEN NY_S144 = 'I' THEN 'X' ELSE '' END AS NYL_S144X, "
             "CASE WHEN NY_S145 = 'I' THEN 'X' ELSE '' END AS NYL_S145X FROM " +
             Tabla(dm.TableM29) + " AS M29 JOIN " + Tabla(dm.TableDolgozo) +
             " AS Dolg ON M29_DGTORZSSZAM = DG_TORZSSZAM JOIN " + Tabla(dm.TableNyilat) +
             " AS Nyil ON M29_DGTORZSSZAM = NY_DGTORZSSZAM WHERE " + Feltetel(v, "M29_DGTORZSSZAM") +
             " AND " + sajat + " ORDER BY M29_DGTORZSSZAM, M29_JELLEG");
    Kot(q, v);
}

void M29EltartottLekerdezes(engine::Query& q, const data::TDM1& dm, const M29ListaValasztas& v) {
    // The employees with a dependant of a date of birth, read once for the run (an uncorrelated IN),
    // not by a pass over M292, which has no index on the employee, for every employee.
    q.SetSQL("SELECT Dolg.DG_TORZSSZAM AS pDOLGOZO, M29.M29_SORSZAM, Dolg.*, Nyil.* FROM " +
             Tabla(dm.TableDolgozo) + " AS Dolg JOIN " + Tabla(dm.TableNyilat) +
             " AS Nyil ON NY_DGTORZSSZAM = DG_TORZSSZAM JOIN " + Tabla(dm.TableM29) +
             " AS M29 ON M29_DGTORZSSZAM = DG_TORZSSZAM WHERE " + Feltetel(v, "DG_TORZSSZAM") +
             " AND NY_ONADOZO = 'N' AND (NY_S154MAGZ1 IS NOT NULL OR NY_S155HADOAZ IS NOT NULL OR "
             "DG_TORZSSZAM IN (SELECT M292_DGTORZSSZAM FROM " +
             Tabla(dm.TableM292) +
             " WHERE M292_DGTORZSSZAM IS NOT NULL AND M292_SZULDAT IS NOT NULL)) "
             "ORDER BY DG_TORZSSZAM, M29_JELLEG");
    Kot(q, v);
}

} // namespace annualtax
