/*
 * Checks the shipped translations.xml against the keys the program uses. shippedLabels parses the
 * file from the working directory into a map from each label name to a count of labels with that
 * name and the `trans` texts of the first one. expectShipped requires a key to be present once,
 * with exactly three non-blank texts. One test applies this to the fixed DesignKeys list. Another
 * walks every .cpp and .h file under the source tree's src folder, extracts the string literals
 * passed to Translate with a regular expression, and checks each of them. A last test pins down
 * which call forms that expression finds and which it ignores.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// Every key that a window, panel or prompt of the program translates, as the
// program's design names them. Code added later is checked by the source scan below.
const char* const DesignKeys[] = {
    "SCAN",
    "RESCAN",
    "CONNECT",
    "SKIP_TO_NIMBALO",
    "CONNECT_TO_FIRST_DEVICE_FOUND",
    "CONNECTION_IS_RECEIVE_ONLY",
    "CONNECT_WITH_DONGLE",
    "SELECT_THE_SENSOR_PROMPT",
    "SELECT_CONFIG_FILE",
    "TROUBLESHOOT",
    "SENSOR_NOT_FOUND",
    "PLEASE_WAIT",
    "PRESS_CONNECT",
    "TROUBLESHOOT_CONNECTIONS",
    "TROUBLESHOOT_INFO",
    "YOU_MAY_NEED_TO",
    "PROTOCOL_VERSION_NOT_FOUND",
    "DEVICE_TYPE_NOT_RECOGNISED",
    "DEVICE_PROTOCOL_NOT_RECOGNISED",
    "DISCONNECTED",
    "CONNECTED",
    "RECEIVING",
    "SCANNING",
    "ABORT",
    "STATUS",
    "MANUAL_SETUP",
    "SELECT_PORT_SETTINGS_PROMPT",
    "TRY",
    "CLOSE",
    "SCAN_ABORTED",
    "SCAN_COMPLETE",
    "FOUND",
    "NO_SENSOR_FOUND",
    "INVALID_COM_NUM",
    "FAILED_TO_OPEN_PORT",
    "NOT_SCANNED",
    "CONFIGURATION_OPTIONS",
    "ADVANCED",
    "GET_DEVICE_SETTINGS",
    "SAVE_TO_DEVICE",
    "LOAD_CONFIGURATION_FILE",
    "SAVE_CONFIGURATION_FILE",
    "BACKUP_DEVICE_CONFIG",
    "RESTORE_DEVICE_CONFIG",
    "UPLOAD_CALIBRATION_FILE",
    "CREATE_ENGINEERING_BACKUP",
    "RESTORE_ENGINEERING_FILE",
    "CONNECTION_STATUS",
    "LABEL_UNIT_NAME",
    "VIEW_DISPLAY",
    "DEFINE_RX_FORMAT",
    "DISCONNECT",
    "QUERY",
    "QUERY_CONFIG_DOWNLOAD",
    "REPORTING_FORMAT",
    "REPORT_FORMAT_STRING",
    "OK",
    "CANCEL",
    "WARNING",
    "INFO_NUMBER_OF_COLUMNS_DOESNT_MATCH",
    "LOGGING",
    "ENABLE_LOGGING",
    "LOG_FILE_LOCATION",
    "BROWSE",
    "LOG_FILE_HEADER",
    "LOG_FILE_ROTATION",
    "MAX_ENTRIES_PER_LOG_FILE",
    "PREPEND_TIMESTAMP",
    "INFORMATION",
    "SENSOR",
    "AVERAGING",
    "REAL_TIME",
    "TWO_MIN",
    "TEN_MIN",
    "MAX_MIN_MARKERS",
    "ON",
    "OFF",
    "RESET",
    "HINT_IMAGE_BAD_CONNECTION",
    "HINT_RX_RATE",
    "GRABBING_CONFIG",
    "LOAD_SETTINGS",
    "SAVE_SETTINGS",
    "DEFAULT_SETTINGS",
    "HEATING_ON",
    "HEATING_OFF",
    "HEATING_STATUS",
    "LOGGING_ENABLED",
    "LOGGING_DISABLED",
    "SELECT",
    "LOAD_DEFAULT_SETTINGS_OR",
    "TO_CANCEL",
    "CONFIRM_DEFAULT_SETTINGS",
    "MIN",
    "MAX",
    "TEMPERATURE",
    "WIND_CHILL",
    "HEAT_INDEX",
    "WET_BULB_TEMP",
    "WWBT",
    "BGT",
    "WBGT",
    "WBGTD",
    "DEW_POINT",
    "HUMIDITY",
    "ABS_HUMIDITY",
    "AIR_DENSITY",
    "SOLAR_RADIATION",
    "PRECIPITATION_INTENSITY",
    "PRESSURE",
    "PRESS_AT_SEA_LEVEL",
    "PRESS_AT_STATION",
    "TOTAL_PRECIPITATION",
    "TOTAL_RAINFALL",
    "Speed",
    "WIND_SPEED",
    "CORRECTED_WIND_SPEED",
    "GPS_SPEED",
    "WMO_AVG_WIND_SPEED",
    "WMO_AVG_CORRECTED_WIND_SPEED",
    "WMO_GUST_WIND_SPEED",
    "WMO_CORRECTED_GUST_WIND_SPEED",
    "U_AXIS",
    "V_AXIS",
    "W_AXIS",
    "MARKERS",
    "MAX_MIN",
    "MAX_GUST",
    "GUST",
    "WIND_DIRECTION",
    "CORRECTED_WIND_DIRECTION",
    "GPS_HEADING",
    "COMPASS_HEADING",
    "WMO_AVG_WIND_DIRECTION",
    "WMO_AVG_CORRECTED_WIND_DIRECTION",
    "WMO_GUST_WIND_DIRECTION",
    "WMO_CORRECTED_GUST_WIND_DIRECTION",
    "NSEW",
    "MARITIME",
    "WIND_SENSOR_STATUS",
    "GPS_LOCATION",
    "GPS_STATUS",
    "TIME",
    "ORIENTATION_Z",
    "USER_INFO",
    "SUNRISE_TIME",
    "SOLAR_NOON_TIME",
    "SUNSET_TIME",
    "POSITION_OF_THE_SUN",
    "TWILIGHT",
    "CIVIL",
    "NAUTICAL",
    "ASTRONOMICAL",
    "INCLINATION",
    "PITCH",
    "ROLL",
    "SUNSHINE_HOURS",
    "YES",
    "NO",
};

// Keys passed as literals to Translate(...) in a source text.
QSet<QString> translatedKeys(const QString& source) {
    // Matches the word Translate and an opening parenthesis, then optionally QStringLiteral(,
    // QString(, QLatin1String( or a `u` prefix, then one double-quoted literal. Group 1 is the raw
    // literal content; an escaped character such as \" is kept and not decoded. Calls with a
    // variable or a declaration have no quote at that spot and do not match. Static, so it is
    // compiled once.
    static const QRegularExpression call(QStringLiteral(
        R"re(\bTranslate\s*\(\s*(?:QStringLiteral\s*\(\s*|QString\s*\(\s*|QLatin1String\s*\(\s*|u)?"((?:[^"\\]|\\.)*)")re"));
    QSet<QString> keys;
    // A set, so a key used many times in one file is checked once.
    for (auto it = call.globalMatch(source); it.hasNext();) keys.insert(it.next().captured(1));
    return keys;
}

struct ShippedLabel {
    int count = 0;             // labels of this key
    QStringList translations;  // of the first one
};

// Returns an empty hash if the file cannot be opened or parsed, which the tests turn into a
// failure by asserting it is not empty.
QHash<QString, ShippedLabel> shippedLabels() {
    QFile file(QStringLiteral("translations.xml"));
    QHash<QString, ShippedLabel> labels;
    if (!file.open(QIODevice::ReadOnly)) return labels;
    QDomDocument document;
    if (!document.setContent(file.readAll())) return labels;
    const QDomElement root = document.documentElement();
    for (QDomElement label = root.firstChildElement(QStringLiteral("label")); !label.isNull();
         label = label.nextSiblingElement(QStringLiteral("label"))) {
        // operator[] creates a zero entry on first sight; a label without a name attribute is
        // filed under an empty key.
        ShippedLabel& entry = labels[label.attribute(QStringLiteral("name"))];
        if (entry.count++ > 0) continue;
        for (QDomElement trans = label.firstChildElement(QStringLiteral("trans")); !trans.isNull();
             trans = trans.nextSiblingElement(QStringLiteral("trans"))) {
            // text() joins all text inside the element, nested elements included.
            entry.translations << trans.text();
        }
    }
    return labels;
}

void expectShipped(const QHash<QString, ShippedLabel>& labels, const QString& key,
                   const QString& where) {
    const auto found = labels.constFind(key);
    if (found == labels.constEnd()) {
        ADD_FAILURE() << "key " << key.toStdString() << " (" << where.toStdString()
                      << ") is not in translations.xml";
        return;
    }
    EXPECT_EQ(found->count, 1) << key.toStdString() << " appears more than once";
    // An ASSERT inside this void helper only ends this call, so the other keys are still checked.
    ASSERT_EQ(found->translations.size(), 3) << key.toStdString();
    for (const QString& text : found->translations) {
        // Trimmed first, so whitespace-only texts count as empty.
        EXPECT_FALSE(text.trimmed().isEmpty()) << key.toStdString() << " has an empty text";
    }
}

TEST(TranslationsFile, HoldsEveryDesignKeyInThreeLanguages) {
    const auto labels = shippedLabels();
    ASSERT_FALSE(labels.isEmpty()) << "translations.xml missing or not well-formed";
    for (const char* key : DesignKeys) expectShipped(labels, QString::fromLatin1(key), "design");
}

TEST(TranslationsFile, HoldsEveryKeyTheSourcesTranslate) {
    const auto labels = shippedLabels();
    ASSERT_FALSE(labels.isEmpty());
    // NIMBALO_SOURCE_DIR must be a string-literal macro defined by the build; it is joined with
    // "/src" at compile time.
    const QString sources = QStringLiteral(NIMBALO_SOURCE_DIR "/src");
    ASSERT_TRUE(QDir(sources).exists()) << NIMBALO_SOURCE_DIR;
    QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString relative = QDir(sources).relativeFilePath(file.fileName());
        // Sources are decoded as UTF-8 before scanning.
        for (const QString& key : translatedKeys(QString::fromUtf8(file.readAll()))) {
            expectShipped(labels, key, relative);
        }
    }
}

TEST(TranslationsFile, SourceScanFindsLiteralKeys) {
    // The declaration and the `Translate(key)` line must yield nothing, and the spaces inside the
    // QString( call must still match.
    const QString source = QStringLiteral(R"src(
        caption = language->Translate("SCAN");
        title = lang.Translate(QStringLiteral("PLEASE_WAIT")) + x;
        hint = language->Translate( QString("HINT_RX_RATE") );
        QString Translate(const QString& key) const;
        other = language->Translate(key);
        speed = language->Translate(u"Speed");
    )src");
    EXPECT_EQ(translatedKeys(source),
              QSet<QString>({"SCAN", "PLEASE_WAIT", "HINT_RX_RATE", "Speed"}));
}

}  // namespace
