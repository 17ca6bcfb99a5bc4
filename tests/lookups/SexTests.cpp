#include "lookups/Sex.h"

#include <gtest/gtest.h>

using namespace velorin;

// Only the two words the boxes, the store and the command line write are a sex.
TEST(Sex, IsReadFromItsTextAndNothingElse) {
    for (const Sex sex : {Sex::Boy, Sex::Girl}) EXPECT_EQ(SexOfText(SexText(sex)), sex);
    EXPECT_EQ(SexText(Sex::Boy), "男");
    EXPECT_EQ(SexText(Sex::Girl), "女");
    for (const char* other : {"", "男 ", "通", "boy", "男女"}) EXPECT_EQ(SexOfText(other), std::nullopt) << other;
}
