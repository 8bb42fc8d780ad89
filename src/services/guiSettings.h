#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "services/nimbaloSettings.h"

// The settings store over one loaded settings document. Getters fill their
// out-parameter and return true only when they read a value; a missing section
// or panel entry (or no document) is silent, a value that cannot be read inside
// an existing one shows the "Warning: GuiSettings" box. Setters change only the
// document in memory, never create a section or panel entry, and return false
// when there is none. Only Save and SaveIfIdle write the file.
class TfrmGuiSettings : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxTimingMs = 60000;

    explicit TfrmGuiSettings(QObject* owner = nullptr);

    // Loads and checks a file. False when it does not exist (the store keeps what it
    // had), when its root is not QVguisettings, or when its description is not
    // "NIMBALO SETTINGS FILE" (the document stays loaded). Throws std::runtime_error
    // when the file cannot be read or is not well-formed XML; the store then keeps
    // what it had.
    bool Load(const QString& fileName);
    // Writes the root element followed by CR LF, atomically: a failed or interrupted
    // save leaves the previous file whole. False, with a debug line and the reason in
    // LastSaveError(), when nothing is loaded or the file cannot be written.
    bool Save(const QString& fileName);
    // As Save, but writes nothing and returns false while a Save is writing.
    bool SaveIfIdle(const QString& fileName);
    QString LastSaveError() const { return lastSaveError; }
    bool HasDocument() const { return root.has_value(); }

    // The root's version as decimal text; false, text untouched, when unreadable.
    bool GetVersion(QString& text);
    bool FindCategory(const QString& name, TXMLQVcategoryType& section);
    bool FindCategoryInput(const QString& name, const QString& input, TXMLQVcategoryType& section);
    bool FindPanel(TXMLQVcategoryType& section, const QString& measurement, TXMLQVpanelType& panel);

    // "Comms". The three timings read clamped to 0..MaxTimingMs.
    bool GetFirsttryport(int& port);
    bool SetFirsttryport(int port);
    bool GetFirsttrybaud(int& baud);
    bool SetFirsttrybaud(int baud);
    bool GetResponseTimeout(int& ms);
    bool GetInterCharDelay(int& ms);
    bool GetPowerOnTime(int& ms);
    bool GetManualComport(int& port);
    bool SetManualComport(int port);
    bool GetManualBaudRate(int& index);
    bool SetManualBaudRate(int index);
    bool GetConnectToFirstSensor(bool& on);  // on when not 0
    bool SetConnectToFirstSensor(bool on);
    bool GetReceiveOnly(bool& on);  // on when above 0
    bool SetReceiveOnly(bool on);
    bool GetUseDongle(bool& on);  // on when above 0
    bool SetUseDongle(bool on);

    // "General"
    bool GetLanguage(int& index);
    bool SetLanguage(int index);

    // "Status". The refresh period is taken only when above 0 (true either way);
    // averaging sizes of 0 or less count as missing, without a box.
    bool GetRefreshMillseconds(int& ms);
    bool GetTwoMinAvgSize(int& samples);
    bool SetTwoMinAvgSize(int samples);
    bool GetTenMinAvgSize(int& samples);
    bool SetTenMinAvgSize(int samples);
    bool GetDisplayMarkers(bool& on);  // on when not 0
    bool SetDisplayMarkers(bool on);
    bool GetAveragingType(int& type);
    bool SetAveragingType(int type);

    // "Logging". A missing text key reads as empty text, without a box.
    bool GetLogFileLocation(QString& path);
    bool SetLogFileLocation(const QString& path);
    bool GetUserHeader(QString& header);
    bool SetUserHeader(const QString& header);
    bool GetNumLogsPerFile(int& entries);
    bool SetNumLogsPerFile(int entries);
    bool GetLoggingEnabled(bool& on);  // on when not 0
    bool SetLoggingEnabled(bool on);
    bool GetAddTimeStamp(bool& on);  // on when not 0
    bool SetAddTimeStamp(bool on);
    bool GetRotateFiles(bool& on);  // on when not 0
    bool SetRotateFiles(bool on);

    // Panel entries: "InternalSensorPanelSettings" by measurement; the analog and
    // digital sections by input (AN1..AN10, DIG1..DIG10) and measurement.
    bool GetInternalUnits(const QString& measurement, QString& units);
    bool SetInternalUnits(const QString& measurement, const QString& units);
    bool GetAnalogUnits(const QString& input, const QString& measurement, QString& units);
    bool SetAnalogUnits(const QString& input, const QString& measurement, const QString& units);
    bool GetDigitalUnits(const QString& input, const QString& measurement, QString& units);
    bool SetDigitalUnits(const QString& input, const QString& measurement, const QString& units);

    // Gauge limits: false without a box when the two stored texts are equal (no
    // stored range); a text that is not a finite number shows the warning, and when
    // only the maximum fails the minimum has already been stored. The setters refuse
    // values that are not finite.
    bool GetInternalGaugeLimits(const QString& measurement, double& min, double& max);
    bool SetInternalGaugeLimits(const QString& measurement, double min, double max);
    bool GetAnalogGaugeLimits(const QString& input, const QString& measurement, double& min,
                              double& max);
    bool SetAnalogGaugeLimits(const QString& input, const QString& measurement, double min,
                              double max);
    bool GetDigitalGaugeLimits(const QString& input, const QString& measurement, double& min,
                               double& max);
    bool SetDigitalGaugeLimits(const QString& input, const QString& measurement, double min,
                               double max);

    // Internal panel flags, on when above 0.
    bool GetShowGust(const QString& measurement, bool& on);
    bool SetShowGust(const QString& measurement, bool on);
    bool GetShowMaritime(const QString& measurement, bool& on);
    bool SetShowMaritime(const QString& measurement, bool on);

    // Gauge-limit text: up to 15 significant digits, '.' as decimal separator.
    static QString FormatLimit(double value);
    // Nothing unless the text is a finite decimal number.
    static std::optional<double> ParseLimit(const QString& text);

protected:
    // Replaces the file with the content; false with the reason when it cannot.
    virtual bool WriteFile(const QString& fileName, const QByteArray& content, QString& error);

private:
    enum class FlagRule { NotZero, AboveZero };

    bool Write(const QString& fileName);
    void Warn(const QString& text) const;

    bool GetWhole(const QString& section, const QString& key, int& value);
    bool GetFlag(const QString& section, const QString& key, FlagRule rule, bool& on);
    bool GetText(const QString& section, const QString& key, QString& text);
    bool SetWhole(const QString& section, const QString& key, int value);
    bool SetFlag(const QString& section, const QString& key, bool on);
    bool SetText(const QString& section, const QString& key, const QString& text);
    bool GetClampedTiming(const QString& key, int& ms);
    bool GetAvgSize(const QString& key, int& samples);

    bool InternalPanel(const QString& measurement, TXMLQVpanelType& panel);
    bool InputPanel(const QString& section, const QString& input, const QString& measurement,
                    TXMLQVpanelType& panel);
    bool ReadUnits(TXMLQVpanelType& panel, const QString& warning, QString& units);
    bool ReadLimits(TXMLQVpanelType& panel, const QString& warning, double& min, double& max);
    static bool WriteLimits(TXMLQVpanelType& panel, double min, double max);
    bool ReadPanelFlag(TXMLQVpanelType& panel, const QString& key, bool& on);

    std::optional<TXMLQVguisettingsType> root;
    bool saving = false;
    QString lastSaveError;
};
