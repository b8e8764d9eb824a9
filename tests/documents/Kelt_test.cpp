// The date lines left to be filled in by hand.
#include "documents/Kelt.h"

#include <gtest/gtest.h>

TEST(Kelt, TheYearIsPrintedTheRestIsWrittenByHand) {
    EXPECT_EQ(documents::KeltSor("2015"), "......................... 2015. ............hó ......nap");
    EXPECT_EQ(documents::DatumSor("2016"), "2016. ............hó ......nap");
    EXPECT_EQ(documents::KeltSor(""), ""); // no year text in the value sets
    EXPECT_EQ(documents::DatumSor(""), "");
}
