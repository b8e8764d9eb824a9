// A fresh year directory with one company ("001") whose tables are copies of the templates, the
// data module over it, scripted dialogs, a fixed clock, the program's header data and a pick
// dialog stand-in that chooses a preset code.
#pragma once

#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/forms/Nyomtatas.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "masterdata/ProgramAdatok.h"
#include "report/Render.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mdtest {

template <class Pred> bool PumpUntil(Pred pred, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

inline void ShowActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types text as a clerk would, accented letters included (QTest's own typing knows ASCII only).
inline void Keys(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const int key = c.unicode() < 128 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(key), QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(key), QString(c), Qt::NoModifier);
    }
}

class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pelonar_md_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        data::EnsureYearDatabase(dir_.string());
        db_ = std::make_unique<engine::Database>(engine::DatabasePathInFolder(dir_.string()));
        for (const char* base : {"KifHely", "MHely", "Dolgozo", "Ertekkeszlet", "Szamfejt"})
            db_->CopyTable(base, std::string(base) + "_001");
        db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKCHAR = ? WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'",
                  {engine::Value("Kovács Anna")});
        db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV) VALUES ('001', 'Minta Kft.')");
        dm_ = std::make_unique<data::TDM1>();
        dm_->SetDatabase(db_.get());
        dm_->TableKifhely.SetTableName("KifHely_001");
        dm_->TableMhely.SetTableName("MHely_001");
        dm_->TableDolgozo.SetTableName("Dolgozo_001");
        dm_->TableErtekkeszlet.SetTableName("Ertekkeszlet_001");
        dm_->TableSzamfejt.SetTableName("Szamfejt_001");
        dialogs_ = std::make_shared<common::ScriptedDialogs>();
        previousDialogs_ = common::SetDialogs(dialogs_);
        common::Clock::Set({2015, 3, 31, 10, 0, 0});
        masterdata::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", {}, {}});
        masterdata::SetKivalaszt([this](const masterdata::KivalasztBeallitas& b) {
            picks.push_back(b);
            if (pickAnswer.empty()) return false;
            engine::Table& t = b.mod == 2 ? dm_->TableKifhely : dm_->TableMhely;
            return t.Locate(b.mod == 2 ? "KH_KOD" : "MH_KOD", {engine::Value(pickAnswer)});
        });
        masterdata::SetHibaKezelo({});
    }
    void TearDown() override {
        masterdata::SetKivalaszt({});
        masterdata::SetProgramAdatok({});
        ui::SetModalScript({});
        common::Clock::Reset();
        common::SetDialogs(previousDialogs_);
        dm_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    void AddKifhely(const std::string& kod, const std::string& nev) {
        db_->Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES (?, ?)", {engine::Value(kod), engine::Value(nev)});
    }
    void AddMhely(const std::string& kod, const std::string& nev, const std::string& khkod) {
        db_->Exec("INSERT INTO MHely_001 (MH_KOD, MH_NEV, MH_KHKOD) VALUES (?, ?, ?)",
                  {engine::Value(kod), engine::Value(nev), engine::Value(khkod)});
    }
    void AddEmployee(const std::string& id, const std::string& mhkod) {
        db_->Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, ?)",
                  {engine::Value(id), engine::Value("Dolgozó " + id), engine::Value(mhkod)});
    }
    std::vector<std::string> Messages() const { return dialogs_->Messages(); }
    std::string LastMessage() const { return dialogs_->shown.empty() ? "" : dialogs_->shown.back().request.text; }
    void Answer(std::initializer_list<common::MsgButton> b) { dialogs_->buttonAnswers.assign(b); }

    // Previews go through this: the pages of every preview shown, as texts and as the page models.
    std::vector<std::vector<report::Page>> previews;
    void CapturePreviews() {
        ui::SetModalScript([this](QDialog& d) {
            auto* w = dynamic_cast<TNyomtatasForm*>(&d);
            if (!w) { // the wait window
                d.show();
                return 0;
            }
            bool ended = false;
            QObject::connect(w, &TNyomtatasForm::preparationEnded, [&] { ended = true; });
            QPointer<TNyomtatasForm> alive(w);
            d.show();
            PumpUntil([&] { return ended || !alive; });
            if (!alive) return 0; // a failed preparation closes (and frees) the preview itself
            previews.push_back(w->Report()->Printer()->Pages());
            w->close();
            return 0;
        });
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<data::TDM1> dm_;
    std::shared_ptr<common::ScriptedDialogs> dialogs_;
    std::shared_ptr<common::Dialogs> previousDialogs_;
    std::vector<masterdata::KivalasztBeallitas> picks;
    std::string pickAnswer;
};

} // namespace mdtest
