/*
 * Helpers for settings tests. SettingsFolder owns a temporary folder and writes or reads files in
 * it by name. settingsXml wraps section text in a QVguisettings root carrying description and
 * version attributes.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for settings files written from text.
class SettingsFolder {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Returns an empty string when the file cannot be opened, otherwise the full path written to.
    QString write(const QString& name, const QByteArray& content) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(content);
        return file.fileName();
    }

    // An unreadable file reads as an empty array, the same as an empty file.
    static QByteArray read(const QString& fileName) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

private:
    // Removed with its contents when the SettingsFolder is destroyed.
    QTemporaryDir dir_;
};

// A settings document around the given sections.
inline QByteArray settingsXml(const QByteArray& body,
                              const QByteArray& description = "NIMBALO SETTINGS FILE",
                              const QByteArray& version = "5") {
    // With the defaults, body `<a/>` gives `<QVguisettings description="NIMBALO SETTINGS FILE"
    // version="5"><a/></QVguisettings>`, with no XML declaration.
    return "<QVguisettings description=\"" + description + "\" version=\"" + version + "\">" +
           body + "</QVguisettings>";
}
