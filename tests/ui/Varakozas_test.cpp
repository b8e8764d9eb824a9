// The run button's "Várjon" guard: what the clerk sees while a run lasts, and that the button comes
// back however the run ends; the wait window of a step that holds the program up, with its reason.
#include "engine/Database.h"
#include "ui/QtDialogs.h"
#include "ui/Varakozas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(Varakozas, TheButtonWaitsWhileTheRunLastsAndComesBackAfterAFailureToo) {
    QPushButton gomb(QStringLiteral("Összesít"));
    {
        const ui::Varakozas varj(&gomb);
        EXPECT_EQ(gomb.text(), QStringLiteral("Várjon"));
        EXPECT_FALSE(gomb.isEnabled());
    }
    EXPECT_EQ(gomb.text(), QStringLiteral("Összesít"));
    EXPECT_TRUE(gomb.isEnabled());

    EXPECT_THROW(
        {
            const ui::Varakozas varj(&gomb);
            throw std::runtime_error("a run that fails");
        },
        std::runtime_error);
    EXPECT_EQ(gomb.text(), QStringLiteral("Összesít"));
    EXPECT_TRUE(gomb.isEnabled());
}

TEST(Varakozas, TheWindowsOwnCheckDecidesTheEnablingAndAGoneButtonIsLeftAlone) {
    QPushButton gomb(QStringLiteral("Lekérdezés"));
    int hivasok = 0;
    {
        const ui::Varakozas varj(&gomb, [&] { ++hivasok; });
    }
    EXPECT_EQ(hivasok, 1);
    EXPECT_EQ(gomb.text(), QStringLiteral("Lekérdezés"));
    EXPECT_FALSE(gomb.isEnabled()) << "the window's check left it disabled (a field still empty)";

    auto elmulo = std::make_unique<QPushButton>(QStringLiteral("Javítás"));
    auto varj = std::make_unique<ui::Varakozas>(elmulo.get(), [&] { ++hivasok; });
    elmulo.reset(); // the window closed while the run lasted
    EXPECT_NO_THROW(varj.reset());
    EXPECT_EQ(hivasok, 1) << "nothing is done for a button that is gone";
}

// A step of the plain code that holds the program up (common::Varjon) shows "Várjon!" and its
// reason in a window of its own, painted before the step begins; a wait inside it shows its own
// reason until it ends; the window goes with the last one.
TEST(Varakozas, AWaitOfThePlainCodeShowsWhyInAWindowOfItsOwn) {
    const auto ablak = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("VarakozasAblak") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    const auto ok = [&] {
        return ablak()->findChild<QLabel*>(QStringLiteral("Label2"))->text().toStdString();
    };
    ui::QtDialogs d;
    d.VarakozasKezdete("Az év adatbázisát a program most készíti fel a mostani változatára.");
    ASSERT_NE(ablak(), nullptr);
    EXPECT_EQ(ablak()->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Várjon!"));
    EXPECT_EQ(ok(), "Az év adatbázisát a program most készíti fel a mostani változatára.");
    ablak()->grab().save(QStringLiteral(PELONAR_UI_SHOTS "/varakozas.png"));
    d.VarakozasKezdete("A(z) /adat/BEVA1503.001 fájlt most egy másik munkaállomás vagy program írja.");
    EXPECT_EQ(ok(), "A(z) /adat/BEVA1503.001 fájlt most egy másik munkaállomás vagy program írja.");
    d.VarakozasVege();
    EXPECT_EQ(ok(), "Az év adatbázisát a program most készíti fel a mostani változatára.");
    d.VarakozasVege();
    EXPECT_EQ(ablak(), nullptr);
    d.VarakozasVege(); // one too many changes nothing
    EXPECT_EQ(ablak(), nullptr);
}

// The engine waiting for another workstation's write holds the event loop up inside a database
// call: the wait window is shown and kept painted meanwhile, and nothing else of the program runs
// there: no timer runs (its slot would enter the waiting call).
TEST(Varakozas, AWaitInsideADatabaseCallShowsItsWindowAndRunsNoTimer) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pelonar_varakozas_db";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "y.db").string();
    const std::string ok =
        "Egy másik munkaállomás most ír az év adatbázisába; a program megvárja, amíg befejezi.";
    ui::QtDialogs d;
    bool latszott = false, idozitoFutott = false, idozitoAVarakozasban = false;
    int tartott = 0;
    // The other workstation's write ends once the wait has been told as lasting, whatever time that
    // takes on the machine, or at the latest once the waiting call has returned.
    std::promise<void> elenged;
    std::once_flag egyszer;
    const auto elengedes = [&] { std::call_once(egyszer, [&] { elenged.set_value(); }); };
    {
        engine::Database db(path);
        db.SetBusyWaitNotifier(
            {[&] {
                 d.VarakozasKezdete(ok);
                 for (QWidget* w : QApplication::topLevelWidgets())
                     if (w->objectName() == QStringLiteral("VarakozasAblak") && w->isVisible() &&
                         w->findChild<QLabel*>(QStringLiteral("Label2"))->text().toStdString() == ok) {
                         latszott = true;
                         w->grab().save(QStringLiteral(PELONAR_UI_SHOTS "/varakozas_adatbazis.png"));
                     }
                 idozitoAVarakozasban = idozitoFutott;
             },
             [&] {
                 ++tartott;
                 d.VarakozasTart();
                 idozitoAVarakozasban = idozitoAVarakozasban || idozitoFutott;
                 elengedes();
             },
             [&] { d.VarakozasVege(); }});
        std::promise<void> fogja;
        std::thread masik([&, jel = elenged.get_future()] {
            engine::Database m(path);
            m.Exec("BEGIN IMMEDIATE");
            fogja.set_value();
            jel.wait();
            m.Exec("COMMIT");
        });
        fogja.get_future().get();
        QTimer::singleShot(1, [&] { idozitoFutott = true; }); // a timer, not a call posted at once
        try {
            db.Exec("BEGIN IMMEDIATE");
            db.Exec("COMMIT");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        elengedes();
        masik.join();
    }
    EXPECT_TRUE(latszott);
    EXPECT_GT(tartott, 0);
    EXPECT_FALSE(idozitoAVarakozasban) << "a timer ran inside the waiting database call";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QStringLiteral("VarakozasAblak") && w->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return idozitoFutott; })) << "the timer runs once the event loop does";
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

QWidget* MegszakithatoVarakozas() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("VarakozasMegszakithato") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// A wait for others that the clerk may give up: "Várjon!", the reason as it stands at each look, and
// "Mégse". It ends by itself once there is no reason left, and at once when there is none at first;
// "Mégse" gives it up.
TEST(Varakozas, AWaitTheClerkMayGiveUpEndsByItselfOrAtMegse) {
    ui::QtDialogs d;
    EXPECT_TRUE(d.VarakozasAmig([] { return std::optional<std::string>(); }));
    EXPECT_EQ(MegszakithatoVarakozas(), nullptr);

    for (const bool megse : {false, true}) {
        SCOPED_TRACE(megse ? "the clerk presses Mégse" : "the others leave");
        int nezesek = 0;
        std::vector<std::string> latott;
        QTimer figyelo; // the clerk looking at the screen
        figyelo.setInterval(50);
        QObject::connect(&figyelo, &QTimer::timeout, [&] {
            QWidget* w = MegszakithatoVarakozas();
            if (!w)
                return;
            const std::string most = w->findChild<QLabel*>(QStringLiteral("Label2"))->text().toStdString();
            if (latott.empty() || latott.back() != most) {
                latott.push_back(most);
                w->grab().save(QStringLiteral(PELONAR_UI_SHOTS "/varakozas_megszakithato.png"));
            }
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Várjon!"));
            if (megse && nezesek >= 2)
                w->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        figyelo.start();
        const bool vege = d.VarakozasAmig([&]() -> std::optional<std::string> {
            ++nezesek;
            if (!megse && nezesek > 3)
                return std::nullopt;
            return "Az évet más munkaállomáson is megnyitották: GEP" + std::to_string(std::min(nezesek, 2)) +
                   ".";
        });
        EXPECT_EQ(vege, !megse);
        EXPECT_GE(nezesek, megse ? 2 : 4);
        EXPECT_EQ(latott, (std::vector<std::string>{"Az évet más munkaállomáson is megnyitották: GEP1.",
                                                    "Az évet más munkaállomáson is megnyitották: GEP2."}));
        EXPECT_EQ(MegszakithatoVarakozas(), nullptr);
    }
}
