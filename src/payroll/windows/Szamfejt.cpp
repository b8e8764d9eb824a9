#include "payroll/windows/Szamfejt.h"

#include "common/Clock.h"
#include "common/Datum.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/TableDefs.h"
#include "documents/Kod328.h"
#include "engine/Errors.h"
#include "engine/Names.h"
#include "forms/Kivalaszt.h"
#include "forms/KivalasztSQL.h"
#include "forms/KodBevitel.h"
#include "forms/KodMezo.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/Osszesen.h"
#include "payroll/SzamfejtesFej.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelTarolas.h"
#include "payroll/UtaltTetelek.h"
#include "payroll/windows/UjJogcim.h"
#include "report/Format.h"
#include "ui/Bevitel.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/EnterNavigator.h"
#include "ui/Modal.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"
#include "ui/WaitCursor.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace payroll {

namespace {

constexpr const char* kRogzitesNelkul = "Valóban rögzítés nélkül szeretne kilépni a "
                                        "számfejtésből?\r\rRögzítés nélküli kilépés esetén az aktuális "
                                        "módosításokat nem tárolja el a számítógép!";

// The first brought-forward code: masterdata::HozottAdatKod is true from it on.
constexpr const char* kHozottElsoKod = "800";

engine::MemTable& Tetelek() {
    return data::DM1->RxMemory1;
}

ui::Button* Gomb(QWidget* parent, const char* nev, const QString& felirat, int tag, const QString& sugo) {
    auto* b = ui::Named(new ui::Button(felirat, parent), nev, tag);
    b->SetTag(tag);
    if (!sugo.isEmpty())
        b->setToolTip(sugo);
    return b;
}

std::string Ertek(const ui::MaskEdit& e) {
    return e.IsBlank() ? std::string() : common::Trim(e.Value());
}

// The Yes/No question of the window ("Üzenet", question icon).
bool Kerdes(const std::string& szoveg, bool nemAlapertelmezett = false) {
    return common::Dlg().Confirm(szoveg, common::MsgIcon::Question, nemAlapertelmezett);
}

} // namespace

HonapEdit::HonapEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(1, 12);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(1);
}

QString HonapEdit::textFromValue(int v) const {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

TSzamfejtForm::TSzamfejtForm(QWidget* parent) : QDialog(parent) {
    setObjectName("SzamfejtForm");
    setWindowTitle(QStringLiteral("Számfejtés"));

    // What the calculation reads of the company: loaded once, the window being modal.
    ceg_ = std::make_unique<CegAdatok>(CegAdatok::Betolt(*data::DM1->GetDatabase(), data::AktualisCegKod()));

    auto* main = new QVBoxLayout(this);

    // --- the header
    auto* fej = new QWidget(this);
    fej->setObjectName("Panel1");
    auto* fg = new QGridLayout(fej);
    fg->setColumnStretch(4, 1);
    CurrencyEdit1 = ui::Named(new HonapEdit(fej), "CurrencyEdit1", 1);
    CurrencyEdit1->setFixedWidth(44);
    DateEdit1 = ui::Named(new ui::DateEdit(fej), "DateEdit1", 2);
    DateEdit1->SetTag(2);
    DateEdit1->setFixedWidth(110);
    MaskEdit3 = ui::Named(new ui::MaskEdit(fej), "MaskEdit3", 3);
    MaskEdit3->SetTag(3);
    MaskEdit3->SetEditMask("999999;1; ");
    MaskEdit3->setFixedWidth(70);
    MaskEdit4 = ui::Named(new ui::MaskEdit(fej), "MaskEdit4", 4);
    MaskEdit4->SetTag(4);
    MaskEdit4->SetEditMask("99999999999;1; ");
    MaskEdit4->setFixedWidth(110);
    auto* honapLabel = new QLabel(QStringLiteral("Hónap :"), fej);
    honapLabel->setBuddy(CurrencyEdit1);
    auto* datumLabel = new QLabel(QStringLiteral("Kifizetés dátuma :"), fej);
    datumLabel->setBuddy(DateEdit1);
    Label3 = ui::Named(new QLabel(QStringLiteral("Munkahely (F2) :"), fej), "Label3");
    Label3->setBuddy(MaskEdit3);
    Label4 = ui::Named(new QLabel(QStringLiteral("Törzsszám (F2) :"), fej), "Label4");
    Label4->setBuddy(MaskEdit4);
    munkahelyKod_ =
        new forms::KodBevitel(MaskEdit3, "Ilyen munkahely nem létezik!",
                              [this](const std::string& kod) { return ceg_ && ceg_->Munkahely(kod); });
    dolgozoKod_ =
        new forms::KodBevitel(MaskEdit4, "Ilyen törzsszám nem létezik!", [this](const std::string& kod) {
            return Dolgozo().Active() && Dolgozo().Locate("DG_TORZSSZAM", {engine::Value(kod)});
        });
    Label5 = ui::Named(new QLabel(fej), "Label5");
    Label6 = ui::Named(new QLabel(fej), "Label6");
    Label5->setMinimumWidth(260);
    Label6->setMinimumWidth(260);
    fg->addWidget(honapLabel, 0, 0, Qt::AlignRight);
    fg->addWidget(CurrencyEdit1, 0, 1);
    fg->addWidget(datumLabel, 0, 2, Qt::AlignRight);
    fg->addWidget(DateEdit1, 0, 3);
    fg->addWidget(Label3, 1, 0, Qt::AlignRight);
    fg->addWidget(MaskEdit3, 1, 1, 1, 2);
    fg->addWidget(Label5, 1, 3, 1, 2);
    fg->addWidget(Label4, 2, 0, Qt::AlignRight);
    fg->addWidget(MaskEdit4, 2, 1, 1, 2);
    fg->addWidget(Label6, 2, 3, 1, 2);
    Label28 = ui::Named(new QLabel(QStringLiteral("F3 - még nem számfejtett dolgozók kiválasztása"), fej),
                        "Label28");
    fg->addWidget(Label28, 3, 0, 1, 5);
    main->addWidget(fej);

    // --- the items and their totals
    auto* kozep = new QHBoxLayout();
    DataSourceRxMemory1 = new ui::DataSource(&Tetelek(), this);
    DataSourceRxMemory1->setObjectName("DataSourceRxMemory1");
    DBGrid1 = ui::Named(new ui::DBGrid(this), "DBGrid1");
    DBGrid1->SetDataSource(DataSourceRxMemory1);
    DBGrid1->AddColumn("SF_JCKOD", 84, QStringLiteral("Jogcím kód"));
    DBGrid1->AddColumn("SF_JCNEV", 250, QStringLiteral("Jogcím név"));
    DBGrid1->AddColumn("SF_NAP", 40, QStringLiteral("Nap"));
    DBGrid1->AddColumn("SF_ORA", 50, QStringLiteral("Óra"));
    // Wide enough for every digit of a seven-digit amount with its sign, whatever the font.
    const int osszegSzeles =
        std::max(100, DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("-9 999 999")) + 24);
    const int osszeg = DBGrid1->AddColumn("SF_OSSZEG", osszegSzeles, QStringLiteral("Összeg"));
    // The grid holds every column side by side with the row indicator, its frame and a vertical
    // scroll bar for a long list: at the window's default size the amount column's right edge is in
    // view, not behind a horizontal scroll bar.
    const int racsSzeles = 84 + 250 + 40 + 50 + osszegSzeles + DBGrid1->verticalHeader()->maximumWidth() +
                           2 * DBGrid1->frameWidth() +
                           DBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBGrid1) + 2;
    DBGrid1->SetColumnFormat(osszeg, [](const engine::Value& v) {
        return QString::fromStdString(report::FormatNumberMask(v.AsFloat(), "## ### ##0"));
    });
    DBGrid1->SetBoldColumn(-1); // no searched column here
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    DBGrid1->setMinimumSize(std::max(540, racsSzeles), 320);
    kozep->addWidget(DBGrid1, 1);

    auto* osszesen = new QGroupBox(this);
    osszesen->setObjectName("Panel3");
    auto* og = new QGridLayout(osszesen);
    const auto sor = [&](const char* felirat, const char* nev, QLabel** cim = nullptr) {
        const int r = og->rowCount();
        auto* c = new QLabel(QString::fromUtf8(felirat), osszesen);
        og->addWidget(c, r, 0, Qt::AlignRight);
        if (cim)
            *cim = c;
        auto* l = ui::Named(new QLabel(osszesen), nev);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        og->addWidget(l, r, 1);
        return l;
    };
    Label16 = sor("Jövedelem :", "Label16");
    Label17 = sor("Egyéb juttat. :", "Label17");
    Label18 = sor("Levonások :", "Label18");
    Label19 = sor("Tagdíjak :", "Label19");
    Label20 = sor("Járulékok :", "Label20");
    Label21 = sor("Adók :", "Label21");
    Label22 = sor("Vállalati terhek :", "Label22");
    Label23 = sor("Nem kifizetendő :", "Label23");
    Label24 = sor("Kifizetendő :", "Label24", &Label15);
    Label15->setObjectName("Label15");
    // Room for the caption of a debt, which takes its place (VegosszegMutat).
    Label15->setMinimumWidth(
        Label15->fontMetrics().horizontalAdvance(QString::fromUtf8(kTartozasFelirat) + " :"));
    Label27 = sor("Törv. szerinti adó :", "Label27");
    og->setRowStretch(og->rowCount(), 1);
    kozep->addWidget(osszesen);
    ListBox1 = ui::Named(new QListWidget(this), "ListBox1");
    ListBox1->setMaximumWidth(200);
    ListBox1->hide();
    kozep->addWidget(ListBox1);
    main->addLayout(kozep, 1);

    // --- the buttons
    auto* gombok = new QHBoxLayout();
    BitBtn5 = Gomb(this, "BitBtn5", QStringLiteral("Felvitel"), 5, QStringLiteral("Ins"));
    BitBtn6 = Gomb(this, "BitBtn6", QStringLiteral("Módosít"), 6, QStringLiteral("F2"));
    BitBtn7 = Gomb(this, "BitBtn7", QStringLiteral("Törlés"), 7, QStringLiteral("Del"));
    BitBtn11 = Gomb(this, "BitBtn11", QStringLiteral("Rögzítés"), 11, {});
    BitBtn9 = Gomb(this, "BitBtn9", QStringLiteral("Mégsem"), 9, {});
    BitBtn12 = Gomb(this, "BitBtn12", QStringLiteral("Számf. törlés"), 12, {});
    BitBtn10 = Gomb(this, "BitBtn10", QStringLiteral("Kilépés"), 0, QStringLiteral("ESC"));
    for (ui::Button* b : {BitBtn5, BitBtn6, BitBtn7, BitBtn11, BitBtn9, BitBtn12}) {
        gombok->addWidget(b);
        const int tag = b->Tag();
        connect(b, &QPushButton::clicked, this, [this, tag] { ui::Vedett(this, [&] { BitBtnClick(tag); }); });
    }
    gombok->addStretch(1);
    gombok->addWidget(BitBtn10);
    connect(BitBtn10, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { BitBtn10Click(); }); });
    main->addLayout(gombok);

    ProgressBar1 = ui::Named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, kFolyamatMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    main->addWidget(ProgressBar1);

    setTabOrder(CurrencyEdit1, DateEdit1);
    setTabOrder(DateEdit1, MaskEdit3);
    setTabOrder(MaskEdit3, MaskEdit4);
    for (QWidget* w :
         std::initializer_list<QWidget*>{CurrencyEdit1, DateEdit1, MaskEdit3, MaskEdit4, DBGrid1, BitBtn5,
                                         BitBtn6, BitBtn7, BitBtn11, BitBtn9, BitBtn12, BitBtn10})
        w->installEventFilter(this);

    // FormCreate: the tables the window reads, and the window for the filters that read it.
    for (engine::Table* t : {&data::DM1->TableMhely, &data::DM1->TableJogcim, &data::DM1->TableDolgozo}) {
        t->Close();
        t->ReadOnly = true;
        t->Open();
    }
    data::DM1->SetSzamfejtForm(this);
    // The grid's list has the fields of the stored items.
    std::vector<engine::FieldDef> mezok = data::TablaDefinicio("Szamfejt").fields;
    for (engine::FieldDef& f : mezok)
        f.required = f.storageRequired = false;
    Tetelek().Close();
    Tetelek().SetFieldDefs(mezok);
    GombLetilt();
}

TSzamfejtForm::~TSzamfejtForm() {
    try {
        FormClose();
    } catch (...) {
    }
}

void TSzamfejtForm::SzamfejtBeallit(int mode) {
    if (mode == 0 || mode == 1)
        mode_ = mode;
}

// --- showing and the header

void TSzamfejtForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!shown_) {
        shown_ = true;
        ui::Vedett(this, [&] { FormShow(); });
    }
}

void TSzamfejtForm::FormShow() {
    const bool egyedi = mode_ == 0;
    MaskEdit3->setEnabled(!egyedi);
    Label3->setEnabled(!egyedi);
    Label5->setEnabled(!egyedi);
    MaskEdit4->setEnabled(egyedi);
    Label4->setEnabled(egyedi);
    Label6->setEnabled(egyedi);
    Label28->setEnabled(egyedi);

    FizNap = ceg_->parameterek.FizetesiNap();
    int fizNap = 31;
    try {
        fizNap = FizetesiNapSzam(FizNap);
    } catch (const SzamfejtesHiba& h) {
        common::Dlg().ShowMessage(h.what()); // the date is then typed by hand
    }
    CurrencyEdit1->setValue(AlapertelmezettHonap(common::Clock::Now(), fizNap));
    KifizDatumSzam();
    DolgFelvitel();
}

void TSzamfejtForm::KifizDatumSzam() {
    int fizNap = 0;
    try {
        fizNap = FizetesiNapSzam(FizNap);
    } catch (const SzamfejtesHiba&) {
        DateEdit1->ClearDate(); // told when the window opened
        return;
    }
    const engine::Date d = payroll::KifizDatumSzam(common::ev::kEv, CurrencyEdit1->value(), fizNap);
    DateEdit1->SetDate(ui::ToQDate(d));
}

void TSzamfejtForm::DolgFelvitel() {
    SzamfejtesNyitott = false;
    MaskEdit3->SetValue({});
    MaskEdit4->SetValue({});
    Frissit();
    GombLetilt();
    CurrencyEdit1->setFocus(Qt::OtherFocusReason);
    CurrencyEdit1->selectAll();
    InditasKert = false;
    VegosszegTorol();
    Label27->clear();
    ListBox1->clear();
}

engine::Table& TSzamfejtForm::Dolgozo() const {
    return data::DM1->TableDolgozo;
}

void TSzamfejtForm::Frissit() {
    if (const Rekord* d = MunkahelyDolgozo(); d && !MaskEdit4->IsBlank())
        Label6->setText(QString::fromStdString(d->Szoveg("DG_NEV")));
    else
        Label6->setText(!MaskEdit4->IsBlank() && Dolgozo().Active() && !Dolgozo().IsEmpty()
                            ? QString::fromStdString(Dolgozo().FieldByName("DG_NEV").AsString())
                            : QString());
    const Rekord* mh = MaskEdit3->IsBlank() ? nullptr : ceg_->Munkahely(Ertek(*MaskEdit3));
    Label5->setText(mh ? QString::fromStdString(mh->Szoveg("MH_NEV")) : QString());
}

void TSzamfejtForm::GombLetilt() {
    for (ui::Button* b : {BitBtn9, BitBtn11, BitBtn5, BitBtn6, BitBtn7, BitBtn12})
        b->setEnabled(false);
    keyPreview_ = false;
    CurrencyEdit1->setReadOnly(false);
    DateEdit1->setReadOnly(false);
    MaskEdit3->setReadOnly(false);
    MaskEdit4->setReadOnly(false);
}

void TSzamfejtForm::GombEngedelyez() {
    for (ui::Button* b : {BitBtn9, BitBtn11, BitBtn5, BitBtn6, BitBtn7, BitBtn12})
        b->setEnabled(true);
    keyPreview_ = true;
    CurrencyEdit1->setReadOnly(true);
    DateEdit1->setReadOnly(true);
    MaskEdit3->setReadOnly(true);
    MaskEdit4->setReadOnly(true);
}

std::optional<engine::Date> TSzamfejtForm::KifizDatum() const {
    const std::optional<QDate> d = DateEdit1->Date();
    if (!d)
        return std::nullopt;
    return ui::FromQDate(*d);
}

std::string TSzamfejtForm::MonthText() const {
    return CurrencyEdit1->text().toStdString();
}

std::string TSzamfejtForm::PaymentDateText() const {
    return DateEdit1->Value();
}

std::string TSzamfejtForm::WorkplaceText() const {
    return MaskEdit3->Value();
}

// --- keys and leaving the header fields

bool TSzamfejtForm::SzerkesztesKeyDown(QWidget* w, QKeyEvent* e) {
    if (SzamfejtesNyitott)
        return false;
    const int key = e->key();
    const int tag = ui::TagOf(w);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (tag == 1 || tag == 2)
            ui::EnterNavigator::FocusNext(w);
        else
            Inditas(w);
        return true;
    }
    if (key == Qt::Key_F2 && tag == 4) {
        DolgozoKivalasztas(false);
        return true;
    }
    if (key == Qt::Key_F3 && tag == 4) {
        DolgozoKivalasztas(true);
        return true;
    }
    if (key == Qt::Key_F2 && tag == 3) {
        MunkahelyKivalasztas();
        return true;
    }
    return false;
}

void TSzamfejtForm::DolgozoKivalasztas(bool csakSzamfejtetlen) {
    bool valasztott = false;
    if (!csakSzamfejtetlen) {
        valasztott = forms::Kivalaszt({.mezo = &forms::kDolgozo});
    } else {
        // The employees without any stored item in the month (any payment date); the month is bound.
        // Brought-forward items (codes from "800", masterdata::HozottAdatKod) are no payment of the
        // month: an employee who has only those is still to be calculated.
        engine::Table& d = Dolgozo();
        forms::TKivalasztSQLForm f(this);
        f.KivalasztSQLBeallit(d, {&d.FieldByName("DG_TORZSSZAM"), &d.FieldByName("DG_NEV")}, {73, 336},
                              "Where DG_TORZSSZAM Not In (Select SF_DGTORZSSZAM From " +
                                  engine::QuoteTableName(ceg_->Tabla("Szamfejt")) +
                                  " Where SF_HONAP = :Honap And SF_JCKOD < :Hozott)",
                              0,
                              {{"Honap", engine::Value(CurrencyEdit1->value())},
                               {"Hozott", engine::Value(std::string(kHozottElsoKod))}});
        ui::ShowModal(f);
        valasztott = f.ValasztasTortent();
    }
    if (valasztott)
        DolgozoValasztva();
}

void TSzamfejtForm::DolgozoValasztva() {
    MaskEdit4->SetValue(Dolgozo().FieldByName("DG_TORZSSZAM").AsString());
    MaskEdit3->SetValue(Dolgozo().FieldByName("DG_MHKOD").AsString());
    Frissit();
    Inditas(MaskEdit4);
}

void TSzamfejtForm::MunkahelyKivalasztas() {
    if (!forms::Kivalaszt({.mezo = &forms::kMunkahely}))
        return;
    MaskEdit3->SetValue(forms::kMunkahely.Tabla().FieldByName("MH_KOD").AsString());
    Inditas(MaskEdit3);
}

// Enter or a pick in the workplace or employee field: the field's leaving rule runs at once and
// starts the work. It cannot wait for the field to lose the focus: after a pick dialog the window
// gets the focus back only once the dialog has gone, and the field never sees it leave. The focus
// goes to the grid when the work started; a refusal has put it back where the clerk corrects it.
void TSzamfejtForm::Inditas(QWidget* mezo) {
    InditasKert = true;
    SzerkesztesExit(mezo);
    if (SzamfejtesNyitott)
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

// The employees of the workplace field's workplace, the first in the employee field; false when the
// workplace has none.
bool TSzamfejtForm::MunkahelySzures() {
    munkahelyDolgozoi_ = MunkahelyDolgozoi(*ceg_, Ertek(*MaskEdit3));
    munkahelyIndex_ = 0;
    MaskEdit4->SetValue(munkahelyDolgozoi_.empty() ? std::string()
                                                   : munkahelyDolgozoi_.front().Szoveg("DG_TORZSSZAM"));
    Frissit();
    return !munkahelyDolgozoi_.empty();
}

const Rekord* TSzamfejtForm::MunkahelyDolgozo() const {
    return mode_ == 1 && munkahelyIndex_ < munkahelyDolgozoi_.size() ? &munkahelyDolgozoi_[munkahelyIndex_]
                                                                     : nullptr;
}

bool TSzamfejtForm::ElsoDolgozoMehet() {
    const std::optional<engine::Date> kifiz = KifizDatum();
    const Rekord* d = MunkahelyDolgozo();
    if (!kifiz || !d)
        return true; // SzamfejtesMehet waits for a date
    if (std::optional<std::string> ok = KihagyasOka(*d, *kifiz)) {
        common::Dlg().ShowMessage(*ok);
        return false;
    }
    return true;
}

void TSzamfejtForm::SzerkesztesExit(QWidget* w) {
    if (SzamfejtesNyitott)
        return;
    switch (ui::TagOf(w)) {
    case 1:
        KifizDatumSzam();
        break;
    case 2:
        ui::CheckDateOnExit(*DateEdit1);
        break;
    case 3: {
        const std::string kod = Ertek(*MaskEdit3);
        if (kod.empty()) {
            munkahelyDolgozoi_.clear();
            MaskEdit4->SetValue({});
            Frissit();
            break;
        }
        if (!munkahelyKod_->Ellenoriz()) {
            // The code stays for mending; the employee shown was the last workplace's.
            munkahelyDolgozoi_.clear();
            MaskEdit4->SetValue({});
            Frissit();
            break;
        }
        if (!MunkahelySzures()) {
            common::Dlg().ShowMessage("A munkahelyhez nem tartozik dolgozó!");
            MaskEdit3->setFocus();
            break;
        }
        if (!InditasKert)
            break;
        if (!ElsoDolgozoMehet() || (!SzamfejtesMehet() && KifizDatum()))
            Kovetkezo();
        break;
    }
    case 4: {
        const std::string id = Ertek(*MaskEdit4);
        if (id.empty()) {
            MaskEdit3->SetValue({});
            Frissit();
            break;
        }
        if (!dolgozoKod_->Ellenoriz() || !Dolgozo().Locate("DG_TORZSSZAM", {engine::Value(id)})) {
            // The number stays for mending; the workplace shown was the last employee's.
            MaskEdit3->SetValue({});
            Frissit();
            break;
        }
        MaskEdit3->SetValue(Dolgozo().FieldByName("DG_MHKOD").AsString());
        Frissit();
        if (InditasKert)
            SzamfejtesMehet();
        break;
    }
    default:
        break;
    }
}

// --- one employee's calculation

bool TSzamfejtForm::SzamfejtesMehet() {
    const std::string id = Ertek(*MaskEdit4);
    if (DateEdit1->Kind() == ui::DateEdit::TextKind::Empty || id.empty())
        return false;
    // A number left unknown in its field opens nothing.
    if (!dolgozoKod_->Ellenoriz(false))
        return false;
    const std::optional<engine::Date> kifiz = KifizDatum();
    if (!kifiz) {
        common::Dlg().ShowMessage(ui::MezoHiba(ui::Felirat(DateEdit1), common::kMsgNoSuchDate));
        DateEdit1->setFocus();
        return false;
    }
    ui::WaitCursor homokora;
    const Fejadatok fej{common::ev::kEv, CurrencyEdit1->value(), *kifiz};
    // The workplace calculation's path: the stored items, or the calculation when there are none.
    NyitottSzamfejtes n = SzamfejtesNyitasa(*ceg_, fej, id, Folyamat());
    if (!n.k) {
        // The employee's data cannot be calculated (a workplace that does not exist, an empty pay
        // form): nothing opens; a workplace goes on with its next employee.
        common::Dlg().Error(*n.hiba, "Üzenet");
        return false;
    }
    k_.emplace(std::move(*n.k));

    for (const std::string& u : BelepesKilepesUzenetek(k_->dolgozo, fej.ev, fej.honap, fej.kifizDat)) {
        // A month without a day of employment: the run's notice names the employee and says so; the
        // exit or entry date's notice would be a second box for the one fact.
        if (n.munkaviszonyNelkul && (u == kKilepett || u == kMegNemLepettBe))
            continue;
        common::Dlg().ShowMessage(u);
    }
    for (const std::string& u : DolgozoAdatFigyelmeztetesek(k_->dolgozo)) {
        if (u.rfind("Figyelem!", 0) == 0)
            common::Dlg().Warning(u, "Üzenet");
        else
            common::Dlg().Error(u, "Üzenet");
    }

    SzamfejtesNyitott = true;
    GombEngedelyez();
    Tetelek().Close();
    Tetelek().Open();

    const TetelKulcs kulcs{id, fej.honap, fej.kifizDat};
    lista_ = std::move(n.lista);
    alap_ = std::move(n.alap);
    ListaMutat();
    // The opening's notices come as one box: the month's payments, then what the run warned of (the
    // further payment's recurring items among them).
    std::vector<std::string> uzenetek{
        KorabbiKifizetesekUzenet(KorabbiKifizetesekOlvasasa(*ceg_->db, ceg_->Tabla("Szamfejt"), kulcs))};
    if (!n.hiba) {
        VegosszegMutat(n.vegosszegek);
        uzenetek.insert(uzenetek.end(), n.figyelmeztetesek.begin(), n.figyelmeztetesek.end());
    }
    Figyelmeztetesek(uzenetek);
    // The calculation failed: nothing of the run reached the list, the clerk sees why.
    if (n.hiba)
        common::Dlg().Error(*n.hiba, "Üzenet");
    Tetelek().First();
    return true;
}

FolyamatJelzo TSzamfejtForm::Folyamat() {
    folyamatIdo_.start();
    // The bar is repainted a few times a second at most: a repaint at every step of every employee
    // would cost a workplace more than its calculation.
    return [this](int p) {
        if (p != 0 && folyamatIdo_.elapsed() < kFolyamatFrissites)
            return;
        folyamatIdo_.restart();
        ProgressBar1->setValue(p);
    };
}

bool TSzamfejtForm::Futtat(TetelLista& uj, const std::optional<std::string>& modositottKod) {
    const FolyamatJelzo folyamat = Folyamat();
    SzamfejtesEredmeny e;
    try {
        // The list before the change tells whether the change altered the absences' days.
        e = modositottKod ? UjraSzamol(*k_, uj, *modositottKod, folyamat, &lista_) : Szamf(*k_, uj, folyamat);
    } catch (const SzamfejtesHiba& h) {
        // Nothing of the run reached the list: what was shown stays, the clerk sees why.
        common::Dlg().Error(h.what(), "Üzenet");
        return false;
    }
    lista_ = std::move(uj);
    ListaMutat();
    VegosszegMutat(e.vegosszegek);
    Figyelmeztetesek(e.figyelmeztetesek);
    return true;
}

void TSzamfejtForm::Figyelmeztetesek(const std::vector<std::string>& f) {
    // The notices of one run come in one box, as the opening's do: a row added, changed or deleted
    // never asks the clerk to click through a box for each.
    if (const std::string u = FigyelmeztetesekEgyben(f); !u.empty())
        common::Dlg().ShowMessage(u);
}

// The list into the grid's table, in list order, the cursor on row `sor`.
void TSzamfejtForm::ListaMutat(int sor) {
    engine::MemTable& m = Tetelek();
    if (!m.Active())
        return;
    m.DisableControls();
    try {
        m.EmptyTable();
        for (const Tetel& t : lista_) {
            const std::vector<engine::Value> ertekek = TetelSor(t);
            m.Append();
            for (size_t i = 0; i < ertekek.size(); ++i)
                m.Fields(static_cast<int>(i)).SetValue(ertekek[i]);
            // A negative cash line is what the employee owes: shown as his payslip shows it.
            if (t.SF_JCKOD == "750" && Szam(t.SF_OSSZEG) < 0) {
                m.FieldByName("SF_JCNEV").SetAsString(kTartozasFelirat);
                m.FieldByName("SF_OSSZEG").SetAsFloat(-Szam(t.SF_OSSZEG));
            }
            m.Post();
        }
        m.First();
        if (sor > 0 && sor < m.RecordCount())
            m.MoveBy(sor);
    } catch (...) {
        m.EnableControls();
        throw;
    }
    m.EnableControls();
}

int TSzamfejtForm::AktualisSor() const {
    engine::MemTable& m = Tetelek();
    if (!m.Active() || m.IsEmpty())
        return -1;
    const int sor = m.RecNo() - 1;
    return sor >= 0 && sor < static_cast<int>(lista_.Meret()) ? sor : -1;
}

void TSzamfejtForm::VegosszegMutat(Vegosszegek v) {
    // The employer's charges less the reliefs of the social contribution tax, as the ledger posting
    // and the contribution totals take them.
    documents::Kod328Osszeg kedvezmeny;
    for (const Tetel& t : lista_)
        kedvezmeny.Hozzaad(t.SF_JCKOD, Szam(t.SF_OSSZEG));
    v.vallalatiTerhek -= common::Kerekit(kedvezmeny.Kedvezmeny());
    const auto ir = [](QLabel* l, int64_t x) { l->setText(QString::number(x)); };
    ir(Label16, v.jovedelem);
    ir(Label17, v.egyebJuttatas);
    ir(Label18, v.levonasok);
    ir(Label19, v.tagdijak);
    ir(Label20, v.jarulekok);
    ir(Label21, v.adok);
    ir(Label22, v.vallalatiTerhek);
    ir(Label23, v.nemKifizetendo);
    // A negative cash line is what the employee owes, shown as his payslip shows it.
    const bool tartozas = v.kifizetendo < 0;
    Label15->setText(QString::fromUtf8(tartozas ? kTartozasFelirat : kKifizetendoFelirat) + " :");
    ir(Label24, tartozas ? -v.kifizetendo : v.kifizetendo);
}

void TSzamfejtForm::VegosszegTorol() {
    for (QLabel* l : {Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24})
        l->clear();
    Label15->setText(QString::fromUtf8(kKifizetendoFelirat) + " :");
}

// --- the item buttons and keys

void TSzamfejtForm::Felvitel() {
    if (!SzamfejtesNyitott || !k_)
        return;
    TUjJogcimForm f(*k_, lista_, this);
    f.UjJogcimBeallit(0);
    if (ui::ShowModal(f) == QDialog::Accepted) {
        ModositottKod = f.tetel().SF_JCKOD;
        TetelLista uj = lista_;
        uj.Hozzaad(f.tetel());
        Futtat(uj, ModositottKod);
    }
    const bool van = !lista_.Ures();
    for (ui::Button* b : {BitBtn6, BitBtn7, BitBtn11})
        b->setEnabled(van);
}

void TSzamfejtForm::Modositas() {
    if (!SzamfejtesNyitott || !k_)
        return;
    const int sor = AktualisSor();
    if (sor < 0)
        return;
    TUjJogcimForm f(*k_, lista_, this);
    f.UjJogcimBeallit(1, &lista_[static_cast<size_t>(sor)]);
    if (ui::ShowModal(f) == QDialog::Accepted) {
        ModositottKod = f.tetel().SF_JCKOD;
        TetelLista uj = lista_;
        uj[static_cast<size_t>(sor)] = f.tetel();
        Futtat(uj, ModositottKod);
    }
}

void TSzamfejtForm::Torles() {
    if (!SzamfejtesNyitott || !k_)
        return;
    const int sor = AktualisSor();
    if (lista_.Ures() || sor < 0) {
        common::Dlg().ShowMessage("Üres az adatbázis!");
        return;
    }
    if (!Kerdes("Valóban törölni szeretné a rekordot?", true))
        return;
    ModositottKod = lista_[static_cast<size_t>(sor)].SF_JCKOD;
    TetelLista uj = lista_;
    // A recurring item's row stays deleted from this payment through its recalculations.
    uj.KeziTorles(uj[static_cast<size_t>(sor)]);
    Futtat(uj, ModositottKod);
    if (lista_.Ures())
        for (ui::Button* b : {BitBtn6, BitBtn7, BitBtn11})
            b->setEnabled(false);
}

void TSzamfejtForm::BitBtnClick(int tag) {
    switch (tag) {
    case 5:
        Felvitel();
        DBGrid1->setFocus();
        break;
    case 6:
        Modositas();
        DBGrid1->setFocus();
        break;
    case 7:
        Torles();
        DBGrid1->setFocus();
        break;
    case 9:
        lista_.Urit();
        KozosVeg();
        break;
    case 11:
        Rogzites();
        break;
    case 12:
        // The calculation stays open: "Rögzítés" then stores the empty list.
        lista_.Urit();
        ListaMutat();
        VegosszegMutat(VegosszegKiir(*ceg_, lista_));
        break;
    default:
        break;
    }
}

void TSzamfejtForm::Rogzites() {
    if (!SzamfejtesNyitott || !k_)
        return;
    const TetelKulcs kulcs{k_->Torzsszam(), k_->honap, k_->kifizDat};
    const std::string tabla = ceg_->Tabla("Szamfejt");
    // The trial of what the store writes, refused at the last recalculation (another workstation held
    // the year): run again now, so that what is stored is what the window shows, or what the clerk was
    // shown and said yes to.
    if (!lista_.Ures() && k_->elobbiekUtanElmaradt) {
        ElmaradtProba p;
        {
            ui::WaitCursor homokora;
            p = ElmaradtProbatarolas(*k_, lista_);
        }
        if (p.hiba) {
            common::Dlg().Error(
                std::string("A számfejtés rögzítése nem sikerült, a tárolt tételek nem változtak!\r") +
                    *p.hiba,
                "Üzenet");
            return;
        }
        if (p.tarolando) {
            lista_ = std::move(*p.tarolando);
            ListaMutat();
            VegosszegMutat(VegosszegKiir(*ceg_, lista_));
            if (!Kerdes(p.kerdes, true))
                return;
        }
    }
    if (lista_.Ures() && !KifizetesBetoltese(*ceg_->db, tabla, kulcs).tetelek.Ures() &&
        !Kerdes("Valóban törli a tárgyhavi számfejtést?", true))
        return;
    if (const std::optional<std::string> kerdes = JuttatasNelkuliKerdes(*ceg_, lista_);
        kerdes && !Kerdes(*kerdes, true))
        return;
    if (const std::optional<std::string> kerdes = SzamlaNelkuliKerdes(*k_, lista_);
        kerdes && !Kerdes(*kerdes, true))
        return;
    std::vector<KifizetesValtozas> valtozasok;
    try {
        ui::WaitCursor homokora;
        valtozasok = SzamfejtesRogzitese(*ceg_, kulcs, lista_, alap_, &lista_);
    } catch (const TarolasEltert& e) {
        // The month's other payments changed since the window's calculation, and with them what the
        // store writes of this one: nothing stored, the figures it writes shown and asked for; "Igen"
        // stores them (compared again), "Nem" leaves them on the screen.
        lista_ = e.tarolando;
        ListaMutat();
        VegosszegMutat(VegosszegKiir(*ceg_, lista_));
        if (Kerdes(e.kerdes, true))
            Rogzites();
        return;
    } catch (const std::exception& e) {
        // One transaction, the month's other payments with it: the stored rows are as they were, and
        // the list is still here. The store writes the payroll through statements of its own, not a
        // table: a refusal after the wait for another workstation's write names the data it waited
        // for, as a table's refusal does.
        std::string ok = common::HibaSzoveg(e);
        const auto* ee = dynamic_cast<const engine::EngineError*>(&e);
        if (ee && ee->Code() == engine::ecLocked)
            if (const std::string adat = data::AdatMegnevezes(tabla); !adat.empty())
                ok += " (" + adat + ")";
        common::Dlg().Error(
            std::string("A számfejtés rögzítése nem sikerült, a tárolt tételek nem változtak!\r") + ok,
            "Üzenet");
        return;
    }
    // The month's other payments that now carry a different share: the difference is to be paid or
    // taken back.
    if (!valtozasok.empty())
        common::Dlg().Warning(KifizetesValtozasUzenet(valtozasok), "Üzenet");
    lista_.Urit();
    KozosVeg();
}

void TSzamfejtForm::KozosVeg() {
    Tetelek().Close();
    k_.reset();
    ProgressBar1->setValue(0);
    // The next employee's messages never show beside this one's totals.
    VegosszegTorol();
    if (mode_ == 0)
        DolgFelvitel();
    else
        Kovetkezo();
}

void TSzamfejtForm::Kovetkezo() {
    const std::optional<engine::Date> kifiz = KifizDatum();
    while (++munkahelyIndex_ < munkahelyDolgozoi_.size()) {
        MaskEdit4->SetValue(munkahelyDolgozoi_[munkahelyIndex_].Szoveg("DG_TORZSSZAM"));
        Frissit();
        if (kifiz && !ElsoDolgozoMehet())
            continue;
        // One that cannot be opened was told; the next one is taken.
        if (SzamfejtesMehet() || !kifiz)
            return;
    }
    MaskEdit4->SetValue({});
    Frissit();
    VegosszegTorol();
    common::Dlg().ShowMessage("Nincs több dolgozó!");
    SzamfejtesNyitott = false;
    GombLetilt();
    MaskEdit3->setFocus(Qt::OtherFocusReason);
    InditasKert = false;
}

bool TSzamfejtForm::FormKeyDown(QKeyEvent* e) {
    if (e->key() == Qt::Key_Insert && e->modifiers() == Qt::NoModifier) {
        Felvitel();
        return true;
    }
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
        Torles();
        return true;
    }
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        Modositas();
        return true;
    }
    if (e->key() == Qt::Key_F1 && (e->modifiers() & Qt::ControlModifier)) {
        ListBox1->setVisible(!ListBox1->isVisible());
        return true;
    }
    return false;
}

bool TSzamfejtForm::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || closing_)
        return false;
    bool handled = false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        ui::Vedett(this, [&] {
            if (keyPreview_)
                handled = FormKeyDown(k);
            if (!handled && (w == CurrencyEdit1 || w == DateEdit1 || w == MaskEdit3 || w == MaskEdit4))
                handled = SzerkesztesKeyDown(w, k);
        });
        break;
    }
    case QEvent::MouseButtonPress:
        // A click in the workplace or employee field selects the whole text.
        if (w == MaskEdit3 || w == MaskEdit4)
            QMetaObject::invokeMethod(static_cast<QLineEdit*>(w), &QLineEdit::selectAll,
                                      Qt::QueuedConnection);
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for another window (a message box, a pick dialog) is not leaving the field.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (w == CurrencyEdit1 || w == DateEdit1 || w == MaskEdit3 || w == MaskEdit4)
            ui::Vedett(this, [&] { SzerkesztesExit(w); });
        break;
    }
    default:
        break;
    }
    return handled;
}

// --- closing

void TSzamfejtForm::BitBtn10Click() {
    if (SzamfejtesNyitott) {
        close(); // the close question asks
        return;
    }
    if (Kerdes("Valóban kilép a számfejtésből?"))
        close();
}

bool TSzamfejtForm::FormCloseQuery() {
    if (!SzamfejtesNyitott)
        return true;
    return common::Dlg().Confirm(kRogzitesNelkul, common::MsgIcon::Exclamation);
}

void TSzamfejtForm::closeEvent(QCloseEvent* e) {
    if (ui::BezarasKerdessel(this, closing_, e, [this] { return FormCloseQuery(); }))
        QDialog::closeEvent(e);
}

void TSzamfejtForm::reject() {
    // Esc is "Kilépés".
    if (closing_) {
        QDialog::reject();
        return;
    }
    ui::Vedett(this, [&] { BitBtn10Click(); });
}

void TSzamfejtForm::done(int r) {
    closing_ = true;
    ui::Vedett(this, [&] { FormClose(); });
    QDialog::done(r);
}

void TSzamfejtForm::FormClose() {
    if (!data::DM1)
        return;
    data::DM1->SetSzamfejtForm(nullptr);
    // Unsaved items are lost.
    lista_.Urit();
    k_.reset();
    if (Tetelek().Active()) {
        if (Tetelek().State() != engine::DataSetState::Browse)
            Tetelek().Cancel();
        Tetelek().Close();
    }
    data::TDM1::SzuroKi(Tetelek());
    engine::Table& d = Dolgozo();
    data::TDM1::SzuroKi(d);
    for (engine::Table* t : {&data::DM1->TableMhely, &data::DM1->TableJogcim, &d}) {
        t->Close();
        t->ReadOnly = false;
    }
}

} // namespace payroll
