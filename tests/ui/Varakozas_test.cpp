// The run button's "Várjon" guard: what the clerk sees while a run lasts, and that the button comes
// back however the run ends; the wait window of a step that holds the program up, with its reason.
#include "ui/QtDialogs.h"
#include "ui/Varakozas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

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

} // namespace
