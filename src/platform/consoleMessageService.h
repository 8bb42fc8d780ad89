#pragma once

#include "platform/messageService.h"

// Message service for a run without a screen (the offscreen or minimal platform):
// boxes are written to stderr as "caption: text" and nothing waits for an answer
// that nobody could give. Questions answer No, dialogs are cancelled.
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
};
