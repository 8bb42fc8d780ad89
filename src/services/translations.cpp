/*
 * Loads a translations file and binds its root. Any other root throws an exception that names the
 * file and the root element it found.
 */
#include "services/translations.h"

#include <stdexcept>

TXMLlabelsType Loadlabels(const QString& fileName) {
    QDomDocument document = XmlBinding::loadDocument(fileName);
    QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("labels")) {
        // Unlike loading the settings file, a wrong root element throws here instead of giving
        // nothing.
        throw std::runtime_error(
            QStringLiteral(
                "\"%1\" is not a translations file: its root element is <%2>, not <labels>")
                .arg(fileName, root.tagName())
                .toStdString());
    }
    return TXMLlabelsType(std::move(document), std::move(root));
}
