/*
 * Loads an XML settings file and wraps the document and root only when the root element is
 * QVguisettings; any other root gives no value.
 */
#include "app/nimbaloSettings.h"

std::optional<TXMLQVguisettingsType> LoadQVguisettings(const QString& fileName) {
    QDomDocument document = XmlBinding::loadDocument(fileName);
    QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("QVguisettings")) return std::nullopt;
    return TXMLQVguisettingsType(std::move(document), std::move(root));
}
