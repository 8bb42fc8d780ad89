#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "config/deviceUnits.h"
#include "config/fieldUnit.h"
#include "services/connectionMode.h"

class TfrmInterface;
class TfrmPreluneConfig;
class TfrmReportingFormat;
class TRegistryHandler;

// The configuration model of one sensor connection: report format and units,
// identity, input names, sensor types and ranges, message mode and heating,
// read from the sensor in setup mode; also the units file and unit conversion.
// The configuration window (TFormConfigWindow) wraps it.
class TFormConfig : public QObject {
    Q_OBJECT
public:
    static constexpr char UnitsFileName[] = "corvelDeviceUnits.zdu";
    static constexpr char PresetReport[] =
        "NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK";
    static constexpr char PresetUnits[] = "-, MS, MS, HPA, %, C, C";

    // Loads the units file (by default from the program folder). A missing file
    // ends the program with the "Fatal Error" box; a file that cannot be read or
    // is not well-formed throws std::runtime_error.
    explicit TFormConfig(QObject* owner = nullptr, const QString& unitsFile = QString());
    ~TFormConfig() override;

    // Units file and conversion.
    bool FindMeasurement(int& position, const QString& name) const {
        return deviceUnits_.FindMeasurement(position, name);
    }
    int FindUnitIndex(const QString& measurement, const QString& symbol) const {
        return deviceUnits_.FindUnitIndex(measurement, symbol);
    }
    // Throws std::out_of_range for an index that is not a unit of the measurement.
    bool GetUnitSymbol(const QString& measurement, int index, QString& symbol) const {
        return deviceUnits_.GetUnitSymbol(measurement, index, symbol);
    }
    int ConvertUnits(double& result, const FieldUnit& from, double value,
                     const FieldUnit& to) const {
        return deviceUnits_.ConvertUnits(result, from, value, to);
    }
    int GetConversionFactors(const FieldUnit& from, const FieldUnit& to, double& fromOffset,
                             double& fromFactor, double& toOffset, double& toFactor) const {
        return deviceUnits_.GetConversionFactors(from, to, fromOffset, fromFactor, toOffset,
                                                 toFactor);
    }
    int MeasurementCount() const { return deviceUnits_.MeasurementCount(); }
    const TDeviceUnits& DeviceUnits() const { return deviceUnits_; }
    QString ExeFolder() const { return exeFolder_; }

    // Set-up, in this order.
    // Without one, the main window's registry holder is used.
    void SetRegistryHandler(TRegistryHandler* registry) { registry_ = registry; }
    int SetConnection(ConnectionMode state, const QString& identity);
    void SetInterface(TfrmInterface* sensorInterface) { sensorInterface_ = sensorInterface; }
    void SetReportingFormat(TfrmReportingFormat* format) { reportingFormat_ = format; }
    // The live-display window that the configuration window's View Display shows.
    void SetStatusForm(QWidget* statusForm) { statusForm_ = statusForm; }
    QWidget* StatusForm() const { return statusForm_; }

    // One attempt to read the configuration in setup mode; every attempt starts
    // the receive service in command mode and leaves setup mode again. Once the
    // command layer is cancelled the attempt asks nothing more and fails.
    bool ReadDeviceSettings();
    // Parses the reporting-format table from the current report and units: 0,
    // the table's error result, or 16 without a table.
    int ApplyReportFormat();
    // Fills the model from a parameter-definition file (*.zcf): report, units,
    // inputs, message mode, heating; the progress bar moves on once when the file's
    // device has a heating capability. False, after the "Unable to open selected
    // file" box, when the file cannot be loaded; false, with a debug line, when it
    // holds no report. Never throws.
    bool SetConfigFromFile(const QString& path);

    // Getters. An index outside the configured inputs gives an empty text or 0, 0.
    void GetReportFields(QStringList& fields) const;
    int GetAnalogCount() const { return analogCount_; }
    int GetDigitalCount() const { return digitalCount_; }
    QString GetAnalogSensorType(int index) const { return entry(analogSensorTypes_, index); }
    QString GetDigitalSensorType(int index) const { return entry(digitalSensorTypes_, index); }
    QString GetAnalogInputName(int index) const { return entry(analogInputNames_, index); }
    QString GetDigitalInputName(int index) const { return entry(digitalInputNames_, index); }
    // The two limits, smaller first; a limit that is not a number counts as 0.
    void GetAnalogRange(int index, double& minimum, double& maximum) const;
    bool IsPollMode() const { return msgMode_.contains(QStringLiteral("POLL")); }
    bool IsHeatingOn() const { return heatingOn_; }

    // What the configuration window shows and edits.
    ConnectionMode ConnectionState() const { return connectionState_; }
    QString UnitName() const { return unitName_; }
    QString Report() const { return report_; }
    void SetReport(const QString& report) { report_ = report; }
    // Writes report and units to the registry values "report" and "reportUnitsDef",
    // the starting values of the next connection.
    void StoreReportFormat();
    QString Units() const { return units_; }
    QString MsgMode() const { return msgMode_; }
    QString MappedReport() const { return mappedReport_; }
    QString GetAnalogOption(int index) const { return entry(anipOptions_, index); }

    // Text rules of the sensor's answers.
    // Removes everything up to the first "=" and every blank after it; false
    // (text unchanged) when there is no "=".
    static bool StripResponseKey(QString& text);
    // Appends the pieces between separators (empty ones too); a last empty piece is dropped.
    static void SplitString(QStringList& list, const QString& text, QChar separator);
    // Replaces each piece equal to a name (letter case ignored, first name wins)
    // by the label at the same position.
    static QString ReplaceFields(const QString& text, const QStringList& names, QChar separator,
                                 const QStringList& labels);

signals:
    // SetConnection has set the state, identity, report and units.
    void connectionSet();

private:
    static QString entry(const QStringList& list, int index) {
        return index >= 0 && index < list.size() ? list.at(index) : QString();
    }
    TRegistryHandler* registry() const;
    void LoadUnitsFile(const QString& path);
    bool ReadFormatSetting(const QString& command, QString& answer, bool& keyed);
    bool ReadFormat();
    bool ReadConfiguration();
    // The connection set-up was cancelled: no further exchange goes out.
    bool Cancelled() const;
    void ReadSubst();
    void ReadSensorTypes();
    void ReadAnalogInputs();
    void ReadDigCount();
    void MapInputNames();
    void SplitSensorTypes();
    void ReadMsgMode();
    void ReadHeating();
    void LeaveAfterFailure();
    bool FillFromFile(TfrmPreluneConfig& file);
    QString FileUnitText(TfrmPreluneConfig& file, const QString& field) const;

    TDeviceUnits deviceUnits_;
    TfrmInterface* sensorInterface_ = nullptr;
    TRegistryHandler* registry_ = nullptr;
    ConnectionMode connectionState_ = MODE_DISCONNECTED;
    TfrmReportingFormat* reportingFormat_ = nullptr;
    QString report_;
    QString units_;
    QString unitName_;
    QStringList substLines_;
    QStringList sensorTypeLines_;
    QStringList anipLines_;
    QStringList anipOptions_;
    QStringList anipHigh_;
    QStringList anipLow_;
    QStringList digCountLines_;
    QStringList analogSensorTypes_;
    QStringList digitalSensorTypes_;
    std::int32_t substCount_ = 0;
    std::int32_t analogCount_ = 0;
    std::int32_t digitalCount_ = 0;
    QString mappedReport_;
    QStringList analogInputNames_;
    QStringList digitalInputNames_;
    QStringList reportFields_;
    QString msgMode_;
    bool heatingOn_ = false;
    QString exeFolder_;
    QPointer<QWidget> statusForm_;
    std::unique_ptr<TfrmPreluneConfig> preluneConfig_;
};
