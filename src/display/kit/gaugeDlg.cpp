/*
 * Defines the single range dialog that gauge panels share: a decorative gauge beside Max and Min
 * fields, with Set and Cancel. SetRange fills it, ShowModal runs it and GetRange reads the result.
 * Set goes through accept, which runs FormCloseQuery and closes only when that check passes. The
 * stored range changes nowhere else, so after Cancel or a refused check GetRange returns what
 * SetRange gave.
 */
#include "display/kit/gaugeDlg.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <stdexcept>

#include "platform/decimalNumber.h"
#include "platform/messageService.h"
#include "services/exceptionBox.h"
#include "services/windowPlacement.h"
#include "widgets/corvelGauge.h"
#include "widgets/gaugeFace.h"

// The destructor clears this again, so callers can test it for null before use.
TfrmGaugeDlg* frmGaugeDlg = nullptr;

namespace {

constexpr int ClientWidth = 255;
constexpr int ClientHeight = 365;
const QSize GaugeSize(33, 217);
const QPoint GaugeBottomLeft(13, 204);
const QPoint GaugeTopRight(16, 10);

// Always three decimals: 100 shows as "100.000".
QString formatLimit(double value) { return QString::number(value, 'f', 3); }

// A limit as typed: a finite decimal with '.', whatever the user's locale.
bool parseLimit(const QString& text, double& value) {
    const std::optional<double> parsed = parseDecimal(text);
    // On failure value is left as it was; callers use it only after a true return.
    if (!parsed) return false;
    value = *parsed;
    return true;
}

// A text that is no number fails like a conversion error reaching the event
// loop: the program's exception box, and the dialog stays open.
void refuseText(const QString& text) {
    const QString error = QStringLiteral("'%1' is not a valid floating point value").arg(text);
    ShowExceptionBox(std::invalid_argument(error.toStdString()));
}

// Text errors go through the exception box, while range errors use a critical message box from the
// message service.
void refuseRange(const QString& reason) {
    messages().showMessage(QStringLiteral("Error"), reason, MessageIcon::Critical);
}

}  // namespace

TfrmGaugeDlg::TfrmGaugeDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmGaugeDlg"));
    setWindowTitle(QStringLiteral("Set Gauge Range:"));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);

    CorvelGaugeTemperature = new TCorvelGauge(this);
    CorvelGaugeTemperature->setObjectName(QStringLiteral("CorvelGaugeTemperature"));
    CorvelGaugeTemperature->setGeometry(QRect(QPoint(40, 16), GaugeSize));
    CorvelGaugeTemperature->LoadPicture(GaugeSize, GaugeFace(GaugeBottomLeft, GaugeTopRight));

    Label2 = new QLabel(QStringLiteral("Max"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(88, 20, 40, 21);
    edMax = new QLineEdit(QStringLiteral("100"), this);
    edMax->setObjectName(QStringLiteral("edMax"));
    edMax->setGeometry(128, 18, 100, 25);

    Label3 = new QLabel(QStringLiteral("Min"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(88, 210, 40, 21);
    edMin = new QLineEdit(QStringLiteral("0"), this);
    edMin->setObjectName(QStringLiteral("edMin"));
    edMin->setGeometry(128, 208, 100, 25);

    laTitle = new QLabel(QStringLiteral("Sensor (units)"), this);
    laTitle->setObjectName(QStringLiteral("laTitle"));
    laTitle->setTextFormat(Qt::PlainText);
    laTitle->setAlignment(Qt::AlignCenter);
    laTitle->setGeometry(0, 250, ClientWidth, 30);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(19);
    laTitle->setFont(titleFont);

    Set = new QPushButton(QStringLiteral("Set"), this);
    Set->setObjectName(QStringLiteral("Set"));
    Set->setGeometry(20, 315, 90, 30);
    // As the default button, Set also answers Enter in either field, which runs the same check as
    // a click.
    Set->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(145, 315, 90, 30);

    connect(Set, &QPushButton::clicked, this, &TfrmGaugeDlg::accept);
    connect(Cancel, &QPushButton::clicked, this, &TfrmGaugeDlg::reject);
}

TfrmGaugeDlg::~TfrmGaugeDlg() {
    if (frmGaugeDlg == this) frmGaugeDlg = nullptr;
}

void TfrmGaugeDlg::SetRange(const QString& title, const QString& units, double min, double max) {
    laTitle->setText(title + QStringLiteral(" (") + units + QStringLiteral(")"));
    // Stored here as well, so GetRange gives these values if the user cancels.
    minimum = min;
    maximum = max;
    edMin->setText(formatLimit(min));
    edMax->setText(formatLimit(max));
}

void TfrmGaugeDlg::GetRange(double& min, double& max) const {
    min = minimum;
    max = maximum;
}

int TfrmGaugeDlg::ShowModal() { return messages().execDialog(*this); }

void TfrmGaugeDlg::FormCloseQuery(bool& canClose) {
    // canClose starts false, so every early return refuses the close, and the limits are stored
    // only after all checks pass.
    canClose = false;
    double min = 0.0;
    double max = 0.0;
    if (!parseLimit(edMin->text(), min)) {
        refuseText(edMin->text());
        return;
    }
    if (!parseLimit(edMax->text(), max)) {
        refuseText(edMax->text());
        return;
    }
    // Equal limits are refused as well as reversed ones: 5 and 5 fail here.
    if (min >= max) {
        refuseRange(QStringLiteral("Max must be greater than Min"));
        return;
    }
    // Two finite limits can still be too far apart: the scale's steps would
    // overflow to infinity.
    if (!std::isfinite(max - min)) {
        // For example, -1e308 and 1e308 are each finite, but their difference of 2e308 exceeds the
        // double range.
        refuseRange(QStringLiteral("The range is too large: Max - Min must be a finite number"));
        return;
    }
    minimum = min;
    maximum = max;
    canClose = true;
}

// Only Set runs the check; Cancel, Escape and the close box leave the range as it was.
void TfrmGaugeDlg::accept() {
    bool canClose = false;
    FormCloseQuery(canClose);
    // Only then does the dialog close with Accepted, the value ShowModal hands back.
    if (canClose) QDialog::accept();
}

void TfrmGaugeDlg::showEvent(QShowEvent* event) {
    // Centres the dialog each time it opens, before the base show handling.
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}
