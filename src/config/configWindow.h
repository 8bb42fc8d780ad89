#pragma once

#include <QWidget>

#include "services/connectionMode.h"

class DrawnPicture;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class TFormConfig;
class TFormRequestReportFormat;
class TLanguage;

// The configuration window of one sensor connection, around its configuration
// model: connection state, the sensor's identity, a clock, and the buttons for
// the live display, the report format of received lines and disconnecting.
// It follows the model: each TFormConfig::SetConnection shows the new state and
// makes a new report-format dialog. Closing it (unless busy) posts
// WM_CONNECTION_CLOSED to the main window and hides it.
class TFormConfigWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 749;
    static constexpr int ClientHeight = 548;

    // The model must outlive the window.
    explicit TFormConfigWindow(TFormConfig& model, QWidget* parent = nullptr);
    ~TFormConfigWindow() override;

    TFormConfig& Model() { return model; }
    // Shows the model's connection state and leaves the busy state.
    void ShowConnectionState();
    // Disables every button and refuses to close.
    void SetBusy();
    bool IsBusy() const { return busy; }
    bool DownloadRequested() const { return downloadRequested; }
    TFormRequestReportFormat* FormatDialog() const { return formatDialog; }

    QTabWidget* PageControlDevice;
    QProgressBar* ProgressBar;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QPushButton* ButtonGetDeviceSettings;
    QPushButton* ButtonSaveToDevice;
    QPushButton* ButtonLoadConfigFile;
    QPushButton* ButtonSaveConfigFile;
    QPushButton* ButtonBackupDeviceConfig;
    QPushButton* ButtonRestoreDeviceConfig;
    QPushButton* ButtonUploadCalibrationFile;
    QPushButton* ButtonCreateEngineeringBackup;
    QPushButton* ButtonRestoreEngineeringFile;
    DrawnPicture* Image1;
    QLabel* Label1;
    QLabel* LabelConnectionStatus;
    DrawnPicture* ImageConnectionNone;
    DrawnPicture* ImageConnectionFull;
    DrawnPicture* ImageConnectionHalf;
    QLabel* LabelUnitName;
    DrawnPicture* Image5;
    QLabel* LabelTime;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtnViewDisplay;
    QPushButton* BitBtnDefineRxFormat;
    QPushButton* BitBtnDisconnect;
    QTimer* TimerClock;

public slots:
    void TimerClockTimer();
    void BitBtnViewDisplayClick();
    void BitBtnDefineRxFormatClick();
    void BitBtnDisconnectClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void TranslateCaptions();
    void FormShow();
    void OnConnectionSet();
    void MakeFormatDialog();
    QString Text(const char* key, const char* english) const;

    TFormConfig& model;
    TFormRequestReportFormat* formatDialog = nullptr;
    TLanguage* language = nullptr;
    bool downloadRequested = false;
    bool busy = false;
};
