/*
 * Checks that the data and config home folders take their environment variable only when it holds
 * an absolute path. Otherwise they fall back to .local/share and .config under HOME.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fixtures/testSupport.h"
#include "platform/userFolders.h"

namespace {

TEST(UserFolders, OnlyAnAbsoluteValueIsUsedElseTheDefault) {
    QTemporaryDir home;
    EnvironmentValue homeValue("HOME", home.path().toLocal8Bit());
    struct Case {
        QByteArray value;
        bool used;
    };
    const Case cases[] = {
        {"/srv/nimbalo/xdg", true}, {"reldata", false}, {"./here", false},
        {"../up/xdg", false},       {"~/xdg", false},   {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.constData());
        EnvironmentValue data("XDG_DATA_HOME", c.value);
        EnvironmentValue config("XDG_CONFIG_HOME", c.value);
        EXPECT_EQ(UserFolders::dataHome(),
                  c.used ? QString::fromLocal8Bit(c.value) : home.path() + "/.local/share");
        EXPECT_EQ(UserFolders::configHome(),
                  c.used ? QString::fromLocal8Bit(c.value) : home.path() + "/.config");
    }
}

}  // namespace
