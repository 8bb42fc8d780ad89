/*
 * Builds and runs the configuration window over one TFormConfig model: a fixed-size window with
 * sensor buttons on the left, a tab area with a progress bar, and a footer with connection state,
 * unit name, clock and program name. The constructor builds the controls, translates the captions,
 * starts a one-second clock and follows the model's connectionSet signal, which rebuilds the
 * report-format dialog and redraws the connection state. SetBusy disables every button and blocks
 * closing until ShowConnectionState clears busy and re-enables the buttons for the current state.
 * Closing the window, directly or through Disconnect, calls PostConnectionClosed.
 */
#include "config/configWindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include "config/config.h"
#include "config/configArtwork.h"
#include "config/requestReportFormat.h"
#include "platform/clock.h"
#include "platform/messageService.h"
#include "services/debugWin.h"
#include "services/fitText.h"
#include "services/lang.h"
#include "services/mainServices.h"
#include "services/namedWidget.h"
#include "services/programTitle.h"
#include "services/statusArtwork.h"
#include "services/windowPlacement.h"
#include "widgets/drawnPicture.h"

namespace {

const QSize PlainButtonSize(137, 25);
const QSize BitButtonSize(98, 25);
const QSize ConnectionPictureSize(16, 18);
constexpr int ButtonTextPixels = 12;
constexpr int SmallestTextPixels = 8;
constexpr int ClockIntervalMs = 1000;
const QColor Silver(192, 192, 192);
// Label1 starts here when its translated text fits left-aligned; FooterTextLeft is the furthest
// left it may reach when it is right-aligned instead.
constexpr int Label1Left = 112;
constexpr int FooterTextLeft = 8;
constexpr int TimeLabelWidth = 137;

// The answers' numbers in the debug log: Yes 6, No 7, OK 1, Cancel 2.
constexpr int ResultYes = 6;
constexpr int ResultNo = 7;
constexpr int ResultOk = 1;
constexpr int ResultCancel = 2;

// The parent takes ownership through Qt's object tree, so no caller deletes these controls.
QPushButton* button(QWidget* parent, const char* name, QPoint at, QSize size) {
    auto* created = named(new QPushButton(parent), name);
    created->setGeometry(QRect(at, size));
    return created;
}

// The colour is set through the palette's WindowText role, so it is used by the label's own
// drawing. The label is moved but not sized, so each caller sizes it afterwards with adjustSize,
// resize or setFittedText.
QLabel* footerLabel(QWidget* parent, const char* name, QPoint at, const QColor& colour, int pixels,
                    bool bold = false) {
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    return label;
}

DrawnPicture* picture(QWidget* parent, const char* name, QPoint at, QSize size, Drawing drawing) {
    auto* shown = named(new DrawnPicture(parent, size, std::move(drawing)), name);
    shown->setGeometry(QRect(at, size));
    return shown;
}

// The caption in the button's font, made smaller only when it would not fit.
void setCaption(QPushButton* target, const QString& text) {
    QFont font = target->font();
    // Eight pixels are kept free for the button's frame, so a 137-pixel button fits its caption
    // into 129 pixels.
    font.setPixelSize(
        FittingPixelSize(font, text, target->width() - 8, ButtonTextPixels, SmallestTextPixels));
    target->setFont(font);
    target->setText(text);
}

// The label's text at its own size, or smaller when it would pass the width.
void setFittedText(QLabel* label, const QString& text, int width, int pixels) {
    QFont font = label->font();
    font.setPixelSize(FittingPixelSize(font, text, width, pixels, SmallestTextPixels));
    label->setFont(font);
    label->setText(text);
    // The height follows the chosen font, so a smaller fitted font also gives a shorter label.
    label->resize(width, QFontMetrics(font).height() + 2);
}

}  // namespace

// CentreOnScreen comes after setFixedSize, so centring uses the final size. The language must be
// read before TranslateCaptions. Without FormMain the language keeps its initial value, and Text
// gives the English text whenever it is null.
TFormConfigWindow::TFormConfigWindow(TFormConfig& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model(model) {
    setObjectName(QStringLiteral("FormConfig"));
    setWindowTitle(ProgramTitle());
    setFixedSize(ClientWidth, ClientHeight);
    // Closing it ends the connection, not the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    CentreOnScreen(*this);
    BuildControls();
    if (FormMain) language = FormMain->GetLanguage();
    TranslateCaptions();

    TimerClock = new QTimer(this);
    TimerClock->setObjectName(QStringLiteral("TimerClock"));
    TimerClock->setInterval(ClockIntervalMs);
    connect(TimerClock, &QTimer::timeout, this, &TFormConfigWindow::TimerClockTimer);
    TimerClock->start();
    // Called once at once so the time label is filled before the first one-second tick.
    TimerClockTimer();

    connect(&model, &TFormConfig::connectionSet, this, &TFormConfigWindow::OnConnectionSet);
    // The connection comes before this direct call, so no later connectionSet is missed. The call
    // builds the dialog and footer for the state the model already holds.
    OnConnectionSet();
}

TFormConfigWindow::~TFormConfigWindow() = default;

void TFormConfigWindow::BuildControls() {
    // The footer band starts at y 423 and covers the rest of the client area; it is one pixel
    // wider than the window.
    Image1 = picture(this, "Image1", QPoint(0, 423), QSize(ClientWidth + 1, ClientHeight - 423),
                     PaintConfigFooter);

    PageControlDevice = named(new QTabWidget(this), "PageControlDevice");
    PageControlDevice->setGeometry(191, 8, 522, 426);
    ProgressBar = named(new QProgressBar(this), "ProgressBar");
    ProgressBar->setGeometry(191, 440, 522, 17);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(8, 94, 169, 162);
    GroupBox2 = named(new QGroupBox(this), "GroupBox2");
    GroupBox2->setGeometry(8, 262, 169, 131);
    // The Advanced box and the two engineering buttons are hidden. ShowConnectionState still
    // enables and disables those buttons with the other sensor buttons.
    GroupBox2->hide();

    ButtonGetDeviceSettings = button(this, "ButtonGetDeviceSettings", {24, 16}, PlainButtonSize);
    ButtonSaveToDevice = button(this, "ButtonSaveToDevice", {24, 47}, PlainButtonSize);
    ButtonLoadConfigFile = button(this, "ButtonLoadConfigFile", {24, 120}, PlainButtonSize);
    ButtonSaveConfigFile = button(this, "ButtonSaveConfigFile", {24, 151}, PlainButtonSize);
    ButtonBackupDeviceConfig = button(this, "ButtonBackupDeviceConfig", {24, 182}, PlainButtonSize);
    ButtonRestoreDeviceConfig =
        button(this, "ButtonRestoreDeviceConfig", {24, 213}, PlainButtonSize);
    ButtonUploadCalibrationFile =
        button(this, "ButtonUploadCalibrationFile", {24, 296}, PlainButtonSize);
    ButtonCreateEngineeringBackup =
        button(this, "ButtonCreateEngineeringBackup", {24, 327}, PlainButtonSize);
    ButtonCreateEngineeringBackup->hide();
    ButtonRestoreEngineeringFile =
        button(this, "ButtonRestoreEngineeringFile", {24, 358}, PlainButtonSize);
    ButtonRestoreEngineeringFile->hide();

    Label1 = footerLabel(this, "Label1", {112, 480}, Silver, 13, true);
    LabelConnectionStatus = footerLabel(this, "LabelConnectionStatus", {237, 480}, Qt::white, 13);
    // All three connection pictures sit at the same spot. ShowConnectionState makes exactly one of
    // them visible.
    ImageConnectionNone = picture(this, "ImageConnectionNone", {315, 478}, ConnectionPictureSize,
                                  ConnectionDrawing(ConnectionPicture::None));
    ImageConnectionFull = picture(this, "ImageConnectionFull", {315, 478}, ConnectionPictureSize,
                                  ConnectionDrawing(ConnectionPicture::Full));
    ImageConnectionHalf = picture(this, "ImageConnectionHalf", {315, 478}, ConnectionPictureSize,
                                  ConnectionDrawing(ConnectionPicture::Half));
    LabelUnitName = footerLabel(this, "LabelUnitName", {112, 502}, Qt::white, 11);
    LabelUnitName->resize(119, 18);
    Image5 = picture(this, "Image5", {405, 478}, QSize(18, 18), PaintClockPicture);
    LabelTime = footerLabel(this, "LabelTime", {424, 480}, Silver, 11);
    LabelTime->setAlignment(Qt::AlignCenter);
    LabelTime->setText(QStringLiteral("Time"));

    Label3 = footerLabel(this, "Label3", {603, 487}, Qt::white, 27);
    Label4 = footerLabel(this, "Label4", {648, 487}, Silver, 27);
    // The program name in two parts, the second in silver right after the first.
    const QString name = ProgramName();
    Label3->setText(name.left(3));
    Label3->adjustSize();
    Label4->setText(name.mid(3));
    Label4->adjustSize();
    // Only Label4's y from its creation is kept; its x always follows Label3's right edge.
    Label4->move(Label3->x() + Label3->width(), Label4->y());

    BitBtnViewDisplay = button(this, "BitBtnViewDisplay", {237, 502}, BitButtonSize);
    BitBtnDefineRxFormat = button(this, "BitBtnDefineRxFormat", {337, 502}, BitButtonSize);
    BitBtnDisconnect = button(this, "BitBtnDisconnect", {437, 502}, BitButtonSize);
    connect(BitBtnViewDisplay, &QPushButton::clicked, this,
            &TFormConfigWindow::BitBtnViewDisplayClick);
    connect(BitBtnDefineRxFormat, &QPushButton::clicked, this,
            &TFormConfigWindow::BitBtnDefineRxFormatClick);
    connect(BitBtnDisconnect, &QPushButton::clicked, this,
            &TFormConfigWindow::BitBtnDisconnectClick);
}

QString TFormConfigWindow::Text(const char* key, const char* english) const {
    // With no language the English literal is shown as written; the key is used only for the
    // lookup.
    return language ? language->Translate(QLatin1String(key)) : QString::fromUtf8(english);
}

void TFormConfigWindow::TranslateCaptions() {
    GroupBox1->setTitle(Text("CONFIGURATION_OPTIONS", "Configuration Options"));
    GroupBox2->setTitle(Text("ADVANCED", "Advanced"));
    setCaption(ButtonGetDeviceSettings, Text("GET_DEVICE_SETTINGS", "Get Device Settings"));
    setCaption(ButtonSaveToDevice, Text("SAVE_TO_DEVICE", "Save to Device"));
    setCaption(ButtonLoadConfigFile, Text("LOAD_CONFIGURATION_FILE", "Load Configuration File"));
    setCaption(ButtonSaveConfigFile, Text("SAVE_CONFIGURATION_FILE", "Save Configuration File"));
    setCaption(ButtonBackupDeviceConfig, Text("BACKUP_DEVICE_CONFIG", "Backup Device Config."));
    setCaption(ButtonRestoreDeviceConfig, Text("RESTORE_DEVICE_CONFIG", "Restore Device Config."));
    setCaption(ButtonUploadCalibrationFile,
               Text("UPLOAD_CALIBRATION_FILE", "Upload Calibration File"));
    setCaption(ButtonCreateEngineeringBackup,
               Text("CREATE_ENGINEERING_BACKUP", "Create Engineering Backup"));
    setCaption(ButtonRestoreEngineeringFile,
               Text("RESTORE_ENGINEERING_FILE", "Restore Engineering File"));
    // Ends before the status text; a longer translation reaches further left
    // before its font gets smaller.
    const int statusGap = 4;
    // With the status label at x 237, labelRight is 233. Label1 is first fitted into 225 pixels
    // from x 8 and right-aligned. It moves back to x 112, left-aligned in 121 pixels, only when
    // its text at the fitted font is at most 121 pixels wide. A 100-pixel caption therefore starts
    // at 112, and a 150-pixel caption ends at 233.
    const int labelRight = LabelConnectionStatus->x() - statusGap;
    setFittedText(Label1, Text("CONNECTION_STATUS", "Connection Status:"),
                  labelRight - FooterTextLeft, 13);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->move(FooterTextLeft, Label1->y());
    // This is measured with the font that setFittedText just chose, not the original 13-pixel
    // font.
    const int natural = Label1->fontMetrics().horizontalAdvance(Label1->text());
    if (natural <= labelRight - Label1Left) {
        Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label1->setGeometry(Label1Left, Label1->y(), labelRight - Label1Left, Label1->height());
    }
    LabelUnitName->setToolTip(Text("LABEL_UNIT_NAME", "Unit"));
    setCaption(BitBtnViewDisplay, Text("VIEW_DISPLAY", "View Display"));
    setCaption(BitBtnDefineRxFormat, Text("DEFINE_RX_FORMAT", "Define rx format"));
    setCaption(BitBtnDisconnect, Text("DISCONNECT", "Disconnect"));
}

void TFormConfigWindow::OnConnectionSet() {
    // The dialog is rebuilt on every connection so that it starts from the report the model holds
    // for that connection.
    MakeFormatDialog();
    ShowConnectionState();
}

void TFormConfigWindow::MakeFormatDialog() {
    // The old dialog is deleted before a new one is made, so only one format dialog exists at a
    // time. The callback writes the edited text back into the model's report.
    delete formatDialog;
    formatDialog = new TFormRequestReportFormat(
        this, language, model.Report(), [this](const QString& text) { model.SetReport(text); });
}

void TFormConfigWindow::SetBusy() {
    busy = true;
    // All buttons are created as direct children of the window, so this finds every one. busy
    // stays set until ShowConnectionState runs, and closeEvent refuses to close while it is set.
    for (QPushButton* b : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        b->setEnabled(false);
    }
}

void TFormConfigWindow::ShowConnectionState() {
    // busy is cleared before the state is checked. For an unlisted state the method returns here,
    // leaving labels, pictures and buttons unchanged.
    busy = false;
    const ConnectionMode state = model.ConnectionState();
    QString text;
    DrawnPicture* shown = nullptr;
    QString unit;
    bool sensorButtons = false;
    bool bitButtons = true;
    // Disconnected hides the footer buttons and disables the sensor buttons. Connected enables all
    // buttons and shows the unit name. Receiving keeps the footer buttons but disables the sensor
    // buttons and shows "Unknown" as the unit.
    switch (state) {
        case MODE_DISCONNECTED:
            debugLine(QStringLiteral("No comms."));
            text = Text("DISCONNECTED", "Disconnected");
            shown = ImageConnectionNone;
            unit = QStringLiteral(" ");
            bitButtons = false;
            break;
        case MODE_CONNECTED:
            text = Text("CONNECTED", "Connected");
            shown = ImageConnectionFull;
            unit = model.UnitName();
            sensorButtons = true;
            break;
        case MODE_RECEIVING:
            text = Text("RECEIVING", "Receiving");
            shown = ImageConnectionHalf;
            unit = QStringLiteral("Unknown");
            break;
        default:
            return;
    }
    // Up to the picture beside it.
    setFittedText(LabelConnectionStatus, text,
                  ImageConnectionNone->x() - LabelConnectionStatus->x() - 2, 13);
    for (DrawnPicture* image : {ImageConnectionNone, ImageConnectionFull, ImageConnectionHalf}) {
        image->setVisible(image == shown);
    }
    for (QPushButton* b : {BitBtnViewDisplay, BitBtnDefineRxFormat, BitBtnDisconnect}) {
        b->setVisible(bitButtons);
        b->setEnabled(bitButtons);
    }
    for (QPushButton* b : {ButtonGetDeviceSettings, ButtonSaveToDevice, ButtonBackupDeviceConfig,
                           ButtonRestoreDeviceConfig, ButtonUploadCalibrationFile,
                           ButtonCreateEngineeringBackup, ButtonRestoreEngineeringFile}) {
        b->setEnabled(sensorButtons);
    }
    // The configuration-file buttons work without a sensor, so they are enabled in every listed
    // state.
    ButtonLoadConfigFile->setEnabled(true);
    ButtonSaveConfigFile->setEnabled(true);
    LabelUnitName->setText(
        LabelUnitName->fontMetrics().elidedText(unit, Qt::ElideRight, LabelUnitName->width()));
}

void TFormConfigWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimising.
    // Only a show() from the program reaches FormShow, so the download question is not asked again
    // on a restore.
    if (!event->spontaneous()) FormShow();
}

void TFormConfigWindow::FormShow() {
    downloadRequested = false;
    // Buttons are disabled and closing is blocked while the question is open. Every path ends in
    // ShowConnectionState, which releases both.
    SetBusy();
    // Only a connected sensor can be asked for its configuration. In any other state the footer is
    // redrawn without asking.
    if (model.ConnectionState() != MODE_CONNECTED) {
        ShowConnectionState();
        return;
    }
    const bool yes = messages().askYesNo(Text("QUERY", "Query"),
                                         Text("QUERY_CONFIG_DOWNLOAD",
                                              "Do you want to download the configuration of "
                                              "the sensor?"));
    // Logs 6 for Yes and 7 for No.
    debugLine(QStringLiteral("Response: %1").arg(yes ? ResultYes : ResultNo));
    if (yes) {
        downloadRequested = true;
        // There is no download to wait for: the window must not stay busy.
        debugLine(QStringLiteral("No configuration download is available."));
    }
    ShowConnectionState();
}

void TFormConfigWindow::TimerClockTimer() {
    setFittedText(LabelTime,
                  QLocale::c().toString(clockNow(), QStringLiteral("ddd dd MMM yyyy HH:mm:ss")),
                  TimeLabelWidth, 11);
    // Each tick clears the request flag, so it stays set for at most one clock interval after the
    // question.
    downloadRequested = false;
}

void TFormConfigWindow::closeEvent(QCloseEvent* event) {
    if (busy) {
        debugLine(QStringLiteral("Busy..."));
        // While busy, the close is refused and the window stays open.
        event->ignore();
        return;
    }
    // Because WA_QuitOnClose is off, accepting here ends only the connection and never quits the
    // program.
    PostConnectionClosed();
    event->accept();
}

void TFormConfigWindow::BitBtnViewDisplayClick() {
    // The model holds the status form through a QPointer, so a form that has been destroyed comes
    // back as null here.
    QWidget* display = model.StatusForm();
    if (!display) {
        debugLine(QStringLiteral("There is no live display to show."));
        return;
    }
    display->show();
    // The configuration window hides rather than closes, so the connection stays open while the
    // live display is shown.
    hide();
    debugLine(QStringLiteral("View Display pressed."));
}

// This goes through close(), so the busy check and PostConnectionClosed in closeEvent apply to the
// button as well.
void TFormConfigWindow::BitBtnDisconnectClick() { close(); }

void TFormConfigWindow::BitBtnDefineRxFormatClick() {
    // The dialog is rebuilt if it was deleted since the last connection.
    if (!formatDialog) MakeFormatDialog();
    formatDialog->SetFormatText(model.Report());
    // Both texts are refreshed from the model before each showing, so edits the dialog dropped on
    // an earlier Cancel do not reappear.
    formatDialog->SetUnitsText(model.Units());
    const int result = messages().execDialog(*formatDialog);
    debugLine(QStringLiteral("Modal result: %1")
                  .arg(result == QDialog::Accepted ? ResultOk : ResultCancel));
    debugLine(model.Report());
    // The report is written to the registry after both Ok and Cancel. Only an accepted edit has
    // changed it, through the dialog's callback.
    model.StoreReportFormat();
}
