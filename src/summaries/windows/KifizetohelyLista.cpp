#include "summaries/windows/KifizetohelyLista.h"

#include "data/DataModule1.h"
#include "summaries/windows/ValasztasMezok.h"

#include <QLabel>

namespace summaries {

TKifizetohelyListForm::TKifizetohelyListForm(const QString& caption, const char* name, QWidget* parent)
    : TListForm(caption, parent) {
    setObjectName(name);
    auto& dm = *data::DM1;
    DateEdit1 = DatumMezo("DateEdit1", 2); // without a month: the latest payment of all
    std::tie(MaskEdit3, MaskEdit4) = Tartomany(forms::kKifizetohely, {"MaskEdit3", 4, "Label7", "Label15"},
                                               {"MaskEdit4", 4, "Label8", "Label16"});
    Label7 = findChild<QLabel*>("Label7");
    Label8 = findChild<QLabel*>("Label8");
    MesterTablak = {&dm.TableKifhely, &dm.TableMhely, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
}

engine::Date TKifizetohelyListForm::KifizDatum() const {
    return Datum(*DateEdit1);
}

KodTartomany TKifizetohelyListForm::Kifizetohelyek() const {
    return Kodok(*MaskEdit3, *MaskEdit4);
}

} // namespace summaries
