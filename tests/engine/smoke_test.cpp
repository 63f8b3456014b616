/*
 * Fails unless the version string supplied by the build is 0.1.0.
 */
#include <gtest/gtest.h>

TEST(Build, LinksTheEngine)
{
    EXPECT_STREQ(RUZARUVI_VERSION, "0.1.0");
}
