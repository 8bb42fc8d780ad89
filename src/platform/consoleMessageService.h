#pragma once

#include "platform/messageService.h"

// Message service for a run without a screen (the offscreen or minimal platform):
// boxes are written to stderr as "caption: text" and nothing waits for an answer
// that nobody could give: questions answer No, file choosers are cancelled. The
// program's own windows (the scan window, the range, format and logging dialogs)
// still run as they do on a screen, since the program does its work in them.
class ConsoleMessageService final : public MessageService {
public:
    void showMessage(const QString& caption, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& caption, const QString& text) override;
    int execDialog(QDialog& dialog) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;

    // True on a platform that shows nothing to a user.
    static bool IsHeadlessPlatform(const QString& platformName);
    // Makes this the program's message service when the application runs on such a
    // platform; the service it replaced, or null when there is a screen and nothing
    // changed.
    static std::unique_ptr<MessageService> InstallWhenHeadless();
};
