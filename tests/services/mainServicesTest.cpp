/*
 * Tests the process-wide FormMain pointer and the posting of connection-closed events. A
 * FakeMainWindow sets FormMain to itself while it lives, and a nested one sets it back to the
 * outer window when destroyed. PostConnectionClosed queues one event per call for the current main
 * window's handle. The count rises only when Qt delivers posted events, and an event posted while
 * no main window exists is not handled by a window created afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "fixtures/fakeMainWindow.h"
#include "services/mainServices.h"

namespace {

TEST(MainServices, FakeIsTheMainWindowWhileItLives) {
    // Precondition: no other test left a main window registered.
    ASSERT_EQ(FormMain, nullptr);
    {
        FakeMainWindow outer;
        EXPECT_EQ(FormMain, &outer);
        EXPECT_NE(FormMain->GetLanguage(), nullptr);
        EXPECT_NE(FormMain->GetRegistryHandler(), nullptr);
        {
            FakeMainWindow inner;
            EXPECT_EQ(FormMain, &inner);
        }
        // Destroying the inner fake restores the outer one, not nullptr.
        EXPECT_EQ(FormMain, &outer);
        outer.connectToFirst = true;
        EXPECT_TRUE(FormMain->ConnectToFirst());
        EXPECT_FALSE(FormMain->ReceiveOnly());
        FormMain->StepProgress();
        FormMain->StepProgress();
        EXPECT_EQ(outer.progressSteps, 2);
    }
    EXPECT_EQ(FormMain, nullptr);
}

TEST(MainServices, ConnectionClosedIsPostedOncePerCall) {
    FakeMainWindow mainWindow;
    PostConnectionClosed();
    PostConnectionClosed();
    // Posted, not sent: nothing is handled before the queue is served.
    EXPECT_EQ(mainWindow.handle.connectionClosedEvents, 0);
    QCoreApplication::sendPostedEvents(&mainWindow.handle);
    EXPECT_EQ(mainWindow.handle.connectionClosedEvents, 2);
    QCoreApplication::sendPostedEvents();
    // A second delivery pass adds nothing: each posted event is handled once.
    EXPECT_EQ(mainWindow.handle.connectionClosedEvents, 2);
}

TEST(MainServices, ConnectionClosedWithoutMainWindowGoesNowhere) {
    ASSERT_EQ(FormMain, nullptr);
    PostConnectionClosed();
    FakeMainWindow later;
    QCoreApplication::sendPostedEvents();
    // With FormMain null at posting time, the event does not reach a window that registers
    // afterwards.
    EXPECT_EQ(later.handle.connectionClosedEvents, 0);
}

}  // namespace
