/*
 * Message service that writes each box and question as one caption: text line to stderr, answers
 * every question No, cancels file choosers, and still runs dialogs modally.
 */
#include "platform/consoleMessageService.h"

#include <QDialog>
#include <QGuiApplication>
#include <cstdio>

namespace {
void writeLine(const QString& caption, const QString& text) {
    const QByteArray line = (caption + QStringLiteral(": ") + text).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
    // Flushed at once so the line is out even if the process ends right after.
    std::fflush(stderr);
}
}  // namespace

void ConsoleMessageService::showMessage(const QString& caption, const QString& text, MessageIcon) {
    writeLine(caption, text);
}

bool ConsoleMessageService::askYesNo(const QString& caption, const QString& text) {
    // The printed [No] marks the answer given without asking.
    writeLine(caption, text + QStringLiteral(" [No]"));
    return false;
}

int ConsoleMessageService::execDialog(QDialog& dialog) { return dialog.exec(); }

QString ConsoleMessageService::getOpenFileName(QWidget*, const QString&, const QString&,
                                               const QString&) {
    return {};
}

QString ConsoleMessageService::getSaveFileName(QWidget*, const QString&, const QString&,
                                               const QString&) {
    return {};
}

bool ConsoleMessageService::IsHeadlessPlatform(const QString& platformName) {
    // Compares Qt platform plugin names only; any other name counts as a screen.
    return platformName == QStringLiteral("offscreen") || platformName == QStringLiteral("minimal");
}

std::unique_ptr<MessageService> ConsoleMessageService::InstallWhenHeadless() {
    if (!IsHeadlessPlatform(QGuiApplication::platformName())) return nullptr;
    return setMessageService(std::make_unique<ConsoleMessageService>());
}
