#include "app/Fomenu.h"

#include "app/JpegKep.h"
#include "app/Naplo.h"
#include "app/Program.h"
#include "ui/Button.h"
#include "ui/Tag.h"
#include "ui/Vedett.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

// The picture is a resource of this static library: it must be registered by name.
static void KepForrasBetolt() {
    Q_INIT_RESOURCE(app);
}

namespace app {

TFomenuForm* FomenuForm = nullptr;

namespace {
// Designed places of the tool strip: five buttons from the left, the exit button at 568 until the
// strip is wide enough to keep it at the right edge.
constexpr int kGombMeret = 100;
constexpr int kGombKoz = 112;
constexpr int kKilepesHelye = 568;
constexpr int kKepMax = 600;

QFrame* Panel(QWidget* parent, const char* name) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromUtf8(name));
    p->setAutoFillBackground(true); // its own background, not the parent's
    return p;
}

QLabel* Cimke(QWidget* parent, const char* name, const char* text, bool felkover = false) {
    auto* l = ui::Named(new QLabel(QString::fromUtf8(text), parent), name);
    if (felkover) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
} // namespace

TFomenuForm::TFomenuForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FomenuForm"));
    if (!FomenuForm)
        FomenuForm = this;
    setMinimumSize(640, 480);

    auto* kozep = new QWidget(this);
    auto* fo = new QVBoxLayout(kozep);
    fo->setContentsMargins(0, 0, 0, 0);
    fo->setSpacing(0);
    setCentralWidget(kozep);

    Panel2 = Panel(kozep, "Panel2");
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    p2->setSpacing(0);
    Panel4 = Panel(Panel2, "Panel4");
    QPalette feher = Panel4->palette();
    feher.setColor(QPalette::Window, Qt::white);
    Panel4->setPalette(feher);
    Image3 = ui::Named(new QLabel(Panel4), "Image3");
    Image3->setScaledContents(true); // stretched into its square
    Panel3 = Panel(Panel2, "Panel3");
    Panel3->setFixedHeight(kGombMeret + 56);
    p2->addWidget(Panel4, 1);
    p2->addWidget(Panel3);

    const char* tippek[] = {"Cég kiválasztás",      "Dolgozó", "Egyedi számfejtés",
                            "Csoportos számfejtés", "Mentés",  "Kilépés"};
    const QStyle::StandardPixmap ikonok[] = {
        QStyle::SP_DirHomeIcon,        QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogDetailedView,
        QStyle::SP_FileDialogListView, QStyle::SP_DialogSaveButton,       QStyle::SP_DialogCloseButton};
    ui::Button** gombok[] = {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6};
    for (int i = 0; i < 6; ++i) {
        auto* b = new ui::Button(QString(), Panel3);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        b->SetTag(i + 1);
        b->setToolTip(QString::fromUtf8(tippek[i]));
        b->setIcon(style()->standardIcon(ikonok[i]));
        b->setIconSize(QSize(48, 48));
        b->setGeometry(i < 5 ? 8 + i * kGombKoz : kKilepesHelye, 8, kGombMeret, kGombMeret);
        connect(b, &QPushButton::clicked, this, [this, b, i] { ui::Vedett(b, [&] { BitBtnClick(i + 1); }); });
        *gombok[i] = b;
    }
    Label16 = Cimke(Panel3, "Label16", "Csökkentett mód", true);
    {
        QFont f = Label16->font();
        f.setPointSize(18);
        Label16->setFont(f);
        QPalette pal = Label16->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        Label16->setPalette(pal);
        Label16->setAlignment(Qt::AlignCenter);
        Label16->setVisible(false);
    }

    Panel1 = Panel(kozep, "Panel1");
    QPalette tipp = Panel1->palette();
    tipp.setColor(QPalette::Window, tipp.color(QPalette::ToolTipBase));
    tipp.setColor(QPalette::WindowText, tipp.color(QPalette::ToolTipText));
    Panel1->setPalette(tipp);
    auto* p1 = new QGridLayout(Panel1);
    Label1 = Cimke(Panel1, "Label1", "Cég kódja :");
    Label2 = Cimke(Panel1, "Label2", "", true);
    Label3 = Cimke(Panel1, "Label3", "Cég neve :");
    Label4 = Cimke(Panel1, "Label4", "", true);
    Label5 = Cimke(Panel1, "Label5", "Cég rövid neve :");
    Label6 = Cimke(Panel1, "Label6", "", true);
    p1->addWidget(Label1, 0, 0);
    p1->addWidget(Label2, 0, 1);
    p1->addWidget(Label3, 1, 0);
    p1->addWidget(Label4, 1, 1);
    p1->addWidget(Label5, 2, 0);
    p1->addWidget(Label6, 2, 1);
    p1->setColumnStretch(1, 1);

    fo->addWidget(Panel2, 1);
    fo->addWidget(Panel1);

    Panel4->installEventFilter(this);
    MenuLetrehoz();
    Kep();
    FormCreate();
}

TFomenuForm::~TFomenuForm() {
    if (FomenuForm == this)
        FomenuForm = nullptr;
}

void TFomenuForm::Kep() {
    KepForrasBetolt();
    QFile f(QStringLiteral(":/app/fomenu.jpg"));
    if (f.open(QIODevice::ReadOnly))
        Image3->setPixmap(QPixmap::fromImage(JpegDekodol(f.readAll())));
}

void TFomenuForm::FormCreate() {
    InditasiAdatok();
    setWindowTitle(QString::fromStdString(ProgramCim + "     " + KeszitoSor + "     " + kVerzio));
    Label2->clear();
    Label4->clear();
    Label6->clear();
    const std::string ev = TargyEv, yy = KetjegyuEv();
    Menu("MNU_LIST_Ossz_BevalSeg")->setText(QString::fromStdString("Bevallás " + ev + ". segédlet"));
    Menu("MNU_LIST_Eseti_NYENYI")->setText(QString::fromStdString("NYENYI " + ev));
    Menu("MNU_MAdo_MABosszesites")->setText(QString::fromStdString(yy + "08M összesítés"));
    Menu("MNU_MAdo_MABmod")->setText(QString::fromStdString(yy + "08M módosítás"));
    Menu("MNU_MAdo_MABOSZosszesites")->setText(QString::fromStdString(yy + "08A összesítés"));
    Menu("MNU_MAdo_MABOSZmod")->setText(QString::fromStdString(yy + "08A módosítás"));
}

void TFomenuForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

// The picture's panel gets its size from the layout after the window's resize: place the picture
// again whenever the panel changes size.
bool TFomenuForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Panel4 && e->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(o, e);
}

QRect MaximaltMeret(const QRect& munkaterulet, const QRect& kepernyo) {
    // One pixel lower when the work area takes the screen's whole height, so that a task bar set
    // to hide itself can still be reached at the bottom edge.
    const int magassag = munkaterulet.height() - (munkaterulet.height() == kepernyo.height() ? 1 : 0);
    return QRect(munkaterulet.x(), munkaterulet.y(), munkaterulet.width(), magassag);
}

void TFomenuForm::MaximalizaltMegnyitas() {
    if (QScreen* s = screen())
        setGeometry(MaximaltMeret(s->availableGeometry(), s->geometry()));
    showMaximized();
}

void TFomenuForm::FormResize() {
    // The layouts give the panels their sizes only when they are activated.
    if (centralWidget() && centralWidget()->layout())
        centralWidget()->layout()->activate();
    Panel4->update();
    if (Panel3->width() - 108 > kKilepesHelye)
        BitBtn6->move(Panel3->width() - 108, BitBtn6->y());
    else
        BitBtn6->move(kKilepesHelye, BitBtn6->y());
    Label16->setGeometry(0, kGombMeret + 14, Panel3->width(), 36);
    const QRect r = Panel4->contentsRect();
    const int h = std::min(r.height(), kKepMax);
    Image3->resize(h, h);
    Image3->move((r.width() - h) / 2, (r.height() - h) / 2);
}

bool TFomenuForm::Csokkentett() const {
    return !Label16->isHidden();
}

void TFomenuForm::CsokkentettMod() {
    for (ui::Button* b : Gombok())
        b->setVisible(false);
    for (QMenu* m : FoMenuk())
        for (QAction* a : MenuTetelek(m))
            a->setEnabled(false);
    for (QMenu* m : {MNU_Torzsk, MNU_Szerviz, MNU_Segitseg})
        m->menuAction()->setEnabled(true);
    for (const char* n : {"MNU_Torzsk_Kilep", "MNU_Szerviz_Ment", "MNU_Segits_Sugo", "MNU_ProgParam"})
        Menu(n)->setEnabled(true);
    Label16->setVisible(true);
}

std::vector<ui::Button*> TFomenuForm::Gombok() const {
    return {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6};
}

std::vector<QMenu*> TFomenuForm::FoMenuk() const {
    return {MNU_Torzsk,  MNU_Szamf, MNU_LIST_Kifiz, MNU_LIST_Ossz, MNU_LIST_Eseti,
            MNU_Szerviz, MNU_Ado,   MNU_MAdo,       MNU_Segitseg};
}

std::vector<QAction*> TFomenuForm::MenuTetelek(QMenu* menu) const {
    auto it = tetelek_.find(menu);
    return it == tetelek_.end() ? std::vector<QAction*>{} : it->second;
}

bool TFomenuForm::Lathato(const QAction* a) const {
    for (const auto& [menu, tetelek] : tetelek_)
        if (std::find(tetelek.begin(), tetelek.end(), a) != tetelek.end())
            return menu->actions().contains(const_cast<QAction*>(a)) && a->isVisible();
    return a->isVisible();
}

QAction* TFomenuForm::Menu(const std::string& name) const {
    auto it = menuk_.find(name);
    return it == menuk_.end() ? nullptr : it->second;
}

void TFomenuForm::ProgramBefejez() {
    programVege_ = true;
    close();
    if (qApp)
        QCoreApplication::exit(0);
}

} // namespace app
