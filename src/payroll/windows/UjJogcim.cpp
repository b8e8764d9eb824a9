#include "payroll/windows/UjJogcim.h"

#include "common/Bankszamla.h"
#include "common/Dialogs.h"
#include "common/SzamMezo.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/tables/Tables.h"
#include "forms/Kivalaszt.h"
#include "forms/KodMezo.h"
#include "payroll/Hibak.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/UtaltTetelek.h"
#include "ui/Bevitel.h"
#include "ui/DBControls.h"
#include "ui/EnterNavigator.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

constexpr const char* kNincsKod = "Ez a kód nem létezik!";
// Room for a mistyped number to be seen whole.
constexpr int kSzamHossz = 20;

std::optional<engine::Date> Datum(const ui::DateEdit& e) {
    const std::optional<QDate> d = e.Date();
    if (!d)
        return std::nullopt;
    return ui::FromQDate(*d);
}

std::optional<int> Egesz(const std::optional<double>& v) {
    if (!v)
        return std::nullopt;
    return static_cast<int>(std::lround(*v));
}

std::string Kod(const ui::MaskEdit& e) {
    return e.IsBlank() ? std::string() : common::Trim(e.Value());
}

void Szam(ui::NumEdit* e, const std::optional<double>& v) {
    if (e->Value() != v)
        e->SetValue(v);
}

void Szoveg(ui::MaskEdit* e, const std::string& s) {
    if (Kod(*e) != s)
        e->SetValue(s);
}

void DatumKi(ui::DateEdit* e, const std::optional<engine::Date>& d) {
    // A text that is no day yet is the clerk's unfinished typing: its own exit check deals with it.
    if (e->Kind() == ui::DateEdit::TextKind::NoDate || Datum(*e) == d)
        return;
    e->SetDate(d ? std::optional<QDate>(ui::ToQDate(*d)) : std::nullopt);
}

} // namespace

TUjJogcimForm::TUjJogcimForm(const Kornyezet& k, const TetelLista& l, QWidget* parent)
    : QDialog(parent), k_(k), l_(l) {
    setObjectName("UjJogcimForm");
    setWindowTitle(QStringLiteral("Új jogcím"));

    auto* main = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    auto* grid = new QGridLayout(panel);
    grid->setColumnStretch(1, 1);
    main->addWidget(panel);

    int sor = 0;
    const auto add = [&](const QString& felirat, QWidget* w, QWidget* mellette = nullptr) {
        auto* l = new QLabel(felirat, panel);
        l->setBuddy(w);
        grid->addWidget(l, sor, 0, Qt::AlignRight);
        if (mellette) {
            // The name right beside its code.
            auto* sav = new QHBoxLayout();
            sav->addWidget(w);
            sav->addWidget(mellette, 1);
            grid->addLayout(sav, sor, 1);
        } else {
            grid->addWidget(w, sor, 1, Qt::AlignLeft);
        }
        ++sor;
        w->installEventFilter(this);
    };
    const auto maszkos = [&](const char* nev, int tag, const char* maszk, int szel) {
        auto* e = ui::Named(new ui::MaskEdit(panel), nev, tag);
        e->SetTag(tag);
        e->SetEditMask(maszk);
        e->setFixedWidth(szel);
        return e;
    };
    const auto szamos = [&](const char* nev, int tag, int hossz, int szel) {
        auto* e = ui::Named(new ui::NumEdit(panel), nev, tag);
        e->SetTag(tag);
        // A number typed too long is refused whole (SzamokRendben), not cut to the field's length.
        e->SetSzabadBevitel();
        e->setMaxLength(std::max(hossz, kSzamHossz));
        e->setFixedWidth(szel);
        return e;
    };
    const auto datumos = [&](const char* nev) {
        auto* e = ui::Named(new ui::DateEdit(panel), nev, 0);
        e->setFixedWidth(110);
        return e;
    };

    MaskEdit1 = maszkos("MaskEdit1", 1, forms::kJogcim.maszk, 60);
    Label13 = ui::Named(new QLabel(panel), "Label13");
    DBEdit2 = szamos("DBEdit2", 2, 8, 100);
    DBEdit3 = szamos("DBEdit3", 3, 2, 40);
    DBEdit3->SetDecimals(0);
    DBEdit4 = szamos("DBEdit4", 4, 5, 60);
    DBDateEdit1 = datumos("DBDateEdit1");
    DBDateEdit2 = datumos("DBDateEdit2");
    DBEdit7 = szamos("DBEdit7", 7, 5, 60);
    DBEdit8 = maszkos("DBEdit8", 8, "999999;1; ", 70);
    Label14 = ui::Named(new QLabel(panel), "Label14");
    DBEdit9 = maszkos("DBEdit9", 9, "999999;1; ", 70);
    DBEdit10 = maszkos("DBEdit10", 10, "999999;1; ", 70);
    DBEdit11 = szamos("DBEdit11", 11, 8, 100);
    DBEdit13 = szamos("DBEdit13", 13, 8, 100);
    DBEdit12 = maszkos("DBEdit12", 12, "99999999-99999999-99999999;1; ", 230);
    DBEdit1 = szamos("DBEdit1", 0, 5, 60);

    add(QStringLiteral("Jogcím (F2) :"), MaskEdit1, Label13);
    add(QStringLiteral("Összeg :"), DBEdit2);
    add(QStringLiteral("Nap :"), DBEdit3);
    add(QStringLiteral("Óra :"), DBEdit4);
    add(QStringLiteral("Tól :"), DBDateEdit1);
    add(QStringLiteral("Ig :"), DBDateEdit2);
    add(QStringLiteral("Százalék :"), DBEdit7);
    add(QStringLiteral("Munkahely (F2) :"), DBEdit8, Label14);
    add(QStringLiteral("Munkaszám :"), DBEdit9);
    add(QStringLiteral("Gyűjtő :"), DBEdit10);
    add(QStringLiteral("Adóalap :"), DBEdit11);
    add(QStringLiteral("Járulék alap :"), DBEdit13);
    add(QStringLiteral("Számla :"), DBEdit12);
    add(QStringLiteral("EHO száz. lev. :"), DBEdit1);
    Label13->setMinimumWidth(220);

    auto* gombok = new QHBoxLayout();
    BitBtn1 = ui::Named(new ui::Button(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn2 = ui::Named(new ui::Button(QStringLiteral("Mégsem"), this), "BitBtn2");
    BitBtn2->setToolTip(QStringLiteral("ESC"));
    BitBtn1->setEnabled(false);
    gombok->addStretch(1);
    gombok->addWidget(BitBtn1);
    gombok->addWidget(BitBtn2);
    main->addLayout(gombok);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    connect(MaskEdit1, &QLineEdit::textChanged, this, [this] {
        // "OK" only with a code.
        BitBtn1->setEnabled(!MaskEdit1->IsBlank());
    });
}

TUjJogcimForm::~TUjJogcimForm() = default;

std::vector<QWidget*> TUjJogcimForm::AdatMezok() const {
    return {DBEdit2, DBEdit3,  DBEdit4,  DBDateEdit1, DBDateEdit2, DBEdit7, DBEdit8,
            DBEdit9, DBEdit10, DBEdit11, DBEdit13,    DBEdit12,    DBEdit1};
}

void TUjJogcimForm::UjJogcimBeallit(int mode, const Tetel* aktualis) {
    if (mode == 1) {
        if (!aktualis)
            throw std::logic_error("A módosításhoz nincs kiválasztott tétel");
        bevitel_ = std::make_unique<TetelBevitel>(k_, l_, *aktualis);
        MaskEdit1->SetValue(bevitel_->tetel.SF_JCKOD);
        MaskEdit1->setEnabled(false);
        AdatMezokEngedelyez(true);
        Kiir();
    } else {
        bevitel_ = std::make_unique<TetelBevitel>(k_, l_);
        MaskEdit1->setEnabled(true);
        AdatMezokEngedelyez(false);
    }
    Frissit();
}

void TUjJogcimForm::AdatMezokEngedelyez(bool be) {
    // Before a code is given only the EHO deduction is open.
    for (QWidget* w : AdatMezok())
        w->setEnabled(be || w == DBEdit1);
    Label14->setEnabled(be);
}

void TUjJogcimForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!shown_) {
        shown_ = true;
        ui::Vedett(this, [&] { FormShow(); });
    }
}

void TUjJogcimForm::FormShow() {
    if (MaskEdit1->isEnabled())
        MaskEdit1->setFocus(Qt::TabFocusReason);
    else
        DBEdit3->setFocus(Qt::TabFocusReason);
    Frissit();
}

void TUjJogcimForm::Frissit() {
    const Rekord* jc = k_.Jogcim(Kod(*MaskEdit1));
    Label13->setText(jc ? QString::fromStdString(jc->Szoveg("JC_NEV")) : QString());
    const Rekord* mh = k_.ceg.Munkahely(Kod(*DBEdit8));
    Label14->setText(mh ? QString::fromStdString(mh->Szoveg("MH_NEV")) : QString());
}

void TUjJogcimForm::Beolvas() {
    Tetel& t = bevitel_->tetel;
    SzamBe(DBEdit2, t.SF_OSSZEG);
    if (const masterdata::SzamBevitel nap = SzamBevitel(DBEdit3); nap.Rendben())
        t.SF_NAP = Egesz(nap.ertek);
    SzamBe(DBEdit4, t.SF_ORA);
    if (DBDateEdit1->Kind() != ui::DateEdit::TextKind::NoDate)
        t.SF_TOL = Datum(*DBDateEdit1);
    if (DBDateEdit2->Kind() != ui::DateEdit::TextKind::NoDate)
        t.SF_IG = Datum(*DBDateEdit2);
    SzamBe(DBEdit7, t.SF_SZAZALEK);
    // An unknown workplace is not taken: the item keeps the one it had until the clerk mends it.
    if (Kod(*DBEdit8).empty() || k_.ceg.Munkahely(Kod(*DBEdit8)))
        t.SF_MHKOD = Kod(*DBEdit8);
    t.SF_MUNKSZAM = Kod(*DBEdit9);
    t.SF_GYUJTO = Kod(*DBEdit10);
    SzamBe(DBEdit11, t.SF_ADOALAP);
    SzamBe(DBEdit13, t.SF_JARALAP);
    t.SF_SZAMLA = DBEdit12->IsBlank() ? std::string() : common::Trim(DBEdit12->Value());
    SzamBe(DBEdit1, t.SF_EHOSZAZLEV);
}

void TUjJogcimForm::Kiir() {
    const Tetel& t = bevitel_->tetel;
    Szam(DBEdit2, t.SF_OSSZEG);
    if (Egesz(DBEdit3->Value()) != t.SF_NAP)
        DBEdit3->SetValue(t.SF_NAP ? std::optional<double>(*t.SF_NAP) : std::nullopt);
    Szam(DBEdit4, t.SF_ORA);
    DatumKi(DBDateEdit1, t.SF_TOL);
    DatumKi(DBDateEdit2, t.SF_IG);
    Szam(DBEdit7, t.SF_SZAZALEK);
    // A workplace refused stays as typed for mending (the item keeps its own meanwhile).
    if (Kod(*DBEdit8).empty() || k_.ceg.Munkahely(Kod(*DBEdit8)))
        Szoveg(DBEdit8, t.SF_MHKOD);
    Szoveg(DBEdit9, t.SF_MUNKSZAM);
    Szoveg(DBEdit10, t.SF_GYUJTO);
    Szam(DBEdit11, t.SF_ADOALAP);
    Szam(DBEdit13, t.SF_JARALAP);
    if ((DBEdit12->IsBlank() ? std::string() : common::Trim(DBEdit12->Value())) != t.SF_SZAMLA)
        DBEdit12->SetValue(t.SF_SZAMLA);
    Szam(DBEdit1, t.SF_EHOSZAZLEV);
}

void TUjJogcimForm::KodExit() {
    if (!MaskEdit1->isEnabled() || bevitel_->KodMegadva() || MaskEdit1->IsBlank())
        return;
    const std::string kod = Kod(*MaskEdit1);
    Beolvas();
    try {
        bevitel_->KodKilepes(kod);
    } catch (const IsmeretlenJogcim&) {
        KodElutasit(MaskEdit1);
        return;
    }
    Kiir();
    AdatMezokEngedelyez(true);
    // On to the next field in the order the window shows them: the amount, then the days.
    DBEdit2->setFocus(Qt::TabFocusReason);
    MaskEdit1->setEnabled(false);
    Frissit();
}

masterdata::SzamBevitel TUjJogcimForm::SzamBevitel(const ui::NumEdit* e) const {
    // Each edit is a field of the payroll item and reads the rule declared with it.
    struct Mezo {
        const ui::NumEdit* e;
        const char* felirat;
        const char* mezo;
    };
    const Mezo mezok[] = {
        {DBEdit2, "Összeg", "SF_OSSZEG"},
        {DBEdit3, "Nap", "SF_NAP"},
        {DBEdit4, "Óra", "SF_ORA"},
        {DBEdit7, "Százalék", "SF_SZAZALEK"},
        {DBEdit11, "Adóalap", "SF_ADOALAP"},
        {DBEdit13, "Járulék alap", "SF_JARALAP"},
        {DBEdit1, "EHO száz. lev.", "SF_EHOSZAZLEV"},
    };
    for (const Mezo& m : mezok)
        if (m.e == e) {
            engine::FieldDef d = *common::MezoDef(data::tables::SzamfejtDef(), m.mezo);
            // Days beyond the month's length are told by NapokRendben with the month's own length,
            // not as the longest month's range.
            if (e == DBEdit3)
                d.szabaly.ig = 99;
            return common::SzamMezoOlvasas(d, m.felirat, e->text().toStdString());
        }
    return {e->Value(), {}};
}

bool TUjJogcimForm::SzamRendben(ui::NumEdit* e) {
    const masterdata::SzamBevitel b = SzamBevitel(e);
    if (b.Rendben())
        return true;
    ui::Elutasitas(e, b.hiba);
    return false;
}

void TUjJogcimForm::SzamBe(const ui::NumEdit* e, std::optional<double>& mezo) const {
    // A refused text is not taken: the item keeps what it had until the clerk corrects it.
    const masterdata::SzamBevitel b = SzamBevitel(e);
    if (b.Rendben())
        mezo = b.ertek;
}

std::vector<ui::NumEdit*> TUjJogcimForm::SzamMezok() const {
    return {DBEdit2, DBEdit3, DBEdit4, DBEdit7, DBEdit11, DBEdit13, DBEdit1};
}

bool TUjJogcimForm::SzamokRendben() {
    for (ui::NumEdit* e : SzamMezok())
        if (e->isEnabled() && !SzamRendben(e))
            return false;
    return true;
}

void TUjJogcimForm::SzerkesztesExit(QWidget* w) {
    if (!bevitel_)
        return;
    // A wrong number is neither taken nor computed with; while one stands in another field (the
    // focus on its way back there), nothing is computed, so that the clerk's text stays to correct.
    if (auto* n = qobject_cast<ui::NumEdit*>(w); n && !SzamRendben(n))
        return;
    for (const ui::NumEdit* e : SzamMezok())
        if (!SzamBevitel(e).Rendben())
            return;
    if (w == MaskEdit1) {
        KodExit();
        return;
    }
    if (w == DBDateEdit1 || w == DBDateEdit2) {
        if (ui::CheckDateOnExit(*static_cast<ui::DateEdit*>(w)) && bevitel_->KodMegadva()) {
            Beolvas();
            if (bevitel_->IdoszakKilepes())
                Kiir();
            FelulirasTudatas();
        }
        return;
    }
    if (!bevitel_->KodMegadva())
        return;
    switch (ui::TagOf(w)) {
    case 2:
        if (!KorlatRendben(DBEdit2))
            break;
        Beolvas();
        bevitel_->OsszegKilepes();
        Kiir();
        FelulirasTudatas();
        break;
    case 3:
        if (!NapokRendben())
            break;
        Beolvas();
        bevitel_->NapKilepes();
        Kiir();
        FelulirasTudatas();
        break;
    case 4:
        if (!KorlatRendben(DBEdit4))
            break;
        Beolvas();
        bevitel_->OraKilepes();
        Kiir();
        FelulirasTudatas();
        break;
    case 7:
        if (!KorlatRendben(DBEdit7))
            break;
        Beolvas();
        bevitel_->SzazalekKilepes();
        Kiir();
        FelulirasTudatas();
        break;
    case 8:
        if (!MunkahelyRendben())
            break;
        Frissit();
        break;
    case 11:
        Beolvas();
        bevitel_->AdoalapKilepes();
        Kiir();
        FelulirasTudatas();
        break;
    case 12:
        SzamlaRendben();
        break;
    default:
        break;
    }
}

bool TUjJogcimForm::SzerkesztesKeyDown(QWidget* w, int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (w == MaskEdit1) {
            if (!MaskEdit1->IsBlank())
                KodExit();
        } else if (w == DBEdit12) {
            BitBtn1->setFocus(Qt::TabFocusReason);
        } else {
            ui::EnterNavigator::FocusNext(w);
        }
        return true; // Enter never reaches an edit or a default button
    }
    if (key == Qt::Key_F2) {
        if (w == MaskEdit1 && MaskEdit1->isEnabled()) {
            if (forms::Kivalaszt({.mezo = &forms::kJogcim}))
                MaskEdit1->SetValue(forms::kJogcim.Tabla().FieldByName("JC_KOD").AsString());
            Frissit();
            return true;
        }
        if (w == DBEdit8) {
            if (forms::Kivalaszt({.mezo = &forms::kMunkahely}))
                DBEdit8->SetValue(forms::kMunkahely.Tabla().FieldByName("MH_KOD").AsString());
            Frissit();
            return true;
        }
    }
    return false;
}

bool TUjJogcimForm::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || zaras_)
        return false;
    bool handled = false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        ui::Vedett(this, [&] { handled = SzerkesztesKeyDown(w, key); });
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for another window (a message box, the pick dialog) is not leaving the field, and
        // the way to "Mégsem" checks nothing: it drops the change anyway.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            QApplication::focusWidget() != BitBtn2)
            ui::Vedett(this, [&] { SzerkesztesExit(w); });
    }
    return handled;
}

void TUjJogcimForm::FelulirasTudatas() {
    // A figure the clerk typed is replaced only with a word: the typed and the computed side by side.
    if (const std::string uzenet = bevitel_->FelulirasUzenet(); !uzenet.empty())
        common::Dlg().ShowMessage(uzenet);
}

bool TUjJogcimForm::NapokRendben() {
    if (const std::optional<std::string> hiba = bevitel_->NapHiba(Egesz(DBEdit3->Value()))) {
        ui::Elutasitas(DBEdit3, *hiba);
        return false;
    }
    return true;
}

bool TUjJogcimForm::KorlatRendben(ui::NumEdit* e) {
    const std::optional<double> v = SzamBevitel(e).ertek;
    std::optional<std::string> hiba;
    if (e == DBEdit2)
        hiba = bevitel_->OsszegHiba(v);
    else if (e == DBEdit4)
        hiba = bevitel_->OraHiba(v);
    else if (e == DBEdit7)
        hiba = bevitel_->SzazalekHiba(v);
    if (!hiba)
        return true;
    ui::Elutasitas(e, *hiba);
    return false;
}

bool TUjJogcimForm::SzamlaRendben() {
    // An account that cannot exist would reach the bank's file; the transfer run would refuse it.
    const std::string hiba = common::BankszamlaHiba(DBEdit12->IsBlank() ? std::string() : DBEdit12->Value());
    if (hiba.empty())
        return true;
    ui::Elutasitas(DBEdit12, ui::MezoHiba(ui::Felirat(DBEdit12), hiba));
    return false;
}

bool TUjJogcimForm::MunkahelyRendben() {
    const std::string kod = Kod(*DBEdit8);
    if (kod.empty() || k_.ceg.Munkahely(kod))
        return true;
    KodElutasit(DBEdit8);
    return false;
}

void TUjJogcimForm::KodElutasit(ui::MaskEdit* e) {
    // The code typed stays for mending, and the item keeps the code it had: an emptied field would
    // store the item with no workplace.
    ui::Elutasitas(e, kNincsKod);
    Frissit();
}

bool TUjJogcimForm::FormCloseQuery() {
    if (!KorlatRendben(DBEdit2) || !NapokRendben() || !KorlatRendben(DBEdit4) || !KorlatRendben(DBEdit7) ||
        !MunkahelyRendben() || !SzamlaRendben())
        return false;
    // A period's day refused on leaving stays in its edit for mending; the item keeps the day it
    // had, so it is not saved as "no day" either.
    for (ui::DateEdit* e : {DBDateEdit1, DBDateEdit2})
        if (!ui::CheckDateOnExit(*e))
            return false;
    if (const std::optional<std::string> hiba = DatumSorrendHiba(Datum(*DBDateEdit1), Datum(*DBDateEdit2))) {
        common::Dlg().ShowMessage(*hiba);
        DBDateEdit1->setFocus(Qt::TabFocusReason);
        return false;
    }
    // An absence's days against its period's workdays, as the fields stand now: the base wage would
    // lose the one and the item pay the other.
    Tetel t = bevitel_->tetel;
    t.SF_NAP = Egesz(DBEdit3->Value());
    t.SF_TOL = Datum(*DBDateEdit1);
    t.SF_IG = Datum(*DBDateEdit2);
    if (const std::optional<std::string> hiba = IdoszakNapElteres(k_, t)) {
        common::Dlg().ShowMessage(*hiba);
        DBEdit3->setFocus(Qt::TabFocusReason);
        return false;
    }
    return true;
}

void TUjJogcimForm::accept() {
    ui::Vedett(this, [&] {
        if (!bevitel_)
            return;
        // A click on "OK" leaves the field first: a refusal told on that leaving is the answer to
        // this "OK" too, and the focus is back on the refused field.
        if (ui::ElutasitasVolt())
            return;
        if (!bevitel_->KodMegadva()) {
            KodExit();
            if (!bevitel_->KodMegadva())
                return;
        }
        if (!SzamokRendben() || !FormCloseQuery())
            return;
        Beolvas();
        // The entry rules' bounds over the item as it stands, before anything is asked or marked.
        if (const std::optional<std::string> hiba = bevitel_->Hiba()) {
            common::Dlg().ShowMessage(*hiba);
            return;
        }
        // A row that sends money without an account is withheld from the employee and reaches nobody:
        // taken only when the clerk says so, else back to "Számla".
        if (const std::optional<std::string> kerdes = SzamlaNelkuliTetelKerdes(k_, l_, bevitel_->tetel);
            kerdes && !common::Dlg().Confirm(*kerdes, common::MsgIcon::Question, true)) {
            DBEdit12->setFocus(Qt::TabFocusReason);
            return;
        }
        // The same bounds close the item, as on every path that takes one.
        if (const std::optional<std::string> hiba = bevitel_->Lezaras()) {
            common::Dlg().ShowMessage(*hiba);
            return;
        }
        QDialog::accept();
    });
}

void TUjJogcimForm::done(int r) {
    zaras_ = true;
    QDialog::done(r);
}

} // namespace payroll
