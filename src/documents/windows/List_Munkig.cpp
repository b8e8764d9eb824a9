#include "documents/windows/List_Munkig.h"

#include "common/Clock.h"
#include "common/Ev2015.h"
#include "common/ScopeGuard.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "documents/JovedelemIg.h"
#include "documents/MunkanelkJar.h"
#include "documents/windows/List_JovIgQR.h"
#include "documents/windows/List_MunkigQR1.h"
#include "documents/windows/List_MunkigQR2.h"
#include "documents/windows/List_MunkigQR3.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"

#include <QLabel>
#include <QProgressBar>

namespace documents {

namespace {
constexpr int kGombSzeles = 200;
constexpr int kGombMagas = 28;
} // namespace

TList_MunkigForm::TList_MunkigForm(std::string elozoEviAdatbazis, QWidget* parent)
    : TListForm(QStringLiteral("Eseti listák/Munkáltatói igazolás"), parent),
      elozoEviAdatbazis_(std::move(elozoEviAdatbazis)) {
    setObjectName("List_MunkigForm");
    auto& dm = *data::DM1;
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label17"},
                                               {"MaskEdit6", 5, "Label10", "Label18"});
    Folyamatjelzo();

    // The list's run button is the first document; three more stand under it.
    BitBtn11 = BitBtn1;
    BitBtn11->setObjectName("BitBtn11");
    BitBtn11->setText(QStringLiteral("Munkaviszony megszűnése"));
    auto gomb = [this](const char* nev, const char* felirat) {
        auto* b = ui::Named(new ui::Button(QString::fromUtf8(felirat), this), nev);
        b->setEnabled(false);
        return b;
    };
    BitBtn12 = gomb("BitBtn12", "Bírósági kötelezettségek");
    BitBtn13 = gomb("BitBtn13", "Munkanélküli járadék");
    BitBtn14 = gomb("BitBtn14", "Jövedelemigazolás");
    connect(BitBtn12, &QPushButton::clicked, this, [this] { ui::Vedett(this, [this] { BitBtn12Click(); }); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] { ui::Vedett(this, [this] { BitBtn13Click(); }); });
    connect(BitBtn14, &QPushButton::clicked, this, [this] { ui::Vedett(this, [this] { BitBtn14Click(); }); });
    Label1 = new QLabel(QStringLiteral("Lekérdezések :"), this);
    Label1->setObjectName("Label1");
    FutasAlattTiltva = {BitBtn2, BitBtn12, BitBtn13, BitBtn14};
    MesterTablak = {&dm.TableMhely,    &dm.TableJogcim, &dm.TableDolgozo, &dm.TableRJogcim,
                    &dm.TableSzamfejt, &dm.TableCegek,  &dm.TableNyugP};
    FormCreate();

    // The buttons in a column under "Lekérdezések :", the hints beside them, "Kilépés" at the bottom
    // right, the progress bar along the bottom edge.
    const int y0 = BitBtn11->y();
    Label1->adjustSize();
    Label1->move(BitBtn11->x() - Label1->width() - 10, y0 + 6);
    int y = y0;
    for (ui::Button* b : {BitBtn11, BitBtn12, BitBtn13, BitBtn14}) {
        b->setGeometry(BitBtn11->x(), y, kGombSzeles, kGombMagas);
        y += kGombMagas + 6;
    }
    auto* tipp1 = new QLabel(
        QStringLiteral("15-17. sorok értéke a Törzskezelés/Dolgozó/Kilépés alatt adhatók meg."), this);
    auto* tipp2 =
        new QLabel(QStringLiteral("15. sor: Kezdete, 16. sor: MPJ alap összege, 17. sor: Hónapok"), this);
    tipp1->setObjectName("Label2");
    tipp2->setObjectName("Label3");
    tipp1->adjustSize();
    tipp2->adjustSize();
    tipp1->move(12, y + 4);
    tipp2->move(12, y + 4 + tipp1->height() + 2);
    y += 4 + tipp1->height() + 2 + tipp2->height() + 12;
    const int szeles = std::max(width(), tipp1->width() + 24);
    BitBtn2->move(szeles - BitBtn2->width() - 20, y);
    y += kGombMagas + 16;
    ProgressBar1->setGeometry(0, y, szeles, 16);
    setFixedSize(szeles, y + 16);
    setTabOrder(BitBtn11, BitBtn12);
    setTabOrder(BitBtn12, BitBtn13);
    setTabOrder(BitBtn13, BitBtn14);
    setTabOrder(BitBtn14, BitBtn2);
}

TList_MunkigForm::~TList_MunkigForm() = default;

MunkigBeallitas TList_MunkigForm::Beallitas() const {
    return {Kod(*MaskEdit1), Kod(*MaskEdit2), Kod(*MaskEdit5), Kod(*MaskEdit6)};
}

void TList_MunkigForm::NyomtatasMehet() {
    const bool mehet = Kitoltve();
    BitBtn11->setEnabled(mehet);
    if (BitBtn12) {
        BitBtn12->setEnabled(mehet);
        BitBtn13->setEnabled(mehet);
        BitBtn14->setEnabled(mehet);
    }
}

void TList_MunkigForm::Folyamat(int kesz, int osszes) {
    ProgressBar1->setMaximum(std::max(osszes, 1));
    ProgressBar1->setValue(std::min(kesz, std::max(osszes, 1)));
}

void TList_MunkigForm::BitBtn11Click() {
    // A query list rests only its run button: the other documents and "Kilépés" rest here, and come
    // back whatever happens.
    for (QWidget* w : FutasAlattTiltva)
        w->setEnabled(false);
    const common::ScopeGuard vissza([this] {
        BitBtn2->setEnabled(true);
        NyomtatasMehet();
    });
    TList_MunkigQR1Form form;
    LekerdezesFuttat(form,
                     [this](engine::Query& q) { MunkigDolgozok(q, data::AktualisCegKod(), Beallitas()); });
}

void TList_MunkigForm::BitBtn12Click() {
    for (QWidget* w : FutasAlattTiltva)
        w->setEnabled(false);
    const common::ScopeGuard vissza([this] {
        BitBtn2->setEnabled(true);
        NyomtatasMehet();
    });
    TList_MunkigQR2Form form;
    LekerdezesFuttat(form,
                     [this](engine::Query& q) { MunkigDolgozok(q, data::AktualisCegKod(), Beallitas()); });
}

bool TList_MunkigForm::MunkanelkJarTablaLetrehoz() {
    munkatabla_ = documents::MunkanelkJarTablaLetrehoz(*data::DM1->GetDatabase());
    return munkatabla_ != nullptr;
}

bool TList_MunkigForm::MunkanelkJarFelgyujt() {
    const common::DateTime ma = common::Clock::Now();
    MunkanelkJarGyujto gyujto(*data::DM1->GetDatabase(), data::AktualisCegKod(), Beallitas(), *munkatabla_,
                              elozoEviAdatbazis_, common::ev::kEv,
                              engine::Date::FromYmd(ma.year, ma.month, ma.day));
    return gyujto.MunkanelkJarFelgyujt([this](int kesz, int osszes) { Folyamat(kesz, osszes); });
}

void TList_MunkigForm::BitBtn13Click() {
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kMunkanelkJarTabla),
        [this] { return MunkanelkJarTablaLetrehoz() && MunkanelkJarFelgyujt(); },
        [] { return std::make_unique<TList_MunkigQR3Form>(); });
    munkatabla_.reset();
}

bool TList_MunkigForm::JovIgTablaLetrehoz() {
    munkatabla_ = documents::JovIgTablaLetrehoz(*data::DM1->GetDatabase());
    return munkatabla_ != nullptr;
}

bool TList_MunkigForm::JovIgFelgyujt() {
    JovIgGyujto gyujto(*data::DM1->GetDatabase(), data::AktualisCegKod(), Beallitas(), *munkatabla_,
                       elozoEviAdatbazis_, common::ev::kEv);
    auto f = [this](int kesz, int osszes) { Folyamat(kesz, osszes); };
    return gyujto.JovIgTargyevFelgyujt(f) && gyujto.JovIgElozoEvFelgyujt(f);
}

void TList_MunkigForm::BitBtn14Click() {
    MunkatablaFuttat(
        data::MunkaTabla::NevOf(kJovedelemIgTabla),
        [this] { return JovIgTablaLetrehoz() && JovIgFelgyujt(); },
        [] { return std::make_unique<TList_JovIgQRForm>(); });
    munkatabla_.reset();
}

} // namespace documents
