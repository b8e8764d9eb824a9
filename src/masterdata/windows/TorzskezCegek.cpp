#include "masterdata/windows/TorzskezCegek.h"

#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/MezoSzabaly.h"
#include "common/Szoveg.h"
#include "data/CegTablak.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "masterdata/Cegek.h"
#include "ui/Bevitel.h"
#include "ui/Modal.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <memory>

namespace masterdata {

namespace {

// The nine parts of an address as the pages "Cím", "Lev. Cím" and "Külföldi" show them.
struct CimResz {
    const char* felirat;
    const char* mezo;  // after the prefix
    const char* masik; // a second field on the same row, or nullptr
};
constexpr CimResz kCim[] = {
    {"IRSZ / Város :", "IRSZ", "VAROS"},  {"Közterület neve / jell. :", "KOZTER", "KOZTERJEL"},
    {"Házszám :", "HAZSZ", nullptr},      {"Épület :", "EPULET", nullptr},
    {"Lépcsőh. :", "LEPCSOHAZ", nullptr}, {"Emelet :", "EMELET", nullptr},
    {"Ajtó :", "AJTO", nullptr},
};

} // namespace

TTorzskezCegekForm::TTorzskezCegekForm(CegekBeallitas beallitas, QWidget* parent)
    : TTorzskezForm(data::DM1->TableCegek, QStringLiteral("Törzskezelés/Cégek"), parent),
      beallitas_(std::move(beallitas)) {
    setObjectName("TorzskezCegekForm");
    Epit();
    AlsoPanel();

    // The code is the program's: its edit is never enabled.
    MezoEdit("CG_KOD")->setEnabled(false);
    KulcsEdit = nullptr;
    ElsoEdit = MezoEdit("CG_NEV");
    KotelezoEditek = {MezoEdit("CG_KOD"), MezoEdit("CG_NEV"), MezoEdit("CG_RNEV"), MezoEdit("CG_ADOSZAM")};
    IgenNemMezok = {DBCheckBox1, DBCheckBox2};
    Kivalasztas = {.mezo = &forms::kCeg, .pozicio = 1};
    BitBtn8->hide(); // no list of the companies
    FelvitelEngedely = [this] {
        try {
            ujKod_ = KovetkezoCegKod(*Tabla.GetDatabase());
            return true;
        } catch (const CegKodHiba& e) {
            common::Dlg().ShowMessage(e.what());
            return false;
        }
    };
    FelvitelElokeszites = [this] {
        Tabla.FieldByName("CG_KOD").SetAsString(ujKod_);
        Tabla.FieldByName("CG_NYITDAT").SetValue(engine::Value(Ma()));
        Tabla.FieldByName("CG_NYITMOD").SetAsString("M");
        MezoEdit("CG_NEV")->setFocus(Qt::TabFocusReason);
    };
    // A tax number of the wrong form or check digit is kept only when the clerk says so (once for
    // each value).
    auto megtartott = std::make_shared<std::string>();
    ElhagyasUtan(MezoEdit("CG_ADOSZAM"), [this, megtartott] {
        ui::DBEdit* e = MezoEdit("CG_ADOSZAM");
        const std::string ertek = e->Value();
        const std::string hiba =
            common::AzonositoHiba(Tabla.FieldByName("CG_ADOSZAM").Def().szabaly.azonosito, ertek);
        if (hiba.empty() || ertek == *megtartott)
            return;
        if (common::Dlg().Confirm(hiba + common::kAzonositoMegtartja))
            *megtartott = ertek;
        else
            e->setFocus();
    });
    FormCreate();
    AlsoPanelAllapot();
    // Enter in the folder edit collects: watched before the window's Enter navigation.
    Edit1->installEventFilter(this);
}

engine::Date TTorzskezCegekForm::Ma() {
    const common::DateTime n = common::Clock::Now();
    return engine::Date::FromYmd(n.year, n.month, n.day);
}

void TTorzskezCegekForm::Hiba(const std::string& szoveg) {
    common::Dlg().Message(
        {"Üzenet", szoveg, common::MsgIcon::Error, {common::MsgButton::Ok}, common::MsgButton::Ok});
}

ui::DBEdit* TTorzskezCegekForm::MezoEdit(const std::string& mezo) const {
    const auto it = editek_.find(mezo);
    return it == editek_.end() ? nullptr : it->second;
}

void TTorzskezCegekForm::Epit() {
    int sorszam = 0;
    auto edit = [&](const std::string& mezo, int tag) {
        const std::string nev = "DBEdit" + std::to_string(++sorszam);
        auto* e = ui::Named(new ui::DBEdit(Epites()), nev.c_str(), tag);
        e->SetTag(tag);
        e->Bind(DataSource1, mezo);
        editek_[mezo] = e;
        return e;
    };
    auto sor = [&](const char* felirat, const std::string& mezo, int tag = 0) {
        AddRow(QString::fromUtf8(felirat), edit(mezo, tag));
    };
    auto ketMezo = [&](const char* felirat, const std::string& a, const std::string& b, int tag = 0) {
        ui::DBEdit* ea = edit(a, 0);
        ui::DBEdit* eb = edit(b, tag);
        AddRow(QString::fromUtf8(felirat), ea, eb);
    };
    auto cim = [&](const std::string& elotag, int utolsoTag) {
        for (const CimResz& r : kCim) {
            const bool utolso = std::string(r.mezo) == "AJTO";
            if (r.masik)
                ketMezo(r.felirat, elotag + r.mezo, elotag + r.masik);
            else
                sor(r.felirat, elotag + r.mezo, utolso ? utolsoTag : 0);
        }
    };

    sor("Kód :", "CG_KOD");
    sor("Cég neve :", "CG_NEV");
    sor("Cég rövid neve :", "CG_RNEV");
    sor("Adószám :", "CG_ADOSZAM");
    sor("Jogelőd adószáma :", "CG_JOGELADOSZ");
    sor("TB törzsszám :", "CG_TBTORZSSZAM", 1);

    Lap(QStringLiteral("Cím"));
    cim("CG_", 2);
    Lap(QStringLiteral("Lev. Cím"));
    cim("CG_LEV", 3);
    Lap(QStringLiteral("Külföldi"));
    sor("Neve :", "CG_KULFMNEV");
    sor("Országa :", "CG_KULFMORSZAG");
    cim("CG_KULFM", 4);

    Lap(QStringLiteral("Egyéb 1"));
    sor("Bankszámlaszám :", "CG_BANKSZLA");
    sor("KSH :", "CG_KSH");
    sor("Családi gazd. száma  :", "CG_CSALGAZDNYILVSZAM");
    sor("Mezőg. term. reg. sz. :", "CG_MEZGAZDTERMSZAM");
    DBCheckBox1 = ui::Named(new ui::DBCheckBox({}, Epites()), "DBCheckBox1");
    DBCheckBox1->Bind(DataSource1, "CG_KIVA");
    AddRow(QStringLiteral("KIVA alany :"), DBCheckBox1);
    DBCheckBox2 = ui::Named(new ui::DBCheckBox({}, Epites()), "DBCheckBox2", 5);
    DBCheckBox2->SetTag(5);
    DBCheckBox2->Bind(DataSource1, "CG_POTLSZAMFIX");
    AddRow(QStringLiteral("Pótlék számítás - 174 :"), DBCheckBox2);

    Lap(QStringLiteral("Egyéb 2"));
    sor("Ügyintéző :", "CG_UGYINT");
    sor("Telefonszám :", "CG_TEL");
    sor("Adatszolgáltató :", "CG_ASZOLG");
    sor("Adatszolg. adósz. :", "CG_ASZOLGADOSZ");
    sor("Adatszolg. tel. :", "CG_ASZOLGTEL", 6);

    Lap(QStringLiteral("Egyéni Váll."));
    sor("EV adóazon. :", "CG_EVADOAZ");
    sor("Adatsz. Alk. min. :", "CG_ALKMINADATSZ");
    sor("TEÁOR :", "CG_TEAOR");
    sor("Fő tevékenység :", "CG_FOTEV", 7);

    // Each edit as wide as its field's text (a long name capped), so that a short code looks short.
    const QFontMetrics fm(font());
    for (const auto& [mezo, e] : editek_) {
        int karakter = e->displayText().size();
        for (const engine::FieldDef& f : data::TablaDefinicio("Cegek").fields)
            if (f.name == mezo)
                karakter = std::max(karakter, f.size);
        e->setFixedWidth(fm.horizontalAdvance(QString(std::min(karakter + 1, 40), QLatin1Char('0'))) + 12);
    }
}

void TTorzskezCegekForm::AlsoPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel3");
    auto* sor = new QHBoxLayout(panel);
    sor->setContentsMargins(0, 0, 0, 0);

    GroupBox1 = ui::Named(new QGroupBox(QStringLiteral("Előző évi adatok másolása"), panel), "GroupBox1");
    auto* g1 = new QGridLayout(GroupBox1);
    Label15 = ui::Named(new QLabel(GroupBox1), "Label15");
    BitBtn12 = ui::Named(new ui::Button(QStringLiteral("Egy cégre"), GroupBox1), "BitBtn12", 12);
    BitBtn12->SetTag(12);
    BitBtn13 = ui::Named(new ui::Button(QStringLiteral("Rendsz. Jogc."), GroupBox1), "BitBtn13", 13);
    BitBtn13->SetTag(13);
    ProgressBar1 = ui::Named(new QProgressBar(GroupBox1), "ProgressBar1");
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    g1->addWidget(Label15, 0, 0, 1, 2);
    g1->addWidget(BitBtn12, 1, 0);
    g1->addWidget(BitBtn13, 1, 1);
    g1->addWidget(ProgressBar1, 2, 0, 1, 2);
    sor->addWidget(GroupBox1);

    GroupBox2 = ui::Named(new QGroupBox(QStringLiteral("Sigmani konverzió"), panel), "GroupBox2");
    auto* g2 = new QGridLayout(GroupBox2);
    ComboBox1 = ui::Named(new QComboBox(GroupBox2), "ComboBox1");
    ComboBox1->setMinimumContentsLength(30);
    Edit1 = ui::Named(new QLineEdit(GroupBox2), "Edit1");
    BitBtn16 = ui::Named(new ui::Button(QStringLiteral("..."), GroupBox2), "BitBtn16");
    BitBtn16->setToolTip(QStringLiteral("Mappa kiválasztása"));
    BitBtn16->setFixedWidth(32);
    BitBtn14 = ui::Named(new ui::Button(QStringLiteral("Felgyűjtés"), GroupBox2), "BitBtn14");
    BitBtn15 = ui::Named(new ui::Button(QStringLiteral("Adatátvitel"), GroupBox2), "BitBtn15");
    ProgressBar2 = ui::Named(new QProgressBar(GroupBox2), "ProgressBar2");
    ProgressBar2->setRange(0, 1);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    auto* cegLabel = new QLabel(QStringLiteral("Cég :"), GroupBox2);
    cegLabel->setBuddy(ComboBox1);
    auto* mappaLabel = new QLabel(QStringLiteral("Sigmani könyvtár :"), GroupBox2);
    mappaLabel->setBuddy(Edit1);
    g2->addWidget(cegLabel, 0, 0, Qt::AlignRight);
    g2->addWidget(ComboBox1, 0, 1, 1, 2);
    g2->addWidget(mappaLabel, 1, 0, Qt::AlignRight);
    g2->addWidget(Edit1, 1, 1);
    g2->addWidget(BitBtn16, 1, 2);
    auto* gombok = new QHBoxLayout();
    gombok->addWidget(BitBtn14);
    gombok->addWidget(BitBtn15);
    gombok->addStretch(1);
    g2->addLayout(gombok, 2, 1, 1, 2);
    g2->addWidget(ProgressBar2, 3, 0, 1, 3);
    g2->setColumnStretch(1, 1);
    sor->addWidget(GroupBox2, 1);

    // Above the window's buttons.
    auto* l = qobject_cast<QVBoxLayout*>(layout());
    l->insertWidget(l->indexOf(findChild<QWidget*>(QStringLiteral("Panel2"))), panel);

    // A new office opens this window on an empty year: the first step is said above the fields.
    Label16 = ui::Named(new QLabel(QString::fromUtf8(kElsoCeg), this), "Label16");
    Label16->setWordWrap(true);
    Label16->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label16->hide();
    l->insertWidget(0, Label16);

    connect(BitBtn12, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { EgyCegreClick(); }); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { RendszJogcClick(); }); });
    connect(BitBtn14, &QPushButton::clicked, this,
            [this] { ui::Vedett(this, [&] { KulsoCegekFelgyujt(); }); });
    connect(BitBtn15, &QPushButton::clicked, this,
            [this] { ui::Vedett(this, [&] { SigmaniAdatmasolas(); }); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { MappaValasztas(); }); });
    // A company chosen in the list can be imported, also after the last one of the list was.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Szerkesztes())
            BitBtn15->setEnabled(!importMappa_.empty() && i >= 0);
    });
}

void TTorzskezCegekForm::VeglegLetilt(QWidget* w) {
    veglegLetiltva_.insert(w);
    w->setEnabled(false);
}

void TTorzskezCegekForm::AlsoPanelAllapot() {
    // Last year's data may be anywhere: where it is not found, "Egy cégre" and "Rendsz. Jogc." ask
    // for its folder.
    elozoKonyvtar_ = ElozoEviAlapKonyvtar();
    // The other program's companies are brought into a year that has none yet; the folder cannot
    // be given once the year has companies.
    if (!Tabla.IsEmpty()) {
        VeglegLetilt(Edit1);
        VeglegLetilt(BitBtn16);
    }
    BitBtn15->setEnabled(false);
    ComboBox1->setEnabled(false);
    Label15->clear();
    BitBtn14->setEnabled(true);
    Edit1->clear();
    importMappa_.clear();
}

void TTorzskezCegekForm::GombLetilt() {
    TTorzskezForm::GombLetilt();
    Label16->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtn12, BitBtn13, Edit1, BitBtn16, BitBtn15, ComboBox1})
        w->setEnabled(false);
}

void TTorzskezCegekForm::GombEngedelyez() {
    TTorzskezForm::GombEngedelyez();
    Label16->setVisible(Tabla.Active() && Tabla.IsEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn12, BitBtn13, Edit1, BitBtn16})
        w->setEnabled(!VeglegLetiltva(w));
    ComboBox1->setEnabled(!importMappa_.empty());
    BitBtn15->setEnabled(!importMappa_.empty() && ComboBox1->currentIndex() >= 0);
}

void TTorzskezCegekForm::Torles() {
    common::Dlg().ShowMessage(Tabla.IsEmpty() ? "Üres az adatbázis!" : "A cég nem törölhető!");
}

bool TTorzskezCegekForm::FelvitelMezokkel(const std::vector<std::pair<std::string, engine::Value>>& mezok) {
    Felvitel();
    if (Allapot != forms::AblakAllapot::Hozzaadas)
        return false;
    for (const auto& [mezo, ertek] : mezok) {
        try {
            if (engine::Field* f = Tabla.FindField(mezo))
                f->SetValue(ertek);
        } catch (const engine::DatabaseError&) {
            // a value the field cannot take is left out
        }
    }
    SzerkesztesChange();
    return true;
}

void TTorzskezCegekForm::Visszaallit() {
    if (Tabla.State() != engine::DataSetState::Browse)
        Tabla.Cancel();
    Tabla.Refresh();
    Tabla.First();
    Allapot = forms::AblakAllapot::Bongeszes;
    Frissit();
    GombEngedelyez();
}

bool TTorzskezCegekForm::Postazas(bool kerdes) {
    // What the clerk typed is written first, each text checked whole (the account among them); a
    // company brought over is checked by the runs that read it.
    if (kerdes && Szerkesztes() && !ui::BevitelVeglegesit(this))
        return false;
    if (kerdes && Szerkesztes() && PostazasEllenorzes && !PostazasEllenorzes())
        return false;
    // Two companies of one tax number would mix their declarations: refused when typed by hand as
    // when brought over or imported (those ask before they save).
    if (kerdes && Szerkesztes() &&
        AdoszamLetezik(*Tabla.GetDatabase(), common::Trim(Tabla.FieldByName("CG_ADOSZAM").AsString()),
                       Allapot == forms::AblakAllapot::Modositas ? Tabla.FieldByName("CG_KOD").AsString()
                                                                 : "")) {
        common::Dlg().ShowMessage(kAdoszamLetezik);
        MezoEdit("CG_ADOSZAM")->setFocus();
        return false;
    }
    if (kerdes && !common::Dlg().Confirm("Valóban végrehajtja a rögzítést?")) {
        Megsem();
        return false;
    }
    if (Allapot == forms::AblakAllapot::Modositas) {
        try {
            Tabla.Post();
        } catch (const engine::AbortError& e) {
            postHiba_ = e.CauseMessage();
            return false; // the data module has said why; the user corrects or cancels
        }
        Allapot = forms::AblakAllapot::Bongeszes;
        GombEngedelyez();
        return false;
    }
    if (Allapot != forms::AblakAllapot::Hozzaadas)
        return false;

    engine::Database& db = *Tabla.GetDatabase();
    bool postolva = false;
    try {
        engine::Database::Transaction tx(db);
        // Another workstation may have taken the code since "Felvitel": with the write lock held
        // now, the next code is computed again.
        const std::string kod = KovetkezoCegKod(db);
        if (Tabla.FieldByName("CG_KOD").AsString() != kod)
            Tabla.FieldByName("CG_KOD").SetAsString(kod);
        data::CegTablakLetrehoz(db, kod);
        Tabla.Post();
        postolva = true;
        tx.Commit();
    } catch (const engine::AbortError& e) {
        postHiba_ = e.CauseMessage();
        return false; // a required field: the data module has said so, the window keeps adding
    } catch (const data::CegTablaHiba& h) {
        switch (h.Oka()) {
        case data::CegTablaHiba::Ok::Sablon:
            common::Dlg().ShowMessage("Nem hozható létre a tábla! #01");
            break;
        case data::CegTablaHiba::Ok::Tortenet:
            common::Dlg().Message({"Üzenet",
                                   "HIBA történt a cég adatainak létrehozásakor (" +
                                       data::AdatMegnevezes(h.Tabla()) + ")! \r" + h.what(),
                                   common::MsgIcon::Error,
                                   {common::MsgButton::Ok},
                                   common::MsgButton::Ok});
            break;
        case data::CegTablaHiba::Ok::Foglalt:
            common::Dlg().ShowMessage("Nem hozható létre a cég: az adatai már léteznek és adatokat "
                                      "tartalmaznak (" +
                                      data::AdatMegnevezes(h.Tabla()) +
                                      ")!\rEgy másik cég adatai nem írhatók felül.");
            break;
        }
        Visszaallit();
        return false;
    } catch (const CegKodHiba& e) {
        common::Dlg().ShowMessage(e.what());
        Visszaallit();
        return false;
    } catch (...) {
        // Rolled back after the record was posted: the window must not show a company that is
        // not stored.
        if (postolva)
            Visszaallit();
        throw;
    }
    Allapot = forms::AblakAllapot::Bongeszes;
    GombEngedelyez();
    return true;
}

bool TTorzskezCegekForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The Delete key deletes no company; the button says why.
        if (k->key() == Qt::Key_Delete && !Szerkesztes() && watched != Edit1)
            return true;
        if (watched == Edit1) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                ui::Vedett(this, [&] { BitBtn14->click(); });
                return true;
            }
            // The folder's text is edited with every key; Esc still leaves the window.
            if (k->key() != Qt::Key_Escape)
                return false;
        }
    } else if (event->type() == QEvent::FocusOut && watched == MezoEdit("CG_KULFMORSZAG") && Szerkesztes() &&
               MezoEdit("CG_KULFMORSZAG")->Link().Veglegesit()) {
        // The typed code is written first (or refused, and nothing follows from it).
        engine::Field& f = Tabla.FieldByName("CG_KULFMORSZAG");
        const QString orszag = QString::fromStdString(f.AsString());
        if (orszag != orszag.toUpper())
            ui::Vedett(this, [&] { f.SetAsString(orszag.toUpper().toStdString()); });
    }
    return TTorzskezForm::eventFilter(watched, event);
}

void TTorzskezCegekForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete && !Szerkesztes()) {
        e->accept();
        return;
    }
    TTorzskezForm::keyPressEvent(e);
}

void TorzskezCegekMegnyit(const CegekBeallitas& beallitas) {
    ui::RunModal<TTorzskezCegekForm>(beallitas);
}

} // namespace masterdata
