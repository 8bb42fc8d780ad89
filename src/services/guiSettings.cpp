/*
 * Wraps the loaded settings tree in typed getters and setters. Load replaces root from an XML
 * file; each accessor finds a category by name, or by name and input, then a key or a panel by
 * measurement, and reads or writes through it. Getters return false when a step is missing and
 * show a warning box only when a category or panel exists but lacks the value. Write serialises
 * root with a trailing CRLF through QSaveFile, and the saving flag makes SaveIfIdle refuse while
 * Save runs.
 */
#include "services/guiSettings.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

#include "platform/decimalNumber.h"
#include "platform/messageService.h"
#include "services/debugWin.h"

namespace {

const QString Comms = QStringLiteral("Comms");
const QString General = QStringLiteral("General");
const QString Status = QStringLiteral("Status");
const QString Logging = QStringLiteral("Logging");
const QString InternalPanels = QStringLiteral("InternalSensorPanelSettings");
const QString AnalogPanels = QStringLiteral("AnalogInputPanelSettings");
const QString DigitalPanels = QStringLiteral("DigitalInputPanelSettings");

// The warning names a key by its element name without the "QV" prefix.
QString keyNotFound(const QString& key) {
    // Example: "QVlanguage" gives "language not found"; a key without the prefix is used whole.
    return (key.startsWith(QStringLiteral("QV")) ? key.mid(2) : key) + QStringLiteral(" not found");
}

// Example: input "A1" and measurement "Temp" give "unitsA1 Temp not found"; with no input it is
// "unitsTemp not found".
QString unitsWarning(const QString& input, const QString& measurement) {
    if (input.isEmpty())
        return QStringLiteral("units") + measurement + QStringLiteral(" not found");
    return QStringLiteral("units") + input + u' ' + measurement + QStringLiteral(" not found");
}

// Internal panels pass their measurement here; analog and digital panels pass their input.
QString limitsWarning(const QString& name) { return name + QStringLiteral(" GaugeLimits error"); }

}  // namespace

TfrmGuiSettings::TfrmGuiSettings(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("frmGuiSettings"));
}

bool TfrmGuiSettings::Load(const QString& fileName) {
    // A missing file returns false and leaves the current root as it was.
    if (!QFileInfo::exists(fileName)) return false;
    root = LoadQVguisettings(fileName);  // throws before anything is replaced
    // A null result still replaces root, so every accessor fails until a later Load succeeds.
    if (!root) return false;
    // The tree is kept even when the description differs; false only tells the caller this is not
    // a settings file.
    return root->Get_description() == QStringLiteral("NIMBALO SETTINGS FILE");
}

bool TfrmGuiSettings::Save(const QString& fileName) {
    // saving is true only while this Write runs, which is what SaveIfIdle checks.
    saving = true;
    const bool written = Write(fileName);
    saving = false;
    return written;
}

bool TfrmGuiSettings::SaveIfIdle(const QString& fileName) {
    // Refuses without a log line and without touching lastSaveError.
    if (saving) return false;
    return Write(fileName);
}

bool TfrmGuiSettings::Write(const QString& fileName) {
    QString error;
    bool written = false;
    if (!root) {
        error = QStringLiteral("no settings loaded");
    } else {
        // The XML text gains a CRLF and is encoded as UTF-8.
        const QByteArray content = (root->XmlText() + QStringLiteral("\r\n")).toUtf8();
        written = WriteFile(fileName, content, error);
    }
    // lastSaveError holds the reason of the latest failed write and is emptied by a success.
    if (written) {
        lastSaveError.clear();
        return true;
    }
    lastSaveError = error;
    debugLine(QStringLiteral("Failed to save settings file ") + fileName + QStringLiteral(": ") +
              error);
    return false;
}

bool TfrmGuiSettings::WriteFile(const QString& fileName, const QByteArray& content,
                                QString& error) {
    // QSaveFile writes to a temporary file and replaces fileName only on commit, so a failed save
    // leaves the previous file whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // A short write cancels, discarding the temporary file before commit.
    if (file.write(content) != content.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

// Every warning of this class shares this caption and a Warning icon.
void TfrmGuiSettings::Warn(const QString& text) const {
    messages().showMessage(QStringLiteral("Warning: GuiSettings"), text, MessageIcon::Warning);
}

bool TfrmGuiSettings::GetVersion(QString& text) {
    if (!root) return false;
    const auto version = root->Get_version();
    // A missing version returns false and leaves text as it was.
    if (!version) return false;
    text = QString::number(*version);
    return true;
}

bool TfrmGuiSettings::FindCategory(const QString& name, TXMLQVcategoryType& section) {
    if (!root) return false;
    // The first category with that name wins; a later duplicate is never reached.
    for (int i = 0; i < root->Count(); ++i) {
        TXMLQVcategoryType item = root->Get_Item(i);
        if (item.Get_name() == name) {
            section = item;
            return true;
        }
    }
    return false;
}

bool TfrmGuiSettings::FindCategoryInput(const QString& name, const QString& input,
                                        TXMLQVcategoryType& section) {
    if (!root) return false;
    for (int i = 0; i < root->Count(); ++i) {
        TXMLQVcategoryType item = root->Get_Item(i);
        const QString itemName = item.Get_name();
        const QString itemInput = item.Get_input();
        // Both must match exactly; a category with the right name but another input is skipped.
        if (itemName == name && itemInput == input) {
            section = item;
            return true;
        }
    }
    return false;
}

bool TfrmGuiSettings::FindPanel(TXMLQVcategoryType& section, const QString& measurement,
                                TXMLQVpanelType& panel) {
    // A null section finds nothing, so callers may pass one a failed lookup left empty.
    if (section.IsNull()) return false;
    const TXMLQVpanelTypeList panels = section.Get_QVpanel();
    for (int i = 0; i < panels.Count(); ++i) {
        TXMLQVpanelType item = panels.Get_Item(i);
        // The first panel with that measurement wins.
        if (item.Get_measurement() == measurement) {
            panel = item;
            return true;
        }
    }
    return false;
}

// Section keys ------------------------------------------------------------------

bool TfrmGuiSettings::GetWhole(const QString& sectionName, const QString& key, int& value) {
    TXMLQVcategoryType section;
    // A missing section returns false silently; only a missing key inside an existing section
    // warns.
    if (!FindCategory(sectionName, section)) return false;
    const auto read = section.GetWhole(key);
    if (!read) {
        Warn(keyNotFound(key));
        return false;
    }
    // value is written only on success, so a caller's default survives every failure.
    value = *read;
    return true;
}

bool TfrmGuiSettings::GetFlag(const QString& sectionName, const QString& key, FlagRule rule,
                              bool& on) {
    int value = 0;
    if (!GetWhole(sectionName, key, value)) return false;
    // Example: a stored -1 reads as on under NotZero and off under AboveZero.
    on = rule == FlagRule::NotZero ? value != 0 : value > 0;
    return true;
}

bool TfrmGuiSettings::GetText(const QString& sectionName, const QString& key, QString& text) {
    TXMLQVcategoryType section;
    if (!FindCategory(sectionName, section)) return false;
    const auto read = section.GetText(key);
    if (!read) {
        Warn(keyNotFound(key));
        return false;
    }
    text = *read;
    return true;
}

bool TfrmGuiSettings::SetWhole(const QString& sectionName, const QString& key, int value) {
    TXMLQVcategoryType section;
    if (!FindCategory(sectionName, section)) return false;
    // Setters never warn; the result is whatever the section's setter reports.
    return section.SetWhole(key, value);
}

bool TfrmGuiSettings::SetFlag(const QString& sectionName, const QString& key, bool on) {
    // Stored as 1 or 0.
    return SetWhole(sectionName, key, on ? 1 : 0);
}

bool TfrmGuiSettings::SetText(const QString& sectionName, const QString& key, const QString& text) {
    TXMLQVcategoryType section;
    if (!FindCategory(sectionName, section)) return false;
    return section.SetText(key, text);
}

bool TfrmGuiSettings::GetClampedTiming(const QString& key, int& ms) {
    int value = 0;
    if (!GetWhole(Comms, key, value)) return false;
    // Negative values read as 0 and values above MaxTimingMs as MaxTimingMs.
    ms = qBound(0, value, MaxTimingMs);
    return true;
}

bool TfrmGuiSettings::GetAvgSize(const QString& key, int& samples) {
    int value = 0;
    // A zero or negative size counts as absent: false, samples unchanged, and no warning beyond
    // GetWhole's.
    if (!GetWhole(Status, key, value) || value <= 0) return false;
    samples = value;
    return true;
}

// The accessors below only bind a section and key name to the generic helpers above.
bool TfrmGuiSettings::GetFirsttryport(int& port) {
    return GetWhole(Comms, QStringLiteral("QVfirsttryport"), port);
}
bool TfrmGuiSettings::SetFirsttryport(int port) {
    return SetWhole(Comms, QStringLiteral("QVfirsttryport"), port);
}
bool TfrmGuiSettings::GetFirsttrybaud(int& baud) {
    return GetWhole(Comms, QStringLiteral("QVfirsttrybaud"), baud);
}
bool TfrmGuiSettings::SetFirsttrybaud(int baud) {
    return SetWhole(Comms, QStringLiteral("QVfirsttrybaud"), baud);
}
bool TfrmGuiSettings::GetResponseTimeout(int& ms) {
    return GetClampedTiming(QStringLiteral("QVresponseTimeout"), ms);
}
bool TfrmGuiSettings::GetInterCharDelay(int& ms) {
    return GetClampedTiming(QStringLiteral("QVinterCharDelay"), ms);
}
bool TfrmGuiSettings::GetPowerOnTime(int& ms) {
    return GetClampedTiming(QStringLiteral("QVpowerOnTime"), ms);
}
bool TfrmGuiSettings::GetManualComport(int& port) {
    return GetWhole(Comms, QStringLiteral("QVmanualComport"), port);
}
bool TfrmGuiSettings::SetManualComport(int port) {
    return SetWhole(Comms, QStringLiteral("QVmanualComport"), port);
}
bool TfrmGuiSettings::GetManualBaudRate(int& index) {
    return GetWhole(Comms, QStringLiteral("QVmanualBaudRate"), index);
}
bool TfrmGuiSettings::SetManualBaudRate(int index) {
    return SetWhole(Comms, QStringLiteral("QVmanualBaudRate"), index);
}
bool TfrmGuiSettings::GetConnectToFirstSensor(bool& on) {
    return GetFlag(Comms, QStringLiteral("QVconnectToFirstSensor"), FlagRule::NotZero, on);
}
bool TfrmGuiSettings::SetConnectToFirstSensor(bool on) {
    return SetFlag(Comms, QStringLiteral("QVconnectToFirstSensor"), on);
}
bool TfrmGuiSettings::GetReceiveOnly(bool& on) {
    // Unlike connectToFirstSensor, this and useDongle use AboveZero, so a stored negative value
    // reads as off here but on there.
    return GetFlag(Comms, QStringLiteral("QVreceiveOnly"), FlagRule::AboveZero, on);
}
bool TfrmGuiSettings::SetReceiveOnly(bool on) {
    return SetFlag(Comms, QStringLiteral("QVreceiveOnly"), on);
}
bool TfrmGuiSettings::GetUseDongle(bool& on) {
    return GetFlag(Comms, QStringLiteral("QVuseDongle"), FlagRule::AboveZero, on);
}
bool TfrmGuiSettings::SetUseDongle(bool on) {
    return SetFlag(Comms, QStringLiteral("QVuseDongle"), on);
}

bool TfrmGuiSettings::GetLanguage(int& index) {
    return GetWhole(General, QStringLiteral("QVlanguage"), index);
}
bool TfrmGuiSettings::SetLanguage(int index) {
    return SetWhole(General, QStringLiteral("QVlanguage"), index);
}

bool TfrmGuiSettings::GetRefreshMillseconds(int& ms) {
    int value = 0;
    if (!GetWhole(Status, QStringLiteral("QVrefreshMillseconds"), value)) return false;
    // A zero or negative value returns true yet leaves ms unchanged, keeping the caller's default;
    // GetAvgSize returns false in the same case.
    if (value > 0) ms = value;
    return true;
}
bool TfrmGuiSettings::GetTwoMinAvgSize(int& samples) {
    return GetAvgSize(QStringLiteral("QVtwoMinAvgSize"), samples);
}
bool TfrmGuiSettings::SetTwoMinAvgSize(int samples) {
    // Any value is stored; a non-positive one is later treated as absent by GetTwoMinAvgSize.
    return SetWhole(Status, QStringLiteral("QVtwoMinAvgSize"), samples);
}
bool TfrmGuiSettings::GetTenMinAvgSize(int& samples) {
    return GetAvgSize(QStringLiteral("QVtenMinAvgSize"), samples);
}
bool TfrmGuiSettings::SetTenMinAvgSize(int samples) {
    return SetWhole(Status, QStringLiteral("QVtenMinAvgSize"), samples);
}
bool TfrmGuiSettings::GetDisplayMarkers(bool& on) {
    return GetFlag(Status, QStringLiteral("QVdisplayMarkers"), FlagRule::NotZero, on);
}
bool TfrmGuiSettings::SetDisplayMarkers(bool on) {
    return SetFlag(Status, QStringLiteral("QVdisplayMarkers"), on);
}
bool TfrmGuiSettings::GetAveragingType(int& type) {
    return GetWhole(Status, QStringLiteral("QVaveragingType"), type);
}
bool TfrmGuiSettings::SetAveragingType(int type) {
    return SetWhole(Status, QStringLiteral("QVaveragingType"), type);
}

bool TfrmGuiSettings::GetLogFileLocation(QString& path) {
    return GetText(Logging, QStringLiteral("QVlogFileLocation"), path);
}
bool TfrmGuiSettings::SetLogFileLocation(const QString& path) {
    return SetText(Logging, QStringLiteral("QVlogFileLocation"), path);
}
bool TfrmGuiSettings::GetUserHeader(QString& header) {
    return GetText(Logging, QStringLiteral("QVuserHeader"), header);
}
bool TfrmGuiSettings::SetUserHeader(const QString& header) {
    return SetText(Logging, QStringLiteral("QVuserHeader"), header);
}
bool TfrmGuiSettings::GetNumLogsPerFile(int& entries) {
    return GetWhole(Logging, QStringLiteral("QVnumLogsPerFile"), entries);
}
bool TfrmGuiSettings::SetNumLogsPerFile(int entries) {
    return SetWhole(Logging, QStringLiteral("QVnumLogsPerFile"), entries);
}
bool TfrmGuiSettings::GetLoggingEnabled(bool& on) {
    return GetFlag(Logging, QStringLiteral("QVloggingEnabled"), FlagRule::NotZero, on);
}
bool TfrmGuiSettings::SetLoggingEnabled(bool on) {
    return SetFlag(Logging, QStringLiteral("QVloggingEnabled"), on);
}
bool TfrmGuiSettings::GetAddTimeStamp(bool& on) {
    return GetFlag(Logging, QStringLiteral("QVaddTimeStamp"), FlagRule::NotZero, on);
}
bool TfrmGuiSettings::SetAddTimeStamp(bool on) {
    return SetFlag(Logging, QStringLiteral("QVaddTimeStamp"), on);
}
bool TfrmGuiSettings::GetRotateFiles(bool& on) {
    return GetFlag(Logging, QStringLiteral("QVrotateFiles"), FlagRule::NotZero, on);
}
bool TfrmGuiSettings::SetRotateFiles(bool on) {
    return SetFlag(Logging, QStringLiteral("QVrotateFiles"), on);
}

// Panel entries -----------------------------------------------------------------

bool TfrmGuiSettings::InternalPanel(const QString& measurement, TXMLQVpanelType& panel) {
    TXMLQVcategoryType section;
    // && stops at the first missing step, so a missing category or panel returns false without a
    // warning.
    return FindCategory(InternalPanels, section) && FindPanel(section, measurement, panel);
}

bool TfrmGuiSettings::InputPanel(const QString& sectionName, const QString& input,
                                 const QString& measurement, TXMLQVpanelType& panel) {
    TXMLQVcategoryType section;
    // The category must match both the section name and the input, then the panel the measurement.
    return FindCategoryInput(sectionName, input, section) && FindPanel(section, measurement, panel);
}

bool TfrmGuiSettings::ReadUnits(TXMLQVpanelType& panel, const QString& warning, QString& units) {
    const auto read = panel.Get_QVunits();
    // A panel without units warns with the text its caller built.
    if (!read) {
        Warn(warning);
        return false;
    }
    units = *read;
    return true;
}

bool TfrmGuiSettings::ReadLimits(TXMLQVpanelType& panel, const QString& warning, double& min,
                                 double& max) {
    const auto minText = panel.Get_QVgaugeMin();
    const auto maxText = panel.Get_QVgaugeMax();
    if (!minText || !maxText) {
        Warn(warning);
        return false;
    }
    // Compared as text before parsing: "5" and "5" return false silently, while "5" and "5.0" go
    // on to parse and both become 5.
    if (*minText == *maxText) return false;  // no stored range
    const auto minValue = ParseLimit(*minText);
    if (!minValue) {
        Warn(warning);
        return false;
    }
    // min is assigned before max is parsed, so when max fails the caller's min already holds the
    // new value.
    min = *minValue;
    const auto maxValue = ParseLimit(*maxText);
    if (!maxValue) {
        Warn(warning);
        return false;
    }
    max = *maxValue;
    return true;
}

bool TfrmGuiSettings::WriteLimits(TXMLQVpanelType& panel, double min, double max) {
    // NaN or infinity is refused before either limit is written.
    if (!std::isfinite(min) || !std::isfinite(max)) return false;
    // Both setters run before the results are combined, so one limit may be written while the
    // result is false.
    const bool minWritten = panel.Set_QVgaugeMin(FormatLimit(min));
    const bool maxWritten = panel.Set_QVgaugeMax(FormatLimit(max));
    return minWritten && maxWritten;
}

bool TfrmGuiSettings::ReadPanelFlag(TXMLQVpanelType& panel, const QString& key, bool& on) {
    // Any key other than QVshowGust reads the maritime flag.
    const auto read =
        key == QStringLiteral("QVshowGust") ? panel.Get_QVshowGust() : panel.Get_QVshowMaritime();
    if (!read) {
        // Example: "QVshowGust" gives "showGust not found in lastSettings".
        Warn(key.mid(2) + QStringLiteral(" not found in lastSettings"));
        return false;
    }
    // Only values above zero count as on.
    on = *read > 0;
    return true;
}

bool TfrmGuiSettings::GetInternalUnits(const QString& measurement, QString& units) {
    TXMLQVpanelType panel;
    // An empty input gives the internal form of the units warning.
    return InternalPanel(measurement, panel) &&
           ReadUnits(panel, unitsWarning({}, measurement), units);
}

bool TfrmGuiSettings::SetInternalUnits(const QString& measurement, const QString& units) {
    TXMLQVpanelType panel;
    return InternalPanel(measurement, panel) && panel.Set_QVunits(units);
}

bool TfrmGuiSettings::GetAnalogUnits(const QString& input, const QString& measurement,
                                     QString& units) {
    TXMLQVpanelType panel;
    return InputPanel(AnalogPanels, input, measurement, panel) &&
           ReadUnits(panel, unitsWarning(input, measurement), units);
}

bool TfrmGuiSettings::SetAnalogUnits(const QString& input, const QString& measurement,
                                     const QString& units) {
    TXMLQVpanelType panel;
    return InputPanel(AnalogPanels, input, measurement, panel) && panel.Set_QVunits(units);
}

bool TfrmGuiSettings::GetDigitalUnits(const QString& input, const QString& measurement,
                                      QString& units) {
    TXMLQVpanelType panel;
    return InputPanel(DigitalPanels, input, measurement, panel) &&
           ReadUnits(panel, unitsWarning(input, measurement), units);
}

bool TfrmGuiSettings::SetDigitalUnits(const QString& input, const QString& measurement,
                                      const QString& units) {
    TXMLQVpanelType panel;
    return InputPanel(DigitalPanels, input, measurement, panel) && panel.Set_QVunits(units);
}

bool TfrmGuiSettings::GetInternalGaugeLimits(const QString& measurement, double& min, double& max) {
    TXMLQVpanelType panel;
    // The warning names the measurement, since internal panels have no input.
    return InternalPanel(measurement, panel) &&
           ReadLimits(panel, limitsWarning(measurement), min, max);
}

bool TfrmGuiSettings::SetInternalGaugeLimits(const QString& measurement, double min, double max) {
    TXMLQVpanelType panel;
    return InternalPanel(measurement, panel) && WriteLimits(panel, min, max);
}

bool TfrmGuiSettings::GetAnalogGaugeLimits(const QString& input, const QString& measurement,
                                           double& min, double& max) {
    TXMLQVpanelType panel;
    // The analog and digital warnings name the input rather than the measurement.
    return InputPanel(AnalogPanels, input, measurement, panel) &&
           ReadLimits(panel, limitsWarning(input), min, max);
}

bool TfrmGuiSettings::SetAnalogGaugeLimits(const QString& input, const QString& measurement,
                                           double min, double max) {
    TXMLQVpanelType panel;
    return InputPanel(AnalogPanels, input, measurement, panel) && WriteLimits(panel, min, max);
}

bool TfrmGuiSettings::GetDigitalGaugeLimits(const QString& input, const QString& measurement,
                                            double& min, double& max) {
    TXMLQVpanelType panel;
    return InputPanel(DigitalPanels, input, measurement, panel) &&
           ReadLimits(panel, limitsWarning(input), min, max);
}

bool TfrmGuiSettings::SetDigitalGaugeLimits(const QString& input, const QString& measurement,
                                            double min, double max) {
    TXMLQVpanelType panel;
    return InputPanel(DigitalPanels, input, measurement, panel) && WriteLimits(panel, min, max);
}

bool TfrmGuiSettings::GetShowGust(const QString& measurement, bool& on) {
    TXMLQVpanelType panel;
    return InternalPanel(measurement, panel) &&
           ReadPanelFlag(panel, QStringLiteral("QVshowGust"), on);
}

bool TfrmGuiSettings::SetShowGust(const QString& measurement, bool on) {
    TXMLQVpanelType panel;
    // Stored as 1 or 0, which ReadPanelFlag's above-zero test reads back unchanged.
    return InternalPanel(measurement, panel) && panel.Set_QVshowGust(on ? 1 : 0);
}

bool TfrmGuiSettings::GetShowMaritime(const QString& measurement, bool& on) {
    TXMLQVpanelType panel;
    return InternalPanel(measurement, panel) &&
           ReadPanelFlag(panel, QStringLiteral("QVshowMaritime"), on);
}

bool TfrmGuiSettings::SetShowMaritime(const QString& measurement, bool on) {
    TXMLQVpanelType panel;
    return InternalPanel(measurement, panel) && panel.Set_QVshowMaritime(on ? 1 : 0);
}

// Up to 15 significant digits in the shorter of fixed or exponent form: 0.1 stays "0.1" and 1e20
// becomes "1e+20".
QString TfrmGuiSettings::FormatLimit(double value) { return QString::number(value, 'g', 15); }

// An empty result, text that does not parse, makes ReadLimits warn and return false.
std::optional<double> TfrmGuiSettings::ParseLimit(const QString& text) { return parseDecimal(text); }
