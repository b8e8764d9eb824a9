#include "masterdata/windows/SzervizNaptar.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Errors.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QVBoxLayout>

namespace masterdata {

namespace {

engine::Table& Naptar() {
    return data::DM1->TableNaptar;
}

// The first schedule column of the grid (after "Hónap", "Sorsz.", "Dátum", "Nap", "Alapérték").
constexpr int kElsoMunkarend = 5;

} // namespace

TSzervizNaptarForm::TSzervizNaptarForm(QWidget* parent) : QDialog(parent) {
    setObjectName("SzervizNaptarForm");
    setWindowTitle(QStringLiteral("Szerviz/Naptár"));

    auto* fo = new QVBoxLayout(this);
    auto* fej = new QHBoxLayout;
    auto* evLabel = new QLabel(QStringLiteral("Év :"), this);
    MaskEdit1 = ui::Named(new ui::MaskEdit(this), "MaskEdit1");
    MaskEdit1->SetEditMask("9999;1;_");
    MaskEdit1->setFixedWidth(60);
    MaskEdit1->setEnabled(false);
    evLabel->setBuddy(MaskEdit1);
    fej->addWidget(evLabel);
    fej->addWidget(MaskEdit1);
    fej->addSpacing(30);
    for (const char* jel : {"0 : pihenőnap", "1 : munkanap", "2 : fizetett ünnep"}) {
        fej->addWidget(new QLabel(QString::fromUtf8(jel), this));
        fej->addSpacing(16);
    }
    fej->addStretch(1);
    fo->addLayout(fej);

    // The heading over the nine schedule columns follows their place in the grid.
    auto* fejlecSor = new QWidget(this);
    fejlecSor->setFixedHeight(fontMetrics().height() + 6);
    Panel1 = ui::Named(new QLabel(QStringLiteral("Munkarend"), fejlecSor), "Panel1");
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    fo->addWidget(fejlecSor);

    DataSource1 = new ui::DataSource(&Naptar(), this);
    DataSource1->setObjectName("DataSource1");
    DBGrid1 = ui::Named(new ui::DBEditGrid(this), "DBGrid1");
    DBGrid1->AddColumn("NT_HONAP", 50, QStringLiteral("Hónap"));
    DBGrid1->AddColumn("NT_NAP", 50, QStringLiteral("Sorsz."));
    DBGrid1->AddColumn("NT_DATUM", 90, QStringLiteral("Dátum"));
    DBGrid1->AddColumn("NT_MEGN", 40, QStringLiteral("Nap"));
    DBGrid1->AddColumn("NT_ERTEK", 70, QStringLiteral("Alapérték"));
    const QStringList valasztek{QStringLiteral("0 - pihenőnap"), QStringLiteral("1 - munkanap"),
                                QStringLiteral("2 - fizetett ünnep")};
    for (int c = 0; c < kElsoMunkarend; ++c)
        DBGrid1->SetColumnReadOnly(c, true);
    for (int n = 1; n <= 9; ++n) {
        const int c = DBGrid1->AddColumn("NT_ERTEK" + std::to_string(n), 30, QString::number(n));
        DBGrid1->SetPickList(c, valasztek);
    }
    DBGrid1->SetAutoEdit(true);
    DBGrid1->SetCellEditing(true);
    DBGrid1->SetDataSource(DataSource1);
    fo->addWidget(DBGrid1, 1);
    connect(DBGrid1, &ui::DBEditGrid::KeyPressed, this,
            [this](QKeyEvent* e, bool& handled) { GridKeyDown(e, handled); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { MunkarendFejlec(); });
    connect(DBGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MunkarendFejlec(); });

    ProgressBar1 = ui::Named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    fo->addWidget(ProgressBar1);

    auto* gombok = new QHBoxLayout;
    BitBtn1 = ui::Named(new ui::Button(QStringLiteral("Törlés"), this), "BitBtn1");
    BitBtn1->setToolTip(
        QStringLiteral("Alapérték és Munkarend mezők törlése:\n    -hétfőtől péntekig munkanap\n"
                       "    -szombat és vasárnap pihenőnap"));
    BitBtn3 = ui::Named(new ui::Button(QStringLiteral("Feltöltés"), this), "BitBtn3");
    BitBtn3->setToolTip(QStringLiteral("Munkarend mezők feltöltése Alapértékkel"));
    BitBtn2 = ui::Named(new ui::Button(QStringLiteral("Kilépés"), this), "BitBtn2");
    BitBtn2->setToolTip(QStringLiteral("ESC"));
    gombok->addWidget(BitBtn1);
    gombok->addWidget(BitBtn3);
    gombok->addStretch(1);
    gombok->addWidget(BitBtn2);
    fo->addLayout(gombok);
    BitBtn1->setEnabled(false);
    BitBtn3->setEnabled(false);

    connect(MaskEdit1, &QLineEdit::textChanged, this, [this] { MaskEdit1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { BitBtn1Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { BitBtn3Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });

    resize(660, 600);
    FormCreate();
}

TSzervizNaptarForm::~TSzervizNaptarForm() {
    // Freed without closing (a test, an error): the table and its handlers go back as they were,
    // nothing asked and nothing restored.
    if (nyitva_) {
        try {
            nyitva_ = false;
            engine::Table& t = Naptar();
            t.AfterInsert = nullptr;
            t.AfterPost = afterPost_;
            if (t.State() != engine::DataSetState::Browse && t.Active())
                t.Cancel();
            t.Close();
        } catch (...) {
        }
    }
}

void TSzervizNaptarForm::FormCreate() {
    engine::Table& t = Naptar();
    t.Open();
    try {
        pillanatkep_ = NaptarPillanatkep::Felvesz(*data::DM1->GetDatabase(), t.TableName());
    } catch (...) {
        t.Close();
        throw;
    }
    // Rows are never added through the grid: an insert is cancelled at once.
    t.AfterInsert = [](engine::DataSet& ds) { data::DM1->TableNaptarAfterInsert(ds); };
    // Every post of this window marks the calendar changed, after the data module's write-through.
    afterPost_ = t.AfterPost;
    t.AfterPost = [this](engine::DataSet& ds) {
        if (afterPost_)
            afterPost_(ds);
        valtozott_ = true;
    };
    nyitva_ = true;
    t.First();
    MaskEdit1->SetValue(std::to_string(common::GetProgramAdatok().TargyEv));
    BitBtn2->setFocus();
}

void TSzervizNaptarForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    BitBtn2->setFocus();
    MunkarendFejlec();
}

void TSzervizNaptarForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    MunkarendFejlec();
}

void TSzervizNaptarForm::MunkarendFejlec() {
    const int elso = DBGrid1->columnViewportPosition(kElsoMunkarend);
    const int utolso = kElsoMunkarend + 8;
    const int veg = DBGrid1->columnViewportPosition(utolso) + DBGrid1->columnWidth(utolso);
    // From the grid's viewport to the heading row: the row indicator and the grid's frame.
    const int eltolas = DBGrid1->viewport()->mapTo(this, QPoint(0, 0)).x() -
                        Panel1->parentWidget()->mapTo(this, QPoint(0, 0)).x();
    Panel1->setGeometry(eltolas + elso, 0, std::max(0, veg - elso), Panel1->parentWidget()->height());
}

void TSzervizNaptarForm::MaskEdit1Change() {
    const bool ev = common::Trim(MaskEdit1->Value()).size() == 4;
    BitBtn1->setEnabled(ev);
    BitBtn3->setEnabled(ev);
}

void TSzervizNaptarForm::GridKeyDown(QKeyEvent* e, bool& handled) {
    // No row is added or deleted here, and a day's kind is 0, 1 or 2.
    if (e->key() == Qt::Key_Insert || e->key() == Qt::Key_Delete) {
        handled = true;
        return;
    }
    // Esc gives up the day being edited (a second one closes the window).
    if (e->key() == Qt::Key_Escape && !DBGrid1->CellEditor() &&
        Naptar().State() != engine::DataSetState::Browse) {
        ui::Vedett(this, [] { Naptar().Cancel(); });
        handled = true;
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && t != "0" && t != "1" && t != "2")
        handled = true;
}

void TSzervizNaptarForm::SzerkesztesElvet() {
    DBGrid1->CommitEdit();
    engine::Table& t = Naptar();
    if (t.State() != engine::DataSetState::Browse)
        t.Cancel();
}

void TSzervizNaptarForm::BitBtn1Click() {
    engine::Table& t = Naptar();
    t.AfterInsert = nullptr;
    const common::ScopeGuard vissza(common::NoThrow([this, &t] {
        ProgressBar1->setValue(0);
        t.AfterInsert = [](engine::DataSet& ds) { data::DM1->TableNaptarAfterInsert(ds); };
        t.EnableControls();
        t.First();
    }));
    t.DisableControls();
    if (!common::Dlg().Confirm("Valóban törli a Naptár tartalmát?"))
        return;
    SzerkesztesElvet();
    const std::string szoveg = common::Trim(MaskEdit1->Value());
    int ev = 0;
    for (char c : szoveg) {
        if (c < '0' || c > '9' || ev > 65535)
            throw common::RangeError("naptár éve: \"" + szoveg + "\"");
        ev = ev * 10 + (c - '0');
    }
    ProgressBar1->setMaximum(NapokSzama(ev));
    ProgressBar1->setValue(0);
    try {
        NaptarUjraepites(
            *data::DM1->GetDatabase(), ev, [this](int kesz, int) { ProgressBar1->setValue(kesz); },
            t.TableName());
        valtozott_ = true;
    } catch (const engine::DatabaseError&) {
        // Nothing of the rebuild stays: the calendar is as it was.
        common::Dlg().ShowMessage("Hiba történt a törlés során!");
    }
    t.Refresh();
}

void TSzervizNaptarForm::BitBtn3Click() {
    engine::Table& t = Naptar();
    const common::ScopeGuard vissza(common::NoThrow([this, &t] {
        ProgressBar1->setValue(0);
        t.EnableControls();
        t.First();
    }));
    t.DisableControls();
    if (!common::Dlg().Confirm("Valóban alapértékkel szeretné feltölteni a Naptár tartalmát?"))
        return;
    SzerkesztesElvet();
    ProgressBar1->setMaximum(std::max(1, t.RecordCount()));
    try {
        NaptarFeltoltes(*data::DM1->GetDatabase(), t.TableName());
        ProgressBar1->setValue(ProgressBar1->maximum());
        valtozott_ = true;
    } catch (const engine::DatabaseError&) {
        common::Dlg().ShowMessage("Hiba történt a feltöltés során!");
    }
    t.Refresh();
}

void TSzervizNaptarForm::FormClose() {
    if (!nyitva_)
        return;
    engine::Table& t = Naptar();
    t.AfterInsert = nullptr;
    const common::ScopeGuard zar(common::NoThrow([this, &t] {
        nyitva_ = false;
        if (t.Active() && t.State() != engine::DataSetState::Browse)
            t.Cancel();
        t.Close();
        t.AfterPost = afterPost_;
    }));
    DBGrid1->CommitEdit();
    if (common::Dlg().Confirm("Menti a módosításokat?")) {
        // The day being edited is written too; everything else was written when posted.
        if (t.State() != engine::DataSetState::Browse)
            t.Post();
        return;
    }
    if (t.State() != engine::DataSetState::Browse)
        t.Cancel();
    // Put back only what this window changed: another workstation's calendar is left alone.
    if (valtozott_)
        pillanatkep_.Visszaallit(*data::DM1->GetDatabase());
}

void TSzervizNaptarForm::done(int r) {
    ui::Vedett(this, [&] { FormClose(); });
    QDialog::done(r);
}

} // namespace masterdata
