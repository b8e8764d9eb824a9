#include "monthlydecl/windows/MABOSZ.h"

#include "common/Dialogs.h"
#include "common/FileKezelesUnit.h"
#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/BevallasCellak.h"
#include "data/DataModule1.h"
#include "engine/Errors.h"
#include "forms/KivalasztSQL.h"
#include "ui/DBControls.h"
#include "ui/Modal.h"

#include <QComboBox>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace monthlydecl {

namespace {

data::TDM1& DM() {
    return *data::DM1;
}

std::vector<LapSor> Cim(const QString& felirat, const std::string& elotag) {
    // The nine parts of an address on two rows.
    return {{felirat,
             {{elotag + "IRSZ", {}},
              {elotag + "VAROS", {}},
              {elotag + "KOZTER", {}},
              {elotag + "KOZTERJEL", {}}}},
            {QString(),
             {{elotag + "HAZSZ", {}},
              {elotag + "EPULET", {}},
              {elotag + "LEPCSOHAZ", {}},
              {elotag + "EMELET", {}},
              {elotag + "AJTO", {}}}}};
}

// The employer header's own fields with the captions of the printed form, in its order.
std::vector<LapSor> FejSorok() {
    std::vector<LapSor> v = {
        {QStringLiteral("A javítani kívánt bevallás vonalkódja :"), {{"VONALKOD", {}}}},
        {QStringLiteral("Bevallás típus :"), {{"TIPUS", {}}}},
        {QStringLiteral("Bevallás fajta :"), {{"FAJTA", {}}}},
        {QStringLiteral("Az adózó adószáma :"), {{"CEGADOSZAM", {}}}},
        {QStringLiteral("jogelődjének adószáma :"), {{"CEGJOGELADOSZ", {}}}},
        {QStringLiteral("adóazonosító jele :"), {{"CEGADOAZ", {}}}},
        {QStringLiteral("illetősége szerinti állam :"), {{"CEGKULFOLDIALLAM", {}}}},
        {QStringLiteral("azonosító száma :"), {{"CEGAZONSZAM", {}}}},
        {QStringLiteral("családi gazdaság nyilvántartási száma :"), {{"CEGCSALGAZDNYILVSZAM", {}}}},
        {QStringLiteral("az adózó/magánszemély neve :"),
         {{"MAGTITULUS", {}}, {"MAGNEV", {}}, {"MAGUTONEV", {}}}},
        {QStringLiteral("az adózó/magánszemély előző neve :"),
         {{"MAGELOZOTITULUS", {}}, {"MAGELOZONEV", {}}, {"MAGELOZOUTONEV", {}}}},
        {QStringLiteral("az adózó/cég neve:"), {{"CEGNEV", {}}}},
        {QStringLiteral("ország :"), {{"CEGKULFOLDI", {}}, {"CEGORSZAG", {}}}},
    };
    for (LapSor& s : Cim(QStringLiteral("székhelye :"), "CEG"))
        v.push_back(std::move(s));
    v.push_back({QStringLiteral("ország :"), {{"CEGLEVKULFOLDI", {}}, {"CEGLEVORSZAG", {}}}});
    for (LapSor& s : Cim(QStringLiteral("levelezési címe :"), "CEGLEV"))
        v.push_back(std::move(s));
    for (LapSor s : std::vector<LapSor>{
             {QString(), {{"CEGUGYINT", {}}}},
             {QStringLiteral("Az ügyintéző telefonszáma :"), {{"CEGUGYINTTEL", {}}}},
             {QStringLiteral("Bevallásban érintett magánszemélyek száma :"), {{"BEVSZAM", {}}}},
             {QStringLiteral("Nyugdíj mellett foglalkoztatottak száma :"), {{"NYUGBEVSZAM", {}}}},
             {QStringLiteral("KIVA alanyának bevallása"), {{"KIVA", {"", "X"}}}},
             {QStringLiteral("Kormányhivatal bevallása :"), {{"HIVATAL", {}}}},
             {QStringLiteral("Tbj. 56/A. § rendelkezéseivel érintett :"), {{"TBJ56", {}}}},
             {QStringLiteral("Adóazonosító jelen történő bevallás indoka :"), {{"AJBEV", {}}}},
             {QStringLiteral("Adótanácsadó, adószakértő neve :"), {{"ADOTANADONEV", {}}}},
             {QStringLiteral("adóazonosító száma :"), {{"ADOTANADOADOAZ", {}}}},
             {QStringLiteral("igazolvány száma :"), {{"ADOTANADOIGSZ", {}}}},
         })
        v.push_back(std::move(s));
    return v;
}

// What a table holds while it is edited: its state and its record's values.
struct Pillanatkep {
    engine::Table* tabla;
    engine::DataSetState allapot;
    std::vector<engine::Value> ertekek;
};

// The opening size: the header page's widest rows are the two addresses, five cells side by side.
// The page is never narrower than its rows, and the window opens tall enough to show them down to
// the mailing address, so that no scroll bar hides a cell the clerk fills.
void TeljesFejMeret(QWidget& ablak, QWidget& fejLap) {
    auto* terulet = fejLap.findChild<QScrollArea*>();
    if (!terulet || !terulet->widget())
        return;
    const QSize tartalom = terulet->widget()->sizeHint();
    terulet->setMinimumWidth(tartalom.width() + terulet->verticalScrollBar()->sizeHint().width() +
                             2 * terulet->frameWidth());
    const QRect kepernyo = ablak.screen() ? ablak.screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    const int magassag = ablak.sizeHint().height() - terulet->sizeHint().height() + tartalom.height();
    ablak.resize(std::max(ablak.minimumSizeHint().width(), ablak.sizeHint().width()),
                 std::min(magassag, kepernyo.height() - 60));
}

} // namespace

TMABOSZForm::TMABOSZForm(QWidget* parent)
    : TBevallasSzerkesztoForm(DM().TableMABOSZ,
                              QStringLiteral("Havi adó/Havi adóbevallás összesített adatok"), parent) {
    setObjectName("MABOSZForm");
    data::TDM1& dm = DM();
    KulcsSorok();
    AddRow(QString(), new QLabel(QStringLiteral("Kiválasztás: F2 bill."), Panel1));

    // Enter in a tab's last field opens the next tab at its first field; in the last one it goes
    // to "Rögzítés".
    OldalEpit(QStringLiteral("1508A (fej)"), dm.TableMABOSZ, "MABOSZ", FejSorok(), 2);
    int tag = 3;
    for (const data::BevallasLap& l : data::BevallasLapok())
        if (l.munkaltatoi)
            OldalEpit(QString::fromStdString(l.fulFelirat), *dm.FindTable("Table" + l.tabla), l.tabla,
                      LapSorai(l.tabla), tag++);

    KulcsEdit = HonapEdit;
    ElsoEdit = Oldalak.front().vezerlok.Vezerlo("VONALKOD");
    TovabbiKulcsEditek = {TolEdit, IgEdit, JellegCombo};
    OlvasottTablak = {&dm.TableDolgozo, &dm.TableCegek};
    EgyebTablak = {&dm.TableErtekkeszlet};
    ElhagyasUtan(HonapEdit, [this] {
        const QString h = HonapEdit->text().trimmed();
        if (h.isEmpty())
            return;
        const int n = h.toInt();
        if (n < 1 || n > 12) {
            common::Dlg().ShowMessage("Ilyen hónap nem létezik!");
            Visszafokusz(HonapEdit);
        }
    });
    FelvitelElokeszites = [this] { UjFej(); };
    ModositasElokeszites = [this] {
        for (engine::Table* t : LapTablak())
            t->Edit(); // a sheet without its row gets one
    };
    PostElott = [this] {
        // The sheets belong to the header by its month and kind.
        for (engine::Table* t : LapTablak()) {
            if (t->FieldByName("HONAP").IsNull())
                t->FieldByName("HONAP").SetValue(Tabla.FieldByName("HONAP").AsValue());
            if (common::Trim(t->FieldByName("JELLEG").AsString()).empty())
                t->FieldByName("JELLEG").SetValue(Tabla.FieldByName("JELLEG").AsValue());
        }
    };
    PostUtan = [this] { Frissit(); };
    Kereses = [this] { FejKivalaszt(); };
    connect(JellegCombo, &QComboBox::currentIndexChanged, this, [this] { SzerkesztesChange(); });
    FormCreate();
    SorFeliratok();
    TeljesFejMeret(*this, *Oldalak.front().lap);
}

TMABOSZForm::~TMABOSZForm() {
    FormClose();
}

std::vector<engine::Table*> TMABOSZForm::Mind() const {
    data::TDM1& dm = DM();
    return {&dm.TableMABOSZ,    &dm.TableMABOSZ01,  &dm.TableMABOSZ02,
            &dm.TableMABOSZ02b, &dm.TableMABOSZ01b, &dm.TableMABOSZ02c};
}

void TMABOSZForm::TableNyitZar(int mit) {
    if (mit == 0) {
        TTorzskezForm::TableNyitZar(0);
        TablaNyit(Tabla, "MABOSZ");
        LapokNyit([](engine::DataSet& d) { return DM().MABOSZFilter(d); });
        Tabla.Last(); // the latest employer header
        Ujraolvas(LapTablak());
    } else {
        LapokZar();
        TTorzskezForm::TableNyitZar(1);
    }
}

void TMABOSZForm::Frissit() {
    TTorzskezForm::Frissit();
    if (!Szerkesztes() && Tabla.Active())
        Ujraolvas(Mind());
}

void TMABOSZForm::GombEngedelyez() {
    TTorzskezForm::GombEngedelyez();
    Panel1->setEnabled(false);
    BitBtn5->setFocus();
}

void TMABOSZForm::GombLetilt() {
    TTorzskezForm::GombLetilt();
    Panel1->setEnabled(true);
    PageControl1->setCurrentIndex(0);
}

bool TMABOSZForm::RogzitesMehet() const {
    return KulcsKitoltve();
}

void TMABOSZForm::UjFej() {
    for (engine::Table* t : Mind())
        if (t != &Tabla)
            t->Append();
    auto fm = [this](const char* n) -> engine::Field& { return Tabla.FieldByName(n); };
    if (common::Trim(fm("JELLEG").AsString()).empty())
        fm("JELLEG").SetAsString("E");
    engine::Table& c = DM().TableCegek;
    if (!c.Locate("CG_KOD", {engine::Value(data::AktualisCegKod())}))
        return; // nothing more to fill
    auto masol = [&](const std::string& cel, const std::string& forras) {
        fm(cel.c_str()).SetValue(c.FieldByName(forras).AsValue());
    };
    fm("CEGADOSZAM").Clear();
    fm("CEGADOAZ").Clear();
    const std::string nev = c.FieldByName("CG_NEV").AsString();
    fm("CEGNEV").SetAsString(nev);
    if (!common::Trim(c.FieldByName("CG_EVADOAZ").AsString()).empty()) {
        // A self-employed employer is declared by name.
        fm("MAGNEV").SetAsString(common::VezetekNev(nev));
        fm("MAGUTONEV").SetAsString(common::UtoNevek(nev));
        fm("CEGNEV").Clear();
    }
    masol("CEGADOSZAM", "CG_ADOSZAM");
    masol("CEGADOAZ", "CG_EVADOAZ");
    masol("CEGJOGELADOSZ", "CG_JOGELADOSZ");
    masol("CEGCSALGAZDNYILVSZAM", "CG_CSALGAZDNYILVSZAM");
    for (const char* r :
         {"IRSZ", "VAROS", "KOZTER", "KOZTERJEL", "HAZSZ", "EPULET", "LEPCSOHAZ", "EMELET", "AJTO"}) {
        masol(std::string("CEG") + r, std::string("CG_") + r);
        masol(std::string("CEGLEV") + r, std::string("CG_LEV") + r);
    }
    masol("CEGUGYINTTEL", "CG_TEL");
    masol("CEGUGYINT", "CG_UGYINT");
    fm("KIVA").SetAsString(common::Trim(c.FieldByName("CG_KIVA").AsString()) == "I" ? "X" : "");
}

void TMABOSZForm::Megsem() {
    for (engine::Table* t : Mind())
        if (t != &Tabla && t->State() != engine::DataSetState::Browse && t->Active())
            t->Cancel();
    TTorzskezForm::Megsem();
}

bool TMABOSZForm::Rogzit() {
    std::vector<Pillanatkep> kepek;
    for (engine::Table* t : Mind()) {
        Pillanatkep k{t, t->State(), {}};
        for (int i = 0; i < t->FieldCount(); ++i)
            k.ertekek.push_back(t->Fields(i).AsValue());
        kepek.push_back(std::move(k));
    }
    // After a rollback the tables posted before the refusal are read again as stored, and
    // each of them goes back into its editing state with what the clerk had typed.
    auto visszaallit = [&] {
        for (const Pillanatkep& k : kepek)
            if (k.tabla->State() == engine::DataSetState::Browse)
                k.tabla->Refresh();
        for (const Pillanatkep& k : kepek) {
            if (k.tabla->State() != engine::DataSetState::Browse)
                continue;
            if (k.allapot == engine::DataSetState::Insert)
                k.tabla->Append();
            else
                k.tabla->Edit();
            for (int i = 0; i < k.tabla->FieldCount(); ++i)
                k.tabla->Fields(i).SetValue(k.ertekek[static_cast<size_t>(i)]);
        }
    };
    try {
        engine::Database::Transaction tr(*Tabla.GetDatabase());
        for (engine::Table* t : Mind())
            t->Post();
        tr.Commit();
    } catch (const engine::AbortError&) {
        visszaallit();
        return false; // the data module has said why
    } catch (...) {
        visszaallit();
        throw;
    }
    return true;
}

void TMABOSZForm::Torles() {
    if (Tabla.IsEmpty()) {
        common::Dlg().ShowMessage("Üres az adatbázis!");
        return;
    }
    if (!common::Dlg().Confirm("Valóban törölni szeretné a rekordot és a hozzá tartozó összes lapot?",
                               common::MsgIcon::Question, true))
        return;
    FejTorles(Tabla, LapTablak());
    Frissit();
    GombEngedelyez();
}

void TMABOSZForm::FejKivalaszt() {
    if (!KivalasztSQLForm1)
        KivalasztSQLForm1 = std::make_unique<forms::TKivalasztSQLForm>(this);
    std::vector<engine::Field*> mezok;
    for (const char* n : {"HONAP", "JELLEG", "TOL", "IG"})
        mezok.push_back(&Tabla.FieldByName(n));
    KivalasztSQLForm1->KivalasztSQLBeallit(Tabla, mezok, {60, 60, 63, 63}, "", 1);
    ui::ShowModal(*KivalasztSQLForm1);
    Frissit();
}

void MABOSZMegnyit() {
    ui::RunModal<TMABOSZForm>();
}

} // namespace monthlydecl
