/*
 * Loads a parameter-definition file and binds its root element; a file whose root is not
 * "products" is refused with a runtime_error that names the file and the root it found.
 */
#include "config/preluneConfigFile.h"

#include <stdexcept>

TXMLproductsType Loadproducts(const QString& fileName) {
    QDomDocument document = XmlBinding::loadDocument(fileName);
    QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("products")) {
        throw std::runtime_error(
            QStringLiteral("Parameter file %1 has the root <%2>, not <products>")
                .arg(fileName, root.tagName())
                .toStdString());
    }
    return TXMLproductsType(std::move(document), std::move(root));
}
