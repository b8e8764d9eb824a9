#include "monthlydecl/windows/MABadatsz.h"

#include "common/Dialogs.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "monthlydecl/ElhelyezetlenTetelek.h"
#include "monthlydecl/MabXml.h"
#include "monthlydecl/windows/HonapSzam.h"
#include "ui/Modal.h"

#include <QProgressBar>

#include <string>
#include <vector>

namespace monthlydecl {

TMABadatszForm::TMABadatszForm(QWidget* parent)
    : TAdatszolgForm(QStringLiteral("Havi adó/Havi adóbevallás adatszolgáltatás"), "MAB", parent) {
    setObjectName("MABadatszForm");
    FormCreate();
}

std::string TMABadatszForm::FajlnevMinta(const std::string& cgKod) const {
    return MABXmlFajlnev(cgKod, HonapSzam(MaskEdit1), Jelleg());
}

void TMABadatszForm::Futtatas() {
    // The items of the month that no cell took are named once more before the file is written: the
    // file carries what the return holds, and the clerk must add them by hand.
    const std::vector<ElhelyezetlenTetel> elhelyezetlen =
        HonapElhelyezetlenTetelei(*data::DM1, HonapSzam(MaskEdit1), Jelleg());
    if (!elhelyezetlen.empty()) {
        std::string szoveg;
        for (const ElhelyezetlenTetel& e : elhelyezetlen)
            szoveg += ElhelyezetlenUzenet(e) + "\n";
        common::Dlg().ShowMessage(szoveg + kHianyosBevallas);
    }
    if (MABXmlIras(*data::DM1, HonapSzam(MaskEdit1), Jelleg(), Fajlnev(), [this](int kesz, int osszes) {
            ProgressBar1->setMaximum(osszes);
            ProgressBar1->setValue(kesz);
        }))
        common::Dlg().ShowMessage("Az adatszolgáltatás fájl elkészült.");
}

void MABadatszMegnyit() {
    ui::RunModal<TMABadatszForm>();
}

} // namespace monthlydecl
