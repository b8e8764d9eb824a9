// A value-set coded field of a master-data window: its name label is read by the field's own type
// whatever filter the value-set table was left with, and the window leaves that table unfiltered
// (the pick dialog in its value-set mode filters it on the type and leaves it so).
#include "../support/FormsFixture.h"

#include "forms/TorzskezForm.h"

#include <QLabel>

namespace {

class ErtekkodosAblak : public forms::TTorzskezForm {
public:
    ui::DBEdit* DBEdit1 = nullptr;
    ui::DBEdit* DBEdit2 = nullptr;
    QLabel* Label1 = nullptr;
    ErtekkodosAblak() : TTorzskezForm(data::DM1->TableMhely, QStringLiteral("Próba")) {
        DBEdit1 = Edit(QStringLiteral("Kód :"), "MH_KOD", "DBEdit1", 0);
        DBEdit2 = Edit(QStringLiteral("Járulék kód :"), "MH_MUNKSZAM", "DBEdit2", 1, &Label1, "Label1");
        KulcsEdit = DBEdit1;
        ElsoEdit = DBEdit2;
        OlvasottTablak = {&data::DM1->TableErtekkeszlet};
        KodosMezoFelvesz({.edit = DBEdit2, .kod = &forms::kErtekkeszlet, .tipus = "D", .nevLabel = Label1});
        FormCreate();
    }
};

class ErtekkodosMezo : public testsupport::FormsTest {};

TEST_F(ErtekkodosMezo, NameLabelIgnoresALeftOverTypeFilterAndTheFilterIsSwitchedOff) {
    AddKifhely("1", "Központ");
    AddMhely("1", "Iroda", "1");
    db_->Exec("UPDATE MHely_001 SET MH_MUNKSZAM = '10' WHERE MH_KOD = '1'");
    // As a pick dialog of another coded field (type "3") leaves it.
    auto& ek = dm_->TableErtekkeszlet;
    ek.SetFilter("EK_TIPUS='3'");
    ek.SetFiltered(true);

    ErtekkodosAblak w;
    EXPECT_EQ(w.Label1->text(), "Táppénz");
    EXPECT_FALSE(ek.Filtered());
    w.close();
}

} // namespace
