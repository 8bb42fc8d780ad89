/*
 * Sets up the Qt application with its name and version, then runs TProgramEntry with the
 * executable path and the arguments after the program name.
 */
#include <QApplication>
#include <clocale>

#include "app/programEntry.h"
#include "platform/consoleMessageService.h"
#include "services/programTitle.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // C library number conversion uses '.' as the decimal point, whatever the system locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(ProgramName());
    QApplication::setApplicationVersion(QStringLiteral(NIMBALO_VERSION));
    ConsoleMessageService::InstallWhenHeadless();

    TProgramEntry entry(QCoreApplication::applicationFilePath(),
                        QCoreApplication::arguments().mid(1));
    return entry.Run();
}
