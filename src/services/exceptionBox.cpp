/*
 * Reports an exception twice: to the debug log with an "Exception: " prefix, then in a modal
 * critical box captioned with the program's name.
 */
#include "services/exceptionBox.h"

#include <QString>

#include "platform/messageService.h"
#include "services/debugWin.h"
#include "services/programTitle.h"

namespace {
void showText(const QString& text) {
    debugLine(QStringLiteral("Exception: ") + text);
    messages().showMessage(ProgramName(), text, MessageIcon::Critical);
}
}  // namespace

void ShowExceptionBox(const std::exception& error) { showText(QString::fromUtf8(error.what())); }

void ShowUnknownExceptionBox() { showText(QStringLiteral("An unknown exception occurred.")); }
