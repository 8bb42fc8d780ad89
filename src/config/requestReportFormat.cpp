/*
 * Builds and runs the modal dialog that edits a report format string. The constructor lays out a
 * label, a one-line edit and OK/Cancel buttons at fixed positions, with captions taken from the
 * language or from English fallbacks. The held formatText is the dialog's state: showEvent copies
 * it into the edit on each show the program asks for. OK copies the edit back into formatText,
 * passes it to the target callback when one is set, and closes with Accepted. Cancel closes with
 * Rejected and leaves formatText alone, so the typed text is overwritten at the next show.
 */
#include "config/requestReportFormat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "services/lang.h"

namespace {

constexpr int ClientWidth = 512;
constexpr int ClientHeight = 187;

}  // namespace

TFormRequestReportFormat::TFormRequestReportFormat(QWidget* owner, TLanguage* language,
                                                   const QString& initialText, Target target)
    : QDialog(owner), target(std::move(target)), language(language), formatText(initialText) {
    setObjectName(QStringLiteral("FormRequestReportFormat"));
    setFixedSize(ClientWidth, ClientHeight);
    // Each caption is looked up by its key; with a null language, the English text given beside
    // the key is shown instead.
    const auto text = [language](const char* key, const char* english) {
        return language ? language->Translate(QLatin1String(key)) : QString::fromUtf8(english);
    };
    setWindowTitle(text("REPORTING_FORMAT", "Reporting Format"));

    LabelFormatString = new QLabel(text("REPORT_FORMAT_STRING", "Format String:"), this);
    LabelFormatString->setObjectName(QStringLiteral("LabelFormatString"));
    LabelFormatString->setTextFormat(Qt::PlainText);
    LabelFormatString->setGeometry(16, 7, 481, 17);

    EditFormatString = new QLineEdit(formatText, this);
    EditFormatString->setObjectName(QStringLiteral("EditFormatString"));
    EditFormatString->setGeometry(16, 26, 481, 23);

    ButtonOk = new QPushButton(text("OK", "Ok"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(332, 125, 75, 25);
    // As the dialog's default button, OK is pressed by Enter in the edit.
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(text("CANCEL", "Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(422, 125, 75, 25);

    connect(ButtonOk, &QPushButton::clicked, this, &TFormRequestReportFormat::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this,
            &TFormRequestReportFormat::ButtonCancelClick);
}

void TFormRequestReportFormat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show the program asks for reloads the held text; a spontaneous show from the window
    // system keeps what the user typed.
    if (!event->spontaneous()) EditFormatString->setText(formatText);
}

void TFormRequestReportFormat::ButtonOkClick() {
    // The held text is set before the target is called, so FormatText matches what the target
    // received; with a null target, OK only stores the text.
    formatText = EditFormatString->text();
    if (target) target(formatText);
    done(QDialog::Accepted);
}

void TFormRequestReportFormat::ButtonCancelClick() { done(QDialog::Rejected); }
