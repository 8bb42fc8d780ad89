#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <cstdint>
#include <optional>

#include "services/xmlBinding.h"

// Typed binding of the parameter-definition file (*.zcf): root "products", its
// "device" elements, their "category" elements and the "param" elements inside,
// each with repeating "option", "repoption" and "reportmode" children. Every class
// is a light handle on an element of a document that the root keeps alive. Text
// and whole-number getters give nothing when the read fails; setters give false
// when the element holds something other than text. The program only reads these
// files, so getters leave the document as it is (the next read gives the same
// answer); a missing child reads as empty. A setter adds what is missing.

// An element with an integer "id" attribute and a text: option, repoption, reportmode.
class TXMLidTextType {
public:
    TXMLidTextType() = default;
    explicit TXMLidTextType(QDomElement element) : node(std::move(element)) {}
    bool IsNull() const { return node.isNull(); }

    std::optional<std::int32_t> Get_id() const {
        const auto id = XmlBinding::findAttribute(node, QStringLiteral("id"));
        if (!id) return std::nullopt;
        return XmlBinding::parseWhole(*id);
    }
    void Set_id(std::int32_t v) {
        XmlBinding::setAttribute(node, QStringLiteral("id"), QString::number(v));
    }
    std::optional<QString> Get_Text() const { return XmlBinding::text(node); }
    bool Set_Text(const QString& v) { return XmlBinding::setText(node, v); }

    QDomElement& Element() { return node; }

private:
    QDomElement node;
};

class TXMLoptionType : public TXMLidTextType {
    using TXMLidTextType::TXMLidTextType;
};
class TXMLrepoptionType : public TXMLidTextType {
    using TXMLidTextType::TXMLidTextType;
};
class TXMLreportmodeType : public TXMLidTextType {
    using TXMLidTextType::TXMLidTextType;
};

// The children of one name under an element, by position in document order.
template <typename Item>
class TXMLItemList {
public:
    TXMLItemList(QDomElement parent, QString itemName)
        : parent_(std::move(parent)), itemName_(std::move(itemName)) {}

    int Count() const { return XmlBinding::itemCount(parent_, itemName_); }
    // A null item for a position outside 0 .. Count() - 1.
    Item Get_Item(int index) const { return Item(XmlBinding::item(parent_, itemName_, index)); }
    Item Add() { return Item(XmlBinding::addItem(parent_, itemName_)); }
    Item Insert(int index) { return Item(XmlBinding::insertItem(parent_, itemName_, index)); }

private:
    QDomElement parent_;
    QString itemName_;
};

using TXMLoptionTypeList = TXMLItemList<TXMLoptionType>;
using TXMLrepoptionTypeList = TXMLItemList<TXMLrepoptionType>;
using TXMLreportmodeTypeList = TXMLItemList<TXMLreportmodeType>;

// One parameter: its single-value children and its three repeating lists.
class TXMLparamType {
public:
    TXMLparamType() = default;
    explicit TXMLparamType(QDomElement element) : node(std::move(element)) {}
    bool IsNull() const { return node.isNull(); }

    QString Get_name() const {
        return XmlBinding::findAttribute(node, QStringLiteral("name")).value_or(QString());
    }
    void Set_name(const QString& v) { XmlBinding::setAttribute(node, QStringLiteral("name"), v); }

    std::optional<QString> GetText(const QString& child) const {
        return XmlBinding::readChildText(node, child);
    }
    std::optional<std::int32_t> GetWhole(const QString& child) const {
        return XmlBinding::readChildWhole(node, child);
    }
    bool SetText(const QString& child, const QString& v) {
        return XmlBinding::setChildText(node, child, v);
    }
    bool SetWhole(const QString& child, std::int32_t v) {
        return XmlBinding::setChildWhole(node, child, v);
    }

// Getter and setter of one single-value child, named after it.
#define NIMBALO_PARAM_TEXT(child)                                                          \
    std::optional<QString> Get_##child() const { return GetText(QStringLiteral(#child)); } \
    bool Set_##child(const QString& v) { return SetText(QStringLiteral(#child), v); }
#define NIMBALO_PARAM_WHOLE(child)                                                               \
    std::optional<std::int32_t> Get_##child() const { return GetWhole(QStringLiteral(#child)); } \
    bool Set_##child(std::int32_t v) { return SetWhole(QStringLiteral(#child), v); }

    NIMBALO_PARAM_TEXT(cmd)
    NIMBALO_PARAM_TEXT(type)
    NIMBALO_PARAM_WHOLE(selected)
    NIMBALO_PARAM_TEXT(desc)
    NIMBALO_PARAM_TEXT(valuestring)
    NIMBALO_PARAM_WHOLE(valid)
    NIMBALO_PARAM_WHOLE(warncritical)
    NIMBALO_PARAM_WHOLE(min)
    NIMBALO_PARAM_WHOLE(max)
    NIMBALO_PARAM_WHOLE(value)
    NIMBALO_PARAM_TEXT(units)
    NIMBALO_PARAM_TEXT(measure)
    NIMBALO_PARAM_TEXT(reportvalue)
    NIMBALO_PARAM_TEXT(reportfull)
    NIMBALO_PARAM_TEXT(customunits)
    NIMBALO_PARAM_WHOLE(high)
    NIMBALO_PARAM_TEXT(low)
    NIMBALO_PARAM_TEXT(illegalstrings)
    NIMBALO_PARAM_TEXT(string)
    NIMBALO_PARAM_TEXT(fmax)
    NIMBALO_PARAM_TEXT(fmin)
    NIMBALO_PARAM_TEXT(mask)
    NIMBALO_PARAM_WHOLE(floatmin)
    NIMBALO_PARAM_WHOLE(floatmax)
    NIMBALO_PARAM_TEXT(floatvalue)

#undef NIMBALO_PARAM_TEXT
#undef NIMBALO_PARAM_WHOLE

    TXMLoptionTypeList Get_option() const {
        return TXMLoptionTypeList(node, QStringLiteral("option"));
    }
    TXMLrepoptionTypeList Get_repoption() const {
        return TXMLrepoptionTypeList(node, QStringLiteral("repoption"));
    }
    TXMLreportmodeTypeList Get_reportmode() const {
        return TXMLreportmodeTypeList(node, QStringLiteral("reportmode"));
    }

    QDomElement& Element() { return node; }

private:
    QDomElement node;
};

// A collection element: its attributes and its repeating child.
template <typename Item>
class TXMLCollectionType {
public:
    TXMLCollectionType() = default;
    TXMLCollectionType(QDomElement element, QString itemName)
        : node(std::move(element)), itemName_(std::move(itemName)) {}
    bool IsNull() const { return node.isNull(); }

    int Count() const { return XmlBinding::itemCount(node, itemName_); }
    Item Get_Item(int index) const { return Item(XmlBinding::item(node, itemName_, index)); }
    Item Add() { return Item(XmlBinding::addItem(node, itemName_)); }
    Item Insert(int index) { return Item(XmlBinding::insertItem(node, itemName_, index)); }

    QDomElement& Element() { return node; }

protected:
    // Nothing when the attribute is missing.
    std::optional<QString> find(const char* attribute) const {
        return XmlBinding::findAttribute(node, QLatin1String(attribute));
    }
    QString text(const char* attribute) const { return find(attribute).value_or(QString()); }
    // Nothing when the attribute is missing or not a 32-bit integer.
    std::optional<std::int32_t> whole(const char* attribute) const {
        const auto value = find(attribute);
        if (!value) return std::nullopt;
        return XmlBinding::parseWhole(*value);
    }
    void setText(const char* attribute, const QString& v) {
        XmlBinding::setAttribute(node, QLatin1String(attribute), v);
    }

    QDomElement node;

private:
    QString itemName_;
};

class TXMLcategoryType : public TXMLCollectionType<TXMLparamType> {
public:
    TXMLcategoryType() = default;
    explicit TXMLcategoryType(QDomElement element)
        : TXMLCollectionType(std::move(element), QStringLiteral("param")) {}

    QString Get_name() const { return text("name"); }
    QString Get_group() const { return text("group"); }
    std::optional<std::int32_t> Get_groupindex() const { return whole("groupindex"); }
    void Set_name(const QString& v) { setText("name", v); }
    void Set_group(const QString& v) { setText("group", v); }
    void Set_groupindex(std::int32_t v) { setText("groupindex", QString::number(v)); }
};

class TXMLdeviceType : public TXMLCollectionType<TXMLcategoryType> {
public:
    TXMLdeviceType() = default;
    explicit TXMLdeviceType(QDomElement element)
        : TXMLCollectionType(std::move(element), QStringLiteral("category")) {}

    // Nothing when the attribute is missing.
    std::optional<QString> Get_name() const { return find("name"); }
    std::optional<std::int32_t> Get_protocolversion() const { return whole("protocolversion"); }
    std::optional<std::int32_t> Get_heatingcapability() const { return whole("heatingcapability"); }
    void Set_name(const QString& v) { setText("name", v); }
    void Set_protocolversion(std::int32_t v) { setText("protocolversion", QString::number(v)); }
    void Set_heatingcapability(std::int32_t v) { setText("heatingcapability", QString::number(v)); }
};

// The root. It holds the document, so every handle taken from it stays valid
// while a copy of the root lives.
class TXMLproductsType : public TXMLCollectionType<TXMLdeviceType> {
public:
    TXMLproductsType() = default;
    TXMLproductsType(QDomDocument document, QDomElement root)
        : TXMLCollectionType(std::move(root), QStringLiteral("device")), doc(std::move(document)) {}

    std::optional<std::int32_t> Get_version() const { return whole("version"); }
    void Set_version(std::int32_t v) { setText("version", QString::number(v)); }

    // The root element with everything under it, starting with its start tag.
    QString XmlText() const { return XmlBinding::xmlText(node); }

private:
    QDomDocument doc;
};

// Reads and parses a parameter-definition file and binds its root. Throws
// std::runtime_error when the file cannot be read, is not well-formed XML or its
// root is not "products".
TXMLproductsType Loadproducts(const QString& fileName);
