/*
 * Builds the NYENYI data service window and keeps its buttons in step with the state of the
 * in-memory record table. Buttons and keys lead through BitBtnClick's tag switch to adding,
 * changing, deleting, saving or giving up a record. "Lekérdezés" fills the table through
 * NyenyiLekerdezes, and "Adatszolg." writes it through NyenyiXmlIras. Two flags are shared: a
 * successful collection sets gyujtve_ and clears kezzel_, while each deletion or saved record sets
 * kezzel_. Every way of closing goes through bezaras_, which is built with Szerkesztes and Megsem.
 */
#include "dataservices/windows/NYENYIadatszolg.h"

#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "common/ScopeGuard.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "dataservices/NyenyiLekerdezes.h"
#include "dataservices/NyenyiRekordok.h"
#include "dataservices/NyenyiXmlIras.h"
#include "engine/Errors.h"
#include "files/Ertesitesek.h"
#include "files/Konyvtar.h"
#include "ui/Modal.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"
#include "ui/WaitCursor.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QProgressBar>

#include <algorithm>

namespace dataservices {

namespace {

// Fixed window size; the upper panel is 137 px tall and the button area on its right is 175 px
// wide.
constexpr int kSzelesseg = 632;
constexpr int kMagassag = 453;
constexpr int kFelsoPanel = 137;
constexpr int kGombPanel = 175;

} // namespace

TNYENYIadatszolgForm::TNYENYIadatszolgForm(QWidget* parent)
    : TListForm(QStringLiteral("Szerviz/NYENYI adatszolgáltatás"), parent),
      bezaras_(
          *this, [this] { return Szerkesztes(); }, [this] { Megsem(); },
          "Valóban ki szeretne lépni?\rFIGYELEM: A bevitt adatok nem kerülnek eltárolásra!") {
    setObjectName("NYENYIadatszolgForm");
    auto& dm = *data::DM1;
    // Each range comes back as a pair of fields, from and to, with the tag of its code kind (3 for
    // workplaces, 5 for employees).
    std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                               {"MaskEdit2", 3, "Label6", "Label14"});
    std::tie(MaskEdit5, MaskEdit6) = Tartomany(forms::kDolgozo, {"MaskEdit5", 5, "Label9", "Label19"},
                                               {"MaskEdit6", 5, "Label10", "Label20"});
    Folyamatjelzo();

    const auto gomb = [this](const char* felirat, const char* nev, int tag, const char* tipp) {
        auto* b = ui::Named(new ui::Button(QString::fromUtf8(felirat), this), nev, tag);
        if (*tipp)
            b->setToolTip(QString::fromUtf8(tipp));
        // Every button starts disabled; DataSource1StateChange and the collection's closing guard
        // enable them later.
        b->setEnabled(false);
        // The tag is captured by value, so each button passes its own tag to BitBtnClick.
        connect(b, &QPushButton::clicked, this, [this, tag] { ui::Vedett(this, [&] { BitBtnClick(tag); }); });
        return b;
    };
    BitBtn5 = gomb("Felvitel", "BitBtn5", 5, "Ins");
    BitBtn6 = gomb("Módosít", "BitBtn6", 6, "F12");
    BitBtn11 = gomb("Rögzítés", "BitBtn11", 11, "");
    BitBtn7 = gomb("Törlés", "BitBtn7", 7, "Del");
    // "Adatszolg." carries tag 2 even though it is named BitBtn3, and case 2 of BitBtnClick serves
    // it.
    BitBtn3 = gomb("Adatszolg.", "BitBtn3", 2, "");
    BitBtn9 = gomb("Mégsem", "BitBtn9", 9, "");
    // "Kilépés" closes the window, asking first, also while a record is open.
    BitBtn2->disconnect();
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });

    DataSource1 = new ui::DataSource(&RX_TableNYENYIadatsz, this);
    DBGrid1 = ui::Named(new ui::DBEditGrid(this), "DBGrid1");
    const QFontMetrics fm(DBGrid1->font());
    for (const engine::FieldDef& d : NyenyiMezok()) {
        // String fields get room for up to 30 digits and other fields for 10. With a 7 px digit, a
        // 50-character field gets max(label, 210) + 12 px.
        const int adat = d.type == engine::FieldType::String ? std::min(d.size, 30) : 10;
        // Each cell follows the rule declared with its field (NyenyiRekordok.cpp).
        DBGrid1->AddColumn(d.name, std::max(fm.horizontalAdvance(QString::fromStdString(d.displayLabel)),
                                            fm.horizontalAdvance(QLatin1Char('0')) * adat) +
                                       12);
    }
    DBGrid1->SetDataSource(DataSource1);
    // Cells open only when DataSource1StateChange turns cell editing on for a record in Edit or
    // Insert.
    DBGrid1->SetAutoEdit(false);
    DBGrid1->SetCellEditing(false);
    // Keys typed in the grid reach FormKeyDown first; when it returns false, the grid handles the
    // key itself.
    connect(DBGrid1, &ui::DBEditGrid::KeyPressed, this, [this](QKeyEvent* e, bool& handled) {
        ui::Vedett(this, [&] { handled = FormKeyDown(e->key()); });
    });
    connect(DataSource1, &ui::DataSource::stateChanged, this,
            [this] { ui::Vedett(this, [this] { DataSource1StateChange(); }); });

    MesterTablak = {&dm.TableMhely, &dm.TableJogcim, &dm.TableDolgozo, &dm.TableSzamfejt, &dm.TableCegek};
    FormCreate();
    // The layout runs last, after every button and the grid have been created.
    Elrendez();
}

TNYENYIadatszolgForm::~TNYENYIadatszolgForm() {
    // The records die with the window; the source lets go of the member table before it goes.
    common::NoThrow([this] { RX_TableNYENYIadatsz.Close(); })();
    DataSource1->SetDataSet(nullptr);
}

void TNYENYIadatszolgForm::Elrendez() {
    // The range fields on the left of the upper panel, the buttons in two columns on its right; the
    // progress bar along the top of the lower panel and the grid filling the rest.
    setFixedSize(kSzelesseg, kMagassag);
    // For example, x0 = 632 − 175 = 457, so the two button columns start at 461 and 546. Their
    // rows sit at 10, 41, 72 and 103.
    const int x0 = kSzelesseg - kGombPanel;
    const ui::Button* oszlopok[2][4] = {{BitBtn5, BitBtn6, BitBtn11, BitBtn7},
                                        {BitBtn1, BitBtn3, BitBtn9, BitBtn2}};
    for (int o = 0; o < 2; ++o)
        for (int s = 0; s < 4; ++s)
            const_cast<ui::Button*>(oszlopok[o][s])->setGeometry(x0 + 4 + o * 85, 10 + s * 31, 81, 27);
    ProgressBar1->setGeometry(0, kFelsoPanel, kSzelesseg, 16);
    // The grid gets the remaining 453 − 137 − 16 = 300 px.
    DBGrid1->setGeometry(0, kFelsoPanel + 16, kSzelesseg, kMagassag - kFelsoPanel - 16);
    // The tab order runs from the ranges to "Lekérdezés" and "Adatszolg.", then the grid, then the
    // record buttons, and ends with "Kilépés".
    setTabOrder(MaskEdit6, BitBtn1);
    setTabOrder(BitBtn1, BitBtn3);
    setTabOrder(BitBtn3, DBGrid1);
    setTabOrder(DBGrid1, BitBtn5);
    setTabOrder(BitBtn5, BitBtn6);
    setTabOrder(BitBtn6, BitBtn11);
    setTabOrder(BitBtn11, BitBtn7);
    setTabOrder(BitBtn7, BitBtn9);
    setTabOrder(BitBtn9, BitBtn2);
}

bool TNYENYIadatszolgForm::Szerkesztes() const {
    const auto s = RX_TableNYENYIadatsz.State();
    return s == engine::DataSetState::Edit || s == engine::DataSetState::Insert;
}

void TNYENYIadatszolgForm::DataSource1StateChange() {
    // Before the first collection the table is inactive, and the buttons keep the states the guard
    // or the constructor gave them.
    if (!RX_TableNYENYIadatsz.Active())
        return;
    const bool szerk = Szerkesztes();
    for (ui::Button* b : {BitBtn6, BitBtn7, BitBtn5})
        b->setEnabled(!szerk);
    NyomtatasMehet();
    // "Adatszolg." needs both a successful collection and no open record.
    BitBtn3->setEnabled(!szerk && gyujtve_);
    BitBtn9->setEnabled(szerk);
    BitBtn11->setEnabled(szerk);
    DBGrid1->SetCellEditing(szerk);
    if (szerk)
        DBGrid1->setFocus();
}

void TNYENYIadatszolgForm::NyomtatasMehet() {
    BitBtn1->setEnabled(Kitoltve() && !Szerkesztes());
}

void TNYENYIadatszolgForm::BitBtnClick(int tag) {
    NyenyiRekordTabla& t = RX_TableNYENYIadatsz;
    switch (tag) {
    // The file is written only while no record is open, so a half-typed record never reaches it.
    case 2:
        if (!Szerkesztes())
            NyenyiXmlIras();
        break;
    case 5:
        if (t.Active() && !Szerkesztes())
            t.Insert();
        break;
    case 6:
        // Changing a record needs a current record, so an empty table is ignored.
        if (t.Active() && !Szerkesztes() && !t.IsEmpty())
            t.Edit();
        break;
    case 7:
        Torles();
        break;
    case 9:
        Megsem();
        break;
    case 11:
        Rogzites();
        break;
    default:
        break;
    }
}

void TNYENYIadatszolgForm::Torles() {
    NyenyiRekordTabla& t = RX_TableNYENYIadatsz;
    if (!t.Active() || Szerkesztes() || t.IsEmpty())
        return;
    // Only a confirmed deletion counts as a change made by hand.
    if (common::Dlg().Confirm("Valóban törölni szeretné a rekordot?", common::MsgIcon::Question, true)) {
        t.Delete();
        kezzel_ = true;
    }
}

void TNYENYIadatszolgForm::Megsem() {
    if (!Szerkesztes())
        return;
    DBGrid1->SetCellEditing(false);
    RX_TableNYENYIadatsz.Cancel();
}

void TNYENYIadatszolgForm::Rogzites() {
    if (!Szerkesztes())
        return;
    // A refused cell keeps the record open with the text for its correction.
    if (!DBGrid1->CommitEdit())
        return;
    DBGrid1->SetCellEditing(false);
    NyenyiRekordTabla& t = RX_TableNYENYIadatsz;
    t.Post();
    kezzel_ = true;
    // The saved record goes among its employee's records, in mark order: the file reads them so.
    const engine::Bookmark hol = t.GetBookmark();
    NyenyiRendezes(t);
    // If the bookmark is no longer valid after sorting, the cursor stays where NyenyiRendezes left
    // it.
    if (t.BookmarkValid(hol))
        t.GotoBookmark(hol);
}

void TNYENYIadatszolgForm::BitBtn1Click() {
    // The question is asked only when records were added, changed or deleted since the last
    // collection.
    if (kezzel_ && !common::Dlg().Confirm("A kézzel végzett módosítások elvesznek. Folytatja a lekérdezést?",
                                          common::MsgIcon::Question, true))
        return;
    NyenyiRekordTabla& t = RX_TableNYENYIadatsz;
    // Cleared first, so a collection that fails leaves "Adatszolg." disabled.
    gyujtve_ = false;
    BitBtn3->setEnabled(false);
    ui::WaitCursor varj;
    t.DisableControls();
    // Runs on every exit, including the error return. It turns controls back on, resets the bar
    // and goes to the first record. The record buttons follow whether the table is active, and
    // "Mégsem" and "Rögzítés" go off because no record is open.
    const common::ScopeGuard vege(common::NoThrow([this, &t] {
        t.EnableControls();
        ProgressBar1->setValue(0);
        if (t.Active())
            t.First();
        const bool van = t.Active();
        for (ui::Button* b : {BitBtn6, BitBtn7, BitBtn5})
            b->setEnabled(van);
        BitBtn3->setEnabled(gyujtve_);
        BitBtn9->setEnabled(false);
        BitBtn11->setEnabled(false);
    }));
    NyenyiFeltetelek f;
    f.cegKod = data::AktualisCegKod();
    f.ev = common::GetProgramAdatok().TargyEv;
    f.mhTol = Kod(*MaskEdit1);
    f.mhIg = Kod(*MaskEdit2);
    f.dgTol = Kod(*MaskEdit5);
    f.dgIg = Kod(*MaskEdit6);
    NyenyiEredmeny e;
    try {
        e = NyenyiLekerdezes(*data::DM1->GetDatabase(), f, t, [this](int kesz, int osszes) {
            // The maximum is kept at 1 or more, so an empty run never sets both bounds of the bar
            // to 0.
            ProgressBar1->setMaximum(std::max(osszes, 1));
            ProgressBar1->setValue(kesz);
        });
    } catch (const NyenyiHiba& h) {
        common::Dlg().Error(h.what(), "Üzenet");
        return;
    }
    gyujtve_ = true;
    kezzel_ = false;
    tbKifHely_ = e.tbKifHely;
    // Both messages are inserted at the front. The skipped-records message is inserted later, so
    // it is shown first, then the message about missing TAJ numbers, then the other notices.
    if (!e.tajNelkul.empty())
        e.ertesitesek.insert(e.ertesitesek.begin(), NyenyiTajNelkulUzenet(e.tajNelkul));
    if (!e.kimaradtak.empty())
        e.ertesitesek.insert(e.ertesitesek.begin(), NyenyiKimaradtakUzenet(e.kimaradtak));
    if (!e.ertesitesek.empty()) {
        // All notices are gathered into a single warning.
        files::Ertesitesek ert;
        for (const std::string& s : e.ertesitesek)
            ert.Felvesz(s);
        common::Dlg().Warning(ert.Uzenet());
    }
}

void TNYENYIadatszolgForm::NyenyiXmlIras() {
    std::string konyvtar;
    try {
        // If the default folder cannot be produced, the error is shown and nothing is written.
        konyvtar = NyenyiKonyvtar();
    } catch (const files::KonyvtarHiba& h) {
        common::Dlg().Error(h.what());
        return;
    }
    const auto valasztott = common::Dlg().ChooseFolder("Célkönyvtár kiválasztása", konyvtar);
    // A cancelled or empty choice writes nothing.
    if (!valasztott || valasztott->empty())
        return;
    std::string cel = *valasztott;
    // For example, "/x/out" becomes "/x/out/", and the company's file name is appended to it.
    if (cel.back() != '/')
        cel += '/';
    const std::string cgKod = data::AktualisCegKod();
    ui::WaitCursor varj;
    // The bar is reset when the function leaves, even after the success message.
    const common::ScopeGuard vege(common::NoThrow([this] { ProgressBar1->setValue(0); }));
    const bool kesz = dataservices::NyenyiXmlIras(
        *data::DM1->GetDatabase(), cgKod, common::GetProgramAdatok().TargyEv, tbKifHely_,
        RX_TableNYENYIadatsz, cel + NyenyiFajlnev(cgKod), [this](int kesz, int osszes) {
            ProgressBar1->setMaximum(std::max(osszes, 1));
            ProgressBar1->setValue(kesz);
        });
    // The bar is filled and the message shown only when the writer reports that it finished.
    if (kesz) {
        ProgressBar1->setValue(ProgressBar1->maximum());
        common::Dlg().ShowMessage("A művelet befejeződött!");
    }
}

// Returns whether the key was consumed.
bool TNYENYIadatszolgForm::FormKeyDown(int key) {
    switch (key) {
    case Qt::Key_Escape:
        return bezaras_.Esc();
    case Qt::Key_Insert:
        // Ins and F12 are consumed even when BitBtnClick does nothing, as while a record is open
        // or before the first collection.
        BitBtnClick(5);
        return true;
    case Qt::Key_F12:
        BitBtnClick(6);
        return true;
    case Qt::Key_Delete:
        // While a record is open the key belongs to the cell being typed in.
        if (Szerkesztes())
            return false;
        Torles();
        return true;
    default:
        return false;
    }
}

void TNYENYIadatszolgForm::keyPressEvent(QKeyEvent* e) {
    bool handled = false;
    ui::Vedett(this, [&] { handled = FormKeyDown(e->key()); });
    // Keys not taken here go on to the frame.
    if (!handled)
        TListForm::keyPressEvent(e);
}

bool TNYENYIadatszolgForm::FormCloseQuery() {
    return bezaras_.BezarasKerdes();
}

void TNYENYIadatszolgForm::closeEvent(QCloseEvent* e) {
    // The frame closes only when bezaras_ lets the close go ahead.
    if (bezaras_.CloseEvent(e))
        TListForm::closeEvent(e);
}

void TNYENYIadatszolgForm::reject() {
    // Esc that no control took: an open record is given up, else the window closes, asking first.
    if (bezaras_.Reject())
        TListForm::reject();
}

void NYENYIadatszolgMegnyit() {
    // Opens the window modally.
    ui::RunModal<TNYENYIadatszolgForm>();
}

} // namespace dataservices
