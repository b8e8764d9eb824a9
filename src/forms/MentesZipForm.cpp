#include "forms/MentesZipForm.h"

#include "common/Dialogs.h"
#include "forms/KodBevitel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

namespace forms {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QPlainTextEdit* Note(QWidget* parent, const char* name, const QStringList& lines) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setFocusPolicy(Qt::NoFocus);
    m->setPlainText(lines.join('\n'));
    return m;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int tag) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setProperty("Tag", tag);
    b->setAutoDefault(false); // Enter in the code edit never presses a button on its own
    return b;
}

} // namespace

TMentesZipForm::TMentesZipForm(MentesZipBeallitas beallitas, QWidget* parent)
    : QDialog(parent), b_(std::move(beallitas)) {
    setObjectName("MentesZipForm");
    setWindowTitle("Szerviz/Mentés");

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // "Mentés"
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    BitBtn1 = Button(TabSheet1, "BitBtn1", "Ment", 1);
    Memo1 = Note(
        TabSheet1, "Memo1",
        {"FIGYELEM!",
         "Menteni csak a megfelelő formátumba lehet (pl.: QXx_éé-hh-nn_óó-pp-mm.zip). Ajánlott a mentést a "
         "felkínált ",
         "fájlnévre elvégezni, ami mindig az aktuális dátumot tartalmazza. Mentés elindításával a program az "
         "összes cég ",
         "adatait lementi."});
    {
        auto* l = new QVBoxLayout(TabSheet1);
        auto* row = new QHBoxLayout;
        row->addWidget(BitBtn1);
        row->addStretch();
        l->addLayout(row);
        l->addWidget(Memo1);
    }
    PageControl1->addTab(TabSheet1, "Mentés");

    // "Visszatöltés"
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    MaskEdit1 = new ui::MaskEdit(TabSheet2);
    MaskEdit1->setObjectName("MaskEdit1");
    MaskEdit1->SetEditMask("999;0; "); // three optional digits, blank as the empty character
    MaskEdit1->setFixedWidth(MaskEdit1->fontMetrics().horizontalAdvance("0000") + 16);
    MaskEdit1->installEventFilter(this);
    cegKod_ = new KodBevitel(
        MaskEdit1, "Ilyen cég nem létezik!",
        [this](const std::string&) { return b_.cegKeres && b_.cegKeres(Kod()).has_value(); }, "Cég kódja");
    Label4 = new QLabel(TabSheet2);
    Label4->setObjectName("Label4");
    Label5 = new QLabel(TabSheet2);
    Label5->setObjectName("Label5");
    for (QLabel* l : {Label4, Label5})
        l->setMinimumWidth(300);
    BitBtn6 = Button(TabSheet2, "BitBtn6", "Visszatölt", 6);
    Memo2 = Note(
        TabSheet2, "Memo2",
        {"FIGYELEM!",
         "A visszatöltésnél körültekintően járjon el! Ügyeljen arra, hogy a kiválasztott kódú céget "
         "megfelelő kódra töltse ",
         "vissza. Csak megfelelő formátumú fájlt lehet visszatölteni (pl.: QXx_éé-hh-nn_óó-pp-mm.zip). Ha a "
         "\"Cég kódja\" ",
         "mezőt üresen hagyja, akkor a program visszatöltés elindításával az összes céget vissza fogja "
         "tölteni, ami a mentés ",
         "pillanatában létezett. Visszatöltéskor a cégadatok nem változnak."});
    {
        auto* l = new QVBoxLayout(TabSheet2);
        auto* g = new QGridLayout;
        g->addWidget(new QLabel("Cég kódja (F2) :"), 0, 0, Qt::AlignRight);
        g->addWidget(MaskEdit1, 0, 1, Qt::AlignLeft);
        g->addWidget(new QLabel("Cég neve :"), 1, 0, Qt::AlignRight);
        g->addWidget(Label4, 1, 1);
        g->addWidget(new QLabel("Cég rövid neve :"), 2, 0, Qt::AlignRight);
        g->addWidget(Label5, 2, 1);
        g->setColumnStretch(2, 1);
        g->addWidget(BitBtn6, 0, 3);
        l->addLayout(g);
        l->addWidget(Memo2);
    }
    PageControl1->addTab(TabSheet2, "Visszatöltés");

    // "Teljes visszatöltés"
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    BitBtn2 = Button(TabSheet3, "BitBtn2", "Teljes visszatöltés", 2);
    Memo3 = Note(TabSheet3, "Memo3",
                 {"FIGYELEM!", "Teljes visszatöltéskor körültekintően járjon el!",
                  "Csak megfelelő formátumú fájlt lehet visszatölteni (pl.: QXx_éé-hh-nn_óó-pp-mm.zip).",
                  "Teljes visszatöltéskor az az állapot áll újra elő, ami a mentés pillanatában volt."});
    {
        auto* l = new QVBoxLayout(TabSheet3);
        auto* row = new QHBoxLayout;
        row->addWidget(BitBtn2);
        row->addStretch();
        l->addLayout(row);
        l->addWidget(Memo3);
    }
    PageControl1->addTab(TabSheet3, "Teljes visszatöltés");

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName("ProgressBar2");
    for (QProgressBar* p : {ProgressBar1, ProgressBar2}) {
        p->setRange(0, 100);
        p->setValue(0);
    }
    BitBtn5 = Button(this, "BitBtn5", "Kilépés", 0);
    BitBtn5->setToolTip("ESC");

    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addWidget(ProgressBar1);
    main->addWidget(ProgressBar2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtn5);
    main->addLayout(bottom);
    resize(760, 330);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtnClick(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtnClick(2); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtnClick(6); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { reject(); });

    // FormCreate
    if (b_.cegekNyit)
        b_.cegekNyit();
    PageControl1->setCurrentWidget(TabSheet1);
    Frissit();
}

TMentesZipForm::~TMentesZipForm() {
    if (!zarva_ && b_.cegekZar)
        b_.cegekZar();
}

void TMentesZipForm::done(int r) {
    if (!zarva_) { // FormClose
        zarva_ = true;
        if (b_.cegekZar)
            b_.cegekZar();
    }
    QDialog::done(r);
}

void TMentesZipForm::reject() {
    if (fut_)
        return; // Esc is the "Kilépés" button, which is disabled while the work runs
    QDialog::reject();
}

std::string TMentesZipForm::Kod() const {
    const std::string s = MaskEdit1->Value();
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

std::tm TMentesZipForm::Most() const {
    if (b_.most)
        return b_.most();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

void TMentesZipForm::Frissit() {
    std::string kod = Kod();
    std::optional<MentesCeg> c;
    if (!kod.empty() && b_.cegKeres)
        c = b_.cegKeres(kod);
    Label4->setText(c ? Q(c->nev) : QString());
    Label5->setText(c ? Q(c->rnev) : QString());
}

void TMentesZipForm::MaskEdit1Exit() {
    kilepesEllenoriz_ = true; // the box takes the focus: no second check for that
    cegKod_->Ellenoriz();     // an unknown code stays for mending
    kilepesEllenoriz_ = false;
    Frissit();
}

bool TMentesZipForm::eventFilter(QObject* o, QEvent* e) {
    if (o == MaskEdit1) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                BitBtn6->setFocus();
                return true;
            }
            if (k->key() == Qt::Key_F2) {
                // Until the pick dialog is wired in, F2 has no hook and does nothing.
                if (b_.cegValaszt) {
                    if (auto kod = b_.cegValaszt()) {
                        MaskEdit1->setText(Q(*kod));
                        Frissit();
                    }
                }
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            QTimer::singleShot(0, MaskEdit1, &QLineEdit::selectAll); // MaskEdit1Click
            break;
        case QEvent::FocusOut:
            if (!kilepesEllenoriz_ && !fut_)
                MaskEdit1Exit();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TMentesZipForm::Letilt(bool letilt) {
    fut_ = letilt;
    for (QWidget* w :
         {static_cast<QWidget*>(PageControl1), static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2),
          static_cast<QWidget*>(BitBtn5), static_cast<QWidget*>(BitBtn6)})
        w->setEnabled(!letilt);
    if (!letilt) {
        ProgressBar1->setValue(0);
        ProgressBar2->setValue(0);
    }
}

data::MentesFolyamat* TMentesZipForm::UjFolyamat() {
    folyamat_ = std::make_unique<data::MentesFolyamat>();
    folyamat_->events.filePercentDone = [this](int p) {
        ProgressBar1->setValue(p);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    folyamat_->events.totalPercentDone = [this](int p) {
        ProgressBar2->setValue(p);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return folyamat_.get();
}

void TMentesZipForm::BitBtnClick(int tag) {
    switch (tag) {
    case 1:
        Mentes();
        break;
    case 6:
        CegVisszatoltes();
        break;
    case 2:
        TeljesVisszatoltes();
        break;
    default:
        break;
    }
}

void TMentesZipForm::Mentes() {
    const auto& k = b_.kornyezet;
    fs::path ment;
    try {
        ment = data::MentesKonyvtarKeszit(k.adatkonyvtar);
    } catch (const std::runtime_error& e) {
        // Another account's folder, or what it laid at the folder's place, is never offered.
        common::Dlg().Error(e.what());
        return;
    }
    auto valasztott = common::Dlg().SaveFile("A mentés fájljának kiválasztása",
                                             (ment / data::MentesJavasoltNev(k.aliasNev, Most())).string(),
                                             "Könyvtár (csak könyvtár.zip)");
    if (!valasztott || valasztott->empty())
        return;
    fs::path cel = *valasztott;
    if (!cel.has_extension())
        cel += ".zip"; // the dialog's default extension
    if (!data::MentesFajlnevUzenettel(cel.filename().string(), k.aliasNev, "(#01)"))
        return;

    Letilt(true);
    data::MuveletEredmeny e = data::AdatkonyvtarMentes(k, cel, UjFolyamat());
    data::MentesEredmenyMutat(e);
    Letilt(false);
}

std::optional<std::string> TMentesZipForm::MentesValaszt() {
    const auto& k = b_.kornyezet;
    std::string minta = k.aliasNev + "_\?\?-\?\?-\?\?_\?\?-\?\?-\?\?.zip"; // no trigraphs
    auto valasztott =
        common::Dlg().OpenFile("Visszatöltendő mentés kiválasztása",
                               data::MentesKonyvtar(k.adatkonyvtar).string(), "Zip fájl (" + minta + ")");
    if (!valasztott || valasztott->empty())
        return std::nullopt;
    if (!data::MentesFajlnevUzenettel(fs::path(*valasztott).filename().string(), k.aliasNev, "(#02)"))
        return std::nullopt;
    return valasztott;
}

void TMentesZipForm::CegVisszatoltes() {
    if (!KodokRendben({cegKod_}))
        return;
    std::string kod = Kod();
    if (!common::Dlg().Confirm("Biztos benne, hogy a(z) " + (kod.empty() ? std::string("összes") : kod) +
                                   " céget szeretné visszatölteni?",
                               common::MsgIcon::Question, true, data::UzenetkezeloCim))
        return;
    MentesVisszatoltes(data::VisszatoltesMod::Ceg);
}

void TMentesZipForm::TeljesVisszatoltes() {
    // The program ends after a full restore that replaced the year: the clerk learns it before
    // deciding, not after.
    if (!common::Dlg().Confirm(
            std::string("Biztos benne, hogy a mentésen lévő állapotot szeretné visszaállítani?\r") +
                data::TeljesVisszatoltesUtanLeall,
            common::MsgIcon::Question, true, data::UzenetkezeloCim))
        return;
    MentesVisszatoltes(data::VisszatoltesMod::Teljes);
}

void TMentesZipForm::MentesVisszatoltes(data::VisszatoltesMod mod) {
    auto archivum = MentesValaszt();
    if (!archivum)
        return;
    Letilt(true);
    data::MuveletEredmeny e = data::MentesVisszatoltes(b_.kornyezet, *archivum, mod, Kod(), UjFolyamat());
    data::VisszatoltesEredmenyMutat(e);
    Letilt(false);
    if (e.evCserelve) {
        // The year was replaced under the data module's closed tables: the program starts again on
        // the restored data. A full restore given up or refused changed nothing: the program goes on
        // as after a company restore.
        common::Dlg().Message({data::UzenetkezeloCim,
                               data::ProgramLeallUzenet,
                               common::MsgIcon::Exclamation,
                               {common::MsgButton::Ok},
                               common::MsgButton::Ok});
        accept();
        if (b_.programVege)
            b_.programVege();
        return;
    }
    if (b_.cegekNyit)
        b_.cegekNyit();
}

} // namespace forms
