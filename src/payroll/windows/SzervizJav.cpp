/*
 * Shows the current company's payroll table ranges of workplace codes and employee numbers in
 * hidden fields, with the matching names beside them. "Javítás" is enabled only when all four
 * values are present. Clicking it asks for confirmation, then runs JanuariKedvezmenyJavitas over
 * the company's Szamfejt and Dolgozo tables for common::ev::kEv, driving the progress bar from its
 * callback. It then lists each returned item and a closing line. Hatarok runs once, from the
 * constructor, so the fields are filled before the window is first shown.
 */
#include "payroll/windows/SzervizJav.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "data/Hatarok.h"
#include "data/TableDefs.h"
#include "payroll/KedvezmenyJavitas.h"
#include "payroll/Rekord.h"
#include "ui/Modal.h"
#include "ui/Tag.h"
#include "ui/Varakozas.h"
#include "ui/Vedett.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include <optional>

namespace payroll {

namespace {

// Builds the company-specific table name from the base name and the current company code, so every
// lookup here reads the open company's tables.
std::string Tabla(const char* alap) {
    return data::CegTablaNev(alap, data::AktualisCegKod());
}

// A blank edit reads as an empty string and anything else is trimmed, so Hatarok can enable the
// button by testing for emptiness.
std::string Ertek(const ui::MaskEdit& e) {
    return e.IsBlank() ? std::string() : common::Trim(e.Value());
}

// The name of a code in its table, or "" when it has none.
QString Nev(const char* tabla, const char* kulcs, const char* nev, const std::string& kod) {
    if (kod.empty())
        return {};
    // A key with no matching record yields an empty name, just as an empty code does.
    const std::optional<Rekord> r =
        RekordKulcsra(*data::DM1->GetDatabase(), Tabla(tabla), kulcs, engine::Value(kod));
    return r ? QString::fromStdString(r->Szoveg(nev)) : QString();
}

} // namespace

TSzervizJavForm::TSzervizJavForm(QWidget* parent) : QDialog(parent) {
    setObjectName("SzervizJavForm");
    setWindowTitle(QStringLiteral("Szerviz/Javítás"));
    auto* main = new QVBoxLayout(this);

    // The hidden range fields with their labels.
    auto* tartomany = new QWidget(this);
    tartomany->setObjectName("Panel1");
    auto* tg = new QGridLayout(tartomany);
    const auto mezo = [&](const char* nev, int tag, const char* maszk) {
        auto* e = ui::Named(new ui::MaskEdit(tartomany), nev, tag);
        e->SetTag(tag);
        e->SetEditMask(maszk);
        e->setReadOnly(true);
        return e;
    };
    MaskEdit1 = mezo("MaskEdit1", 3, "999999;1; ");
    MaskEdit2 = mezo("MaskEdit2", 3, "999999;1; ");
    MaskEdit5 = mezo("MaskEdit5", 5, "99999999999;1; ");
    MaskEdit6 = mezo("MaskEdit6", 5, "99999999999;1; ");
    Label3 = ui::Named(new QLabel(tartomany), "Label3");
    Label4 = ui::Named(new QLabel(tartomany), "Label4");
    Label7 = ui::Named(new QLabel(tartomany), "Label7");
    Label8 = ui::Named(new QLabel(tartomany), "Label8");
    tg->addWidget(new QLabel(QStringLiteral("Munkahely :"), tartomany), 0, 0);
    tg->addWidget(MaskEdit1, 0, 1);
    tg->addWidget(Label3, 0, 2);
    tg->addWidget(MaskEdit2, 1, 1);
    tg->addWidget(Label4, 1, 2);
    tg->addWidget(new QLabel(QStringLiteral("Törzsszám :"), tartomany), 2, 0);
    tg->addWidget(MaskEdit5, 2, 1);
    tg->addWidget(Label7, 2, 2);
    tg->addWidget(MaskEdit6, 3, 1);
    tg->addWidget(Label8, 3, 2);
    tartomany->hide();
    main->addWidget(tartomany);

    ListBox1 = ui::Named(new QListWidget(this), "ListBox1");
    ListBox1->setMinimumSize(1000, 260); // a line of a recoded item reads whole
    main->addWidget(ListBox1, 1);
    ProgressBar1 = ui::Named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    // With a range of 0..1 and value 0 the bar shows empty until the first progress callback sets
    // the real range.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    main->addWidget(ProgressBar1);

    auto* gombok = new QHBoxLayout();
    BitBtn1 = ui::Named(new ui::Button(QStringLiteral("Javítás"), this), "BitBtn1");
    BitBtn2 = ui::Named(new ui::Button(QStringLiteral("Kilépés"), this), "BitBtn2");
    gombok->addWidget(BitBtn1);
    gombok->addStretch(1);
    gombok->addWidget(BitBtn2);
    main->addLayout(gombok);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { ui::Vedett(this, [&] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject); // the cancel button

    Hatarok();
}

void TSzervizJavForm::Hatarok() {
    const std::string szamfejt = Tabla("Szamfejt");
    // Each call gives a from/to pair for one column of the payroll table; the structured bindings
    // take them as tol and ig.
    const auto [mhTol, mhIg] = data::Hatarok(szamfejt, "SF_DGMHKOD");
    const auto [dgTol, dgIg] = data::Hatarok(szamfejt, "SF_DGTORZSSZAM");
    MaskEdit1->SetValue(mhTol);
    MaskEdit2->SetValue(mhIg);
    MaskEdit5->SetValue(dgTol);
    MaskEdit6->SetValue(dgIg);
    Label3->setText(Nev("MHely", "MH_KOD", "MH_NEV", mhTol));
    Label4->setText(Nev("MHely", "MH_KOD", "MH_NEV", mhIg));
    Label7->setText(Nev("Dolgozo", "DG_TORZSSZAM", "DG_NEV", dgTol));
    Label8->setText(Nev("Dolgozo", "DG_TORZSSZAM", "DG_NEV", dgIg));
    // Any one blank bound keeps the repair disabled.
    BitBtn1->setEnabled(!Ertek(*MaskEdit1).empty() && !Ertek(*MaskEdit2).empty() &&
                        !Ertek(*MaskEdit5).empty() && !Ertek(*MaskEdit6).empty());
}

void TSzervizJavForm::BitBtn1Click() {
    // The repair changes stored payroll: it runs only when the user says so.
    if (!common::Dlg().Confirm("Valóban elvégzi a javítást?", common::MsgIcon::Question, /*defaultNo=*/true))
        return;

    ProgressBar1->setValue(0);
    ListBox1->clear();
    // The Varakozas holds BitBtn1 for the run, and its callback re-enables the button and zeroes
    // the bar. On error it is reset before the message box; on success it lives until the function
    // returns, after the completion message.
    std::optional<ui::Varakozas> varj(std::in_place, BitBtn1, [this] {
        BitBtn1->setEnabled(true);
        ProgressBar1->setValue(0);
    });

    std::vector<JavitottTetel> javitottak;
    try {
        ui::WaitCursor homokora;
        javitottak =
            JanuariKedvezmenyJavitas(*data::DM1->GetDatabase(), Tabla("Szamfejt"), Tabla("Dolgozo"),
                                     common::ev::kEv, [this](int kesz, int osszes) {
                                         // The max guards an empty run: with osszes = 0 the range
                                         // becomes 0..1 rather than 0..0, and value 0 leaves the
                                         // bar empty.
                                         ProgressBar1->setRange(0, std::max(osszes, 1));
                                         ProgressBar1->setValue(kesz);
                                         // Repaints the bar during the long run while excluding
                                         // user input, so no click reaches the window
                                         // mid-transaction.
                                         QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                     });
    } catch (const std::exception& e) {
        // The run was one transaction: nothing has been recoded.
        varj.reset();
        common::Dlg().Error(std::string("Hiba történt a javításkor! ") + "\r" + common::HibaSzoveg(e),
                            "Üzenetkezelő");
        return;
    }
    // Items are listed only after the whole run returns, so the list never shows a partly finished
    // transaction.
    for (const JavitottTetel& t : javitottak)
        ListBox1->addItem(QString::fromStdString(JavitasSor(t)));
    common::Dlg().ShowMessage(kJavitasKesz);
    // The completion text is also appended as the last list line, so it stays visible after the
    // message box closes.
    ListBox1->addItem(QString::fromUtf8(kJavitasKesz));
}

void SzervizJavMegnyit() {
    // Opens the form as a modal dialog; the repair only happens through its button.
    ui::RunModal<TSzervizJavForm>();
}

} // namespace payroll
