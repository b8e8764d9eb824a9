// The run button's "Várjon" guard: what the clerk sees while a run lasts, and that the button comes
// back however the run ends.
#include "ui/Varakozas.h"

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

} // namespace
