#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <cstdint>
#include <optional>

#include "services/xmlBinding.h"

// Typed binding of the translations file: root `labels`, its `label` elements
// (attribute `name`, the key) and their `trans` elements, one per language in
// the order English, French, Polish.

class TXMLtransType {
public:
    TXMLtransType() = default;
    explicit TXMLtransType(QDomElement element) : node(std::move(element)) {}
    bool IsNull() const { return node.isNull(); }

    // The `id` attribute; nothing when it is not a whole number. The lookup ignores it.
    std::optional<std::int32_t> Get_id() {
        return XmlBinding::parseWhole(XmlBinding::attribute(node, QStringLiteral("id")));
    }
    void Set_id(std::int32_t v) {
        XmlBinding::setAttribute(node, QStringLiteral("id"), QString::number(v));
    }
    // The translation: the element's text.
    QString Get_Text() const { return node.text(); }
    bool Set_Text(const QString& v) { return XmlBinding::setText(node, v); }

private:
    QDomElement node;
};

class TXMLlabelType {
public:
    TXMLlabelType() = default;
    explicit TXMLlabelType(QDomElement element) : node(std::move(element)) {}
    bool IsNull() const { return node.isNull(); }

    QString Get_name() { return XmlBinding::attribute(node, QStringLiteral("name")); }
    void Set_name(const QString& v) { XmlBinding::setAttribute(node, QStringLiteral("name"), v); }

    int Count() const { return XmlBinding::itemCount(node, ItemName()); }
    TXMLtransType Get_Item(int index) const {
        return TXMLtransType(XmlBinding::item(node, ItemName(), index));
    }
    TXMLtransType Add() { return TXMLtransType(XmlBinding::addItem(node, ItemName())); }
    TXMLtransType Insert(int index) {
        return TXMLtransType(XmlBinding::insertItem(node, ItemName(), index));
    }

private:
    static QString ItemName() { return QStringLiteral("trans"); }
    QDomElement node;
};

// The root; it holds the document, so the handles taken from it stay valid.
class TXMLlabelsType {
public:
    TXMLlabelsType(QDomDocument document, QDomElement root)
        : doc(std::move(document)), node(std::move(root)) {}

    int Count() const { return XmlBinding::itemCount(node, ItemName()); }
    TXMLlabelType Get_Item(int index) const {
        return TXMLlabelType(XmlBinding::item(node, ItemName(), index));
    }
    TXMLlabelType Add() { return TXMLlabelType(XmlBinding::addItem(node, ItemName())); }
    TXMLlabelType Insert(int index) {
        return TXMLlabelType(XmlBinding::insertItem(node, ItemName(), index));
    }

    // Visits the labels in file order; faster than indexing each one.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (QDomElement e = node.firstChildElement(ItemName()); !e.isNull();
             e = e.nextSiblingElement(ItemName())) {
            visit(TXMLlabelType(e));
        }
    }

private:
    static QString ItemName() { return QStringLiteral("label"); }
    QDomDocument doc;
    QDomElement node;
};

// Reads, parses and binds a translations file. Throws std::runtime_error naming the
// file when it cannot be read, is not well-formed XML or its root is not `labels`.
TXMLlabelsType Loadlabels(const QString& fileName);
