#pragma once

#include <QString>
#include <memory>

class QDialog;
class QWidget;

enum class MessageIcon { Information, Warning, Critical, Question, None };

// Everything modal the program shows goes through here, so tests can record the
// caption and text and answer without anything blocking.
class MessageService {
public:
    virtual ~MessageService() = default;

    // A modal box with an OK button. The text is shown as plain text.
    virtual void showMessage(const QString& caption, const QString& text, MessageIcon icon) = 0;
    // A modal Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;
    // Runs a modal dialog; the QDialog::DialogCode it ended with.
    virtual int execDialog(QDialog& dialog) = 0;
    // File dialogs; an empty text when the user cancelled.
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
};

// The program-wide service; a Qt message-box implementation unless replaced.
MessageService& messages();

// Installs another service (tests); returns the previous one.
std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service);
