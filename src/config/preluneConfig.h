#pragma once

#include <QString>
#include <QStringList>

#include "config/preluneConfigFile.h"

// Reads a sensor's configuration from the parameter-definition file that the
// maker's configuration product saved for it. Parameters are found by their exact
// command text in the file's first device; the reader builds text lines in the
// shape of the sensor's own setup-mode answers. A value that is missing, not a
// number or out of range is treated as not given (with a debug line).
class TfrmPreluneConfig {
public:
    TfrmPreluneConfig() = default;

    // False when the file is missing, unreadable, not well-formed XML, not a
    // parameter file or has no device.
    bool LoadConfigFile(const QString& path);

    // The first device's name, protocol version and heating capability: "NAME",
    // "0" and an empty text when they cannot be read.
    QString GetDeviceName();
    QString GetProtocolVersion();
    QString GetHeatingCapability();

    // The report keywords (separated by blanks) of the first "reportstr" parameter.
    bool GetReportString(QString& report);
    bool GetSensorTypeOption(const QString& input, QString& option);
    bool GetUnitsIndex(const QString& key, int& index);
    bool GetUnitsMeasure(const QString& key, QString& measure);
    // An input (AN1-AN10, DIG1-DIG10): its sensor type and UNITS position, true
    // whatever was found (empty measurement, position -1 for what was not). Any
    // other field: false unless its UNITS parameter names a measurement.
    bool GetInputTypeAndUnits(const QString& field, QString& measurement, int& position);

    bool GetSensorTypeCommand(const QString& input, QString& line);
    // Clears the list; appends the SENSTYPE lines of AN1-AN10, then DIG1-DIG10.
    bool GetSensorTypeCommands(QStringList& list);
    bool GetAnalogInputCommand(const QString& input, QString& line);
    // Option, high and low limit of an ANIP line; false unless it has three parts.
    static bool SplitAnalogInputCommand(const QString& line, QString& option, QString& high,
                                        QString& low);
    // Clears the lists; per ANIP line of AN1-AN10 the line and its three parts
    // ("UNDEFINED", "0", "0" when it does not split).
    bool GetAnalogInputCommands(QStringList& lines, QStringList& options, QStringList& highs,
                                QStringList& lows);
    bool GetDigCountCommand(const QString& input, QString& line);
    // Appends the DIGCOUNT lines of DIG1-DIG10.
    bool GetDigCountCommands(QStringList& list);
    bool GetSubstCommand(const QString& input, QString& line);
    // Append the substitute names (blanks removed) of AN1-AN10 or DIG1-DIG10.
    bool GetAnalogInputNames(QStringList& list);
    bool GetDigitalInputNames(QStringList& list);
    bool GetMsgMode(QString& mode);
    bool GetHeating(QString& heating);

    // The report of the file as a comma-separated REPORT: blanks separate the
    // keywords, POLAR stands for DIR,SPEED and AXIS for U-AXIS,V-AXIS.
    static QString ExpandReport(const QString& reportString);
    // The key of the UNITS parameter that gives a report field its unit.
    static QString UnitsKey(const QString& field);

private:
    // The first parameter with that exact command text; null when none.
    TXMLparamType FindParam(const QString& command);
    // The text of the option at the parameter's "selected" position.
    bool ChosenOption(const QString& command, QString& text);
    bool BuildKeyedLine(const QString& command, const QString& input, QString& line);
    bool AppendSubstNames(const char* kind, QStringList& list);

    TXMLproductsType products;
    TXMLdeviceType device;
};

// The identity text of a receive-only connection, built from the file's device:
// ID:0000 "<name>" 0.00 [-] PV=<version>[ HEATING=<capability>].
QString PreluneIdentity(TfrmPreluneConfig& file);
