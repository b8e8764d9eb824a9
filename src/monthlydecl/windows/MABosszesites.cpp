#include "monthlydecl/windows/MABosszesites.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "common/Szoveg.h"
#include "data/BevallasCellak.h"
#include "data/DataModule1.h"
#include "data/Hatarok.h"
#include "forms/Kivalaszt.h"
#include "forms/KodBevitel.h"
#include "forms/KodMezo.h"
#include "monthlydecl/HaviJogcimAktualizalas.h"
#include "monthlydecl/MabOsszesites.h"
#include "ui/EnterNavigator.h"
#include "ui/Modal.h"
#include "ui/Tag.h"
#include "ui/Varakozas.h"
#include "ui/Vedett.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include <charconv>

namespace monthlydecl {

namespace {

void Doboz(const std::string& cim, const std::string& szoveg, common::MsgIcon ikon) {
    common::Dlg().Message({.caption = cim, .text = szoveg, .icon = ikon});
}

// The month as typed: a whole number, or nothing.
std::optional<int> HonapErtek(const std::string& szoveg) {
    const std::string t = common::Trim(szoveg);
    int v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size())
        return std::nullopt;
    return v;
}

} // namespace

TMABosszesitesForm::TMABosszesitesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Havi adó/Havi adóbevallás összesítés"));
    setObjectName("MABosszesitesForm");
    auto* fo = new QVBoxLayout(this);
    auto* sorok = new QFormLayout;
    sorok->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fo->addLayout(sorok);

    MaskEdit1 = ui::Named(new ui::MaskEdit(this), "MaskEdit1", 1);
    MaskEdit1->SetEditMask("99;0; ");
    MaskEdit1->setFixedWidth(40);
    sorok->addRow(QStringLiteral("Hónap :"), MaskEdit1);

    auto dolgozoSor = [&](ui::MaskEdit*& e, const char* nev, QLabel*& nevLabel, const char* nevLabelNev,
                          QLabel*& uto, const char* utoNev, const QString& utoSzoveg,
                          const QString& felirat) {
        e = ui::Named(new ui::MaskEdit(this), nev, 5);
        e->SetEditMask(forms::kDolgozo.maszk);
        e->setFixedWidth(110);
        nevLabel = ui::Named(new QLabel(this), nevLabelNev);
        uto = ui::Named(new QLabel(utoSzoveg, this), utoNev);
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        h->addSpacing(6);
        h->addWidget(nevLabel);
        h->addSpacing(9);
        h->addWidget(uto);
        h->addStretch(1);
        sorok->addRow(felirat, h);
    };
    dolgozoSor(MaskEdit5, "MaskEdit5", Label9, "Label9", Label19, "Label19", QStringLiteral("-tól"),
               QString::fromUtf8(forms::kDolgozo.felirat));
    dolgozoSor(MaskEdit6, "MaskEdit6", Label10, "Label10", Label20, "Label20", QStringLiteral("-ig"),
               QString());
    tolKod_ = new forms::KodBevitel(MaskEdit5, forms::kDolgozo, "Dolgozó -tól");
    igKod_ = new forms::KodBevitel(MaskEdit6, forms::kDolgozo, "Dolgozó -ig");

    ComboBox1 = ui::Named(new QComboBox(this), "ComboBox1", 2);
    for (const std::string& j : data::BevallasJellegek())
        ComboBox1->addItem(QString::fromStdString(j));
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setFixedWidth(60);
    sorok->addRow(QStringLiteral("Jelleg :"), ComboBox1);

    BitBtn1 = ui::Named(new ui::Button(QStringLiteral("Összesítés"), this), "BitBtn1");
    BitBtn3 = ui::Named(new ui::Button(QStringLiteral("Jogcímek aktualizálása"), this), "BitBtn3");
    BitBtn2 = ui::Named(new ui::Button(QStringLiteral("Kilépés"), this), "BitBtn2");
    BitBtn1->setEnabled(false);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(BitBtn1);
    gombok->addWidget(BitBtn3);
    gombok->addStretch(1);
    gombok->addWidget(BitBtn2);
    fo->addLayout(gombok);

    auto sav = [this](const char* nev, int max) {
        auto* p = ui::Named(new QProgressBar(this), nev);
        p->setRange(0, max);
        p->setValue(0);
        p->setTextVisible(false);
        return p;
    };
    ProgressBar1 = sav("ProgressBar1", 100);
    ProgressBar2 = sav("ProgressBar2", 4);
    fo->addWidget(ProgressBar1);
    fo->addWidget(ProgressBar2);

    ListBox1 = ui::Named(new QListWidget(this), "ListBox1");
    // A notice names an employee and the field to fill: it wraps inside the window, where a line cut at
    // the edge would hide the reason.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setWordWrap(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setMinimumHeight(160);
    for (const std::string& s : MabKezdoUzenetek())
        ListBox1->addItem(QString::fromStdString(s));
    fo->addWidget(ListBox1);
    resize(640, 420);

    auto* enter = new ui::EnterNavigator(this);
    enter->OnTag = [this](int tag, QWidget* w) {
        if (tag == 2)
            ui::EnterNavigator::FocusIfEnabled(BitBtn1);
        else
            ui::EnterNavigator::FocusNext(w);
    };
    for (ui::MaskEdit* e : {MaskEdit1, MaskEdit5, MaskEdit6}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { GombEngedelyez(); });
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { ui::Vedett(this, [this] { BitBtn1Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { ui::Vedett(this, [this] { BitBtn3Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });

    // The payroll, the employees and the pay item codes are only read here; the pay item codes'
    // refresh writes through its own statements.
    ui::Vedett(this, [this] {
        tablak_.Hasznal(data::DM1->TableErtekkeszlet);
        for (engine::Table* t : {&data::DM1->TableJogcim, &data::DM1->TableDolgozo, &data::DM1->TableSzamfejt,
                                 &data::DM1->TableCegek, &data::DM1->TableNyugP})
            tablak_.Olvas(*t);
    });
}

TMABosszesitesForm::~TMABosszesitesForm() {
    // A window freed without being closed (the menu's runner when the dialog was never ended) still
    // gives its tables back.
    ui::Vedett(this, [this] { tablak_.Bezar(); });
}

void TMABosszesitesForm::done(int r) {
    ui::Vedett(this, [this] { tablak_.Bezar(); });
    QDialog::done(r);
}

void TMABosszesitesForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    ui::Vedett(this, [this] { FormShow(); });
}

void TMABosszesitesForm::FormShow() {
    const std::vector<std::pair<std::string, std::string>> h =
        data::Hatarok(data::DM1->TableSzamfejt.TableName(), {{"SF_DGTORZSSZAM", false}, {"SF_HONAP", false}});
    MaskEdit5->SetValue(h[0].first);
    MaskEdit6->SetValue(h[0].second);
    MaskEdit1->SetValue(h[1].second);
    DolgozoNevKiir();
    GombEngedelyez();
    // A company whose placement on the return was never refreshed gets it before anything is totalled.
    if (HaviElhelyezesHianyzik(*data::DM1))
        JogcimekAktualizalasa();
}

void TMABosszesitesForm::DolgozoNevKiir() {
    for (auto [e, l] : {std::pair{MaskEdit5, Label9}, std::pair{MaskEdit6, Label10}}) {
        const std::string kod = common::Trim(e->Value());
        engine::Table& t = data::DM1->TableDolgozo;
        std::string nev;
        if (!kod.empty() && t.Active())
            nev = t.Lookup("DG_TORZSSZAM", {engine::Value(kod)}, "DG_NEV").AsString();
        l->setText(QString::fromStdString(nev));
    }
}

void TMABosszesitesForm::GombEngedelyez() {
    // An unknown employee number kept for mending holds the summary back, and the button says why.
    const std::string kodHiba = forms::KodokHibaja({tolKod_, igKod_});
    BitBtn1->setEnabled(!MaskEdit1->IsBlank() && !MaskEdit5->IsBlank() && !MaskEdit6->IsBlank() &&
                        kodHiba.empty());
    BitBtn1->setToolTip(QString::fromStdString(kodHiba));
}

void TMABosszesitesForm::SzerkesztesExit(QWidget* w) {
    if (kilepes_)
        return;
    kilepes_ = true;
    const common::ScopeGuard vege([this] { kilepes_ = false; });
    auto* e = static_cast<ui::MaskEdit*>(w);
    if (!e->IsBlank()) {
        if (e == MaskEdit1) {
            const std::optional<int> ho = HonapErtek(e->Value());
            if (ho)
                e->SetValue(std::to_string(*ho));
            if (!ho || *ho < 1 || *ho > 12) {
                common::Dlg().ShowMessage(kNincsIlyenHonap);
                e->setFocus();
            }
        } else {
            // An unknown number stays for mending.
            (e == MaskEdit5 ? tolKod_ : igKod_)->Ellenoriz();
        }
    }
    DolgozoNevKiir();
    GombEngedelyez();
}

void TMABosszesitesForm::Kivalaszt(ui::MaskEdit* e) {
    if (forms::Kivalaszt({.mezo = &forms::kDolgozo})) {
        e->SetValue(data::DM1->TableDolgozo.FieldByName("DG_TORZSSZAM").AsString());
        DolgozoNevKiir();
        GombEngedelyez();
    }
}

bool TMABosszesitesForm::eventFilter(QObject* watched, QEvent* event) {
    auto* e = qobject_cast<ui::MaskEdit*>(watched);
    if (e && event->type() == QEvent::FocusOut)
        ui::Vedett(this, [&] { SzerkesztesExit(e); });
    if (e && e != MaskEdit1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        ui::Vedett(this, [&] { Kivalaszt(e); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TMABosszesitesForm::BitBtn1Click() {
    if (!forms::KodokRendben({tolKod_, igKod_}))
        return;
    const std::optional<int> ho = HonapErtek(MaskEdit1->Value());
    if (!ho || *ho < 1 || *ho > 12) {
        common::Dlg().ShowMessage(kNincsIlyenHonap);
        return;
    }
    BitBtn1->setEnabled(false);
    BitBtn3->setEnabled(false);
    const common::ScopeGuard vege([this] {
        ProgressBar1->setValue(0);
        ProgressBar2->setValue(0);
        BitBtn3->setEnabled(true);
        GombEngedelyez();
    });
    ListBox1->clear();
    ProgressBar2->setValue(0);
    MabOsszesitesParameterek p;
    p.ev = common::GetProgramAdatok().TargyEv;
    p.honap = *ho;
    p.jelleg = ComboBox1->currentText().toStdString();
    p.tolTorzsszam = common::Trim(MaskEdit5->Value());
    p.igTorzsszam = common::Trim(MaskEdit6->Value());
    std::vector<std::string> uzenetek;
    int utolsoPasz = -1;
    const MabHaladas haladas = [&](int passz, int poz, int max) {
        if (passz != utolsoPasz) {
            utolsoPasz = passz;
            ProgressBar2->setValue(passz);
            ProgressBar1->setRange(0, std::max(max, 1));
        }
        // The bar moves in hundredths: repainting for every item would cost more than the item.
        if (max <= 100 || poz % (max / 100) == 0 || poz == max) {
            ProgressBar1->setValue(poz);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    };
    const ui::WaitCursor varj;
    try {
        MABosszesit(*data::DM1, p, uzenetek, haladas);
    } catch (const MabNincsSzamfejtes& e) {
        // Run before the month's payroll: nothing was totalled, and the box says why.
        Doboz("Üzenetkezelő", e.what(), common::MsgIcon::Information);
        return;
    } catch (const std::exception& e) {
        for (const std::string& s : uzenetek)
            ListBox1->addItem(QString::fromStdString(s));
        common::Dlg().Error("HIBA történt az összesítéskor! \n" + common::HibaSzoveg(e) +
                            "\nA havi bevallás az összesítés előtti állapotában maradt.");
        return;
    }
    for (const std::string& s : uzenetek)
        ListBox1->addItem(QString::fromStdString(s));
    // The closing line of the left-out employees is the last notice.
    ListBox1->scrollToBottom();
    Doboz("Üzenetkezelő", "Az összesítés befejeződött!", common::MsgIcon::Information);
}

void TMABosszesitesForm::BitBtn3Click() {
    JogcimekAktualizalasa();
}

void TMABosszesitesForm::JogcimekAktualizalasa() {
    const ui::Varakozas vege(BitBtn3);
    masterdata::JogcimAktualizalasEredmeny e;
    try {
        e = HaviJogcimekAktualizalasa(*data::DM1);
    } catch (const std::exception& hiba) {
        Doboz(masterdata::kJogcimAktualizalasCim, "HIBA történt! \n" + common::HibaSzoveg(hiba),
              common::MsgIcon::Error);
        return;
    }
    // One box for the whole refresh: the refused placements, each on a line, then the closing line.
    const common::MsgIcon ikon = e.mintaHianyzik          ? common::MsgIcon::Error
                                 : e.elutasitasok.empty() ? common::MsgIcon::Information
                                                          : common::MsgIcon::Warning;
    Doboz(masterdata::kJogcimAktualizalasCim, masterdata::JogcimAktualizalasUzenet(e), ikon);
}

void MABosszesitesMegnyit() {
    ui::RunModal<TMABosszesitesForm>();
}

} // namespace monthlydecl
