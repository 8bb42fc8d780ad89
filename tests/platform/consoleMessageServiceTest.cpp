/*
 * Exercises the message service used when no screen is present. The program's own dialogs still
 * run to their end code, questions answer no and file choosers return empty. The service is
 * installed only for headless platform names; the install test swaps the global service and then
 * puts the earlier one back.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QTimer>

#include "platform/consoleMessageService.h"

// Without a screen nobody can answer a question, but the program's own windows
// still do their work and end by themselves or by the program's hand.
namespace {

TEST(ConsoleMessageService, RunsTheProgramsOwnDialogsToTheResultTheyEndWith) {
    ConsoleMessageService service;
    // 7 is an arbitrary code beside accepted and rejected, so any value passed to done() must come
    // back unchanged from execDialog.
    for (const int ending : {int(QDialog::Accepted), int(QDialog::Rejected), 7}) {
        SCOPED_TRACE(ending);
        QDialog dialog;
        bool shownWhileRunning = false;
        // The zero-delay timer fires only once execDialog's event loop runs, so it sees the dialog
        // while shown and then ends it with the chosen code.
        QTimer::singleShot(0, &dialog, [&dialog, &shownWhileRunning, ending] {
            shownWhileRunning = dialog.isVisible();
            dialog.done(ending);
        });
        EXPECT_EQ(service.execDialog(dialog), ending);
        EXPECT_TRUE(shownWhileRunning);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(ConsoleMessageService, QuestionsAnswerNoAndFileChoosersAreCancelled) {
    ConsoleMessageService service;
    service.showMessage(QStringLiteral("Information"), QStringLiteral("text"),
                        MessageIcon::Information);
    EXPECT_FALSE(service.askYesNo(QStringLiteral("Warning"), QStringLiteral("Go on?")));
    EXPECT_TRUE(service.getOpenFileName(nullptr, QStringLiteral("Open"), {}, {}).isEmpty());
    EXPECT_TRUE(service.getSaveFileName(nullptr, QStringLiteral("Save"), {}, {}).isEmpty());
}

TEST(ConsoleMessageService, IsInstalledOnlyOnAPlatformWithoutAScreen) {
    for (const char* platform : {"offscreen", "minimal"}) {
        EXPECT_TRUE(ConsoleMessageService::IsHeadlessPlatform(QLatin1String(platform)));
    }
    // An empty platform name also counts as having a screen.
    for (const char* platform : {"xcb", "wayland", ""}) {
        EXPECT_FALSE(ConsoleMessageService::IsHeadlessPlatform(QLatin1String(platform)));
    }
    // Gives back the replaced service only on a headless platform; with a screen it gives null and
    // leaves the service as it was.
    std::unique_ptr<MessageService> previous = ConsoleMessageService::InstallWhenHeadless();
    if (!ConsoleMessageService::IsHeadlessPlatform(QGuiApplication::platformName())) {
        EXPECT_EQ(previous, nullptr) << "a screen keeps the boxes";
        return;
    }
    ASSERT_NE(previous, nullptr);
    EXPECT_NE(dynamic_cast<ConsoleMessageService*>(&messages()), nullptr);
    // Puts back the earlier service, so later tests in the same process get the original boxes
    // again.
    setMessageService(std::move(previous));
}

}  // namespace
