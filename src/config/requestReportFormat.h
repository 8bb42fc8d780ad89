#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TLanguage;

// The small modal dialog in which the report format of received data lines is
// edited. OK writes the edited format to its target; Cancel leaves it.
class TFormRequestReportFormat : public QDialog {
    Q_OBJECT
public:
    using Target = std::function<void(const QString&)>;

    // Without a language the English captions are shown.
    TFormRequestReportFormat(QWidget* owner, TLanguage* language, const QString& initialText,
                             Target target);

    QString FormatText() const { return formatText; }
    void SetFormatText(const QString& text) { formatText = text; }
    // The model's units, held beside the format.
    QString UnitsText() const { return unitsText; }
    void SetUnitsText(const QString& text) { unitsText = text; }

    QLabel* LabelFormatString;
    QLineEdit* EditFormatString;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

public slots:
    void ButtonOkClick();
    void ButtonCancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Target target;
    TLanguage* language;
    QString formatText;
    QString unitsText;
};
