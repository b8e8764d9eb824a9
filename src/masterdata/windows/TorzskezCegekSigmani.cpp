// The company window's group "Sigmani konverzió": the companies of a folder of the other payroll
// program collected, and one of them imported into a new company.
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Szoveg.h"
#include "masterdata/Cegek.h"
#include "masterdata/ElozoEviCeg.h"
#include "masterdata/import/SigmaniAtvitel.h"
#include "masterdata/import/Uzenetek.h"
#include "masterdata/windows/TorzskezCegek.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>

#include <optional>

namespace masterdata {

namespace {

void Alaphelyzet(QProgressBar* sav) {
    sav->setRange(0, 1);
    sav->setValue(0);
}

} // namespace

void TTorzskezCegekForm::Naplo(const std::string& szoveg) {
    if (!beallitas_.naplo)
        return;
    try {
        beallitas_.naplo(szoveg);
    } catch (const std::exception&) {
        // a log that cannot be written does not hide the result
    }
}

void TTorzskezCegekForm::MappaValasztas() {
    const std::string most = common::Trim(Edit1->text().toStdString());
    const auto mappa =
        common::Dlg().ChooseFolder("Sigmani könyvtár", most.empty() ? QDir::homePath().toStdString() : most);
    if (mappa && !mappa->empty())
        Edit1->setText(QString::fromStdString(*mappa));
}

void TTorzskezCegekForm::KulsoCegekFelgyujt() {
    std::string mappa = common::Trim(Edit1->text().toStdString());
    if (mappa.empty()) {
        // No folder given (or none can be typed once the year has companies): the user chooses one.
        const auto valasztott =
            common::Dlg().ChooseFolder("Sigmani könyvtár", QDir::homePath().toStdString());
        if (!valasztott || valasztott->empty())
            return;
        mappa = *valasztott;
        Edit1->setText(QString::fromStdString(mappa));
    }
    ComboBox1->clear();
    kulsoCegek_.clear();
    importMappa_.clear();
    try {
        kulsoCegek_ = import::KulsoCegekFelgyujt(mappa);
        if (kulsoCegek_.empty())
            throw import::ImportHiba("A(z) " + mappa + " mappa cégnyilvántartása (" + import::kCegekFajl +
                                     ") nem tartalmaz céget.");
    } catch (const std::exception& e) {
        kulsoCegek_.clear();
        ComboBox1->setEnabled(false);
        BitBtn15->setEnabled(false);
        Hiba(std::string(import::kUzenet05) + e.what());
        return;
    }
    importMappa_ = mappa;
    for (const import::KulsoCeg& c : kulsoCegek_)
        ComboBox1->addItem(QString::fromStdString(c.ListaElem()));
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEnabled(true);
    BitBtn15->setEnabled(true);
    VeglegLetilt(Edit1);
    VeglegLetilt(BitBtn16);
    BitBtn14->setEnabled(false);
}

void TTorzskezCegekForm::SigmaniAdatmasolas() {
    const int i = ComboBox1->currentIndex();
    if (importMappa_.empty() || i < 0 || i >= static_cast<int>(kulsoCegek_.size()))
        return;
    const import::KulsoCeg ceg = kulsoCegek_[static_cast<std::size_t>(i)];
    engine::Database& db = *Tabla.GetDatabase();
    const engine::Date ma = Ma();

    // The files read and every name of the mapping checked before anything is written; the mapping
    // is read afresh for each import.
    std::optional<import::SigmaniForras> forras;
    import::EvAdatok ev{beallitas_.programEv, ma};
    try {
        forras.emplace(import::SigmaniForras::Beolvas(importMappa_, ceg, import::KonSPBeolvas(db), ma));
        if (AdoszamLetezik(db, import::Ertek(forras->CegRekord(), "CG_ADOSZAM").AsString())) {
            Hiba(kAdoszamLetezik);
            return;
        }
        ev.minberEmelesek = BerminimumEmelesek(db, beallitas_.programEv);
    } catch (const std::exception& e) {
        Hiba(std::string(import::kUzenet06) + e.what());
        return;
    }
    // A file of another version of the other program lacks fields the mapping reads: they are
    // listed, each once, before anything is stored, and the clerk decides whether to go on.
    if (const std::string kerdes = import::HianyzoMezokKerdes(*forras); !kerdes.empty()) {
        Naplo("Adatátvitel (" + ceg.ListaElem() + "): " + kerdes);
        if (!common::Dlg().Confirm(kerdes))
            return;
    }
    // Asked before the transaction takes the database's write lock.
    if (!common::Dlg().Confirm("Valóban végrehajtja a rögzítést?"))
        return;

    // The company, its tables and every imported row: one transaction.
    import::AtvitelEredmeny eredmeny;
    bool postolva = false;
    try {
        engine::Database::Transaction tx(db);
        std::vector<std::pair<std::string, engine::Value>> mezok;
        for (const import::MezoErtek& m : forras->CegRekord())
            mezok.push_back({m.mezo, m.ertek});
        if (!FelvitelMezokkel(mezok))
            return; // no code left: said so
        if (!Postazas(false)) {
            if (Allapot == forms::AblakAllapot::Hozzaadas)
                Hiba(std::string(import::kUzenet06) + postHiba_);
            return;
        }
        postolva = true;
        eredmeny = import::Adatatvitel(db, Tabla.FieldByName("CG_KOD").AsString(), *forras, ev,
                                       [this](std::size_t kesz, std::size_t osszes) {
                                           if (kesz == 0)
                                               ProgressBar2->setRange(
                                                   0, static_cast<int>(std::max<std::size_t>(osszes, 1)));
                                           ProgressBar2->setValue(static_cast<int>(kesz));
                                           if (kesz == 0 || kesz == osszes || kesz % 50 == 0)
                                               ProgressBar2->repaint();
                                       });
        tx.Commit();
    } catch (const std::exception& e) {
        if (postolva || Szerkesztes())
            Visszaallit();
        Alaphelyzet(ProgressBar2);
        Hiba(std::string(import::kUzenet06) + e.what());
        return;
    }
    Alaphelyzet(ProgressBar2);

    // The rows the store refused, the employees left out and the places made go to the log, and
    // the closing message names them.
    const std::vector<std::string> eldobott = import::EldobottSorok(eredmeny);
    if (!eldobott.empty())
        Naplo("Adatátvitel (" + ceg.ListaElem() + "): " + std::to_string(eldobott.size()) +
              " sor nem került át:\n" + common::Join(eldobott, "\n"));
    if (const std::vector<std::string> jelentes = import::JelentesSorok(eredmeny); !jelentes.empty())
        Naplo("Adatátvitel (" + ceg.ListaElem() + "):\n" + common::Join(jelentes, "\n"));
    common::Dlg().ShowMessage(import::ZaroUzenet(eredmeny));

    // The next company of the list is the one "Adatátvitel" imports next; after the last, none.
    ComboBox1->setCurrentIndex(i + 1 < ComboBox1->count() ? i + 1 : -1);
    BitBtn15->setEnabled(ComboBox1->currentIndex() >= 0);
}

} // namespace masterdata
