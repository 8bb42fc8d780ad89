#include "platform/consoleMessageService.h"

#include <QDialog>
#include <cstdio>

namespace {
void writeLine(const QString& caption, const QString& text) {
    const QByteArray line = (caption + QStringLiteral(": ") + text).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}
}  // namespace

void ConsoleMessageService::showMessage(const QString& caption, const QString& text, MessageIcon) {
    writeLine(caption, text);
}

bool ConsoleMessageService::askYesNo(const QString& caption, const QString& text) {
    writeLine(caption, text + QStringLiteral(" [No]"));
    return false;
}

int ConsoleMessageService::execDialog(QDialog& dialog) {
    dialog.setResult(QDialog::Rejected);
    return QDialog::Rejected;
}

QString ConsoleMessageService::getOpenFileName(QWidget*, const QString&, const QString&,
                                               const QString&) {
    return {};
}

QString ConsoleMessageService::getSaveFileName(QWidget*, const QString&, const QString&,
                                               const QString&) {
    return {};
}

bool ConsoleMessageService::IsHeadlessPlatform(const QString& platformName) {
    return platformName == QStringLiteral("offscreen") || platformName == QStringLiteral("minimal");
}
