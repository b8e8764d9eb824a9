#include "documents/windows/EgyLaposQR.h"

#include "data/AktualisCeg.h"
#include "data/DataModule1.h"

namespace documents {

const engine::DataSet* AktualisCegSor() {
    if (!data::DM1)
        return nullptr;
    auto& cegek = data::DM1->TableCegek;
    data::AktualisCegNev(); // Cegek on the current company
    const bool van =
        cegek.Active() && !cegek.Eof() && cegek.FieldByName("CG_KOD").AsString() == data::AktualisCegKod();
    return van ? &cegek : nullptr;
}

TEgyLaposQRForm::TEgyLaposQRForm(std::string name, std::string cim, double magassag)
    : TListQRForm(std::move(name), std::move(cim)) {
    QRBand3 = QuickRep1.AddBand(report::BandType::Title, "QRBand3", magassag);
    QRBand3->BeforePrint = [this](report::Band&, bool&) { QRBand3BeforePrint(); };
}

} // namespace documents
