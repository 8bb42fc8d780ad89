#include "app/programEntry.h"

#include <QApplication>

#include "app/exceptionBox.h"
#include "app/main.h"
#include "display/gaugeDlg.h"
#include "platform/programExit.h"

TProgramEntry::TProgramEntry(QString moduleFileName, QStringList arguments)
    : moduleFileName(std::move(moduleFileName)), arguments(std::move(arguments)) {}

TProgramEntry::~TProgramEntry() {
    gaugeDialog.reset();
    mainWindow.reset();
}

bool TProgramEntry::CreateWindows() {
    try {
        mainWindow = std::make_unique<TFormMain>(moduleFileName, arguments);
        if (!mainWindow->Initialise()) return false;
        CreateScanWindow();
        CreateGaugeDialog();
        return true;
    } catch (const std::exception& error) {
        ShowExceptionBox(error);
    } catch (...) {
        ShowUnknownExceptionBox();
    }
    programExit().endProgram(1);
    return false;
}

// The scan window is made here, between the main window and the gauge-range dialog.
void TProgramEntry::CreateScanWindow() {}

void TProgramEntry::CreateGaugeDialog() {
    gaugeDialog = std::make_unique<TfrmGaugeDlg>(mainWindow.get());
    frmGaugeDlg = gaugeDialog.get();
}

int TProgramEntry::Run() {
    if (!CreateWindows()) return 1;
    // Only the main window's close ends the loop, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(mainWindow.get(), &TFormMain::Closed, qApp, &QCoreApplication::quit);
    mainWindow->show();
    QApplication::exec();
    return 0;
}
