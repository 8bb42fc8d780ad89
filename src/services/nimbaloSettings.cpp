/*
 * Loads a settings file, keeping its attribute order, and binds the root only when the root is
 * QVguisettings.
 */
#include "services/nimbaloSettings.h"

std::optional<TXMLQVguisettingsType> LoadQVguisettings(const QString& fileName) {
    XmlAttributeOrder attributeOrder;
    QDomDocument document = XmlBinding::loadDocument(fileName, &attributeOrder);
    QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("QVguisettings")) return std::nullopt;
    return TXMLQVguisettingsType(std::move(document), std::move(root), std::move(attributeOrder));
}
