/*
 * Records the order of each element's attributes as they stood in the file's bytes, which the
 * parsed tree does not keep. The constructor reads the bytes with a stream reader, collecting one
 * name list per start tag, and pairs the lists with the tree's elements walked in the same
 * document order. Each list is keyed by the line and column the parser gave the element. namesOf
 * then looks an element up by that key and merges the recorded order with the attributes it holds
 * now.
 */
#include "services/xmlAttributeOrder.h"

#include <QDomNamedNodeMap>
#include <QXmlStreamReader>

namespace {

// Elements created after parsing have no line, and lineNumber reports a negative value for them.
QPair<int, int> locationOf(const QDomElement& element) {
    return {element.lineNumber(), element.columnNumber()};
}

// The elements of the document in document order.
QList<QDomElement> elementsInOrder(const QDomDocument& document) {
    QList<QDomElement> elements;
    QDomElement element = document.documentElement();
    while (!element.isNull()) {
        elements.append(element);
        // A pre-order walk: go to the first child; failing that, climb until an ancestor has a
        // next sibling. Above the root element the parent is the document, whose toElement is
        // null, so the walk ends.
        QDomElement next = element.firstChildElement();
        for (QDomElement up = element; next.isNull() && !up.isNull();
             up = up.parentNode().toElement()) {
            next = up.nextSiblingElement();
        }
        element = next;
    }
    return elements;
}

}  // namespace

XmlAttributeOrder::XmlAttributeOrder(const QByteArray& content, const QDomDocument& document) {
    QList<QStringList> readNames;
    QXmlStreamReader reader(content);
    // Without namespace processing each attribute name is taken as written, prefix included.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        QStringList names;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            names.append(attribute.qualifiedName().toString());
        }
        readNames.append(names);
    }
    const QList<QDomElement> elements = elementsInOrder(document);
    // A read error or a different element count means the lists cannot be paired, so the order
    // stays empty and namesOf sorts every name.
    if (reader.hasError() || elements.size() != readNames.size()) return;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QPair<int, int> location = locationOf(elements[i]);
        // A missing location or two elements on one key make the pairing unreliable; the whole
        // order is dropped rather than kept in part.
        if (location.first < 0 || readOrder_.contains(location)) {
            readOrder_.clear();
            return;
        }
        readOrder_.insert(location, readNames[i]);
    }
}

// Example: read as [b, a] and now holding a and c gives [a, c]; b is gone, so it is not written.
QStringList XmlAttributeOrder::namesOf(const QDomElement& element) const {
    QStringList present;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) present.append(attributes.item(i).nodeName());

    QStringList names;
    if (element.lineNumber() >= 0) {
        for (const QString& name : readOrder_.value(locationOf(element))) {
            if (present.removeOne(name)) names.append(name);
        }
    }
    present.sort();
    return names + present;
}
