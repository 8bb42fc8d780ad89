/*
 * Tests how COM port numbers, counted from 0, map to device paths. The checks cover the fixed
 * default table and an override folder of COMn links. That folder either replaces the whole map or
 * overrides single ports, and its links are used even when their target is missing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/testSupport.h"
#include "platform/portMap.h"

namespace {

TEST(PortMap, DefaultTable) {
    struct Row {
        int port;
        const char* path;
    };
    // Ports 0–15 are USB adapters and 16–31 ACM devices counted from 0 again, so 16 gives ttyACM0.
    // 32–63 are built-in serial lines, and anything else, negative included, has no path.
    const Row rows[] = {{0, "/dev/ttyUSB0"},  {15, "/dev/ttyUSB15"}, {16, "/dev/ttyACM0"},
                        {31, "/dev/ttyACM15"}, {32, "/dev/ttyS0"},    {63, "/dev/ttyS31"},
                        {64, ""},              {99, ""},              {100, ""},
                        {-1, ""}};
    for (const Row& row : rows) EXPECT_EQ(PortMap::defaultDevicePath(row.port), row.path) << row.port;
}

TEST(PortMap, ExclusiveFolderIsTheWholeMap) {
    PortsFolder ports;
    ASSERT_TRUE(QFile::link("/dev/null", ports.path() + "/COM5"));
    EXPECT_TRUE(PortMap::overrideFolderIsExclusive());
    // Port 4 is named COM5 because COM names count from 1. With the folder exclusive, ports it
    // lacks get no path rather than their default.
    EXPECT_EQ(PortMap::devicePath(4), ports.path() + "/COM5");
    EXPECT_EQ(PortMap::devicePath(0), "");
    EXPECT_EQ(PortMap::devicePath(40), "");
}

TEST(PortMap, ConfigHomeFolderOverridesSinglePorts) {
    ASSERT_FALSE(qEnvironmentVariableIsSet("NIMBALO_PORTS_DIR"));
    const QString folder = PortMap::overrideFolder();
    EXPECT_TRUE(folder.endsWith("/Corvel/Nimbalo/ports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link("/dev/null", folder + "/COM2"));
    // This folder only overrides single ports. Port 1 takes COM2, port 0 keeps its default and 70
    // stays outside the table.
    EXPECT_EQ(PortMap::devicePath(1), folder + "/COM2");
    EXPECT_EQ(PortMap::devicePath(0), "/dev/ttyUSB0");
    EXPECT_EQ(PortMap::devicePath(70), "");
    // This folder is not temporary, so the link is removed for later tests.
    QFile::remove(folder + "/COM2");
}

TEST(PortMap, DanglingEntryStillNamesThePort) {
    PortsFolder ports;
    ASSERT_TRUE(QFile::link("/dev/nonexistent-adapter", ports.path() + "/COM1"));
    // The link is used by its name, without checking that its target exists.
    EXPECT_EQ(PortMap::devicePath(0), ports.path() + "/COM1");
}

}  // namespace
