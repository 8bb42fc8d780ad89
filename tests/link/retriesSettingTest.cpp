/*
 * Checks that TfrmInterface takes its retries count from the user key-value store under
 * "txRetries", and writes 2 there when the value is absent. SetUp and TearDown both delete the
 * store file, so each test starts with no stored value and leaves none behind for later tests.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "fixtures/fakeMainWindow.h"
#include "link/interface.h"
#include "platform/keyValueStore.h"

namespace {

// The identity query's retries come from the stored "txRetries" value, which
// is created with 2 on first use.
class RetriesSetting : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(KeyValueStore::userStorePath()); }
    void TearDown() override { QFile::remove(KeyValueStore::userStorePath()); }
};

TEST_F(RetriesSetting, MissingValueIsCreatedWithTwo) {
    FakeMainWindow mainWindow;
    TfrmInterface iface;
    EXPECT_EQ(iface.retries, 2);
    KeyValueStore store(KeyValueStore::userStorePath());
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.readNumber("txRetries"), 2);
}

TEST_F(RetriesSetting, StoredValueIsUsed) {
    KeyValueStore store(KeyValueStore::userStorePath());
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.writeNumber("txRetries", 5));
    FakeMainWindow mainWindow;
    TfrmInterface iface;
    EXPECT_EQ(iface.retries, 5);
}

}  // namespace
