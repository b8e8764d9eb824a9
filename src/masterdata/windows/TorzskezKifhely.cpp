#include "masterdata/windows/TorzskezKifhely.h"

#include "data/DataModule1.h"
#include "masterdata/windows/List_TorzsKifhely.h"
#include "ui/Modal.h"

namespace masterdata {

TTorzskezKifhelyForm::TTorzskezKifhelyForm(QWidget* parent)
    : TTorzskezForm(data::DM1->TableKifhely, QStringLiteral("Törzskezelés/Kifizetőhely"), parent) {
    setObjectName("TorzskezKifhelyForm");
    DBEdit1 = Edit(QStringLiteral("Kifizetőhely :"), "KH_KOD", "DBEdit1", 0);
    DBEdit2 = Edit(QStringLiteral("Kifizetőhely neve :"), "KH_NEV", "DBEdit2", 1);
    DBEdit1->setFixedWidth(70);
    DBEdit2->setMinimumWidth(330);
    KulcsEdit = DBEdit1;
    ElsoEdit = DBEdit2;
    KotelezoEditek = {DBEdit1, DBEdit2};
    TorlesEllenorzes = {{&data::DM1->TableMhely, "MH_KHKOD", "A rekord nem törölhető, használatban van!"}};
    Kivalasztas = {.mezo = &forms::kKifizetohely, .pozicio = 1};
    Listazas = [] { ui::RunModal<TList_TorzsKifhelyForm>(); };
    FormCreate();
}

} // namespace masterdata
