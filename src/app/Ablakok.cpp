#include "app/Ablakok.h"

#include "app/Fomenu.h"
#include "app/Naplo.h"
#include "app/Program.h"
#include "common/forms/PdfExport.h"
#include "masterdata/ProgramAdatok.h"
#include "masterdata/Torzskezeles.h"

#include <QLabel>

namespace app {

void AblakokBekotese(TFomenuForm& w) {
    // What the other subsystems' windows read of the program: the report page header's lines, and
    // the one place errors that no window caught end up (logged, then shown).
    masterdata::SetProgramAdatok({ProgramCim, KeszitoSor, {}, {}});
    masterdata::SetHibaKezelo([](const std::exception& e) { ApplicationEvents1Exception(nullptr, e); });

    // The preview's "PDF" button: the folder is chosen by the company shown on the main window.
    TFomenuForm* fomenu = &w;
    forms::InstallPdfExport([fomenu] {
        forms::PdfExportRequest r;
        r.companyCode = fomenu->Label2->text().toStdString();
        r.baseFolder = AlapKonyvtar;
        r.year = std::stoi(TargyEv);
        return r;
    });

    w.AblakBekot("MNU_Torzsk_KH", [] { masterdata::TorzskezKifhelyMegnyit(); });
    w.AblakBekot("MNU_Torzsk_MH", [] { masterdata::TorzskezMhelyMegnyit(); });
}

} // namespace app
