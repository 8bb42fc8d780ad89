/*
 * Shows one text the sensor reports. Find maps the field keyword to a report field and a title,
 * and the constructor sets that title; for user information it also sets a fixed width. UpdateData
 * reads and reshapes the text, and UpdateDisplay shows it along with the field's presence. An
 * unknown keyword leaves keyword_ null, so the panel never reads and shows "---".
 */
#include "display/panels/statusDisplay.h"

#include <QFontMetrics>

#include "data/sensorValues.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelLabel.h"
#include "display/panels/statusText.h"
#include "link/resultCodes.h"

struct TfrmStatusDisplay::Keyword {
    const char* keyword;
    ReportField field;
    const char* titleKey;
    const char* qualifierKey;  // after the title and a blank; null when none
};

namespace {

const TextPanelDesign Design{
    {"frmStatusDisplay", "laTitle", "laStatus"}, "Status", "----", 125, 11.0 / 26.0};

// The user-information panel is as wide as this text in the value's font, plus the margin.
const char* const UserInfoSample = "123456789012345678";
// Example: if the sample is 180 pixels wide in the value font, the panel keeps a width of 240.
constexpr int UserInfoMargin = 60;
}  // namespace

// Returns null for a keyword not in the table; every later use checks keyword_ first.
const TfrmStatusDisplay::Keyword* TfrmStatusDisplay::Find(const QString& field) {
    static const Keyword Keywords[] = {
        {"WINDSTAT", ReportField::WindStat, "WIND_SENSOR_STATUS", nullptr},
        {"GPSLOCATION", ReportField::GpsLocation, "GPS_LOCATION", nullptr},
        {"GPSSTATUS", ReportField::GpsStatus, "GPS_STATUS", nullptr},
        {"TIME", ReportField::Time, "TIME", nullptr},
        {"STATUS", ReportField::Status, "STATUS", nullptr},
        {"ZORIENT", ReportField::ZOrient, "ORIENTATION_Z", nullptr},
        {"USERINF", ReportField::UserInf, "USER_INFO", nullptr},
        {"SUNR", ReportField::Sunr, "SUNRISE_TIME", nullptr},
        {"SNOON", ReportField::Snoon, "SOLAR_NOON_TIME", nullptr},
        {"SUNS", ReportField::Suns, "SUNSET_TIME", nullptr},
        {"SUNP", ReportField::Sunp, "POSITION_OF_THE_SUN", nullptr},
        {"TWIC", ReportField::Twic, "TWILIGHT", "CIVIL"},
        {"TWIN", ReportField::Twin, "TWILIGHT", "NAUTICAL"},
        {"TWIA", ReportField::Twia, "TWILIGHT", "ASTRONOMICAL"},
    };
    for (const Keyword& keyword : Keywords) {
        if (field == QLatin1String(keyword.keyword)) return &keyword;
    }
    return nullptr;
}

TfrmStatusDisplay::TfrmStatusDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                     const QString& field, double, double)
    : TTextPanel(owner, config, values, field, Design), keyword_(Find(field)) {
    // Unknown keywords keep the base panel's title. Twilights join two translations with a blank
    // between, such as TWILIGHT then NAUTICAL.
    if (keyword_) {
        QString title = Translate(keyword_->titleKey);
        if (keyword_->qualifierKey) {
            title += QLatin1Char(' ') + Translate(keyword_->qualifierKey);
        }
        titleLabel->setText(title);
    }
    if (field == QLatin1String("USERINF")) {
        KeepWidth(QFontMetrics(PanelFonts::Value())
                      .horizontalAdvance(QString::fromLatin1(UserInfoSample)) +
                  UserInfoMargin);
    }
}

TfrmStatusDisplay::~TfrmStatusDisplay() = default;

void TfrmStatusDisplay::UpdateData() {
    QString text;
    const TfrmSensorValues* values = Services().values;
    // Any failure shows three dashes and tells the base panel the read failed; the last good text
    // is not kept.
    if (!keyword_ || !values || values->Values().text(keyword_->field, text) != ERR_NONE) {
        valueText_ = QStringLiteral("---");
        ReadFailed();
        return;
    }
    ReadSucceeded();
    // Field() picks the reshaping; keywords other than GPSLOCATION, GPSSTATUS and TIME pass
    // through unchanged.
    valueText_ = StatusText::Reshape(Field(), text);
}

void TfrmStatusDisplay::UpdateDisplay(bool) {
    const TfrmSensorValues* values = Services().values;
    // Presence needs both a known keyword and the sensor values; markersOn is not used here.
    ShowValue(valueText_, keyword_ && values && values->IsPresent(keyword_->field));
}
