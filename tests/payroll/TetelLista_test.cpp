// The item list keeps the program's order (code as bytes, then serial with the empty one first, then
// recurring serial), finds "the first item of a code" in that order, and keeps the items a step holds
// where they are while it changes.
#include "payroll/TetelLista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using payroll::Tetel;
using payroll::TetelLista;

namespace {

Tetel T(std::string kod, std::optional<int> sorszam = std::nullopt, std::optional<int> rj = std::nullopt,
        double osszeg = 0) {
    Tetel t;
    t.SF_JCKOD = std::move(kod);
    t.SF_SORSZAM = sorszam;
    t.SF_RJSORSZAM = rj;
    t.SF_OSSZEG = osszeg;
    return t;
}

std::vector<std::string> Sorrend(const TetelLista& l) {
    std::vector<std::string> v;
    for (const Tetel& t : l)
        v.push_back(t.SF_JCKOD + "/" + (t.SF_SORSZAM ? std::to_string(*t.SF_SORSZAM) : "-") + "/" +
                    (t.SF_RJSORSZAM ? std::to_string(*t.SF_RJSORSZAM) : "-"));
    return v;
}

TEST(TetelLista, KeepsCodesInByteOrderAndTheUnnumberedItemFirstWithinACode) {
    TetelLista l;
    for (Tetel t : {T("301"), T("101"), T("300A"), T("1000"), T("100"), T("250", 2, 1), T("250", 1, 2),
                    T("250", std::nullopt, 3), T("250", std::nullopt, 1), T("2999")})
        l.Hozzaad(t);
    EXPECT_EQ(Sorrend(l),
              (std::vector<std::string>{"100/-/-", "1000/-/-", "101/-/-", "250/-/1", "250/-/3", "250/1/2",
                                        "250/2/1", "2999/-/-", "300A/-/-", "301/-/-"}));
}

TEST(TetelLista, TheFirstOfACodeFollowsTheOrderAndItemsStayWhereAStepHoldsThem) {
    TetelLista l;
    Tetel& masodik = l.Hozzaad(T("250", 2, std::nullopt, 20));
    Tetel& elso = l.Hozzaad(T("250", 1, std::nullopt, 10));
    l.Hozzaad(T("100"));
    EXPECT_EQ(l.Elso("250"), &elso);
    EXPECT_EQ(l.Elso("25"), nullptr);
    EXPECT_EQ(l.Keres("250", std::nullopt), &elso);

    // A serial changed in place is seen at the next read; the references still name the same items.
    masodik.SF_SORSZAM.reset();
    EXPECT_EQ(l.Elso("250"), &masodik);
    EXPECT_EQ(*elso.SF_OSSZEG, 10);
    EXPECT_EQ(payroll::KodOsszeg(l, "250"), 30);

    EXPECT_TRUE(l.TorolElso("250"));
    EXPECT_EQ(l.Elso("250"), &elso);
    EXPECT_FALSE(l.TorolElso("999"));
    l.Hozzaad(T("250", 5));
    EXPECT_EQ(l.TorolMind("250"), 2);
    EXPECT_EQ(Sorrend(l), (std::vector<std::string>{"100/-/-"}));

    Tetel idegen;
    EXPECT_THROW(l.Torol(idegen), std::logic_error);
}

TEST(TetelLista, ACopyIsIndependentOfTheList) {
    TetelLista l;
    l.Hozzaad(T("100", std::nullopt, std::nullopt, 1000));
    TetelLista masolat = l;
    masolat.Elso("100")->SF_OSSZEG = 2000;
    masolat.Hozzaad(T("101"));
    EXPECT_EQ(*l.Elso("100")->SF_OSSZEG, 1000);
    EXPECT_EQ(l.Meret(), 1u);
    EXPECT_EQ(masolat.Meret(), 2u);
}

} // namespace
