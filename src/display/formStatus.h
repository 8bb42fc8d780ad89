#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "display/kit/boldButtonGroup.h"
#include "display/kit/vdisplay.h"
#include "display/panelFactory.h"
#include "services/connectionMode.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class DrawnPicture;
class PanelScrollBox;
class TFormConfig;
class TfrmGuiSettings;
class TfrmSensorValues;
class TLanguage;
class TRegistryHandler;

// The live-display window of one sensor connection: one display panel per
// report field it can show, side by side in the scroll box sb1, refreshed on a
// fast timer, with the averaging and max/min-marker choice, the connection
// state, clock, line rate, heater state, logging, settings files and Disconnect
// in its footer.
class TFormStatus : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxDisplays = 60;
    static constexpr int MinWidth = 760;
    static constexpr int MinHeight = 595;
    static constexpr int DividerWidth = 11;
    static constexpr int DividerHeight = 403;

    // The factory creates the panels; tests give one that makes stand-ins.
    explicit TFormStatus(QWidget* owner = nullptr, PanelFactory factory = CreatePanel);
    ~TFormStatus() override;

    void SetConfig(TFormConfig* config) { this->config = config; }
    // Kept only; the window makes no use of it.
    void SetRegistryHandler(TRegistryHandler* registry) { this->registry = registry; }
    void SetSensorValues(TfrmSensorValues* values) { this->values = values; }
    // Builds the panels and sets the start state: connection state, refresh
    // period, averaging sizes, markers, real-time averaging and heater label.
    void Start(ConnectionMode mode, const QString& identityText);
    // Starts the refresh and the one-second timer.
    void StartTimers();

    // Loads a settings file into a store of its own and applies its panel
    // settings, averaging type and markers; a file that cannot be read applies nothing.
    void LoadSettingsFile(const QString& fileName);
    // The program folder, where the default settings file lies; tests point it elsewhere.
    void SetProgramFolder(const QString& folder) { programFolder = folder; }

    int DisplayCount() const { return static_cast<int>(displays.size()); }
    int DialCount() const { return dialCount; }
    VDisplay* Display(int index) const { return displays.at(static_cast<size_t>(index)); }
    const PanelLayout& Layout() const { return layout; }
    ConnectionMode Mode() const { return connectionMode; }
    int RefreshMs() const { return refreshMs; }
    bool MarkersOn() const { return markersOn; }
    int AveragingType() const { return averagingType; }
    int TwoMinAvgSize() const { return twoMinAvgSize; }
    int TenMinAvgSize() const { return tenMinAvgSize; }

    // The timers' work.
    void tmrRefreshTimer();
    void TimerOneSecTimer();
    void TimerClockTimer();
    void Timer2MinTimer();
    void Timer10MinTimer();

    // The footer buttons.
    void BitBtnRealTimeClick();
    void BitBtn2MinClick();
    void BitBtn10MinClick();
    void BitBtnMarkersOnClick();
    void BitBtnMarkersOffClick();
    void BitBtnMarkersResetClick();
    void BitBtnLoggingClick();
    void BitBtnDisconnectClick();
    void buLoadSettingsClick();
    void buSaveSettingsClick();
    void buDefaultSettingsClick();

    void FormShow();
    void FormResize();
    void FormClose();

    QWidget* paHeader;
    DrawnPicture* Image1;
    DrawnPicture* Image2;
    QWidget* paMain;
    PanelScrollBox* sb1;
    QWidget* paFooterBgnd;
    QWidget* paFooterLeft;
    QWidget* paFooterCentre;
    QWidget* paFooterRight;
    QLabel* LabelAveraging;
    QPushButton* BitBtnRealTime;
    QPushButton* BitBtn2Min;
    QPushButton* BitBtn10Min;
    QLabel* LabelSpeedMarkers;
    QPushButton* BitBtnMarkersOn;
    QPushButton* BitBtnMarkersOff;
    QPushButton* BitBtnMarkersReset;
    QLabel* Label1;
    QLabel* LabelConnectionStatus;
    DrawnPicture* ImageConnectionFull;
    DrawnPicture* ImageConnectionHalf;
    DrawnPicture* ImageConnectionNone;
    DrawnPicture* ImageBadConnection;
    QLabel* LabelDataRate;
    DrawnPicture* Image5;
    QLabel* LabelTime;
    QLabel* LabelUnitName;
    QLabel* laHeatingSwitchState;
    QLabel* laHeatingFaultState;
    QProgressBar* ProgressBarGrabConfig;
    QPushButton* buLoadSettings;
    QPushButton* buSaveSettings;
    QPushButton* buDefaultSettings;
    QPushButton* BitBtnLogging;
    QPushButton* BitBtnDisconnect;
    QTimer* tmrRefresh;
    QTimer* TimerOneSec;
    QTimer* TimerClock;
    QTimer* Timer2Min;
    QTimer* Timer10Min;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildHeader();
    void BuildFooter();
    QWidget* BuildFooterLeft();
    QWidget* BuildFooterCentre();
    QWidget* BuildFooterRight();
    void TranslateCaptions();
    void ConnectHandlers();
    QString Translate(const QString& key) const;
    void SetButtonCaption(QPushButton* button, const QString& text);

    void BuildPanels();
    void AddPanel(const PanelPlan& plan);
    // The largest the window may be: its frame inside the screen's free area.
    QSize SizeRoom() const;
    // The largest the window opens: SizeRoom less a margin of 30.
    QSize SizeCap() const;
    // The least size the window keeps, 760 x 595, or SizeRoom where that is
    // smaller: on a short screen the panels scroll and the footer stays in reach.
    QSize LeastSize() const;
    // On another screen the window keeps to that screen's free area.
    void ScreenChanged();
    // Lays the panels out for a scroll box whose panels share the given width.
    void ResizePanels(int areaWidth, const PanelLayout& trial) const;
    // The width of the strip of panels and dividers once laid out in a window
    // of the given width, and that width where the panels settle, at most cap.
    int StripWidthAt(int windowWidth) const;
    int ShownStripWidth(int cap) const;
    void ShowConnectionState(const QString& identityText);
    void ShowHeaterLabel(const QString& identityText);
    void UpdateHeaterLabels();
    void SelectAveraging(int type);
    void SelectMarkers(bool on);

    PanelFactory factory;
    TLanguage* language = nullptr;
    TfrmGuiSettings* settings = nullptr;
    TFormConfig* config = nullptr;
    TfrmSensorValues* values = nullptr;
    TRegistryHandler* registry = nullptr;
    // The store of the settings file loaded last.
    std::unique_ptr<TfrmGuiSettings> loadedSettings;
    QString programFolder;

    ConnectionMode connectionMode = MODE_DISCONNECTED;
    int refreshMs = 60;
    bool markersOn = false;
    int averagingType = 0;
    int ticks2Min = 0;
    int ticks10Min = 0;
    int twoMinAvgSize = 0;
    int tenMinAvgSize = 0;
    std::vector<VDisplay*> displays;
    int dialCount = 0;
    PanelLayout layout;
    DrawnPicture* lastDivider = nullptr;

    BoldButtonGroup averagingButtons;
    BoldButtonGroup markerButtons;
};
