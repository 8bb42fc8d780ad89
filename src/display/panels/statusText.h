#pragma once

#include <QString>

// What the status-text panel makes of the texts the sensor reports. Sensor
// texts are read strictly: a text that does not read as what its keyword
// promises is shown as it came, never as numbers that were not in it.
namespace StatusText {

// "lat:lon:alt" on three lines: "51.500000°lat", "-0.250000°lon", "120.0m". A
// text without ':' gives the empty text; one with ':' that is not exactly three
// numbers is shown as it came.
QString GpsLocation(const QString& text);
// A status word of one to four hex digits: "Powercycling" for FFFF, else the
// satellites (lowest five bits) above whether there is a fix (bits 8-10). Any
// other text is shown as it came.
QString GpsStatus(const QString& text);
// The first "T" becomes a line break: date above time.
QString TimeOnTwoLines(const QString& text);

// The text as the panel of that keyword shows it.
QString Reshape(const QString& keyword, const QString& text);

}  // namespace StatusText
