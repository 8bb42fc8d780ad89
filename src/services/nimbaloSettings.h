/*
 * Gives typed access to the settings file's XML by wrapping its DOM elements in small handle
 * classes. LoadQVguisettings yields the root; its Get_Item and Add give category handles, a
 * category's Get_QVpanel gives a panel list, and that list's items give panel handles. Every
 * getter and setter forwards to XmlBinding with a fixed element or attribute name, so handles keep
 * no values of their own and read the document afresh on each call. Handles copy cheaply and share
 * their node, so a write through one shows through all the others. The root also keeps the
 * attribute order recorded at load, for XmlText.
 */
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <cstdint>
#include <optional>

#include "services/xmlBinding.h"

// Typed binding of the settings file (*.zsf): root QVguisettings, its QVcategory
// sections and their QVpanel entries. Every class is a light handle on an element
// of a document that the root keeps alive. Whole-number and text getters give
// nothing when the read fails; setters give false when the element holds
// something other than text. Reading or writing a missing child or attribute
// first adds it, empty.

class TXMLQVpanelType {
public:
    // A default-made handle wraps a null element; check IsNull on such a handle before any read or
    // write.
    TXMLQVpanelType() = default;
    // QDomElement copies share one node, so this handle and the one it came from edit the same
    // element.
    explicit TXMLQVpanelType(QDomElement element) : node(std::move(element)) {}
    bool IsNull() const { return node.isNull(); }

    // Attributes come back as a plain QString, not optional: a missing one reads as empty text,
    // following the rule above.
    QString Get_measurement() { return XmlBinding::attribute(node, QStringLiteral("measurement")); }
    // Text children give nothing only when the read fails, so an empty unit and a failed read stay
    // distinguishable.
    std::optional<QString> Get_QVunits() {
        return XmlBinding::childText(node, QStringLiteral("QVunits"));
    }
    std::optional<QString> Get_QVgaugeMin() {
        return XmlBinding::childText(node, QStringLiteral("QVgaugeMin"));
    }
    std::optional<QString> Get_QVgaugeMax() {
        return XmlBinding::childText(node, QStringLiteral("QVgaugeMax"));
    }
    // The child's text is parsed as a whole number, so "1" gives 1, and text that is not a whole
    // number gives nothing.
    std::optional<std::int32_t> Get_QVshowGust() {
        return XmlBinding::childWhole(node, QStringLiteral("QVshowGust"));
    }
    std::optional<std::int32_t> Get_QVshowMaritime() {
        return XmlBinding::childWhole(node, QStringLiteral("QVshowMaritime"));
    }

    // Attribute writes return nothing, unlike the child setters, which report false when the child
    // holds more than text.
    void Set_measurement(const QString& v) {
        XmlBinding::setAttribute(node, QStringLiteral("measurement"), v);
    }
    bool Set_QVunits(const QString& v) {
        return XmlBinding::setChildText(node, QStringLiteral("QVunits"), v);
    }
    bool Set_QVgaugeMin(const QString& v) {
        return XmlBinding::setChildText(node, QStringLiteral("QVgaugeMin"), v);
    }
    bool Set_QVgaugeMax(const QString& v) {
        return XmlBinding::setChildText(node, QStringLiteral("QVgaugeMax"), v);
    }
    // Writes the number as the child's text, in the form Get_QVshowGust reads back.
    bool Set_QVshowGust(std::int32_t v) {
        return XmlBinding::setChildWhole(node, QStringLiteral("QVshowGust"), v);
    }
    bool Set_QVshowMaritime(std::int32_t v) {
        return XmlBinding::setChildWhole(node, QStringLiteral("QVshowMaritime"), v);
    }

    // A reference to this handle's own element: assigning to it repoints only this handle, while
    // editing it edits the document.
    QDomElement& Element() { return node; }

private:
    QDomElement node;
};

// The QVpanel children of one section.
class TXMLQVpanelTypeList {
public:
    TXMLQVpanelTypeList() = default;
    // The list keeps only the parent, and count and items are looked up on every call, so panels
    // added through any handle show at once.
    explicit TXMLQVpanelTypeList(QDomElement category) : parent(std::move(category)) {}

    // Counts only the children named QVpanel; other child elements of the section are not
    // included.
    int Count() const { return XmlBinding::itemCount(parent, ItemName()); }
    // The index runs over the children named QVpanel, as Count does.
    TXMLQVpanelType Get_Item(int index) const {
        return TXMLQVpanelType(XmlBinding::item(parent, ItemName(), index));
    }
    TXMLQVpanelType Add() { return TXMLQVpanelType(XmlBinding::addItem(parent, ItemName())); }
    TXMLQVpanelType Insert(int index) {
        return TXMLQVpanelType(XmlBinding::insertItem(parent, ItemName(), index));
    }

private:
    // The one tag this list counts, reads and makes; it must match the file's element name
    // exactly.
    static QString ItemName() { return QStringLiteral("QVpanel"); }
    QDomElement parent;
};

// One section. Every section can hold every key element; the program reads each
// key only in its own section. The generic Get/Set by element name serve the
// named accessors and the settings store.
class TXMLQVcategoryType {
public:
    TXMLQVcategoryType() = default;
    explicit TXMLQVcategoryType(QDomElement element) : node(std::move(element)) {}
    bool IsNull() const { return node.isNull(); }

    QString Get_name() { return XmlBinding::attribute(node, QStringLiteral("name")); }
    QString Get_input() { return XmlBinding::attribute(node, QStringLiteral("input")); }
    void Set_name(const QString& v) { XmlBinding::setAttribute(node, QStringLiteral("name"), v); }
    void Set_input(const QString& v) { XmlBinding::setAttribute(node, QStringLiteral("input"), v); }

    // These accessors take any element name, so GetWhole("QVlanguage") gives what Get_QVlanguage
    // gives, and a store can read keys from a table of names.
    std::optional<QString> GetText(const QString& element) {
        return XmlBinding::childText(node, element);
    }
    std::optional<std::int32_t> GetWhole(const QString& element) {
        return XmlBinding::childWhole(node, element);
    }
    bool SetText(const QString& element, const QString& v) {
        return XmlBinding::setChildText(node, element, v);
    }
    bool SetWhole(const QString& element, std::int32_t v) {
        return XmlBinding::setChildWhole(node, element, v);
    }

    // Each named accessor below is GetText or GetWhole called with its fixed element name.
    std::optional<QString> Get_QVlogFileLocation() {
        return GetText(QStringLiteral("QVlogFileLocation"));
    }
    std::optional<QString> Get_QVuserHeader() { return GetText(QStringLiteral("QVuserHeader")); }
    std::optional<std::int32_t> Get_QVnumLogsPerFile() {
        return GetWhole(QStringLiteral("QVnumLogsPerFile"));
    }
    std::optional<std::int32_t> Get_QVloggingEnabled() {
        return GetWhole(QStringLiteral("QVloggingEnabled"));
    }
    std::optional<std::int32_t> Get_QVaddTimeStamp() {
        return GetWhole(QStringLiteral("QVaddTimeStamp"));
    }
    std::optional<std::int32_t> Get_QVrotateFiles() {
        return GetWhole(QStringLiteral("QVrotateFiles"));
    }
    std::optional<std::int32_t> Get_QVfirsttryport() {
        return GetWhole(QStringLiteral("QVfirsttryport"));
    }
    std::optional<std::int32_t> Get_QVfirsttrybaud() {
        return GetWhole(QStringLiteral("QVfirsttrybaud"));
    }
    std::optional<std::int32_t> Get_QVresponseTimeout() {
        return GetWhole(QStringLiteral("QVresponseTimeout"));
    }
    std::optional<std::int32_t> Get_QVinterCharDelay() {
        return GetWhole(QStringLiteral("QVinterCharDelay"));
    }
    std::optional<std::int32_t> Get_QVpowerOnTime() {
        return GetWhole(QStringLiteral("QVpowerOnTime"));
    }
    std::optional<std::int32_t> Get_QVmanualComport() {
        return GetWhole(QStringLiteral("QVmanualComport"));
    }
    std::optional<std::int32_t> Get_QVmanualBaudRate() {
        return GetWhole(QStringLiteral("QVmanualBaudRate"));
    }
    std::optional<std::int32_t> Get_QVconnectToFirstSensor() {
        return GetWhole(QStringLiteral("QVconnectToFirstSensor"));
    }
    std::optional<std::int32_t> Get_QVreceiveOnly() {
        return GetWhole(QStringLiteral("QVreceiveOnly"));
    }
    std::optional<std::int32_t> Get_QVuseDongle() {
        return GetWhole(QStringLiteral("QVuseDongle"));
    }
    std::optional<std::int32_t> Get_QVlanguage() { return GetWhole(QStringLiteral("QVlanguage")); }
    // The element name is matched exactly as spelled here; changing the spelling would stop
    // existing files from being read.
    std::optional<std::int32_t> Get_QVrefreshMillseconds() {
        return GetWhole(QStringLiteral("QVrefreshMillseconds"));
    }
    std::optional<std::int32_t> Get_QVtwoMinAvgSize() {
        return GetWhole(QStringLiteral("QVtwoMinAvgSize"));
    }
    std::optional<std::int32_t> Get_QVtenMinAvgSize() {
        return GetWhole(QStringLiteral("QVtenMinAvgSize"));
    }
    std::optional<std::int32_t> Get_QVdisplayMarkers() {
        return GetWhole(QStringLiteral("QVdisplayMarkers"));
    }
    std::optional<std::int32_t> Get_QVaveragingType() {
        return GetWhole(QStringLiteral("QVaveragingType"));
    }
    // Each call makes a fresh list over this same section, and it copies only the element handle.
    TXMLQVpanelTypeList Get_QVpanel() const { return TXMLQVpanelTypeList(node); }

    // The named setters mirror the getters, each writing through SetText or SetWhole with the same
    // element name.
    bool Set_QVlogFileLocation(const QString& v) {
        return SetText(QStringLiteral("QVlogFileLocation"), v);
    }
    bool Set_QVuserHeader(const QString& v) { return SetText(QStringLiteral("QVuserHeader"), v); }
    bool Set_QVnumLogsPerFile(std::int32_t v) {
        return SetWhole(QStringLiteral("QVnumLogsPerFile"), v);
    }
    bool Set_QVloggingEnabled(std::int32_t v) {
        return SetWhole(QStringLiteral("QVloggingEnabled"), v);
    }
    bool Set_QVaddTimeStamp(std::int32_t v) {
        return SetWhole(QStringLiteral("QVaddTimeStamp"), v);
    }
    bool Set_QVrotateFiles(std::int32_t v) { return SetWhole(QStringLiteral("QVrotateFiles"), v); }
    bool Set_QVfirsttryport(std::int32_t v) {
        return SetWhole(QStringLiteral("QVfirsttryport"), v);
    }
    bool Set_QVfirsttrybaud(std::int32_t v) {
        return SetWhole(QStringLiteral("QVfirsttrybaud"), v);
    }
    bool Set_QVresponseTimeout(std::int32_t v) {
        return SetWhole(QStringLiteral("QVresponseTimeout"), v);
    }
    bool Set_QVinterCharDelay(std::int32_t v) {
        return SetWhole(QStringLiteral("QVinterCharDelay"), v);
    }
    bool Set_QVpowerOnTime(std::int32_t v) { return SetWhole(QStringLiteral("QVpowerOnTime"), v); }
    bool Set_QVmanualComport(std::int32_t v) {
        return SetWhole(QStringLiteral("QVmanualComport"), v);
    }
    bool Set_QVmanualBaudRate(std::int32_t v) {
        return SetWhole(QStringLiteral("QVmanualBaudRate"), v);
    }
    bool Set_QVconnectToFirstSensor(std::int32_t v) {
        return SetWhole(QStringLiteral("QVconnectToFirstSensor"), v);
    }
    bool Set_QVreceiveOnly(std::int32_t v) { return SetWhole(QStringLiteral("QVreceiveOnly"), v); }
    bool Set_QVuseDongle(std::int32_t v) { return SetWhole(QStringLiteral("QVuseDongle"), v); }
    bool Set_QVlanguage(std::int32_t v) { return SetWhole(QStringLiteral("QVlanguage"), v); }
    bool Set_QVrefreshMillseconds(std::int32_t v) {
        return SetWhole(QStringLiteral("QVrefreshMillseconds"), v);
    }
    bool Set_QVtwoMinAvgSize(std::int32_t v) {
        return SetWhole(QStringLiteral("QVtwoMinAvgSize"), v);
    }
    bool Set_QVtenMinAvgSize(std::int32_t v) {
        return SetWhole(QStringLiteral("QVtenMinAvgSize"), v);
    }
    bool Set_QVdisplayMarkers(std::int32_t v) {
        return SetWhole(QStringLiteral("QVdisplayMarkers"), v);
    }
    bool Set_QVaveragingType(std::int32_t v) {
        return SetWhole(QStringLiteral("QVaveragingType"), v);
    }

    // As with panels, the returned reference is this handle's own element.
    QDomElement& Element() { return node; }

private:
    QDomElement node;
};

// The root. It holds the document, so every handle taken from it stays valid
// while a copy of the root lives.
class TXMLQVguisettingsType {
public:
    // Takes the document with its root element; attributeOrder defaults to empty when none was
    // recorded.
    TXMLQVguisettingsType(QDomDocument document, QDomElement root,
                          XmlAttributeOrder attributeOrder = {})
        : doc(std::move(document)),
          node(std::move(root)),
          attributeOrder(std::move(attributeOrder)) {}

    QString Get_description() { return XmlBinding::attribute(node, QStringLiteral("description")); }
    // The version attribute parsed as a whole number, so version="3" gives 3, and empty or other
    // text gives nothing.
    std::optional<std::int32_t> Get_version() {
        return XmlBinding::parseWhole(XmlBinding::attribute(node, QStringLiteral("version")));
    }
    void Set_description(const QString& v) {
        XmlBinding::setAttribute(node, QStringLiteral("description"), v);
    }
    // Written as decimal text, so 12 is stored as "12" and Get_version reads it back as 12.
    void Set_version(std::int32_t v) {
        XmlBinding::setAttribute(node, QStringLiteral("version"), QString::number(v));
    }

    // Count, Get_Item, Add and Insert act only on the children named QVcategory, as the panel list
    // does on QVpanel.
    int Count() const { return XmlBinding::itemCount(node, ItemName()); }
    TXMLQVcategoryType Get_Item(int index) const {
        return TXMLQVcategoryType(XmlBinding::item(node, ItemName(), index));
    }
    TXMLQVcategoryType Add() { return TXMLQVcategoryType(XmlBinding::addItem(node, ItemName())); }
    TXMLQVcategoryType Insert(int index) {
        return TXMLQVcategoryType(XmlBinding::insertItem(node, ItemName(), index));
    }

    // The root element with everything under it, starting with its start tag.
    QString XmlText() const { return XmlBinding::xmlText(node, attributeOrder); }

private:
    static QString ItemName() { return QStringLiteral("QVcategory"); }
    QDomDocument doc;
    QDomElement node;
    // Recorded by loadDocument and passed to xmlText; nothing else in the class reads it.
    XmlAttributeOrder attributeOrder;
};

// Reads and parses a settings file and binds its root. Nothing when the document
// element is not QVguisettings. Throws std::runtime_error when the file cannot be
// read or is not well-formed XML.
std::optional<TXMLQVguisettingsType> LoadQVguisettings(const QString& fileName);
