#include "documents/windows/List_MunkidoKedvOssz.h"

#include "data/DataModule1.h"
#include "documents/MunkidoKedv.h"

#include <QLabel>

namespace documents {

TList_MunkidoKedvOsszForm::TList_MunkidoKedvOsszForm(QWidget* parent)
    : TListForm(QStringLiteral("Összesítő listák/Munkaidő kedvezmény összesítő"), parent) {
    setObjectName("List_MunkidoKedvOsszForm");
    auto& dm = *data::DM1;
    CurrencyEdit1 = HonapMezo("CurrencyEdit1", 0);
    CurrencyEdit2 = HonapMezo("CurrencyEdit2", 1);
    // One caption for the pair, a suffix after each field.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == CurrencyEdit2)
            l->hide();
    auto utotag = [this](ui::NumEdit* e, const QString& szoveg, const char* nev) {
        auto* l = new QLabel(szoveg, this);
        l->setObjectName(nev);
        l->adjustSize();
        l->move(e->x() + e->width() + 9, e->y() + 3);
        return l;
    };
    Label1 = utotag(CurrencyEdit1, QStringLiteral("-tól"), "Label1");
    Label2 = utotag(CurrencyEdit2, QStringLiteral("-ig"), "Label2");
    MesterTablak = {&dm.TableSzamfejt, &dm.TableCegek};
    List_MunkidoKedvOsszQRForm = std::make_unique<TList_MunkidoKedvOsszQRForm>();
    FormCreate();
}

TList_MunkidoKedvOsszForm::~TList_MunkidoKedvOsszForm() = default;

void TList_MunkidoKedvOsszForm::FormShow() {
    // Both months default to the latest month of the payroll.
    TListForm::FormShow();
    CurrencyEdit1->setText(CurrencyEdit2->text());
    NyomtatasMehet();
}

void TList_MunkidoKedvOsszForm::BitBtn1Click() {
    const int tol = Honap(*CurrencyEdit1);
    const int ig = Honap(*CurrencyEdit2);
    List_MunkidoKedvOsszQRForm->HonapTol = CurrencyEdit1->text().toStdString();
    List_MunkidoKedvOsszQRForm->HonapIg = CurrencyEdit2->text().toStdString();
    LekerdezesFuttat(*List_MunkidoKedvOsszQRForm, [&](engine::Query& q) {
        q.SetSQL(KedvezmenyesKifizetesek(data::DM1->TableSzamfejt.TableName()));
        q.ParamByName("honapTol") = engine::Value(tol);
        q.ParamByName("honapIg") = engine::Value(ig);
    });
}

} // namespace documents
