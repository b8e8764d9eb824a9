#include "masterdata/windows/TorzskezMhely.h"

#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "masterdata/windows/List_TorzsMhely.h"
#include "ui/Modal.h"

namespace masterdata {

TTorzskezMhelyForm::TTorzskezMhelyForm(QWidget* parent)
    : TTorzskezForm(data::DM1->TableMhely, QStringLiteral("Törzskezelés/Munkahely"), parent) {
    setObjectName("TorzskezMhelyForm");
    auto& dm = *data::DM1;
    DBEdit1 = Edit(QStringLiteral("Munkahely :"), "MH_KOD", "DBEdit1", 0);
    DBEdit2 = Edit(QStringLiteral("Munkahely neve :"), "MH_NEV", "DBEdit2", 0);
    DBEdit5 = Edit(QStringLiteral("Kifizetőhely (F2) :"), "MH_KHKOD", "DBEdit5", 0, &Label6, "Label6");
    DBEdit3 = Edit(QStringLiteral("Munkaszám :"), "MH_MUNKSZAM", "DBEdit3", 0);
    DBEdit4 = Edit(QStringLiteral("Gyűjtő :"), "MH_GYUJTO", "DBEdit4", 1);
    for (ui::DBEdit* e : {DBEdit1, DBEdit5, DBEdit3, DBEdit4})
        e->setFixedWidth(70);
    DBEdit2->setMinimumWidth(330);
    KulcsEdit = DBEdit1;
    ElsoEdit = DBEdit2;
    KotelezoEditek = {DBEdit1, DBEdit2, DBEdit5};
    OlvasottTablak = {&dm.TableKifhely};
    KodosMezoFelvesz({.edit = DBEdit5, .kod = &forms::kKifizetohely, .nevLabel = Label6});
    TorlesEllenorzes = {{&dm.TableDolgozo, "DG_MHKOD", "A rekord nem törölhető, használatban van!"}};
    Kivalasztas = {.mezo = &forms::kMunkahely, .pozicio = 1};
    FelvitelEngedely = [&dm] {
        if (!dm.TableKifhely.IsEmpty())
            return true;
        common::Dlg().ShowMessage(
            "Nincs Kifizetőhely! Nem tud Munkahely-et felvinni!\nVigyen fel Kifizetőhely-et!");
        return false;
    };
    Listazas = [] { ui::RunModal<TList_TorzsMhelyForm>(); };
    FormCreate();
}

} // namespace masterdata
