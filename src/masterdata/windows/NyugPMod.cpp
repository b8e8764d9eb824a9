#include "masterdata/windows/NyugPMod.h"

#include "common/Dialogs.h"
#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "masterdata/NyugPHasznalat.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace masterdata {

namespace {

engine::Table& NyugP() {
    return data::DM1->TableNyugP;
}

struct Oszlop {
    const char* mezo;
    const char* cim; // "": the field's display label
    int szeles;
};
constexpr Oszlop kOszlopok[] = {
    {"NP_KOD", "", 45},
    {"NP_TIPUS", "Típus", 160},
    {"NP_NEV", "", 260},
    {"NP_RNEV", "Rövid név", 130},
    {"NP_VAROS", "Város", 130},
    {"NP_KOZTER", "Közterület", 140},
    {"NP_KOZTERJEL", "Közterület jellege", 120},
    {"NP_HAZSZ", "Házszám", 65},
    {"NP_EPULET", "Épület", 55},
    {"NP_LEPCSOHAZ", "Lépcsőház", 70},
    {"NP_EMELET", "Emelet", 55},
    {"NP_AJTO", "Ajtó", 45},
    {"NP_IRSZ", "IRSZ", 45},
    {"NP_BANKSZLA", "Bankszámla", 200},
    {"NP_ANEM", "Adónem kód", 80},
};

constexpr int kGombSor = 44; // the height of the buttons' strip

} // namespace

TNyugPModForm::TNyugPModForm(QWidget* parent) : QDialog(parent) {
    setObjectName("NyugPModForm");
    setWindowTitle(QStringLiteral("Szerviz/Nyugdíjpénztárak karbantartása"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    DataSource1 = new ui::DataSource(&NyugP(), this);
    DataSource1->setObjectName("DataSource1");
    DBGrid1 = ui::Named(new ui::DBEditGrid(this), "DBGrid1");
    for (const Oszlop& o : kOszlopok)
        DBGrid1->AddColumn(o.mezo, o.szeles, QString::fromUtf8(o.cim));
    DBGrid1->SetDataSource(DataSource1);
    connect(DBGrid1, &ui::DBEditGrid::KeyPressed, this,
            [this](QKeyEvent* e, bool& handled) { ui::Vedett(this, [&] { handled = FormKeyDown(e); }); });

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto gomb = [this](const char* nev, const char* felirat, int tag, const char* sugo) {
        auto* b = ui::Named(new ui::Button(QString::fromUtf8(felirat), Panel1), nev, tag);
        b->SetTag(tag);
        if (*sugo)
            b->setToolTip(QString::fromUtf8(sugo));
        b->setFixedWidth(80);
        connect(b, &QPushButton::clicked, this, [this, tag] { ui::Vedett(this, [&] { BitBtnClick(tag); }); });
        return b;
    };
    BitBtn5 = gomb("BitBtn5", "Felvitel", 5, "Ins");
    BitBtn6 = gomb("BitBtn6", "Módosít", 6, "F12");
    BitBtn7 = gomb("BitBtn7", "Törlés", 7, "Del");
    BitBtn9 = gomb("BitBtn9", "Mégsem", 9, "");
    BitBtn11 = gomb("BitBtn11", "Rögzítés", 11, "");
    BitBtn10 = gomb("BitBtn10", "Kilépés", 10, "ESC");
    int x = 8;
    for (ui::Button* b : {BitBtn5, BitBtn6, BitBtn7, BitBtn9, BitBtn11}) {
        b->move(x, 8);
        x += 86;
    }
    BitBtn9->setEnabled(false);
    BitBtn11->setEnabled(false);
    setTabOrder(DBGrid1, BitBtn5);
    setTabOrder(BitBtn5, BitBtn6);
    setTabOrder(BitBtn6, BitBtn7);
    setTabOrder(BitBtn7, BitBtn9);
    setTabOrder(BitBtn9, BitBtn11);
    setTabOrder(BitBtn11, BitBtn10);

    connect(DataSource1, &ui::DataSource::stateChanged, this, [this] { DataSource1StateChange(); });
    resize(900, 420);
    FormCreate();
}

TNyugPModForm::~TNyugPModForm() {
    // FormDestroy: the table closed and read-only again, a row left half-edited given up.
    if (!nyitva_)
        return;
    try {
        engine::Table& t = NyugP();
        if (t.Active() && t.State() != engine::DataSetState::Browse)
            t.Cancel();
        t.Close();
        t.ReadOnly = true;
    } catch (...) {
    }
}

void TNyugPModForm::FormCreate() {
    // The fund types: the value sets' code list "P", "code name" in table order; a chosen entry
    // stores its first character.
    QStringList tipusok;
    const data::EvParameterek ertekkeszlet = data::AktualisEvParameterek();
    for (const data::EvParameterek::Sor* s : ertekkeszlet.Tipus("P"))
        tipusok << QString::fromStdString(s->ertek + " " + s->ertekNev);
    DBGrid1->SetPickList(1, tipusok);
    engine::Table& t = NyugP();
    t.ReadOnly = false;
    try {
        t.Open();
    } catch (...) {
        t.ReadOnly = true;
        throw;
    }
    nyitva_ = true;
}

bool TNyugPModForm::Szerkesztes() const {
    const auto s = NyugP().State();
    return s == engine::DataSetState::Edit || s == engine::DataSetState::Insert;
}

void TNyugPModForm::DataSource1StateChange() {
    const bool szerk = Szerkesztes();
    BitBtn5->setEnabled(!szerk);
    BitBtn6->setEnabled(!szerk);
    BitBtn7->setEnabled(!szerk);
    BitBtn9->setEnabled(szerk);
    BitBtn11->setEnabled(szerk);
    if (szerk) {
        DBGrid1->SetCellEditing(true);
        DBGrid1->setFocus();
    } else {
        DBGrid1->SetCellEditing(false);
    }
}

void TNyugPModForm::BitBtnClick(int tag) {
    engine::Table& t = NyugP();
    switch (tag) {
    case 5:
        if (!Szerkesztes()) {
            t.Append();
            DBGrid1->setCurrentIndex(DBGrid1->model()->index(DBGrid1->model()->rowCount() - 1, 0));
        }
        break;
    case 6:
        // An empty table has no row to modify.
        if (!Szerkesztes() && !t.IsEmpty())
            t.Edit();
        break;
    case 7:
        Torles();
        break;
    case 9:
        Megsem();
        break;
    case 10:
        close();
        break;
    case 11:
        Rogzites();
        break;
    default:
        break;
    }
}

void TNyugPModForm::Torles() {
    engine::Table& t = NyugP();
    if (Szerkesztes() || t.IsEmpty())
        return;
    const std::string kod = t.FieldByName("NP_KOD").AsString();
    if (const auto h = NyugPHasznalata(*data::DM1->GetDatabase(), kod)) {
        common::Dlg().ShowMessage("A rekord nem torolhető, használatban van!\rA(z) " + h->cegKod + " cég " +
                                  h->torzsszam + " törzsszámú dolgozója (" + h->nev +
                                  ") ezt a pénztárat adta meg.");
        return;
    }
    if (common::Dlg().Confirm("Valóban törölni szeretné a rekordot?", common::MsgIcon::Question, true))
        t.Delete();
}

void TNyugPModForm::Megsem() {
    if (!Szerkesztes())
        return;
    DBGrid1->SetCellEditing(false);
    NyugP().Cancel();
}

void TNyugPModForm::Rogzites() {
    engine::Table& t = NyugP();
    if (!Szerkesztes())
        return;
    DBGrid1->CommitEdit();
    DBGrid1->SetCellEditing(false);
    // The code is how employees name the fund: kept without blanks around it, and required (an
    // empty one is refused by the table, the data module says so).
    engine::Field& kod = t.FieldByName("NP_KOD");
    if (!kod.IsNull())
        kod.SetAsString(common::Trim(kod.AsString()));
    try {
        t.Post();
    } catch (const engine::AbortError&) {
        // Refused (the data module has said why): the row stays open for the correction.
        DBGrid1->SetCellEditing(true);
        DBGrid1->setFocus();
    }
}

bool TNyugPModForm::FormKeyDown(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        if (Szerkesztes())
            Megsem();
        else
            close();
        return true;
    case Qt::Key_Delete:
        // While a row is edited the key belongs to the cell being typed in.
        if (Szerkesztes())
            return false;
        Torles();
        return true;
    case Qt::Key_F12:
        BitBtnClick(6);
        return true;
    default:
        return false;
    }
}

void TNyugPModForm::keyPressEvent(QKeyEvent* e) {
    bool handled = false;
    ui::Vedett(this, [&] { handled = FormKeyDown(e); });
    if (!handled)
        QDialog::keyPressEvent(e);
}

bool TNyugPModForm::FormCloseQuery() {
    if (!Szerkesztes())
        return common::Dlg().Confirm("Valóban ki szeretne lépni?");
    if (!common::Dlg().Confirm("Félbeszakítja a műveletet?", common::MsgIcon::Exclamation))
        return false;
    Megsem();
    return true;
}

void TNyugPModForm::closeEvent(QCloseEvent* e) {
    if (ui::BezarasKerdessel(this, closing_, e, [this] { return FormCloseQuery(); }))
        QDialog::closeEvent(e);
}

void TNyugPModForm::reject() {
    // Esc that no control took: as FormKeyDown says; the close itself asks first.
    if (closing_) {
        QDialog::reject();
        return;
    }
    if (Szerkesztes())
        ui::Vedett(this, [&] { Megsem(); });
    else
        close();
}

void TNyugPModForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width();
    const int h = height();
    DBGrid1->setGeometry(8, 8, w - 16, h - kGombSor - 12);
    Panel1->setGeometry(0, h - kGombSor, w, kGombSor);
    // "Kilépés" stays 90 pixels from the right edge, whatever the window's width.
    BitBtn10->move(w - 90, 8);
}

} // namespace masterdata
