#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class EnterPressesFocusedButton;
class NoNegativeBaseSize;
class TFormMain;
class TfrmCommsInit;
class TfrmGaugeDlg;

// The program's start and run: the windows made at start-up, in their order,
// then the message loop until the main window closes.
class TProgramEntry {
public:
    // moduleFileName is the executable's full path; arguments are the command
    // line after the program name.
    TProgramEntry(QString moduleFileName, QStringList arguments);
    ~TProgramEntry();

    // Creates the main window (with its start-up), the scan window and the
    // gauge-range dialog. False when the program was ended: a settings file that
    // could not be loaded, or an exception, shown in a box, ends it with status 1.
    bool CreateWindows();
    // CreateWindows, then shows the main window and runs until it closes; the exit status.
    int Run();

    TFormMain* MainWindow() const { return mainWindow.get(); }

private:
    void CreateScanWindow();
    void CreateGaugeDialog();

    QString moduleFileName;
    QStringList arguments;
    // For every window of the program, from its start to its end.
    std::unique_ptr<EnterPressesFocusedButton> enterKey;
    std::unique_ptr<NoNegativeBaseSize> baseSizes;
    // Freed in the reverse order of their making.
    std::unique_ptr<TFormMain> mainWindow;
    std::unique_ptr<TfrmCommsInit> scanWindow;
    std::unique_ptr<TfrmGaugeDlg> gaugeDialog;
};
