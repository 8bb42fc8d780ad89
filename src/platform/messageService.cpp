#include "platform/messageService.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class QtMessageService final : public MessageService {
public:
    void showMessage(const QString& caption, const QString& text, MessageIcon icon) override {
        QMessageBox box(toQtIcon(icon), caption, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    bool askYesNo(const QString& caption, const QString& text) override {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    }

    int execDialog(QDialog& dialog) override { return dialog.exec(); }

    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }

private:
    static QMessageBox::Icon toQtIcon(MessageIcon icon) {
        switch (icon) {
            case MessageIcon::Information: return QMessageBox::Information;
            case MessageIcon::Warning: return QMessageBox::Warning;
            case MessageIcon::Critical: return QMessageBox::Critical;
            case MessageIcon::Question: return QMessageBox::Question;
            case MessageIcon::None: break;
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
