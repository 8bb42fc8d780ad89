#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "services/deviceCommsInfo.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class PortScanner;

// The scan window: each time it is shown it scans the ports for sensors; when
// a scan finds nothing its manual page tries one port at one baud rate. It
// keeps the results of the last scan or try until the next one. Created once,
// shown modally by the main window; stays on top.
class TfrmCommsInit : public QDialog {
    Q_OBJECT
public:
    static constexpr int CloseDelayMs = 1000;

    explicit TfrmCommsInit(QWidget* owner = nullptr);
    ~TfrmCommsInit() override;

    // Shows the window modally through the message service; the scan starts once it shows.
    int ShowModal();
    // The results of the last scan or try, owned by this window until its next one.
    std::vector<aDeviceCommsInfo>& GetFoundSensors();
    PortScanner* Scanner() const { return scanner; }
    // A scan or a manual try is under way: the window will not close.
    bool IsBusy() const;

    void FormShow();
    void FormClose();
    bool FormCloseQuery() const;
    void StartScan();
    void buScanClick();
    void buTryClick();
    void cbBaudChange(int index);
    void buCloseClick();
    void tmrCloseTimer();

    QGroupBox* gbProgress;
    QPushButton* buScan;
    QProgressBar* pb1;
    QTabWidget* PageControl1;
    QWidget* tabStatus;
    QListWidget* lbPorts;
    QWidget* tabManual;
    QGroupBox* gbPortSettings;
    QLabel* laComPort;
    QLineEdit* edComPort;
    QLabel* laBaudRate;
    QComboBox* cbBaud;
    QPushButton* buTry;
    QPlainTextEdit* Memo2;
    QPushButton* buClose;
    QTimer* tmrClose;

public slots:
    // Every way of closing ends here: refused while busy, else the manual settings are kept.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Texts {
        QString scanning;
        QString abort;
        QString scan;
        QString status;
        QString manualSetup;
        QString selectPortSettings;
        QString tryText;
        QString close;
        QString scanAborted;
        QString scanComplete;
        QString found;
        QString noSensorFound;
        QString invalidComNum;
        QString failedToOpenPort;
    };

    void TranslateTexts();
    void ScanOnShow();
    void RunScan();
    void RunManualTry();
    void SaveManualSettings();
    void RefreshPortList();
    void ShowScanningPort(const QString& name);
    void ShowBaudTry(int tryNumber);

    PortScanner* scanner;
    Texts texts;
    bool scanDueForShow = false;
};

// The one scan window, made at start-up; null before it and after it is gone.
extern TfrmCommsInit* frmCommsInit;
