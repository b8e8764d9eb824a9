// A fresh base folder and engine configuration in a temporary folder, the data module and the main
// window over it, scripted dialogs, and helpers that lay down companies and optional templates.
#pragma once

#include "../support/MasikFiok.h"
#include "../support/SajatFiokok.h"
#include "../support/YearDataFixture.h"

#include "app/Adatbazis.h"
#include "app/Fomenu.h"
#include "app/Program.h"
#include "common/Dialogs.h"
#include "common/FajlRendszer.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "forms/ListForm.h"
#include "forms/Nyomtatas.h"
#include "report/PageModel.h"
#include "ui/Modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

// The optional company tables of the registry (declarations and certificates).
// The year's opening in `ev` as the account `uid` of the group `gid` and the groups `tovabbi`:
// "megnyitva", or what the refusal said. `elotte` as testsupport::MasikFiokkent takes it.
inline std::string NyitasMasikFiokkent(uid_t uid, gid_t gid, std::vector<gid_t> tovabbi,
                                       const std::string& ev, const std::function<bool()>& elotte = {}) {
    return testsupport::MasikFiokkent(
        uid, gid, std::move(tovabbi),
        [&]() -> std::string {
            try {
                app::AdatbazisNyit(ev);
                return "megnyitva";
            } catch (const std::exception& e) {
                return e.what();
            }
        },
        elotte);
}

inline std::vector<std::string> Opcionalisak() {
    std::vector<std::string> r;
    for (const data::TableInfo& t : data::TablaLista())
        if (t.scope == data::TableScope::CompanyOptional)
            r.push_back(t.base);
    return r;
}

// The pages of a preview the program shows, once they are prepared; the preview is then closed.
inline std::vector<report::Page> ElonezetLapjai(TNyomtatasForm& elonezet) {
    bool kesz = false;
    QObject::connect(&elonezet, &TNyomtatasForm::preparationEnded, [&] { kesz = true; });
    elonezet.show();
    for (int i = 0; i < 500 && !kesz; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::vector<report::Page> lapok = elonezet.Report()->Printer()->Pages();
    elonezet.close();
    return lapok;
}

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        tmp_ = fs::temp_directory_path() / ("pelonar_app_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(tmp_);
        fs::create_directories(tmp_);
        oldHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", tmp_.c_str(), 1);
        setenv("PELONAR_CONFIG", (tmp_ / "engine.cfg").c_str(), 1);
        dialogs_ = std::make_shared<common::ScriptedDialogs>();
        previous_ = common::SetDialogs(dialogs_);
        // The folders the system empties are the test's own: its years lie in the machine's temporary
        // folder, whatever that is (a memory file system, say), and would be warned of at every start.
        common::UruloMappakBeallit({{UruloMappa().string()}, {RegiUruloMappa().string()}, false});
        Uj();
    }
    void TearDown() override {
        Vege();
        db_.reset();
        common::SetDialogs(previous_);
        setenv("HOME", oldHome_.c_str(), 1);
        unsetenv("PELONAR_CONFIG");
        common::UruloMappakBeallit({});
        fs::remove_all(tmp_);
    }

    // The test's stand-ins for /tmp, which the system empties at every restart, and /var/tmp.
    fs::path UruloMappa() const { return tmp_ / "tmp"; }
    fs::path RegiUruloMappa() const { return tmp_ / "var" / "tmp"; }

    // A new run of the program: the data module and the main window.
    void Uj() {
        dm_ = std::make_unique<data::TDM1>();
        w_ = std::make_unique<app::TFomenuForm>();
    }
    void Vege() {
        w_.reset();
        app::AdatbazisZar();
        dm_.reset();
    }
    void UjraIndit() {
        Vege();
        Uj();
    }

    std::string Adatkonyvtar() const { return (tmp_ / "Pelonar" / "2015").string(); }

    // The year directory as set up on the first start, with a user name (no prompt) unless told.
    engine::Database& Konyvtar(const std::string& felhasznalo = "Teszt Elek") {
        data::EnsureYearDatabase(Adatkonyvtar());
        if (!db_)
            db_ = std::make_unique<engine::Database>(engine::DatabasePathInFolder(Adatkonyvtar()));
        db_->Exec("UPDATE Ertekkeszlet SET EK_ERTEKCHAR = ? WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'",
                  {felhasznalo.empty() ? engine::Value() : engine::Value(felhasznalo)});
        return *db_;
    }

    // A company as the company window makes it: its row and its tables.
    void Ceg(const std::string& kod, const std::string& nev) {
        engine::Database& db = Konyvtar();
        db.Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV, CG_ADOSZAM) VALUES (?, ?, ?, '12345678-1-12')",
                {engine::Value(kod), engine::Value(nev), engine::Value(nev.substr(0, 8))});
        testsupport::CegTablakLetrehoz(db, kod);
    }

    // Company "001" ("Első Kft.") with one employee, Első Ede of workplace "1" ("Központ") paid at
    // payment place "01" ("Pénztár"), and one payment of May stored on 2015.06.05: the base wage
    // 200 000 (100), the cash 162 000 (750) and the tax 31 000 (320). What the lists of a started
    // program print.
    engine::Database& EgyKifizetesCege() {
        Ceg("001", "Első Kft.");
        engine::Database& db = Konyvtar();
        db.Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('01', 'Pénztár')");
        db.Exec("INSERT INTO MHely_001 (MH_KOD, MH_NEV, MH_KHKOD) VALUES ('1', 'Központ', '01')");
        db.Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_JOGIALL, DG_BELEPDAT, "
                "DG_NAPIKOTORA, DG_HETIKOTORA, DG_FEOR) VALUES ('10000000001', 'Első Ede', '1', 'N', "
                "'2015-01-01', 8, 40, '7111')");
        for (auto [sorszam, jc, osszeg] :
             {std::tuple{1, "100", 200000.0}, std::tuple{2, "750", 162000.0}, std::tuple{3, "320", 31000.0}})
            db.Exec(
                "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_DGNEV, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, "
                "SF_JCKOD, SF_OSSZEG, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) VALUES ('10000000001', 'Első Ede', "
                "5, '2015-06-05', ?, ?, ?, '1', '1', '01')",
                {engine::Value(sorszam), engine::Value(jc), engine::Value(osszeg)});
        return db;
    }

    // What a list prints from its menu item in the started program: its selection window is shown,
    // filled by `kitolt` when given, and run; the pages of its preview are returned. The class names
    // of the windows it opened, in order, go into `megnyitott` when given.
    std::vector<report::Page> MenubolNyomtat(const char* menu,
                                             const std::function<void(forms::TListForm&)>& kitolt = {},
                                             std::vector<std::string>* megnyitott = nullptr) {
        std::vector<report::Page> lapok;
        ui::ScopedModalScript script([&](QDialog& d) {
            if (megnyitott)
                megnyitott->push_back(d.metaObject()->className());
            if (auto* lista = dynamic_cast<forms::TListForm*>(&d)) {
                d.show();
                if (kitolt)
                    kitolt(*lista);
                QTest::mouseClick(lista->BitBtn1, Qt::LeftButton);
            } else if (auto* elonezet = dynamic_cast<TNyomtatasForm*>(&d)) {
                lapok = ElonezetLapjai(*elonezet);
            }
            return 0;
        });
        w_->MenuClick(menu);
        return lapok;
    }

    // Empty templates of the optional company tables (their subsystems give the real fields).
    // Those that a new year directory has (the monthly return's) are kept as laid down.
    void OpcionalisSablonok() {
        engine::Database& db = Konyvtar();
        for (const std::string& n : Opcionalisak()) {
            if (db.TableExists(n))
                continue;
            engine::TableDef d;
            d.name = n;
            d.fields = {{"AZON", engine::FieldType::Integer}, {"NEV", engine::FieldType::String, 20}};
            d.primaryKey = {"AZON"};
            db.CreateTable(d);
        }
    }

    bool Letezik(const std::string& tabla) { return Konyvtar().TableExists(tabla); }

    // Names of the enabled, visible items of the visible menus.
    std::set<std::string> ElerhetoTetelek() const {
        std::set<std::string> r;
        for (QMenu* m : w_->FoMenuk()) {
            if (!m->menuAction()->isVisible() || !m->menuAction()->isEnabled())
                continue;
            for (QAction* a : w_->MenuTetelek(m))
                if (w_->Lathato(a) && a->isEnabled())
                    r.insert(a->objectName().toStdString());
        }
        return r;
    }
    bool Be(const char* nev) const { return w_->Menu(nev)->isEnabled(); }

    fs::path tmp_;
    std::string oldHome_;
    std::shared_ptr<common::ScriptedDialogs> dialogs_;
    std::shared_ptr<common::Dialogs> previous_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<data::TDM1> dm_;
    std::unique_ptr<app::TFomenuForm> w_;
};

} // namespace apptest
