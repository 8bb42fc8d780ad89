#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "services/deviceCommsInfo.h"
#include "services/mainServices.h"
#include "widgets/elidedComboBox.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class TfrmGuiSettings;
class TfrmPreluneConfig;
class TfrmSensor;
class TLanguage;
class TRegistryHandler;
class DrawnPicture;

// The main window: the root of the program. It holds the settings store, the
// translation table and the registry holder, loads the settings at start-up
// and saves them every minute and when it closes.
class TFormMain : public QWidget, public TFormMainServices {
    Q_OBJECT
public:
    // The settings working copy's version this program accepts.
    static constexpr const char* SettingsVersion = "5";

    // moduleFileName is the executable's full path; arguments are the command
    // line after the program name. Builds the controls and the debug log window
    // and becomes FormMain; Initialise does the rest of the start-up.
    TFormMain(const QString& moduleFileName, const QStringList& arguments,
              QWidget* parent = nullptr);
    ~TFormMain() override;

    // Settings, working directory, registry holder, translation table, options,
    // number format, language and captions, then FormCreate. False when a settings
    // file could not be loaded: the fatal box was shown and the program ended. A
    // missing translations file or a settings file that is not well-formed XML
    // throws, for the program entry's exception box.
    bool Initialise();

    TfrmGuiSettings* GetSettings() override { return settings.get(); }
    TLanguage* GetLanguage() override { return language.get(); }
    TRegistryHandler* GetRegistryHandler() override { return registry.get(); }
    bool ConnectToFirst() const override;
    bool ReceiveOnly() const override;
    void StepProgress() override;
    QObject* Handle() override { return this; }

    // The program folder, ending with '/'; empty, after an error box, without one.
    QString GetExePath() const;
    // The settings folder, ending with '/': <data home>/CorvelAppsData/Nimbalo/,
    // or the program folder when it cannot be made.
    QString GetAppDataPath() const;
    // Creates the settings store and loads the working copy or the default file.
    bool LoadGuiSettings();
    void SetWorkingDirectory();
    void FormCreate();
    void FormClose();
    void tmrOneMinuteTimer();
    void TranslateCaptions();
    QString LastSettingsPath() const { return lastSettingsPath; }

    // Scan, connect and connection end.
    void ScanForSensors();
    void RunDeviceScan();
    void FillConnectionList();
    void ConnectToSensor(int index);
    void OpenSensorConnection(const aDeviceCommsInfo* result);
    void SkipConnection();
    // The current connection, null when none.
    TfrmSensor* Connection() const { return connection; }
    // The last scan's results; the found list shows them in order.
    const std::vector<aDeviceCommsInfo>& ScanResults() const { return scanResults; }
    // A connection is being set up (its set-up processes window messages).
    bool SettingUpConnection() const { return settingUp; }

    QWidget* paHeader;
    DrawnPicture* Image1;
    DrawnPicture* Image3;
    QComboBox* cbLanguage;
    QPushButton* buDebug;
    QPushButton* buDeleteSensors;
    QWidget* paBody;
    DrawnPicture* Image2;
    QWidget* paRight;
    QStackedWidget* PageControl1;

    QWidget* tsWelcome;
    QCheckBox* cbConnectToFirst;
    QLabel* cbLabelConnectToFirst;
    QCheckBox* cbReceiveOnly;
    QLabel* cbLabelReceiveOnly;
    QCheckBox* cbUseDongle;
    QLabel* cbLabelUseDongle;
    QPushButton* buScan;
    QPushButton* ButtonSkipToQuokKin;

    QWidget* tsFound;
    QLabel* laMessage;
    QProgressBar* ProgressBar1;
    QPushButton* buSelectFile;
    QPushButton* buConnect;
    QPushButton* buTroubleshoot2;
    QPushButton* buRescan2;
    QPushButton* buSkip2;

    QWidget* tsNotFound;
    QLabel* laSensorNotFound;
    QPushButton* buTroubleshoot;
    QPushButton* buRescan;
    QPushButton* buSkip;

    QWidget* paFooter;
    QLabel* lbSelectConfigFile;
    QLineEdit* edConfigFileName;
    QLabel* lbSelectSensor;
    ElidedComboBox* cbConnections;

    QTimer* tmrOneMinute;

signals:
    // The window has closed (after the final save): the message loop ends.
    void Closed();

public slots:
    void cbLanguageSelect(int index);
    void buDebugClick();
    void cbConnectToFirstClick();
    void cbReceiveOnlyClick();
    void cbUseDongleClick();
    void buTroubleshootClick();
    void buScanClick();
    void buRescanClick();
    void buConnectClick();
    void buSkipClick();
    void ButtonSkipToQuokKinClick();
    void buSelectFileClick();
    void buDeleteSensorsClick();
    void OnConnectionClosed();
    void cbConnectionsChange(int index);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildHeader();
    void BuildBody();
    void BuildWelcomePage();
    void BuildFoundPage();
    void BuildNotFoundPage();
    void BuildFooter();
    void ConnectHandlers();
    void EndAtOnce(const QString& text);
    // Saves to the working copy; a failure is shown.
    void SaveSettings();
    void ShowSaveFailure();
    void ShowFoundPage();
    void ShowFileChoice(bool shown);
    void ShowMessage(const char* key);
    // The file box, Connect and the prompt as the selected found-list entry stands.
    void ShowSelectedEntryFile();
    // Connect is enabled only with something to connect: an entry in the found
    // list and, on a receive-only line (the file box shown), its parameter file.
    void UpdateConnectButton();
    void FreeConnection();
    void ConnectFailed();
    // The entry Connect will use: the one the found list selects.
    aDeviceCommsInfo* SelectedResult();

    QString moduleFileName;
    QStringList arguments;

    std::vector<aDeviceCommsInfo> scanResults;
    TfrmSensor* connection = nullptr;
    std::unique_ptr<TRegistryHandler> registry;
    bool connectToFirst = false;
    std::unique_ptr<TLanguage> language;
    bool receiveOnly = false;
    bool useDongle = false;
    QString lastSettingsPath;
    std::unique_ptr<TfrmGuiSettings> settings;
    // A failed timed save is shown once until a save succeeds again.
    bool timedSaveFailureShown = false;
    bool settingUp = false;
    // The window was closed while a connection was being set up.
    bool closeRequested = false;
    // The translation key laMessage shows, so a language change translates it too.
    const char* messageKey = nullptr;
    std::unique_ptr<TfrmPreluneConfig> preluneConfig;
};
