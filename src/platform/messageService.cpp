#include "platform/messageService.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include "platform/windowOwner.h"

namespace {

class QtMessageService final : public MessageService {
public:
    void showMessage(const QString& caption, const QString& text, MessageIcon icon) override {
        QMessageBox box(toQtIcon(icon), caption, text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        runOverOwner(box);
    }

    bool askYesNo(const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return runOverOwner(box) == QMessageBox::Yes;
    }

    int execDialog(QDialog& dialog) override { return runOverOwner(dialog); }

    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }

private:
    // A box or dialog comes above the window the user is in, whatever window
    // manager runs, and hands the activation back to that window when it closes.
    // The owner is not the dialog's parent widget: a window that closes while its
    // box is up must not delete the box under its running loop.
    static int runOverOwner(QDialog& dialog) {
        const QPointer<QWidget> owner = WindowOwner(&dialog);
        SetWindowOwner(dialog, owner);
        const int result = dialog.exec();
        if (owner && owner->isVisible()) {
            owner->raise();
            owner->activateWindow();
        }
        return result;
    }

    static QMessageBox::Icon toQtIcon(MessageIcon icon) {
        switch (icon) {
            case MessageIcon::Information:
                return QMessageBox::Information;
            case MessageIcon::Warning:
                return QMessageBox::Warning;
            case MessageIcon::Critical:
                return QMessageBox::Critical;
            case MessageIcon::Question:
                return QMessageBox::Question;
            case MessageIcon::None:
                break;
        }
        return QMessageBox::NoIcon;
    }
};

std::unique_ptr<MessageService>& current() {
    static std::unique_ptr<MessageService> service = std::make_unique<QtMessageService>();
    return service;
}

}  // namespace

MessageService& messages() { return *current(); }

std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service) {
    std::unique_ptr<MessageService> previous = std::move(current());
    current() = service ? std::move(service) : std::make_unique<QtMessageService>();
    return previous;
}
