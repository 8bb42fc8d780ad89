/*
 * Implements the typed binding over a Qt DOM tree: each type wraps one QDomElement and reaches its
 * children through XmlBinding, so reads and writes act directly on the document in memory. Numbers
 * are read with parseDecimal and written in the same '.'-separated form, so a written factor reads
 * back as the same value. Indexed access and insertion check their index here and throw
 * std::out_of_range. Loadsensorunits and Newsensorunits produce the root binding, which carries
 * the document.
 */
#include "config/corvelDeviceUnits.h"

#include "platform/decimalNumber.h"
#include "services/xmlBinding.h"

#include <QFile>
#include <QLocale>
#include <stdexcept>

namespace {

const QString kMeasurement = QStringLiteral("measurement");
const QString kUnit = QStringLiteral("unit");

// Returns 0.0 when the text is not a number, so callers must look at *ok to tell a real 0 from a
// failed read; ok may be null when the caller does not care.
double readNumber(QDomElement parent, const QString& name, bool* ok) {
    const std::optional<double> value = parseDecimal(XmlBinding::child(parent, name).text());
    if (ok) *ok = value.has_value();
    return value.value_or(0.0);
}

// Gives the shortest text that reads back to the same double, always with '.' because
// QString::number does not follow the locale; e.g. 1.8 is written as "1.8", not with trailing
// digits.
QString numberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// An item by index; an index past the items is an error, as in a list.
QDomElement nthNamed(const QDomElement& parent, const QString& name, int index) {
    const QDomElement found = XmlBinding::item(parent, name, index);
    if (found.isNull()) {
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1): no <%2> number %1")
                                    .arg(index)
                                    .arg(name)
                                    .toStdString());
    }
    return found;
}

QDomElement insertNew(QDomElement parent, const QString& name, int index) {
    const int count = XmlBinding::itemCount(parent, name);
    // An index equal to count is allowed and appends: with 3 units, Insert(3) adds a fourth at the
    // end and Insert(4) throws.
    if (index < 0 || index > count) {
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1): cannot insert <%2>")
                                    .arg(index)
                                    .arg(name)
                                    .toStdString());
    }
    return XmlBinding::insertItem(parent, name, index);
}

}  // namespace

int TXMLunitType::Get_id() const {
    // Leading and trailing blanks are removed before conversion, so an id of " 12 " reads as 12.
    return XmlBinding::attribute(node_, QStringLiteral("id")).trimmed().toInt();
}

QString TXMLunitType::Get_symbol() const {
    return XmlBinding::child(node_, QStringLiteral("symbol")).text();
}

double TXMLunitType::Get_factor(bool* ok) const {
    return readNumber(node_, QStringLiteral("factor"), ok);
}

double TXMLunitType::Get_offset(bool* ok) const {
    return readNumber(node_, QStringLiteral("offset"), ok);
}

void TXMLunitType::Set_id(int id) { node_.setAttribute(QStringLiteral("id"), id); }

void TXMLunitType::Set_symbol(const QString& symbol) {
    XmlBinding::setChildText(node_, QStringLiteral("symbol"), symbol);
}

void TXMLunitType::Set_factor(double factor) {
    XmlBinding::setChildText(node_, QStringLiteral("factor"), numberText(factor));
}

void TXMLunitType::Set_offset(double offset) {
    XmlBinding::setChildText(node_, QStringLiteral("offset"), numberText(offset));
}

int TXMLmeasurementType::Count() const { return XmlBinding::itemCount(node_, kUnit); }

QString TXMLmeasurementType::Get_name() const {
    return XmlBinding::attribute(node_, QStringLiteral("name"));
}

TXMLunitType TXMLmeasurementType::Get_unit(int index) const {
    return TXMLunitType(nthNamed(node_, kUnit, index));
}

void TXMLmeasurementType::Set_name(const QString& name) {
    node_.setAttribute(QStringLiteral("name"), name);
}

TXMLunitType TXMLmeasurementType::Add() { return TXMLunitType(XmlBinding::addItem(node_, kUnit)); }

TXMLunitType TXMLmeasurementType::Insert(int index) {
    return TXMLunitType(insertNew(node_, kUnit, index));
}

int TXMLsensorunitsType::Count() const { return XmlBinding::itemCount(node_, kMeasurement); }

TXMLmeasurementType TXMLsensorunitsType::Get_measurement(int index) const {
    return TXMLmeasurementType(nthNamed(node_, kMeasurement, index));
}

TXMLmeasurementType TXMLsensorunitsType::Add() {
    return TXMLmeasurementType(XmlBinding::addItem(node_, kMeasurement));
}

TXMLmeasurementType TXMLsensorunitsType::Insert(int index) {
    return TXMLmeasurementType(insertNew(node_, kMeasurement, index));
}

TXMLsensorunitsType Loadsensorunits(const QString& fileName) {
    QDomDocument document = XmlBinding::loadDocument(fileName);
    const QDomElement root = document.documentElement();
    // Only the root tag is checked here; the content below it is read later, element by element,
    // through the accessors.
    if (root.tagName() != QStringLiteral("sensorunits")) {
        throw std::runtime_error(
            QStringLiteral("Units file %1 has the root <%2>, not <sensorunits>")
                .arg(fileName, root.tagName())
                .toStdString());
    }
    // The document is stored beside the root so that Document() can return it.
    return TXMLsensorunitsType(document, root);
}

TXMLsensorunitsType Newsensorunits() {
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("sensorunits"));
    // A created element is not part of the tree until it is appended, so the root must be attached
    // here.
    document.appendChild(root);
    return TXMLsensorunitsType(document, root);
}
