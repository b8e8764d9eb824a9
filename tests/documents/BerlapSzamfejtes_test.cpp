// The payslips of a calculated payroll: what the calculation stores, the payslip prints, and the
// amount to pay on every payslip is the net pay the calculation stored (item 750).
#include "../payroll/SzamfejtesFixture.h"

#include "documents/Berlap.h"
#include "engine/Table.h"
#include "payroll/MunkahelySzamfejtes.h"

#include <map>

namespace {

class BerlapSzamfejtesTest : public payrolltest::SzamfejtesTest {};

TEST_F(BerlapSzamfejtesTest, EveryPayslipPaysTheNetPayTheCalculationStored) {
    const engine::Date kifiz = Datum("2015.04.10");
    for (const char* mh : {"1", "2"})
        payroll::MunkahelySzamfejtes(Ceg(), {2015, 3, kifiz}, mh);

    std::map<std::string, std::string> netto; // 750 by employee, as stored
    engine::Query q(db_.get());
    q.SetSQL("SELECT SF_DGTORZSSZAM, SF_OSSZEG FROM Szamfejt_001 WHERE SF_JCKOD = '750' AND SF_HONAP = 3");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        netto[q.FieldByName("SF_DGTORZSSZAM").AsString()] = q.FieldByName("SF_OSSZEG").AsString();
    ASSERT_GE(netto.size(), 5u);

    documents::BerlapBeallitas b;
    b.honap = 3;
    b.kifizDat = kifiz;
    b.munkahelyTol = b.kifizetohelyTol = b.dolgozoTol = "0";
    b.munkahelyIg = b.kifizetohelyIg = b.dolgozoIg = "99999999999";
    auto tabla = documents::BerlapTablaLetrehoz(*db_, false);
    ASSERT_TRUE(tabla);
    ASSERT_TRUE(documents::BerlapGyujto(*db_, kCeg, b, *tabla).BerlapFelgyujt()) << LastMessage();

    // The payslips' "Kifizetendő", and what an employee owes ("A dolgozó tartozása", the entrepreneur
    // paid no income: his contributions on the floors) as the negative net it is.
    std::map<std::string, std::string> kifizetendo;
    engine::Table t(db_.get(), tabla->Nev());
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string jel = t.FieldByName("TH_JC").AsString();
        if (jel == documents::kKifizetendoJel)
            kifizetendo[t.FieldByName("DOLGOZO_KOD").AsString()] = t.FieldByName("TH_6").AsString();
        else if (jel == documents::kTartozasJel) {
            EXPECT_EQ(t.FieldByName("TH_MEGN").AsString(), "A dolgozó tartozása");
            kifizetendo[t.FieldByName("DOLGOZO_KOD").AsString()] = "-" + t.FieldByName("TH_6").AsString();
        }
    }
    EXPECT_EQ(kifizetendo, netto);
}

} // namespace
