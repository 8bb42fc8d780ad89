#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QPair>
#include <QStringList>

// The order in which each element of a parsed file held its attributes. QDomDocument
// keeps attributes in a hash whose order changes from process to process, so a document
// written back without this would change its text where nothing changed.
class XmlAttributeOrder {
public:
    XmlAttributeOrder() = default;
    // The order in the content that the document was parsed from; empty when the two do
    // not match element for element.
    XmlAttributeOrder(const QByteArray& content, const QDomDocument& document);

    // The element's attribute names in the order to write them: those it was read with,
    // in that order, then any added since, sorted by name.
    QStringList namesOf(const QDomElement& element) const;

private:
    // By the line and column at which the parser met the element.
    QHash<QPair<int, int>, QStringList> readOrder_;
};
