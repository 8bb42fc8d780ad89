/*
 * Builds the program's windows in a fixed order, then runs the Qt message loop until the main
 * window reports that it closed. The scan window and the gauge dialog take the main window as
 * their parent, so it is made and initialised first. An exception during creation is shown in a
 * box and ends the program with status 1.
 */
#include "app/programEntry.h"

#include <QApplication>

#include "app/main.h"
#include "display/kit/gaugeDlg.h"
#include "link/commsInit.h"
#include "platform/noNegativeBaseSize.h"
#include "platform/programExit.h"
#include "services/exceptionBox.h"
#include "widgets/enterPressesFocusedButton.h"

TProgramEntry::TProgramEntry(QString moduleFileName, QStringList arguments)
    : moduleFileName(std::move(moduleFileName)),
      arguments(std::move(arguments)),
      enterKey(std::make_unique<EnterPressesFocusedButton>()),
      baseSizes(std::make_unique<NoNegativeBaseSize>()) {}

TProgramEntry::~TProgramEntry() {
    // The child windows are freed first, while the main window given to them as parent still
    // exists.
    gaugeDialog.reset();
    scanWindow.reset();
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
    // Reached only after an exception box; a false Initialise has already ended the program
    // itself.
    programExit().endProgram(1);
    return false;
}

void TProgramEntry::CreateScanWindow() {
    scanWindow = std::make_unique<TfrmCommsInit>(mainWindow.get());
    frmCommsInit = scanWindow.get();
}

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
