// The overview's and the picture's numbers, the same in every locale.
#include "temp_dir.h"
#include "layout/plot_model.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

TEST(PlotModel, ByteTicksReadAsTheyDoInAnyLocale)
{
    const auto expectTicks = [](const std::string &where) {
        EXPECT_EQ(byteTick(750), "750") << where;
        EXPECT_EQ(byteTick(9999), "9999") << where;
        EXPECT_EQ(byteTick(12000), "12k") << where;
        EXPECT_EQ(byteTick(1.5e6), "1.5M") << where;
        EXPECT_EQ(byteTick(1.5e6, ","), "1,5M") << where;
    };
    expectTicks("C");
    // A locale that writes a decimal comma, made for the test: a saved
    // picture never takes it from the C library.
    TempDir dir;
    const std::string made = "localedef -i de_DE -f UTF-8 '" + dir.path() + "/de_DE.UTF-8' 2> /dev/null";
    if (std::system(made.c_str()) != 0)
        GTEST_SKIP() << "localedef could not make de_DE.UTF-8";
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    expectTicks("de_DE.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
}
