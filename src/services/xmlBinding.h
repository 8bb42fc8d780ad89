#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <cstdint>
#include <optional>

#include "services/xmlAttributeOrder.h"

// The rules every typed XML binding of the program shares: names match exactly;
// the first child of a name is the one read and written; reading or writing a
// child element or attribute that is missing first adds it, empty, so that a
// saved document holds every key the program uses. A document that is only read
// uses the find/read functions instead, which never change it.
namespace XmlBinding {

// Reads and parses a whole file. Throws std::runtime_error naming the file when
// it cannot be read or is not well-formed XML. No external entity is resolved.
// attributeOrder, when given, receives the order of every element's attributes.
QDomDocument loadDocument(const QString& fileName, XmlAttributeOrder* attributeOrder = nullptr);

// The first child element of that name, appended empty when there is none.
QDomElement child(QDomElement& parent, const QString& name);

// The attribute's text, added empty when the element lacks it.
QString attribute(QDomElement& element, const QString& name);
// Sets the text, less any character that XML cannot hold.
void setAttribute(QDomElement& element, const QString& name, const QString& value);

// The element's text: empty without content; nothing when the content is anything
// but one text or character-data node.
std::optional<QString> text(const QDomElement& element);
// Replaces the content by the text, less any character that XML cannot hold. False,
// with nothing changed, when the element holds something other than text.
bool setText(QDomElement& element, const QString& value);

// A whole number: decimal text of a 32-bit signed integer; blanks around it and a
// plus sign are allowed. Nothing for empty text, other text or a value out of range.
std::optional<std::int32_t> parseWhole(const QString& text);

// The child's text, or its whole number; the child is added when missing.
std::optional<QString> childText(QDomElement& parent, const QString& name);
std::optional<std::int32_t> childWhole(QDomElement& parent, const QString& name);

// The same reads leaving the document as it is: nothing for a missing attribute;
// a missing child reads as an empty one would.
std::optional<QString> findAttribute(const QDomElement& element, const QString& name);
std::optional<QString> readChildText(const QDomElement& parent, const QString& name);
std::optional<std::int32_t> readChildWhole(const QDomElement& parent, const QString& name);
bool setChildText(QDomElement& parent, const QString& name, const QString& value);
bool setChildWhole(QDomElement& parent, const QString& name, std::int32_t value);

// The items of a collection: the direct child elements of that name, in document order.
int itemCount(const QDomElement& parent, const QString& itemName);
QDomElement item(const QDomElement& parent, const QString& itemName, int index);
QDomElement addItem(QDomElement& parent, const QString& itemName);
// Inserts before the item at the index; at the end when the index is past the last.
QDomElement insertItem(QDomElement& parent, const QString& itemName, int index);

// The element with everything under it, as XML text starting with its start tag. Each
// element's attributes come in the order attributeOrder gives, so the same document
// always gives the same text.
QString xmlText(const QDomElement& element, const XmlAttributeOrder& attributeOrder = {});

}  // namespace XmlBinding
