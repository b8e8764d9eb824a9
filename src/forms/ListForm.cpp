/*
 * The base of every list's selection window: builder methods each place a control on its own row
 * (Sor) and record entry fields in mezok_, and code ranges also in tartomanyok_. A subclass must
 * call FormCreate after building; it chains the tab order, installs the event filter, lays out the
 * window (Elhelyez) and opens the tables. On the first show, FormShow fills the defaults, Frissit
 * shows the looked-up names and NyomtatasMehet enables the run buttons. Key presses and focus
 * changes reach SzerkesztesKeyDown and SzerkesztesExit through eventFilter. A run goes through
 * LekerdezesFuttat or MunkatablaFuttat, and FormClose closes, in reverse order, only what
 * FormCreate opened.
 */
#include "forms/ListForm.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScopeGuard.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/Hatarok.h"
#include "ui/EnterNavigator.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <map>

namespace forms {

namespace {

// Row pitch: row n (sor_ before the increment) sits at y = 14 + 30·n, so the third row is at 74.
constexpr int kSorMagas = 30;
// Left edge of the fields' column; captions are right-aligned to end 8 pixels before it, at 152.
constexpr int kEditX = 160;
// Where a code's name label and its suffix start: 6 pixels past a 96-wide edit at 160.
constexpr int kNevX = 262;
// Window width before Elhelyez adds any shift to the right.
constexpr int kSzelesseg = 620;

} // namespace

TListForm::TListForm(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    BitBtn1 = ui::Named(new ui::Button(QStringLiteral("Lekérdezés"), this), "BitBtn1");
    BitBtn2 = ui::Named(new ui::Button(QStringLiteral("Kilépés"), this), "BitBtn2");
    // Stays disabled until NyomtatasMehet finds every needed field filled.
    BitBtn1->setEnabled(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        // The codes are checked once more before the virtual BitBtn1Click runs, so a code that
        // became unknown after its field was left still stops the run.
        ui::Vedett(this, [this] {
            if (KodokRendben())
                BitBtn1Click();
        });
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

TListForm::~TListForm() {
    try {
        // A second call after done() does nothing, because FormClose checks nyitva_; exceptions
        // are swallowed since a destructor must not throw.
        FormClose();
    } catch (...) {
    }
}

// --- reading

std::string TListForm::Kod(const ui::MaskEdit& e) {
    // Only the blanks around the code are trimmed, so a blank inside it stays.
    return common::Trim(e.Value());
}

data::KodTartomany TListForm::Kodok(const ui::MaskEdit& tol, const ui::MaskEdit& ig) {
    return {Kod(tol), Kod(ig)};
}

int TListForm::Honap(const ui::NumEdit& e) {
    // An empty field has no value and reads as 0, which no list takes as a month.
    return static_cast<int>(e.Value().value_or(0));
}

engine::Date TListForm::Datum(const ui::DateEdit& e) {
    const auto d = e.Date();
    // A field with no date gives a default-constructed engine::Date.
    return d ? engine::Date::FromYmd(d->year(), d->month(), d->day()) : engine::Date();
}

// --- building

void TListForm::Sor(const QString& caption, QWidget* a, QLabel* nev, QLabel* uto) {
    // Each call takes exactly one row; sor_ counts rows for Elhelyez's button line.
    const int y = 14 + kSorMagas * sor_++;
    if (!caption.isEmpty()) {
        auto* l = new QLabel(caption, this);
        // A caption wider than the column starts further left; Elhelyez moves the rows right for it.
        const int szel = std::max(kEditX - 20, l->sizeHint().width());
        // The label's right edge is always at 152; a 140-wide label starts at 12, while a 200-wide
        // one starts at -48, which Elhelyez shifts right by 60.
        l->setGeometry(kEditX - 8 - szel, y + 3, szel, 20);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The buddy lets the caption's mnemonic focus the field.
        l->setBuddy(a);
    }
    a->move(kEditX, y);
    // Both labels start at the same x; Frissit later moves the suffix to 9 pixels after the name
    // once the name is known.
    if (nev)
        nev->move(kNevX, y + 3);
    if (uto)
        uto->move(kNevX, y + 3);
}

std::pair<ui::MaskEdit*, ui::MaskEdit*> TListForm::Tartomany(const KodMezo& kod, Nevek tol, Nevek ig,
                                                             engine::Table* alapTabla,
                                                             const std::string& alapMezo) {
    ui::MaskEdit* edits[2];
    int i = 0;
    for (const Nevek& n : {tol, ig}) {
        auto* e = ui::Named(new ui::MaskEdit(this), n.edit, n.tag);
        e->SetTag(n.tag);
        e->SetEditMask(kod.maszk);
        // Only the from edit of an employee range is 96 wide; the to edit is always 90.
        e->resize(i == 0 && kod.tabla == &data::TDM1::TableDolgozo ? 96 : 90, 24);
        auto* nev = new QLabel(this);
        nev->setObjectName(n.nevLabel);
        auto* uto = new QLabel(i == 0 ? QStringLiteral("-tól") : QStringLiteral("-ig"), this);
        uto->setObjectName(n.utoLabel);
        uto->adjustSize();
        Sor(i == 0 ? QString::fromUtf8(kod.felirat) : QString(), e, nev, uto);
        // Each code edit gets its own check object, whose refusal names the field and the end of
        // the range.
        mezok_.push_back({MezoFajta::Kod, &kod, e, nev, uto, KodEllenorzes(e, kod, uto->text())});
        edits[i++] = e;
    }
    // FormShow fills the pair's defaults from this entry; a null table means the payroll table,
    // and an empty field name falls back to the code field's payroll field.
    tartomanyok_.push_back({edits[0], edits[1], alapTabla, alapMezo.empty() ? kod.szamfejtMezo : alapMezo});
    return {edits[0], edits[1]};
}

KodBevitel* TListForm::KodEllenorzes(ui::MaskEdit* e, const KodMezo& kod, const QString& uto) {
    // The field named by its caption and the end of the range it is ("Munkahely -ig"): the second
    // field of a pair has no caption of its own.
    QString nev = QString::fromUtf8(kod.felirat);
    // For example, "Munkahely (F2):" with the suffix "-ig" becomes "Munkahely -ig", because
    // simplified() collapses the blanks left behind.
    nev.remove(QStringLiteral("(F2)"));
    nev.remove(QChar(':'));
    nev = nev.simplified();
    if (!uto.isEmpty())
        nev += QChar(' ') + uto;
    return new KodBevitel(e, kod, nev.toStdString());
}

QLabel* TListForm::Utotag(const QString& uto, QWidget* edit) {
    // No suffix gives no label, so a Mezo may hold a null utoLabel.
    if (uto.isEmpty())
        return nullptr;
    auto* l = new QLabel(uto, this);
    l->adjustSize();
    // The label sits 9 pixels right of the edit's current position, so the edit must already be
    // placed and sized.
    l->move(edit->x() + edit->width() + 9, edit->y() + 3);
    return l;
}

// No tartomanyok_ entry is made, so FormShow gives this field no default value.
ui::MaskEdit* TListForm::EgyKod(const KodMezo& kod, Nevek n) {
    auto* e = ui::Named(new ui::MaskEdit(this), n.edit, n.tag);
    e->SetTag(n.tag);
    e->SetEditMask(kod.maszk);
    e->resize(kod.tabla == &data::TDM1::TableDolgozo ? 96 : 90, 24);
    auto* nev = new QLabel(this);
    nev->setObjectName(n.nevLabel);
    Sor(QString::fromUtf8(kod.felirat), e, nev);
    mezok_.push_back({MezoFajta::Kod, &kod, e, nev, nullptr, KodEllenorzes(e, kod, {})});
    return e;
}

std::pair<ui::MaskEdit*, ui::MaskEdit*> TListForm::SzabadTartomany(const QString& caption, const char* maszk,
                                                                   Nevek tol, Nevek ig,
                                                                   const std::string& alapMezo) {
    ui::MaskEdit* edits[2];
    int i = 0;
    for (const Nevek& n : {tol, ig}) {
        auto* e = ui::Named(new ui::MaskEdit(this), n.edit, n.tag);
        e->SetTag(n.tag);
        e->SetEditMask(maszk);
        e->resize(90, 24);
        Sor(i == 0 ? caption : QString(), e);
        QLabel* uto = Utotag(i == 0 ? QStringLiteral("-tól") : QStringLiteral("-ig"), e);
        uto->setObjectName(n.utoLabel);
        // A free field has no code declaration and no check object; Kitoltve never requires it.
        mezok_.push_back({MezoFajta::Szabad, nullptr, e, nullptr, uto});
        edits[i++] = e;
    }
    // There is no table of its own (so the payroll table is used), and rows without a value count
    // first, so the from default can be empty.
    tartomanyok_.push_back({edits[0], edits[1], nullptr, alapMezo, true});
    return {edits[0], edits[1]};
}

void TListForm::EnterLancVege(QWidget* opcio) {
    enterVege_ = opcio;
    // The filter lets Enter on the option jump to the run button (see eventFilter).
    opcio->installEventFilter(this);
}

ui::NumEdit* TListForm::HonapMezo(const char* name, int tag, const QString& caption, const QString& uto) {
    auto* e = ui::Named(new ui::NumEdit(this), name, tag);
    e->SetTag(tag);
    // A month: whole numbers 1 to 12 only (13, a sign or a fraction cannot be typed); shown as "00".
    e->SetDecimals(0);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(0[0-9]?|1[0-2]?|[2-9])?")), e));
    e->setMaxLength(2);
    e->resize(40, 24);
    Sor(caption, e);
    // A month needs no code check; Kitoltve only asks that its text is not blank.
    mezok_.push_back({MezoFajta::Honap, nullptr, e, nullptr, Utotag(uto, e)});
    return e;
}

ui::DateEdit* TListForm::DatumMezo(const char* name, int tag, const QString& caption, const QString& uto) {
    auto* e = ui::Named(new ui::DateEdit(this), name, tag);
    e->SetTag(tag);
    e->resize(110, 24);
    Sor(caption, e);
    mezok_.push_back({MezoFajta::KifizDatum, nullptr, e, nullptr, Utotag(uto, e)});
    return e;
}

ui::MaskEdit* TListForm::KotelezoMezo(const QString& caption, const char* maszk, const char* name, int tag,
                                      int hossz, int szelesseg) {
    auto* e = ui::Named(new ui::MaskEdit(this), name, tag);
    e->SetTag(tag);
    e->SetEditMask(maszk);
    if (hossz > 0)
        e->setMaxLength(hossz);
    e->resize(szelesseg, 24);
    Sor(caption, e);
    // The Kotelezo kind falls into Kitoltve's default case, so the run waits until this text is
    // non-blank.
    mezok_.push_back({MezoFajta::Kotelezo, nullptr, e, nullptr, nullptr});
    return e;
}

// An option is not added to mezok_, so the run's enabling ignores it and FormCreate adds it to the
// tab chain only when it is the Enter chain's end.
QCheckBox* TListForm::Opcio(const QString& caption, const char* name, bool checked) {
    auto* c = new QCheckBox(this);
    c->setObjectName(name);
    c->setChecked(checked);
    c->setLayoutDirection(Qt::RightToLeft); // the caption before the box, as the lists show it
    c->setText(caption);
    c->adjustSize();
    const int y = 14 + kSorMagas * sor_++;
    // Because the layout is right to left, the box is at the control's right edge, which lands at
    // 176; a wide caption gives a negative x that Elhelyez corrects.
    c->move(kEditX - c->width() + 16, y);
    return c;
}

void TListForm::SajatSor(const QString& caption, QWidget* w, int sorok) {
    Sor(caption, w);
    // The widget's own row is counted by Sor; for example, sorok = 3 reserves two more, and 0 or a
    // negative count still takes one row.
    sor_ += std::max(sorok, 1) - 1;
}

QCheckBox* TListForm::AktualisDatumOpcio(const char* name) {
    // The run protocols copy this box's state into the report form's AktualisDatum.
    AktualisDatumCheckBox = Opcio(QStringLiteral("Aktuális dátum megjelenítése :"), name, true);
    return AktualisDatumCheckBox;
}

QProgressBar* TListForm::Folyamatjelzo() {
    // Elhelyez places the bar across the full width below the buttons, and the window grows by 16
    // pixels for it.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    return ProgressBar1;
}

ui::Button* TListForm::FuttatoGomb(const QString& caption, const char* name, std::function<void()> click) {
    auto* b = ui::Named(new ui::Button(caption, this), name);
    b->setEnabled(false);
    // click is moved into the outer lambda, so the inner lambda's reference to it stays valid for
    // as long as the connection exists.
    connect(b, &QPushButton::clicked, this, [this, click = std::move(click)] {
        ui::Vedett(this, [&] {
            if (KodokRendben())
                click();
        });
    });
    // Being listed here, the button is enabled, given a tooltip, laid out and tab-ordered with the
    // run button.
    TovabbiFuttatoGombok.push_back(b);
    return b;
}

void TListForm::Elhelyez() {
    // A caption longer than the left column ("Aktuális dátum megjelenítése :") moves every control
    // to the right rather than being cut at the window's edge.
    std::vector<QWidget*> sorok;
    // Direct children include the captions, names, suffixes and options, so the whole form moves
    // together; the buttons and the bar are placed separately below.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != BitBtn1 && w != BitBtn2 && w != ProgressBar1 &&
            std::find(TovabbiFuttatoGombok.begin(), TovabbiFuttatoGombok.end(), w) ==
                TovabbiFuttatoGombok.end())
            sorok.push_back(w);
    // Starting at 12 keeps the shift at 0 or more: controls that already start at 12 or further
    // right are never moved left.
    int balSzel = 12;
    for (QWidget* w : sorok)
        balSzel = std::min(balSzel, w->x());
    const int tolas = 12 - balSzel;
    for (QWidget* w : sorok)
        w->move(w->x() + tolas, w->y());
    const int szelesseg = kSzelesseg + tolas;
    // The button line sits below the last row; with 4 rows, y = 20 + 120 = 140 and the window is
    // 184 pixels high without a progress bar.
    const int y = 20 + kSorMagas * sor_;
    BitBtn1->setGeometry(kEditX + tolas, y, 110, 28);
    for (size_t i = 0; i < TovabbiFuttatoGombok.size(); ++i)
        TovabbiFuttatoGombok[i]->setGeometry(kEditX + tolas + 120 * static_cast<int>(i + 1), y, 110, 28);
    BitBtn2->setGeometry(szelesseg - 130, y, 110, 28);
    int h = y + 44;
    if (ProgressBar1) {
        ProgressBar1->setGeometry(0, h, szelesseg, 16);
        h += 16;
    }
    setFixedSize(szelesseg, h);
}

void TListForm::FormCreate() {
    QWidget* prev = nullptr;
    for (const Mezo& m : mezok_) {
        // The tab order follows the order in which the fields were built, not their positions on
        // the screen.
        if (prev)
            setTabOrder(prev, m.edit);
        prev = m.edit;
        m.edit->installEventFilter(this);
        // Any edit re-evaluates the run buttons at once, not only on leaving the field.
        connect(m.edit, &QLineEdit::textChanged, this, [this] { NyomtatasMehet(); });
    }
    if (prev && enterVege_) {
        setTabOrder(prev, enterVege_);
        prev = enterVege_;
    }
    if (prev)
        setTabOrder(prev, BitBtn1);
    QWidget* gomb = BitBtn1;
    for (ui::Button* b : TovabbiFuttatoGombok) {
        setTabOrder(gomb, b);
        gomb = b;
    }
    setTabOrder(gomb, BitBtn2);
    Elhelyez();

    auto nyit = [this](engine::Table& t, bool readOnly) {
        // A table that was already open is left alone and is not recorded, so FormClose will not
        // close it for its other users.
        if (t.Active())
            return;
        // The previous ReadOnly flag is kept so FormClose can restore it.
        megnyitott_.push_back({&t, t.ReadOnly});
        if (readOnly)
            t.ReadOnly = true;
        t.Open();
    };
    // The flag is set before opening, so FormClose still closes the tables recorded so far if a
    // later Open throws.
    nyitva_ = true;
    nyit(data::DM1->TableErtekkeszlet, false);
    for (engine::Table* t : MesterTablak)
        nyit(*t, true);
}

void TListForm::FormClose() {
    if (!nyitva_)
        return;
    nyitva_ = false;
    // Tables are closed in reverse order of opening, and each table gets its own earlier ReadOnly
    // value back.
    for (auto it = megnyitott_.rbegin(); it != megnyitott_.rend(); ++it) {
        it->ds->Close();
        if (auto* t = dynamic_cast<engine::Table*>(it->ds))
            t->ReadOnly = it->readOnly;
    }
    megnyitott_.clear();
}

void TListForm::done(int r) {
    // A close error goes through the window's error handling, and QDialog::done still runs
    // afterwards.
    ui::Vedett(this, [this] { FormClose(); });
    QDialog::done(r);
}

void TListForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Defaults are filled only once, so hiding and showing the window again keeps what the clerk
    // typed.
    if (shown_)
        return;
    shown_ = true;
    ui::Vedett(this, [this] { FormShow(); });
    // The window opens on its first field: what the clerk types first lands there, and Enter walks
    // the fields instead of pressing a button.
    QWidget* f = focusWidget();
    // Focus is moved only when it rests nowhere or on a button, so a focus placed by FormShow is
    // kept.
    if (!f || qobject_cast<QAbstractButton*>(f))
        for (const Mezo& m : mezok_)
            if (m.edit->isEnabled() && m.edit->isVisibleTo(this)) {
                m.edit->setFocus();
                break;
            }
}

// --- defaults, names, enabling

void TListForm::FormShow() {
    // The ranges' defaults, the fields of one table by one statement (the payroll's from its record
    // of payments, the latest month included; data/Hatarok.h).
    const std::string szamfejt = data::DM1->TableSzamfejt.TableName();
    // A month field adds a search for SF_HONAP on the payroll table.
    const bool vanHonap =
        std::any_of(mezok_.begin(), mezok_.end(), [](const Mezo& m) { return m.fajta == MezoFajta::Honap; });
    std::vector<std::string> tablak;
    std::map<std::string, std::vector<data::HatarKeres>> keresek;
    auto tablaja = [&](const Tartomanyadat& t) { return t.tabla ? t.tabla->TableName() : szamfejt; };
    for (const Tartomanyadat& t : tartomanyok_) {
        // Searches are grouped by table in the order each table is first seen, so each table is
        // read by one data::Hatarok call.
        auto& k = keresek[tablaja(t)];
        if (k.empty())
            tablak.push_back(tablaja(t));
        k.push_back({t.mezo, t.uresElol});
    }
    if (vanHonap) {
        if (keresek[szamfejt].empty())
            tablak.push_back(szamfejt);
        // Pushed after all range searches, so its result is the last entry of the payroll table's
        // results (used below).
        keresek[szamfejt].push_back({"SF_HONAP", false});
    }
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> hatarok;
    for (const std::string& tabla : tablak)
        hatarok[tabla] = data::Hatarok(tabla, keresek[tabla]);
    // Each table's results come back in the order of its searches, and this second loop walks
    // tartomanyok_ in the same order; for example, two payroll ranges take results 0 and 1.
    std::map<std::string, size_t> kovetkezo;
    for (const Tartomanyadat& t : tartomanyok_) {
        const std::string tabla = tablaja(t);
        const auto& [elso, utolso] = hatarok[tabla][kovetkezo[tabla]++];
        t.tol->SetValue(elso);
        t.ig->SetValue(utolso);
    }
    // Every month field (both ends of a month range) starts on the latest month.
    ui::NumEdit* honap = nullptr;
    // The second value is the largest stored month; for example, "7" is shown as "07".
    const std::string utolsoHonap = vanHonap ? hatarok[szamfejt].back().second : std::string();
    for (const Mezo& m : mezok_)
        if (m.fajta == MezoFajta::Honap) {
            // With several month fields, the last one decides the payment date below.
            honap = static_cast<ui::NumEdit*>(m.edit);
            if (!utolsoHonap.empty())
                honap->setText(QString::asprintf("%02d", std::stoi(utolsoHonap)));
        }
    for (const Mezo& m : mezok_) {
        if (m.fajta != MezoFajta::KifizDatum)
            continue;
        std::string d;
        // A month field that is empty leaves d empty and the date is cleared; with no month field
        // at all, the latest payment date overall is used.
        if (honap && honap->Value())
            d = data::UtolsoKifizDatum(static_cast<int>(*honap->Value()));
        else if (!honap)
            d = data::Hatarok(data::DM1->TableSzamfejt.TableName(), "SF_KIFIZDAT").second;
        static_cast<ui::DateEdit*>(m.edit)->SetDate(
            d.empty() ? std::nullopt : std::optional(ui::ParseDate(QString::fromStdString(d))));
    }
    Frissit();
    NyomtatasMehet();
}

void TListForm::Frissit() {
    for (const Mezo& m : mezok_) {
        // Only code fields built by Tartomany or EgyKod have name labels; free, month and date
        // fields are skipped.
        if (!m.kod || !m.nevLabel)
            continue;
        const std::string kod = Kod(*static_cast<ui::MaskEdit*>(m.edit));
        engine::Table& t = m.kod->Tabla();
        std::string nev;
        if (!kod.empty() && t.Active() && *m.kod->nev) // a code without a name shows none
            nev = t.Lookup(m.kod->kod, {engine::Value(kod)}, m.kod->nev).AsString();
        m.nevLabel->setText(QString::fromStdString(nev));
        m.nevLabel->adjustSize();
        if (m.utoLabel)
            m.utoLabel->move(m.nevLabel->x() + m.nevLabel->width() + 9, m.utoLabel->y());
    }
}

bool TListForm::Kitoltve() const {
    for (const Mezo& m : mezok_) {
        if (m.edit->isHidden()) // a field the window has hidden (an option that does without it)
            continue;
        if (std::find(ElhagyhatoMezok.begin(), ElhagyhatoMezok.end(), m.edit) != ElhagyhatoMezok.end())
            continue;
        switch (m.fajta) {
        case MezoFajta::Honap:
            if (m.edit->text().trimmed().isEmpty())
                return false;
            break;
        case MezoFajta::KifizDatum:
            // A text that is no day (kept for mending) is not filled in either.
            if (static_cast<ui::DateEdit*>(m.edit)->Kind() != ui::DateEdit::TextKind::Date)
                return false;
            break;
        case MezoFajta::Szabad: // a blank end leaves its side open
            break;
        default:
            // This covers Kod and Kotelezo fields: a blank after trimming keeps the run disabled.
            if (Kod(*static_cast<ui::MaskEdit*>(m.edit)).empty())
                return false;
        }
    }
    // Optional fields are still checked here: a blank one passes, but an unknown code in it blocks
    // the run.
    return KodHiba().empty();
}

std::string TListForm::KodHiba() const {
    for (const Mezo& m : mezok_)
        if (m.bevitel && !m.edit->isHidden() && m.bevitel->Ismeretlen())
            return m.bevitel->Hiba();
    return {};
}

bool TListForm::KodokRendben() {
    for (const Mezo& m : mezok_)
        if (m.bevitel && !m.edit->isHidden() && !m.bevitel->Ellenoriz(false))
            return false;
    return true;
}

void TListForm::NyomtatasMehet() {
    const bool mehet = Kitoltve();
    // A disabled button says why when the clerk points at it: an unknown code by its refusal.
    const std::string kodHiba = mehet ? std::string() : KodHiba();
    const QString miert = mehet ? QString()
                          : kodHiba.empty()
                              ? QStringLiteral("Előbb töltse ki a mezőket: a gomb addig nem használható.")
                              : QString::fromStdString(kodHiba);
    BitBtn1->setEnabled(mehet);
    BitBtn1->setToolTip(miert);
    for (ui::Button* b : TovabbiFuttatoGombok) {
        b->setEnabled(mehet);
        b->setToolTip(miert);
    }
}

void TListForm::SzerkesztesExit(QLineEdit* edit) {
    const Mezo* m = MezoOf(edit);
    if (!m || kilepes_)
        return;
    // Putting the focus back into a refused field leaves the field that had it: that exit waits
    // for its own turn, else two refused codes side by side would send the focus back and forth.
    kilepes_ = true;
    // The guard resets the flag even when the handling below throws.
    const common::ScopeGuard vege([this] { kilepes_ = false; });
    if (m->fajta == MezoFajta::Honap) {
        auto* h = static_cast<ui::NumEdit*>(edit);
        // "0" or "00" is no month: the field is emptied, so the list cannot run on it.
        if (const auto v = h->Value(); v && *v >= 1 && *v <= 12)
            h->setText(QString::asprintf("%02d", static_cast<int>(*v)));
        else
            h->clear();
        for (const Mezo& d : mezok_)
            if (HonapDatumotKovet && d.fajta == MezoFajta::KifizDatum && h->Value()) {
                const std::string s = data::UtolsoKifizDatum(static_cast<int>(*h->Value()));
                static_cast<ui::DateEdit*>(d.edit)->SetDate(
                    s.empty() ? std::nullopt : std::optional(ui::ParseDate(QString::fromStdString(s))));
            }
    } else if (m->fajta == MezoFajta::KifizDatum) {
        ui::CheckDateOnExit(*static_cast<ui::DateEdit*>(edit));
    } else if (m->bevitel) {
        // An unknown code stays as typed for mending; the run waits until it is mended.
        m->bevitel->Ellenoriz();
    }
    // Names and the buttons' state are refreshed after every exit, so a mended code enables the
    // run at once.
    Frissit();
    NyomtatasMehet();
}

// --- keys

const TListForm::Mezo* TListForm::MezoOf(QObject* o) const {
    // A linear search; the returned pointer stays valid only while mezok_ gets no new elements.
    for (const Mezo& m : mezok_)
        if (m.edit == o)
            return &m;
    return nullptr;
}

void TListForm::Kivalaszt(const Mezo& m) {
    if (!m.kod)
        return;
    // Free and month fields have no declaration, so F2 does nothing in them.
    if (forms::Kivalaszt({.mezo = m.kod})) {
        // On acceptance, the code is read from the table's current record and written into the
        // edit, then its name is shown.
        static_cast<ui::MaskEdit*>(m.edit)->SetValue(m.kod->Tabla().FieldByName(m.kod->kod).AsString());
        Frissit();
    }
}

void TListForm::SzerkesztesKeyDown(const Mezo& m, QKeyEvent* e, bool& handled) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        handled = true;
        // The address comparison works because m always comes from MezoOf, which points into
        // mezok_.
        if (&m == &mezok_.back() && !enterVege_)
            ui::EnterNavigator::FocusIfEnabled(BitBtn1);
        else
            ui::EnterNavigator::FocusNext(m.edit);
    } else if (e->key() == Qt::Key_F2) {
        handled = true;
        Kivalaszt(m);
    }
}

bool TListForm::eventFilter(QObject* watched, QEvent* event) {
    // The option at the end of the chain is not in mezok_, so it is handled before the field
    // lookup; any other key goes on as usual.
    if (watched == enterVege_ && enterVege_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::EnterNavigator::FocusIfEnabled(BitBtn1);
            return true;
        }
        return false;
    }
    const Mezo* m = MezoOf(watched);
    if (!m)
        return false;
    bool handled = false;
    if (event->type() == QEvent::KeyPress) {
        ui::Vedett(this, [&] { SzerkesztesKeyDown(*m, static_cast<QKeyEvent*>(event), handled); });
    } else if (event->type() == QEvent::FocusOut) {
        auto r = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus to another application or to a popup is not leaving the field, so no check
        // runs and no focus is pulled back.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            ui::Vedett(this, [&] { SzerkesztesExit(m->edit); });
    }
    // Only key presses can be consumed; a focus-out always reaches the edit as well.
    return handled;
}

// --- running

void TListForm::LekerdezesFuttat(TListQRForm& form, const std::function<void(engine::Query&)>& lines,
                                 engine::DataSet* szurtTabla, std::function<bool(engine::DataSet&)> szuro) {
    auto& q = data::DM1->Query1;
    // NyomtatasMehet in the guard enables the button again only if the fields are still complete.
    BitBtn1->setEnabled(false);
    // Whatever happens, the shared query and table are left as found and the button works again.
    const common::ScopeGuard takarit(common::NoThrow([this, &q, szurt = szuro ? szurtTabla : nullptr] {
        if (szurt)
            data::TDM1::SzuroKi(*szurt);
        q.Close();
        q.ClearSQL();
        NyomtatasMehet();
    }));
    // The shared query is closed and cleared before lines writes the new statement into it.
    q.Close();
    q.ClearSQL();
    lines(q);
    q.Open();
    q.First();
    if (szurtTabla && szuro) {
        // The filter is installed after the query is open and stays on only during the preview.
        szurtTabla->OnFilterRecord = std::move(szuro);
        szurtTabla->SetFiltered(true);
    }
    form.Adatok = &q;
    if (AktualisDatumCheckBox)
        form.AktualisDatum = AktualisDatumCheckBox->isChecked();
    form.QuickRep1.Preview();
}

void TListForm::MunkatablaFuttat(const std::string& munkatabla, const std::function<bool()>& fill,
                                 const std::function<std::unique_ptr<TListQRForm>()>& makeForm,
                                 const std::function<void(TListQRForm&)>& options) {
    // The run button and the widgets the list named are disabled for the whole run and enabled
    // again afterwards.
    std::vector<QWidget*> tiltott{BitBtn1};
    tiltott.insert(tiltott.end(), FutasAlattTiltva.begin(), FutasAlattTiltva.end());
    for (QWidget* w : tiltott)
        w->setEnabled(false);
    try {
        std::unique_ptr<TListQRForm> form;
        auto& t1 = data::DM1->Table1;
        // Declared after form, so the guard runs first: Table1 is detached before the report form
        // is freed, and a cleanup error cannot hide the run's own error.
        const common::ScopeGuard takarit([&] {
            common::NoThrow([&] {
                t1.Close();
                t1.SetTableName({});
            })();
            form.reset();
        });
        form = makeForm();
        // When fill returns false, nothing is shown, but the guard still detaches Table1 and frees
        // the form.
        if (fill()) {
            t1.Close();
            t1.SetTableName(munkatabla);
            t1.Open();
            t1.First();
            form->Adatok = &t1;
            if (AktualisDatumCheckBox)
                form->AktualisDatum = AktualisDatumCheckBox->isChecked();
            if (options)
                options(*form);
            form->QuickRep1.Preview();
        }
    } catch (const engine::AbortError&) {
    } catch (const std::exception& e) {
        common::Dlg().Error(std::string("HIBA történt a lista megjelenítésekor! ") + "\n" +
                            common::HibaSzoveg(e));
    }
    for (QWidget* w : tiltott)
        w->setEnabled(true);
    // Recomputes the run buttons, so a button enabled just above is disabled again while a field
    // is incomplete.
    NyomtatasMehet();
}

} // namespace forms
