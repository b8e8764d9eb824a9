#include "summaries/windows/List_BevEll.h"

#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "summaries/windows/List_BevEllQR.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace summaries {

TList_BevEllForm::TList_BevEllForm(QWidget* parent)
    : TListForm(QStringLiteral("Összesítő listák/Bevallás ellenőrző - Utalandó tételek"), parent) {
    setObjectName("List_BevEllForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});

    // The twelve months in two rows of six.
    auto* honapok = new QWidget(this);
    auto* racs = new QGridLayout(honapok);
    racs->setContentsMargins(0, 0, 0, 0);
    racs->setHorizontalSpacing(12);
    racs->setVerticalSpacing(4);
    for (int m = 0; m < 12; ++m) {
        const QString szam = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
        cbHo[m] = new QCheckBox(szam, honapok);
        cbHo[m]->setObjectName("cbHo" + szam);
        racs->addWidget(cbHo[m], m / 6, m % 6);
    }
    honapok->adjustSize();
    SajatSor(QStringLiteral("Utalandó"), honapok, 2);

    CheckBoxEV = Opcio(QStringLiteral("Egyéni Vállalkozó nélkül"), "CheckBox1", false);

    auto* ev = new QWidget(this);
    auto* evSor = new QHBoxLayout(ev);
    evSor->setContentsMargins(0, 0, 0, 0);
    EditEV = new QLineEdit(ev);
    EditEV->setObjectName("EditEV");
    EditEV->setReadOnly(true);
    EditEV->setFixedWidth(96);
    LabelEVNev = new QLabel(ev);
    LabelEVNev->setObjectName("LabelEVNev");
    LabelEVNev->setMinimumWidth(300);
    evSor->addWidget(EditEV);
    evSor->addWidget(LabelEVNev);
    ev->adjustSize();
    SajatSor(QStringLiteral("EV :"), ev);

    EditEVAdoaz = new QLineEdit(this);
    EditEVAdoaz->setObjectName("EditEVAdoaz");
    EditEVAdoaz->setReadOnly(true);
    EditEVAdoaz->setFixedWidth(96);
    SajatSor(QStringLiteral("EV adóazon. :"), EditEVAdoaz);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->resize(440, 52);
    SajatSor({}, ListBox1, 2);

    BitBtn1->setText(QStringLiteral("Lista"));
    Folyamatjelzo();
    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
}

TList_BevEllForm::~TList_BevEllForm() = default;

void TList_BevEllForm::FormShow() {
    TListForm::FormShow();
    const std::string adoaz = common::Trim(data::AktualisCegAdat("CG_EVADOAZ"));
    EditEVAdoaz->setText(QString::fromStdString(adoaz));
    const EgyeniVallalkozo ev =
        EgyeniVallalkozoKeres(*data::DM1->GetDatabase(), data::AktualisCegKod(), adoaz);
    ListBox1->clear();
    EditEV->setText(QString::fromStdString(ev.torzsszam));
    LabelEVNev->setText(QString::fromStdString(ev.nev));
    if (ev.torzsszam.empty()) {
        ListBox1->addItem(QStringLiteral("Nem található egyéni vállalkozó a számfejtésben."));
    } else if (!ev.masok.empty()) {
        // One tax number on several employees: the lowest register number counts, the clerk is told.
        ListBox1->addItem(
            QString::fromStdString("Figyelem! Az egyéni vállalkozó adóazonosító jele több dolgozónál is "
                                   "szerepel: " +
                                   ev.torzsszam + ", " + common::Join(ev.masok, ", ") + "."));
        ListBox1->addItem(QString::fromStdString("Egyéni vállalkozóként a(z) " + ev.torzsszam +
                                                 " törzsszámú dolgozó szerepel a listán."));
    }
}

BevEllBeallitas TList_BevEllForm::Beallitas() const {
    BevEllBeallitas b;
    b.munkahelyTol = Kod(*MaskEdit1);
    b.munkahelyIg = Kod(*MaskEdit2);
    b.dolgozoTol = Kod(*MaskEdit5);
    b.dolgozoIg = Kod(*MaskEdit6);
    for (size_t m = 0; m < cbHo.size(); ++m)
        b.utalando[m] = cbHo[m]->isChecked();
    b.evNelkul = CheckBoxEV->isChecked();
    b.evTorzsszam = common::Trim(EditEV->text().toStdString());
    return b;
}

void TList_BevEllForm::BitBtn1Click() {
    const BevEllBeallitas b = Beallitas();
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kBevEllTabla),
        [&] {
            munkatabla_ = BevEllTablaLetrehoz(*data::DM1->GetDatabase());
            if (!munkatabla_)
                return false;
            return BevEllFeltolt(*data::DM1->GetDatabase(), data::AktualisCegKod(), b, *munkatabla_,
                                 [this](int kesz, int osszes) {
                                     ProgressBar1->setMaximum(std::max(osszes, 1));
                                     ProgressBar1->setValue(kesz);
                                 });
        },
        [] { return std::make_unique<TList_BevEllQRForm>(); },
        [&](forms::TListQRForm& f) { static_cast<TList_BevEllQRForm&>(f).Beallit(b.Utalas(), b.utalando); });
    // The work table goes with the run.
    munkatabla_.reset();
}

} // namespace summaries
