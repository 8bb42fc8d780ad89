/*
 * Loads XML files into a QDomDocument and gives typed access to the elements, attributes, text and
 * item lists inside them, then writes an element back out as text. loadDocument parses a file and
 * can record each element's attribute order. The child, attribute, childText and childWhole
 * helpers add what they miss, while the find and read helpers leave the tree as it is. Text going
 * in passes through withXmlCharsOnly. xmlText serialises through writeNode, which takes the
 * attribute names from XmlAttributeOrder.
 */
#include "services/xmlBinding.h"

#include <QDomCDATASection>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFile>
#include <stdexcept>

#include "platform/keyValueStore.h"

namespace {

// The Char ranges of XML 1.0.
bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML cannot hold most control characters, U+FFFE, U+FFFF or a lone surrogate;
// written as they are, they would leave a file that no longer loads.
QString withXmlCharsOnly(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is kept whole; a lone high or low surrogate is dropped, so "a", U+D800,
        // "b" becomes "ab".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// In text, a line break and a tab stay literal. In an attribute they become character references,
// since attribute-value normalisation would turn them into spaces. The double quote is escaped
// only in attributes, whose values writeNode puts in double quotes.
QString escaped(const QString& text, bool inAttribute) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            // Escaped so that the parser's line-break and blank rules keep them.
            case '\r':
                // Written raw, a carriage return would be read back as a line feed by line-end
                // normalisation.
                out += QLatin1String("&#xd;");
                break;
            case '\n':
                out += inAttribute ? QLatin1String("&#xa;") : QLatin1String("\n");
                break;
            case '\t':
                out += inAttribute ? QLatin1String("&#x9;") : QLatin1String("\t");
                break;
            case '"':
                out += inAttribute ? QLatin1String("&quot;") : QLatin1String("\"");
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool holdsText(const QDomNode& node) {
    return node.isText() || node.isCDATASection() || node.isEntityReference();
}

// Writes the node and everything under it. depth < 0: inside text, where line breaks
// and indents would change the content.
void writeNode(QString& out, const QDomNode& node, int depth, const XmlAttributeOrder& order) {
    // Indents one space per depth, e.g. <a><b>x</b></a> at depth 0 becomes "<a>", a line break, "
    // <b>x</b>", a line break, "</a>".
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        out += QLatin1Char('<') + element.tagName();
        for (const QString& name : order.namesOf(element)) {
            out += QLatin1Char(' ') + name + QLatin1String("=\"") +
                   escaped(element.attribute(name), true) + QLatin1Char('"');
        }
        const QDomNodeList children = element.childNodes();
        // An element with no children at all is self-closed.
        if (children.isEmpty()) {
            out += QLatin1String("/>");
            return;
        }
        out += QLatin1Char('>');
        // Once any child holds text, or the element is already inside text, no line break or
        // indent is added among its children, and depth -1 is passed down so that every descendant
        // stays inline too.
        bool mixed = depth < 0;
        for (int i = 0; i < children.size() && !mixed; ++i) mixed = holdsText(children.at(i));
        for (int i = 0; i < children.size(); ++i) {
            if (!mixed) out += QLatin1Char('\n') + QString(depth + 1, QLatin1Char(' '));
            writeNode(out, children.at(i), mixed ? -1 : depth + 1, order);
        }
        if (!mixed) out += QLatin1Char('\n') + QString(depth, QLatin1Char(' '));
        out += QLatin1String("</") + element.tagName() + QLatin1Char('>');
    } else if (node.isCDATASection()) {
        QString data = node.nodeValue();
        // A "]]>" inside the data would end the section early, so it is split over two sections:
        // "a]]>b" gives "<![CDATA[a]]]]><![CDATA[>b]]>".
        data.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
        out += QLatin1String("<![CDATA[") + data + QLatin1String("]]>");
    } else if (node.isText()) {
        out += escaped(node.nodeValue(), false);
    } else if (node.isEntityReference()) {
        out += QLatin1Char('&') + node.nodeName() + QLatin1Char(';');
    } else if (node.isComment()) {
        // Node types not matched below, such as a document type, add nothing.
        out += QLatin1String("<!--") + node.nodeValue() + QLatin1String("-->");
    } else if (node.isProcessingInstruction()) {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        out += QLatin1String("<?") + instruction.target() + QLatin1Char(' ') + instruction.data() +
               QLatin1String("?>");
    }
}

}  // namespace

namespace XmlBinding {

QDomDocument loadDocument(const QString& fileName, XmlAttributeOrder* attributeOrder) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(QStringLiteral("Unable to read \"%1\": %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    }
    // readAll can fail after a successful open; the error is checked separately.
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw std::runtime_error(QStringLiteral("Unable to read \"%1\": %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(content, &message, &line, &column)) {
        throw std::runtime_error(
            QStringLiteral("\"%1\" is not well-formed XML: %2 (line %3, column %4)")
                .arg(fileName, message, QString::number(line), QString::number(column))
                .toStdString());
    }
    // Built from the same bytes that were just parsed, so that elements and name lists pair up.
    if (attributeOrder) *attributeOrder = XmlAttributeOrder(content, document);
    return document;
}

// Only the first child of that name counts; a new one goes after all existing children.
QDomElement child(QDomElement& parent, const QString& name) {
    QDomElement found = parent.firstChildElement(name);
    if (found.isNull()) {
        found = parent.ownerDocument().createElement(name);
        parent.appendChild(found);
    }
    return found;
}

QString attribute(QDomElement& element, const QString& name) {
    // The empty attribute is added so that the saved document holds the key.
    if (!element.hasAttribute(name)) element.setAttribute(name, QString());
    return element.attribute(name);
}

void setAttribute(QDomElement& element, const QString& name, const QString& value) {
    element.setAttribute(name, withXmlCharsOnly(value));
}

std::optional<QString> text(const QDomElement& element) {
    const QDomNodeList nodes = element.childNodes();
    if (nodes.isEmpty()) return QString();
    // Several nodes, e.g. text split by an entity reference or text beside a comment, read as
    // nothing.
    if (nodes.size() != 1) return std::nullopt;
    const QDomNode node = nodes.at(0);
    if (!node.isText() && !node.isCDATASection()) return std::nullopt;
    return node.nodeValue();
}

bool setText(QDomElement& element, const QString& newText) {
    // A refusal leaves every child in place.
    if (!text(element)) return false;
    const QString value = withXmlCharsOnly(newText);
    while (!element.firstChild().isNull()) element.removeChild(element.firstChild());
    // Empty text leaves the element with no content, which text() reads back as empty.
    if (value.isEmpty()) return true;
    QDomDocument document = element.ownerDocument();
    // The parser drops text made only of blanks, so such text is kept as character data.
    if (value.trimmed().isEmpty()) {
        element.appendChild(document.createCDATASection(value));
    } else {
        element.appendChild(document.createTextNode(value));
    }
    return true;
}

std::optional<std::int32_t> parseWhole(const QString& text) {
    return KeyValueStore::parseNumber(text);
}

std::optional<QString> childText(QDomElement& parent, const QString& name) {
    return text(child(parent, name));
}

std::optional<std::int32_t> childWhole(QDomElement& parent, const QString& name) {
    // The child is added first; readChildWhole then finds that same first child.
    child(parent, name);
    return readChildWhole(parent, name);
}

std::optional<QString> findAttribute(const QDomElement& element, const QString& name) {
    if (!element.hasAttribute(name)) return std::nullopt;
    return element.attribute(name);
}

std::optional<QString> readChildText(const QDomElement& parent, const QString& name) {
    // A null element has no content, so a missing child reads as empty text.
    return text(parent.firstChildElement(name));
}

std::optional<std::int32_t> readChildWhole(const QDomElement& parent, const QString& name) {
    const auto value = readChildText(parent, name);
    // Nothing when the child holds other content; otherwise the text's number, or nothing for
    // empty text.
    if (!value) return std::nullopt;
    return parseWhole(*value);
}

bool setChildText(QDomElement& parent, const QString& name, const QString& value) {
    QDomElement element = child(parent, name);
    return setText(element, value);
}

bool setChildWhole(QDomElement& parent, const QString& name, std::int32_t value) {
    return setChildText(parent, name, QString::number(value));
}

// Only direct children of that name are counted; other children are skipped.
int itemCount(const QDomElement& parent, const QString& itemName) {
    int count = 0;
    for (QDomElement e = parent.firstChildElement(itemName); !e.isNull();
         e = e.nextSiblingElement(itemName)) {
        ++count;
    }
    return count;
}

QDomElement item(const QDomElement& parent, const QString& itemName, int index) {
    if (index < 0) return {};
    QDomElement e = parent.firstChildElement(itemName);
    // An index past the last item leaves the element null.
    for (int i = 0; i < index && !e.isNull(); ++i) e = e.nextSiblingElement(itemName);
    return e;
}

QDomElement addItem(QDomElement& parent, const QString& itemName) {
    QDomElement created = parent.ownerDocument().createElement(itemName);
    parent.appendChild(created);
    return created;
}

// Example with three items: index 1 inserts before the second; index 3 or a negative index
// appends.
QDomElement insertItem(QDomElement& parent, const QString& itemName, int index) {
    const QDomElement before = item(parent, itemName, index);
    if (before.isNull()) return addItem(parent, itemName);
    QDomElement created = parent.ownerDocument().createElement(itemName);
    parent.insertBefore(created, before);
    return created;
}

QString xmlText(const QDomElement& element, const XmlAttributeOrder& attributeOrder) {
    QString out;
    // Starts at depth 0, with no XML declaration and no line break after the end tag.
    writeNode(out, element, 0, attributeOrder);
    return out;
}

}  // namespace XmlBinding
