#include "config/corvelDeviceUnits.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace {

const QString kMeasurement = QStringLiteral("measurement");
const QString kUnit = QStringLiteral("unit");

// The first child element of that name, added empty when there is none.
QDomElement childOrAdd(QDomElement parent, const QString& name) {
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull()) {
        child = parent.ownerDocument().createElement(name);
        parent.appendChild(child);
    }
    return child;
}

QString attributeOrAdd(QDomElement element, const QString& name) {
    if (!element.hasAttribute(name)) element.setAttribute(name, QString());
    return element.attribute(name);
}

void setChildText(QDomElement parent, const QString& name, const QString& text) {
    QDomElement child = childOrAdd(parent, name);
    while (child.hasChildNodes()) child.removeChild(child.firstChild());
    child.appendChild(parent.ownerDocument().createTextNode(text));
}

double readNumber(QDomElement parent, const QString& name, bool* ok) {
    bool parsed = false;
    const double value = QLocale::c().toDouble(childOrAdd(parent, name).text().trimmed(), &parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok) *ok = good;
    return good ? value : 0.0;
}

QString numberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

int countNamed(const QDomElement& parent, const QString& name) {
    int count = 0;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull();
         e = e.nextSiblingElement(name)) {
        ++count;
    }
    return count;
}

QDomElement nthNamed(const QDomElement& parent, const QString& name, int index) {
    if (index >= 0) {
        int i = 0;
        for (QDomElement e = parent.firstChildElement(name); !e.isNull();
             e = e.nextSiblingElement(name), ++i) {
            if (i == index) return e;
        }
    }
    throw std::out_of_range(QStringLiteral("List index out of bounds (%1): no <%2> number %1")
                                .arg(index)
                                .arg(name)
                                .toStdString());
}

QDomElement appendNew(QDomElement parent, const QString& name) {
    QDomElement child = parent.ownerDocument().createElement(name);
    parent.appendChild(child);
    return child;
}

QDomElement insertNew(QDomElement parent, const QString& name, int index) {
    const int count = countNamed(parent, name);
    if (index < 0 || index > count) {
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1): cannot insert <%2>")
                                    .arg(index)
                                    .arg(name)
                                    .toStdString());
    }
    if (index == count) return appendNew(parent, name);
    QDomElement child = parent.ownerDocument().createElement(name);
    parent.insertBefore(child, nthNamed(parent, name, index));
    return child;
}

}  // namespace

int TXMLunitType::Get_id() const {
    return attributeOrAdd(node_, QStringLiteral("id")).trimmed().toInt();
}

QString TXMLunitType::Get_symbol() const {
    return childOrAdd(node_, QStringLiteral("symbol")).text();
}

double TXMLunitType::Get_factor(bool* ok) const {
    return readNumber(node_, QStringLiteral("factor"), ok);
}

double TXMLunitType::Get_offset(bool* ok) const {
    return readNumber(node_, QStringLiteral("offset"), ok);
}

void TXMLunitType::Set_id(int id) { node_.setAttribute(QStringLiteral("id"), id); }

void TXMLunitType::Set_symbol(const QString& symbol) {
    setChildText(node_, QStringLiteral("symbol"), symbol);
}

void TXMLunitType::Set_factor(double factor) {
    setChildText(node_, QStringLiteral("factor"), numberText(factor));
}

void TXMLunitType::Set_offset(double offset) {
    setChildText(node_, QStringLiteral("offset"), numberText(offset));
}

int TXMLmeasurementType::Count() const { return countNamed(node_, kUnit); }

QString TXMLmeasurementType::Get_name() const {
    return attributeOrAdd(node_, QStringLiteral("name"));
}

TXMLunitType TXMLmeasurementType::Get_unit(int index) const {
    return TXMLunitType(nthNamed(node_, kUnit, index));
}

void TXMLmeasurementType::Set_name(const QString& name) {
    node_.setAttribute(QStringLiteral("name"), name);
}

TXMLunitType TXMLmeasurementType::Add() { return TXMLunitType(appendNew(node_, kUnit)); }

TXMLunitType TXMLmeasurementType::Insert(int index) {
    return TXMLunitType(insertNew(node_, kUnit, index));
}

int TXMLsensorunitsType::Count() const { return countNamed(node_, kMeasurement); }

TXMLmeasurementType TXMLsensorunitsType::Get_measurement(int index) const {
    return TXMLmeasurementType(nthNamed(node_, kMeasurement, index));
}

TXMLmeasurementType TXMLsensorunitsType::Add() {
    return TXMLmeasurementType(appendNew(node_, kMeasurement));
}

TXMLmeasurementType TXMLsensorunitsType::Insert(int index) {
    return TXMLmeasurementType(insertNew(node_, kMeasurement, index));
}

TXMLsensorunitsType Loadsensorunits(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(QStringLiteral("Cannot read units file %1: %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    }
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &error, &line, &column)) {
        throw std::runtime_error(
            QStringLiteral("Units file %1 is not well-formed XML: %2 (line %3, "
                           "column %4)")
                .arg(fileName, error)
                .arg(line)
                .arg(column)
                .toStdString());
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("sensorunits")) {
        throw std::runtime_error(
            QStringLiteral("Units file %1 has the root <%2>, not <sensorunits>")
                .arg(fileName, root.tagName())
                .toStdString());
    }
    return TXMLsensorunitsType(document, root);
}

TXMLsensorunitsType Newsensorunits() {
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("sensorunits"));
    document.appendChild(root);
    return TXMLsensorunitsType(document, root);
}
