#include "ui/AboutWindow.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace velorin::ui {
namespace {

// A parent who asks where the names are kept, and whose data the program
// uses under which licence, finds it in the window.
TEST(AboutWindow, NamesVersionLicencesAndWhereTheUsersFilesLive) {
    auto window = CreateAboutWindow(nullptr, "/home/user/.local/share/velorin/favourites.sqlite",
                                    "/home/user/.config/velorin/velorin.conf");
    EXPECT_EQ(window->windowTitle(), "关于 Velorin");
    auto* about = window->findChild<QLabel*>("标签_关于");
    ASSERT_NE(about, nullptr);
    for (const char* expected : {VELORIN_VERSION, "MIT", "Unihan", "Unicode License v3", "OpenCC", "Apache License 2.0",
                                 "chinese-poetry", "pinyin-pro", "lunar-javascript", "/home/user/.local/share/velorin/favourites.sqlite",
                                 "/home/user/.config/velorin/velorin.conf", "仅供参考"}) {
        EXPECT_TRUE(about->text().contains(QString::fromUtf8(expected))) << expected;
    }
    auto* close = window->findChild<QPushButton*>("按钮_关闭");
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

// A folder name with markup in it is shown as written.
TEST(AboutWindow, ShowsPathsAsWritten) {
    auto window = CreateAboutWindow(nullptr, "/tmp/<b>x</b>/favourites.sqlite", "/tmp/a&b/velorin.conf");
    auto* about = window->findChild<QLabel*>("标签_关于");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains("/tmp/&lt;b&gt;x&lt;/b&gt;/favourites.sqlite"));
    EXPECT_TRUE(about->text().contains("/tmp/a&amp;b/velorin.conf"));
}

}  // namespace
}  // namespace velorin::ui
