/*
 * Builds and runs the status window of one connection: a white header with two pictures, a
 * scrolling strip of display panels made by the factory, and a dark footer with the averaging and
 * marker buttons, the connection state, the rate, the clock and the settings buttons. Start reads
 * the settings, builds and sizes the panels and picks real-time averaging; StartTimers must come
 * after it to use the refresh period it read. Each refresh tick first updates every panel's data,
 * then draws every panel. The one-second tick feeds the history plots, and the clock tick sets the
 * time, the logging caption and the rate. Closing saves the panel settings and the averaging
 * sizes, then posts the connection-closed notice.
 */
#include "display/formStatus.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>
#include <exception>
#include <limits>

#include "config/config.h"
#include "data/sensorValues.h"
#include "display/panelScrollBox.h"
#include "platform/cFormat.h"
#include "platform/clock.h"
#include "platform/messageService.h"
#include "platform/systemDebug.h"
#include "services/debugWin.h"
#include "services/exceptionBox.h"
#include "services/guiSettings.h"
#include "services/lang.h"
#include "services/mainArtwork.h"
#include "services/mainServices.h"
#include "services/namedWidget.h"
#include "services/programTitle.h"
#include "services/statusArtwork.h"
#include "services/widgetLook.h"
#include "services/windowPlacement.h"
#include "widgets/drawnPicture.h"

namespace {

// The first window size, used before any panel exists; BuildPanels resizes the window to the
// panels.
constexpr int DesignWidth = 901;
constexpr int DesignHeight = 625;
// Room left between the window and the edges of the screen's free area.
constexpr int ScreenMargin = 30;
constexpr int HeaderHeight = 65;
constexpr int FooterHeight = 110;
// The panels' height in a window of the least height; a shorter window scrolls them.
constexpr int StripLeastHeight = TFormStatus::MinHeight - HeaderHeight - FooterHeight;
constexpr int FooterLeftWidth = 225;
constexpr int FooterRightWidth = 222;
constexpr int FooterTextPixels = 11;
constexpr int ButtonTextPixels = 11;
constexpr int LeftButtonHeight = 22;
constexpr int RightButtonHeight = 27;
const QSize ConnectionPictureSize(48, 48);

// The footer's dark ground and its two button colours.
const QColor FooterColour(54, 54, 54);
const QColor LeftButtonColour(0, 189, 213);
const QColor RightButtonColour(0, 181, 213);

const QString SettingsFileFilter = QStringLiteral("Nimbalo Settings File (*.zsf);;All Files (*)");
const QString DefaultSettingsName = QStringLiteral("NimbaloDefaultSettings.zsf");

// Footer text is white, plain and 11 pixels high, bold on request.
QLabel* footerLabel(QWidget* parent, const char* name, bool bold = false) {
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(FooterTextPixels);
    font.setBold(bold);
    label->setFont(font);
    // Long texts (identity, translations) are cut rather than widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(1);
    return label;
}

DrawnPicture* picture(QWidget* parent, const char* name, QSize size, Drawing drawing) {
    auto* shown = named(new DrawnPicture(parent, size, std::move(drawing)), name);
    // A fixed size keeps layouts from stretching or squeezing the drawing.
    shown->setFixedSize(size);
    return shown;
}

QPushButton* footerButton(QWidget* parent, const char* name, const QColor& colour, int height) {
    auto* button = named(new QPushButton(parent), name);
    button->setFixedHeight(height);
    button->setCursor(Qt::PointingHandCursor);
    // Without focus, a click leaves the keyboard focus where it was and draws no focus frame.
    button->setFocusPolicy(Qt::NoFocus);
    // Hover shows the colour at 115% brightness and pressed at 80% (darker by 125); a disabled
    // button turns grey.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; border: none;"
                       " padding: 0 2px; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:pressed { background-color: %3; }"
                       "QPushButton:disabled { background-color: rgb(110,110,110);"
                       " color: rgb(200,200,200); }")
            .arg(RgbText(colour), RgbText(colour.lighter(115)), RgbText(colour.darker(125))));
    return button;
}

// A name typed without a suffix gets the dialog's default one.
QString withDefaultSuffix(const QString& fileName, const QString& suffix) {
    // "setup" that does not exist becomes "setup.zsf" on save; "setup.cfg" and an existing file
    // named "setup" stay as typed.
    if (!QFileInfo(fileName).suffix().isEmpty() || QFileInfo::exists(fileName)) return fileName;
    return fileName + QLatin1Char('.') + suffix;
}

// Runs one panel operation of the refresh; a failure costs only that panel's work.
template <typename Operation>
void guardedPanelCall(Operation&& operation, const char* failure) {
    // Any exception is swallowed here and only logged, so the refresh loop goes on to the next
    // panel.
    try {
        operation();
    } catch (...) {
        debugLine(QLatin1String(failure));
    }
}

}  // namespace

TFormStatus::TFormStatus(QWidget* owner, PanelFactory factory)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      factory(std::move(factory)),
      programFolder(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("FormStatus"));
    setWindowTitle(ProgramTitle());
    // Without a language every Translate call gives back its key unchanged.
    language = FormMain ? FormMain->GetLanguage() : nullptr;

    BuildHeader();
    paMain = named(new QWidget(this), "paMain");
    sb1 = named(new PanelScrollBox(paMain), "sb1");
    auto* mainLayout = new QVBoxLayout(paMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(sb1);
    BuildFooter();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paHeader);
    layout->addWidget(paMain, 1);
    layout->addWidget(paFooterBgnd);

    tmrRefresh = named(new QTimer(this), "tmrRefresh");
    TimerOneSec = named(new QTimer(this), "TimerOneSec");
    TimerOneSec->setInterval(1000);
    TimerClock = named(new QTimer(this), "TimerClock");
    TimerClock->setInterval(1000);
    Timer2Min = named(new QTimer(this), "Timer2Min");
    Timer2Min->setInterval(120000);
    Timer10Min = named(new QTimer(this), "Timer10Min");
    Timer10Min->setInterval(600000);

    // The groups can be built only here, after BuildFooter has made the buttons they hold.
    averagingButtons = BoldButtonGroup{BitBtnRealTime, BitBtn2Min, BitBtn10Min};
    markerButtons = BoldButtonGroup{BitBtnMarkersOn, BitBtnMarkersOff};
    // Captions need the footer widgets, so translation comes after the build.
    TranslateCaptions();
    ConnectHandlers();

    resize(DesignWidth, DesignHeight);
    CentreOnScreen(*this);
    // The right-hand header picture is centred horizontally; FormResize centres it again after
    // each resize.
    Image2->move(width() / 2 - Image2->width() / 2, Image2->y());

    // These three run from construction; the refresh and one-second timers wait for StartTimers.
    Timer2Min->start();
    Timer10Min->start();
    TimerClock->start();
}

TFormStatus::~TFormStatus() {
    // The panels go before the history charts they feed, which the window owns too.
    displays.clear();
    // The strip and its panels are deleted here, before the QWidget destructor frees the remaining
    // children.
    delete sb1;
}

void TFormStatus::BuildHeader() {
    paHeader = named(new QWidget(this), "paHeader");
    paHeader->setFixedHeight(HeaderHeight);
    FillBackground(paHeader, Qt::white);
    Image1 = picture(paHeader, "Image1", QSize(220, 56), PaintProductLogo);
    // Vertically centred in the header: (65 - 56) / 2 = 4 pixels from the top.
    Image1->move(12, (HeaderHeight - Image1->height()) / 2);
    Image2 = picture(paHeader, "Image2", QSize(160, 46), PaintMakerLogo);
    // The x position is set when the window width is known.
    Image2->move(0, (HeaderHeight - Image2->height()) / 2);
}

void TFormStatus::BuildFooter() {
    paFooterBgnd = named(new QWidget(this), "paFooterBgnd");
    paFooterBgnd->setFixedHeight(FooterHeight);
    FillBackground(paFooterBgnd, FooterColour);
    auto* layout = new QHBoxLayout(paFooterBgnd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildFooterLeft());
    layout->addWidget(BuildFooterCentre(), 1);
    layout->addWidget(BuildFooterRight());
}

QWidget* TFormStatus::BuildFooterLeft() {
    paFooterLeft = named(new QWidget(paFooterBgnd), "paFooterLeft");
    paFooterLeft->setFixedWidth(FooterLeftWidth);
    FillBackground(paFooterLeft, FooterColour);
    // Each left button shares the left part as parent, the left colour and the 22-pixel height.
    const auto button = [this](const char* name) {
        return footerButton(paFooterLeft, name, LeftButtonColour, LeftButtonHeight);
    };
    LabelAveraging = footerLabel(paFooterLeft, "LabelAveraging", true);
    BitBtnRealTime = button("BitBtnRealTime");
    BitBtn2Min = button("BitBtn2Min");
    BitBtn10Min = button("BitBtn10Min");
    LabelSpeedMarkers = footerLabel(paFooterLeft, "LabelSpeedMarkers", true);
    BitBtnMarkersOn = button("BitBtnMarkersOn");
    BitBtnMarkersOff = button("BitBtnMarkersOff");
    BitBtnMarkersReset = button("BitBtnMarkersReset");

    auto* layout = new QGridLayout(paFooterLeft);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(3);
    // The titles span all three columns; each row below holds three buttons.
    layout->addWidget(LabelAveraging, 0, 0, 1, 3);
    layout->addWidget(BitBtnRealTime, 1, 0);
    layout->addWidget(BitBtn2Min, 1, 1);
    layout->addWidget(BitBtn10Min, 1, 2);
    layout->addWidget(LabelSpeedMarkers, 2, 0, 1, 3);
    layout->addWidget(BitBtnMarkersOn, 3, 0);
    layout->addWidget(BitBtnMarkersOff, 3, 1);
    layout->addWidget(BitBtnMarkersReset, 3, 2);
    // Equal stretch gives the three columns equal widths, which SetButtonCaption relies on.
    for (int column = 0; column < 3; ++column) layout->setColumnStretch(column, 1);
    return paFooterLeft;
}

QWidget* TFormStatus::BuildFooterCentre() {
    paFooterCentre = named(new QWidget(paFooterBgnd), "paFooterCentre");
    FillBackground(paFooterCentre, FooterColour);

    // The four state pictures share one place; one of the first three shows at a time.
    auto* pictures = new QWidget(paFooterCentre);
    pictures->setFixedSize(ConnectionPictureSize);
    ImageConnectionFull = picture(pictures, "ImageConnectionFull", ConnectionPictureSize,
                                  ConnectionDrawing(ConnectionPicture::Full));
    ImageConnectionHalf = picture(pictures, "ImageConnectionHalf", ConnectionPictureSize,
                                  ConnectionDrawing(ConnectionPicture::Half));
    ImageConnectionNone = picture(pictures, "ImageConnectionNone", ConnectionPictureSize,
                                  ConnectionDrawing(ConnectionPicture::None));
    ImageBadConnection =
        picture(pictures, "ImageBadConnection", ConnectionPictureSize, PaintBadConnectionPicture);
    // The bad-connection picture stays hidden until the clock tick finds the rate below 0.1 Hz.
    ImageBadConnection->hide();

    Label1 = footerLabel(paFooterCentre, "Label1");
    Label1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    LabelConnectionStatus = footerLabel(paFooterCentre, "LabelConnectionStatus", true);
    LabelDataRate = footerLabel(paFooterCentre, "LabelDataRate");
    Image5 = picture(paFooterCentre, "Image5", QSize(14, 14), PaintClockPicture);
    LabelTime = footerLabel(paFooterCentre, "LabelTime");
    LabelUnitName = footerLabel(paFooterCentre, "LabelUnitName");
    laHeatingSwitchState = footerLabel(paFooterCentre, "laHeatingSwitchState");
    // The text is replaced by ShowHeaterLabel; the label stays hidden until a heater state is
    // known.
    laHeatingSwitchState->setText(QStringLiteral("Heating ON"));
    laHeatingSwitchState->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    laHeatingSwitchState->hide();
    laHeatingFaultState = footerLabel(paFooterCentre, "laHeatingFaultState");
    // The text is replaced by UpdateHeaterLabels when the heat status keyword is present.
    laHeatingFaultState->setText(QStringLiteral("(00)"));
    laHeatingFaultState->hide();
    ProgressBarGrabConfig = named(new QProgressBar(paFooterCentre), "ProgressBarGrabConfig");
    // A 0 to 0 range makes the bar show a busy animation instead of a percentage.
    ProgressBarGrabConfig->setRange(0, 0);
    ProgressBarGrabConfig->setTextVisible(false);
    ProgressBarGrabConfig->setFixedHeight(10);
    ProgressBarGrabConfig->hide();

    // Each row is a horizontal layout with 4-pixel gaps, left without a parent until it is added
    // to the grid or set on a widget.
    const auto row = [this](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        for (QWidget* widget : widgets) line->addWidget(widget);
        return line;
    };
    auto* layout = new QGridLayout(paFooterCentre);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(2);
    auto* rate = new QWidget(paFooterCentre);
    auto* rateLine = row({LabelDataRate, laHeatingSwitchState, laHeatingFaultState});
    rateLine->setContentsMargins(0, 0, 0, 0);
    rateLine->setSpacing(12);
    rate->setLayout(rateLine);
    LabelDataRate->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // A long identity takes two lines rather than being cut.
    LabelUnitName->setWordWrap(true);
    LabelUnitName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is fixed at two lines, so a wrapped identity never makes the footer taller, and a
    // third line is cut.
    LabelUnitName->setFixedHeight(2 * QFontMetrics(LabelUnitName->font()).lineSpacing());

    // The state pictures span the three text rows in column 0; the identity and the progress bar
    // span both columns, and the stretch of empty row 5 keeps everything at the top.
    layout->addWidget(pictures, 0, 0, 3, 1, Qt::AlignTop);
    layout->addLayout(row({Label1, LabelConnectionStatus}), 0, 1);
    layout->addWidget(rate, 1, 1);
    layout->addLayout(row({Image5, LabelTime}), 2, 1);
    layout->addWidget(LabelUnitName, 3, 0, 1, 2);
    layout->addWidget(ProgressBarGrabConfig, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(5, 1);
    return paFooterCentre;
}

QWidget* TFormStatus::BuildFooterRight() {
    paFooterRight = named(new QWidget(paFooterBgnd), "paFooterRight");
    paFooterRight->setFixedWidth(FooterRightWidth);
    FillBackground(paFooterRight, FooterColour);
    const auto button = [this](const char* name) {
        return footerButton(paFooterRight, name, RightButtonColour, RightButtonHeight);
    };
    buLoadSettings = button("buLoadSettings");
    buSaveSettings = button("buSaveSettings");
    buDefaultSettings = button("buDefaultSettings");
    BitBtnLogging = button("BitBtnLogging");
    BitBtnDisconnect = button("BitBtnDisconnect");

    // Settings buttons fill column 0; logging and disconnect sit in column 1, rows 0 and 2,
    // leaving row 1 empty.
    auto* layout = new QGridLayout(paFooterRight);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(5);
    layout->addWidget(buLoadSettings, 0, 0);
    layout->addWidget(buSaveSettings, 1, 0);
    layout->addWidget(buDefaultSettings, 2, 0);
    layout->addWidget(BitBtnLogging, 0, 1);
    layout->addWidget(BitBtnDisconnect, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return paFooterRight;
}

// The left buttons share a third of their part each, the right ones half of theirs
// and may take two lines.
void TFormStatus::SetButtonCaption(QPushButton* button, const QString& text) {
    // A button is counted as left when its parent is the left footer part, which only the left
    // button lambda sets.
    const bool left = button->parentWidget() == paFooterLeft;
    // Part width less the 8-pixel margins on both sides and the gaps: left (225 - 16 - 8) / 3 =
    // 67, right (222 - 16 - 4) / 2 = 101; the fitted text then gets 61 and 95 pixels.
    const int width = left ? (FooterLeftWidth - 16 - 8) / 3 : (FooterRightWidth - 16 - 4) / 2;
    // On the left, bold marks the chosen choice, so the weight read before fitting is put back
    // after it.
    const bool bold = button->font().bold();
    SetFittedCaption(button, text, ButtonTextPixels, width - 6, !left);
    if (left) {
        QFont font = button->font();
        font.setBold(bold);
        button->setFont(font);
    }
}

QString TFormStatus::Translate(const QString& key) const {
    return language ? language->Translate(key) : key;
}

void TFormStatus::TranslateCaptions() {
    const auto caption = [this](QWidget* widget, const char* key) {
        const QString text = Translate(QLatin1String(key));
        // Buttons get fitted captions and labels plain text; any other widget type is left as it
        // is.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            SetButtonCaption(button, text);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        }
    };
    caption(LabelAveraging, "AVERAGING");
    caption(BitBtnRealTime, "REAL_TIME");
    caption(BitBtn2Min, "TWO_MIN");
    caption(BitBtn10Min, "TEN_MIN");
    caption(LabelSpeedMarkers, "MAX_MIN_MARKERS");
    caption(BitBtnMarkersOn, "ON");
    caption(BitBtnMarkersOff, "OFF");
    caption(BitBtnMarkersReset, "RESET");
    caption(Label1, "CONNECTION_STATUS");
    caption(buLoadSettings, "LOAD_SETTINGS");
    caption(buSaveSettings, "SAVE_SETTINGS");
    caption(buDefaultSettings, "DEFAULT_SETTINGS");
    caption(BitBtnLogging, "LOGGING");
    caption(BitBtnDisconnect, "DISCONNECT");
    // Tooltips are translated with the captions.
    ImageBadConnection->setToolTip(Translate(QStringLiteral("HINT_IMAGE_BAD_CONNECTION")));
    LabelDataRate->setToolTip(Translate(QStringLiteral("HINT_RX_RATE")));
    LabelUnitName->setToolTip(Translate(QStringLiteral("LABEL_UNIT_NAME")));
    ProgressBarGrabConfig->setToolTip(Translate(QStringLiteral("GRABBING_CONFIG")));
}

void TFormStatus::ConnectHandlers() {
    // Every handler runs through RunGuarded inside the slot, so each signal is guarded separately.
    const auto on = [this](auto* sender, auto signal, void (TFormStatus::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    };
    on(tmrRefresh, &QTimer::timeout, &TFormStatus::tmrRefreshTimer);
    on(TimerOneSec, &QTimer::timeout, &TFormStatus::TimerOneSecTimer);
    on(TimerClock, &QTimer::timeout, &TFormStatus::TimerClockTimer);
    on(Timer2Min, &QTimer::timeout, &TFormStatus::Timer2MinTimer);
    on(Timer10Min, &QTimer::timeout, &TFormStatus::Timer10MinTimer);
    on(BitBtnRealTime, &QPushButton::clicked, &TFormStatus::BitBtnRealTimeClick);
    on(BitBtn2Min, &QPushButton::clicked, &TFormStatus::BitBtn2MinClick);
    on(BitBtn10Min, &QPushButton::clicked, &TFormStatus::BitBtn10MinClick);
    on(BitBtnMarkersOn, &QPushButton::clicked, &TFormStatus::BitBtnMarkersOnClick);
    on(BitBtnMarkersOff, &QPushButton::clicked, &TFormStatus::BitBtnMarkersOffClick);
    on(BitBtnMarkersReset, &QPushButton::clicked, &TFormStatus::BitBtnMarkersResetClick);
    on(BitBtnLogging, &QPushButton::clicked, &TFormStatus::BitBtnLoggingClick);
    on(BitBtnDisconnect, &QPushButton::clicked, &TFormStatus::BitBtnDisconnectClick);
    on(buLoadSettings, &QPushButton::clicked, &TFormStatus::buLoadSettingsClick);
    on(buSaveSettings, &QPushButton::clicked, &TFormStatus::buSaveSettingsClick);
    on(buDefaultSettings, &QPushButton::clicked, &TFormStatus::buDefaultSettingsClick);
}

void TFormStatus::Start(ConnectionMode mode, const QString& identityText) {
    connectionMode = mode;
    // Settings may be missing; each read below then keeps its default.
    settings = FormMain ? FormMain->GetSettings() : nullptr;
    BuildPanels();
    ShowConnectionState(identityText);

    // 60 ms is the refresh period when the settings do not give one.
    refreshMs = 60;
    if (settings) settings->GetRefreshMillseconds(refreshMs);
    // Samples in two and ten minutes at this period: at 60 ms, 1000 / 60 × 120 = 2000 and × 600 =
    // 10000; stored sizes replace these just below.
    twoMinAvgSize = static_cast<int>(std::trunc((1000.0 / refreshMs) * 120));
    tenMinAvgSize = static_cast<int>(std::trunc((1000.0 / refreshMs) * 600));
    bool loggingEnabled = false;
    markersOn = false;
    if (settings) {
        settings->GetTwoMinAvgSize(twoMinAvgSize);
        settings->GetTenMinAvgSize(tenMinAvgSize);
        settings->GetDisplayMarkers(markersOn);
        settings->GetLoggingEnabled(loggingEnabled);
    }
    SelectMarkers(markersOn);
    // Always real time at start, whatever the settings hold.
    SelectAveraging(0);
    ShowHeaterLabel(identityText);

    // The warning appears only when the settings had logging switched on.
    if (loggingEnabled) {
        messages().showMessage(QStringLiteral("Warning"),
                               QStringLiteral("Logging has been automatically enabled."),
                               MessageIcon::Warning);
    }
}

void TFormStatus::BuildPanels() {
    // Dial panels are counted anew for this build.
    dialCount = 0;
    QStringList fields;
    PanelInputs inputs;
    // Without a configuration there are no report fields and the inputs stay as
    // default-constructed, so PlanPanels gets an empty list.
    if (config) {
        config->GetReportFields(fields);
        inputs = PanelInputs::FromConfig(*config);
    }
    const std::vector<PanelPlan> plans = PlanPanels(fields, inputs);

    for (const PanelPlan& plan : plans) {
        // Plans beyond MaxDisplays are dropped, with one debug line.
        if (DisplayCount() == MaxDisplays) {
            debugLine(QStringLiteral("Too many display panels: only the first %1 are shown.")
                          .arg(MaxDisplays));
            break;
        }
        AddPanel(plan);
    }
    // The last divider is hidden so the strip does not end with one.
    if (lastDivider) lastDivider->hide();

    if (lastDivider) {
        // The panels take their widths from the window's on the first resize,
        // which can differ from the widths they were built with: the window is
        // made as wide as they will be then, so that none hides behind the
        // scroll bar on a screen wide enough. A screen too short for the panels
        // gives the window the free area's height and a vertical scroll bar,
        // which the width makes room for.
        const QSize cap = SizeCap();
        // The current height, bounded by the cap but never below the least size; a height of 700
        // with a cap of 600 gives 600 unless the least height is larger.
        const int height = std::max(std::min(this->height(), cap.height()), LeastSize().height());
        // The panel area is the window height less 65 for the header and 110 for the footer; below
        // StripLeastHeight the strip scrolls vertically.
        const bool scrollsVertically = height - HeaderHeight - FooterHeight < StripLeastHeight;
        const int scrollBar = scrollsVertically ? sb1->verticalScrollBar()->sizeHint().width() : 0;
        const int width = ShownStripWidth(cap.width()) + scrollBar;
        // Each panel is counted with a divider, so the hidden last divider's width is taken off
        // again.
        resize(std::min(width, cap.width()) - lastDivider->width(), height);
        sb1->SetLeastHeight(StripLeastHeight);
    }
    sb1->Arrange();
    // FormResize hands this record of panel count, dial count and width to every panel.
    layout = {DisplayCount(), dialCount, width()};
    // A window without panels keeps the size it has and can be made smaller.
    if (lastDivider) setMinimumSize(LeastSize());
    // Centred again now that the width is known.
    CentreOnScreen(*this);
}

QSize TFormStatus::SizeRoom() const {
    const QRect area = AvailableArea(*this);
    // An empty free area, with no screen to measure, sets no limit at all.
    if (area.isEmpty()) return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    // The frame, not only the client area, stays inside the free area.
    return area.size().shrunkBy(FrameMargins(*this));
}

// The cap leaves 30 pixels of the free area in each direction unused.
QSize TFormStatus::SizeCap() const { return SizeRoom() - QSize(ScreenMargin, ScreenMargin); }

// The least size shrinks to the free area on a screen smaller than MinWidth × MinHeight.
QSize TFormStatus::LeastSize() const { return QSize(MinWidth, MinHeight).boundedTo(SizeRoom()); }

void TFormStatus::ResizePanels(int areaWidth, const PanelLayout& trial) const {
    // Resize reads only this widget's size, so trial widths can be tried without moving sb1.
    QWidget scrollBox;  // the panels read its width only
    scrollBox.resize(areaWidth, sb1->height());
    for (VDisplay* display : displays) display->Resize(scrollBox, trial);
}

int TFormStatus::StripWidthAt(int windowWidth) const {
    // The panels are laid out as if the window were this wide, then measured.
    ResizePanels(windowWidth, PanelLayout{DisplayCount(), dialCount, windowWidth});
    int strip = 0;
    for (VDisplay* display : displays) {
        // Each panel adds its width and one divider.
        strip += dynamic_cast<QWidget&>(*display).width() + DividerWidth;
    }
    return strip;
}

// Dial panels widen with the window, so the width is found from below: each
// step lays the panels out in a window as wide as they took in the last one,
// until they take no more (or the screen is full).
int TFormStatus::ShownStripWidth(int cap) const {
    int strip = 0;
    // Example: panels laid out in a window of width 0 take 700; in a window one divider narrower
    // than 700 they take 760, then 760 again, so the search stops at 760. At most 100 steps are
    // taken.
    for (int step = 0; step < 100; ++step) {
        // The window is one divider narrower than the strip because the last divider is hidden.
        const int next = std::min(StripWidthAt(std::max(0, strip - DividerWidth)), cap);
        if (next <= strip) break;
        strip = next;
    }
    return strip;
}

void TFormStatus::AddPanel(const PanelPlan& plan) {
    const CreatedPanel panel =
        factory(plan.kind, this, config, values, plan.field, plan.rangeMin, plan.rangeMax);
    // A plan the factory cannot build adds neither a panel nor a divider.
    if (!panel.widget || !panel.display) return;
    sb1->AddPanel(panel.widget);
    displays.push_back(panel.display);
    // Dial panels are counted because they widen with the window.
    if (plan.dial) ++dialCount;

    // A divider follows every panel; lastDivider remembers the newest so BuildPanels can hide it.
    auto* divider = picture(sb1->Strip(), "imageDivider", QSize(DividerWidth, DividerHeight),
                            PaintPanelDivider);
    sb1->AddDivider(divider);
    lastDivider = divider;
}

void TFormStatus::ShowConnectionState(const QString& identityText) {
    // Logging and disconnecting are offered only while connected or receiving.
    const bool live = connectionMode == MODE_CONNECTED || connectionMode == MODE_RECEIVING;
    switch (connectionMode) {
        case MODE_CONNECTED:
            LabelConnectionStatus->setText(Translate(QStringLiteral("CONNECTED")));
            LabelUnitName->setText(identityText);
            break;
        case MODE_RECEIVING:
            LabelConnectionStatus->setText(Translate(QStringLiteral("RECEIVING")));
            // A receive-only connection shows its identity with a prefix.
            LabelUnitName->setText(QStringLiteral("(Rx-only) ") + identityText);
            break;
        default:
            LabelConnectionStatus->setText(Translate(QStringLiteral("DISCONNECTED")));
            systemDebug(QStringLiteral("No comms."));
            // A single space keeps the label's text non-empty while there is no identity.
            LabelUnitName->setText(QStringLiteral(" "));
            break;
    }
    BitBtnLogging->setEnabled(live);
    BitBtnDisconnect->setEnabled(live);
    ImageConnectionFull->setVisible(connectionMode == MODE_CONNECTED);
    ImageConnectionHalf->setVisible(connectionMode == MODE_RECEIVING);
    // Exactly one of the three connection pictures is visible in each mode.
    ImageConnectionNone->setVisible(!live);
}

void TFormStatus::ShowHeaterLabel(const QString& identityText) {
    // An identity with HEATING shows the switch state from the configuration; the other keyword
    // only sets the text and leaves showing it to UpdateHeaterLabels.
    if (identityText.contains(QStringLiteral("HEATING"))) {
        const bool on = config && config->IsHeatingOn();
        laHeatingSwitchState->setText(
            Translate(on ? QStringLiteral("HEATING_ON") : QStringLiteral("HEATING_OFF")));
        laHeatingSwitchState->show();
    } else if (identityText.contains(QStringLiteral("TALVEX"))) {
        laHeatingSwitchState->setText(Translate(QStringLiteral("HEATING_STATUS")));
    }
}

void TFormStatus::StartTimers() {
    tmrRefresh->setInterval(refreshMs);
    tmrRefresh->start();
    TimerOneSec->start();
    // The report format is applied again when the timers start, as it is on each show.
    if (config) config->ApplyReportFormat();
}

void TFormStatus::tmrRefreshTimer() {
    // All panels get their data before any is drawn; a failure in one panel skips only that
    // panel's step.
    for (VDisplay* display : displays) {
        guardedPanelCall([display] { display->UpdateData(); }, "UpdateData Error.");
    }
    for (VDisplay* display : displays) {
        guardedPanelCall([this, display] { display->UpdateDisplay(markersOn); },
                         "UpdateDisplay Error.");
    }
    UpdateHeaterLabels();
    // The ticks counted here become the averaging sizes at the end of each two- and ten-minute
    // period.
    ++ticks2Min;
    ++ticks10Min;
}

void TFormStatus::UpdateHeaterLabels() {
    // With heat status reported, the fault label shows "(status)", or "(--)" when the line gave no
    // valid value; without it both heater labels are hidden.
    if (values && values->IsHeatStatPresent()) {
        QString status;
        laHeatingFaultState->setText(values->GetHeatStat(status) == 0
                                         ? QLatin1Char('(') + status + QLatin1Char(')')
                                         : QStringLiteral("(--)"));
        laHeatingSwitchState->show();
        laHeatingFaultState->show();
    } else {
        laHeatingSwitchState->hide();
        laHeatingFaultState->hide();
    }
}

void TFormStatus::TimerOneSecTimer() {
    for (VDisplay* display : displays) display->AddToHistoricPlot();
}

void TFormStatus::TimerClockTimer() {
    // English day and month names whatever the user's locale.
    LabelTime->setText(
        QLocale::c().toString(clockNow(), QStringLiteral("ddd dd MMM yyyy HH:mm:ss")));
    const bool loggingOk = values && values->IsLoggingOk();
    // The logging caption is fitted again each second, since its text can change with each write.
    SetButtonCaption(BitBtnLogging, Translate(loggingOk ? QStringLiteral("LOGGING_ENABLED")
                                                        : QStringLiteral("LOGGING_DISABLED")));
    const double rate = values ? values->GetDataRate() : 0.0;
    // Two decimals: 40 lines in the 8-second period show "5.00Hz".
    LabelDataRate->setText(CFormat("%.2fHz", rate));
    // One line in 8 seconds gives 0.125 Hz, so the bad-connection picture shows only after a
    // period with no line.
    ImageBadConnection->setVisible(rate < 0.1);
}

// A period in which the refresh never ran keeps the size it had: an average
// over no samples cannot be shown.
void TFormStatus::Timer2MinTimer() {
    // Example: 1900 refresh ticks in two minutes make the two-minute average 1900 samples; the
    // displays get the new size only at the next SelectAveraging.
    if (ticks2Min > 0) twoMinAvgSize = ticks2Min;
    ticks2Min = 0;
}

void TFormStatus::Timer10MinTimer() {
    if (ticks10Min > 0) tenMinAvgSize = ticks10Min;
    ticks10Min = 0;
}

void TFormStatus::SelectAveraging(int type) {
    QPushButton* buttons[] = {BitBtnRealTime, BitBtn2Min, BitBtn10Min};
    // Every caller passes 0, 1 or 2: real time averages one sample, the others use the measured
    // sizes.
    const int samples = type == 0 ? 1 : type == 1 ? twoMinAvgSize : tenMinAvgSize;
    averagingButtons.Select(buttons[type]);
    averagingType = type;
    // The choice is stored in the settings so it can be saved.
    if (settings) settings->SetAveragingType(type);
    for (VDisplay* display : displays) display->SetAveraging(samples);
}

void TFormStatus::SelectMarkers(bool on) {
    markersOn = on;
    if (settings) settings->SetDisplayMarkers(on);
    markerButtons.Select(on ? BitBtnMarkersOn : BitBtnMarkersOff);
}

void TFormStatus::BitBtnRealTimeClick() { SelectAveraging(0); }
void TFormStatus::BitBtn2MinClick() { SelectAveraging(1); }
void TFormStatus::BitBtn10MinClick() { SelectAveraging(2); }
void TFormStatus::BitBtnMarkersOnClick() { SelectMarkers(true); }
void TFormStatus::BitBtnMarkersOffClick() { SelectMarkers(false); }

void TFormStatus::BitBtnMarkersResetClick() {
    for (VDisplay* display : displays) display->ResetMarkers();
}

void TFormStatus::BitBtnLoggingClick() {
    debugLine(QStringLiteral("Button Logging pressed."));
    if (values) values->ShowLogging();
}

void TFormStatus::BitBtnDisconnectClick() {
    debugLine(QStringLiteral("Button Disconnect pressed."));
    // close() leads to closeEvent, which saves and posts the connection-closed notice.
    close();
}

void TFormStatus::buLoadSettingsClick() {
    const QString fileName = messages().getOpenFileName(
        this, Translate(QStringLiteral("LOAD_SETTINGS")), QString(), SettingsFileFilter);
    if (fileName.isEmpty()) return;
    // A name without a suffix that does not exist gets ".qcf" appended when loading.
    LoadSettingsFile(withDefaultSuffix(fileName, QStringLiteral("qcf")));
}

void TFormStatus::buSaveSettingsClick() {
    const QString chosen = messages().getSaveFileName(
        this, Translate(QStringLiteral("SAVE_SETTINGS")), QString(), SettingsFileFilter);
    if (chosen.isEmpty()) return;
    const QString fileName = withDefaultSuffix(chosen, QStringLiteral("zsf"));
    // A missing settings object and a failed save show the same box; a reason is added only when
    // the settings give one.
    if (!settings || !settings->Save(fileName)) {
        const QString reason = settings ? settings->LastSaveError() : QString();
        messages().showMessage(QStringLiteral("Error"),
                               QStringLiteral("Settings could not be saved to ") + fileName +
                                   (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason),
                               MessageIcon::Critical);
    }
}

void TFormStatus::buDefaultSettingsClick() {
    const QString question = Translate(QStringLiteral("SELECT")) + QStringLiteral(" YES ") +
                             Translate(QStringLiteral("LOAD_DEFAULT_SETTINGS_OR")) +
                             QStringLiteral("NO ") + Translate(QStringLiteral("TO_CANCEL"));
    if (!messages().askYesNo(Translate(QStringLiteral("CONFIRM_DEFAULT_SETTINGS")), question)) {
        return;
    }
    // The folder comes from the application directory at construction; empty, the default file
    // cannot be found.
    if (programFolder.isEmpty()) {
        messages().showMessage(QStringLiteral("Error"), QStringLiteral("GetModuleFileName failed"),
                               MessageIcon::Critical);
        return;
    }
    // The default settings file is read from the program's folder.
    LoadSettingsFile(programFolder + QLatin1Char('/') + DefaultSettingsName);
}

void TFormStatus::LoadSettingsFile(const QString& fileName) {
    // A fresh store is loaded; the settings loaded earlier stay until this one has a document.
    auto store = std::make_unique<TfrmGuiSettings>();
    bool loaded = false;
    QString reason;
    try {
        loaded = store->Load(fileName);
    } catch (const std::exception& error) {
        reason = QString::fromUtf8(error.what());
    }
    if (!loaded) {
        messages().showMessage(
            QStringLiteral("Error"),
            QStringLiteral("Settings file may be incompatible or corrupt: ") + fileName,
            MessageIcon::Critical);
        debugLine(QStringLiteral("failed to open guiSettings file."));
        if (!reason.isEmpty()) debugLine(reason);
    }
    // Without a readable document there is nothing to apply.
    if (!store->HasDocument()) return;
    loadedSettings = std::move(store);

    for (VDisplay* display : displays) display->LoadSettings(*loadedSettings);
    // Current choices are the defaults, kept when the file does not set them.
    int type = averagingType;
    loadedSettings->GetAveragingType(type);
    // Only a stored averaging type of 0 to 2 is applied.
    if (type >= 0 && type <= 2) SelectAveraging(type);
    bool on = markersOn;
    loadedSettings->GetDisplayMarkers(on);
    SelectMarkers(on);
}

void TFormStatus::FormShow() {
    if (config) config->ApplyReportFormat();
}

void TFormStatus::FormResize() {
    // Resizing does nothing until BuildPanels has recorded at least one panel.
    if (layout.displayCount == 0) return;
    const QSize least = LeastSize();
    // A window smaller than the least size is grown back to it.
    if (width() < least.width() || height() < least.height()) resize(size().expandedTo(least));
    // The scroll box's size must be the current one before the panels read it.
    QWidget::layout()->activate();
    // paMain's layout is set to its full rect so sb1 has its final size now.
    paMain->layout()->setGeometry(paMain->rect());
    // The panels are laid out in the current area width with the counts recorded by BuildPanels.
    ResizePanels(sb1->PanelAreaWidth(), layout);
    sb1->Arrange();
    Image2->move(width() / 2 - Image2->width() / 2, Image2->y());
}

void TFormStatus::FormClose() {
    systemDebug(QStringLiteral("CLOSE PRESSED."));
    // One panel's failure must not keep the others' settings or the window open.
    for (VDisplay* display : displays) RunGuarded([display] { display->SaveSettings(); });
    // The measured averaging sizes are stored for the next start.
    if (settings) {
        settings->SetTwoMinAvgSize(twoMinAvgSize);
        settings->SetTenMinAvgSize(tenMinAvgSize);
    }
    // The connection-closed notice is posted only after every panel has saved.
    PostConnectionClosed();
}

void TFormStatus::ScreenChanged() {
    // A window without panels has no minimum size to update.
    if (!lastDivider) return;
    setMinimumSize(LeastSize());
    // On a smaller screen the window shrinks to the new free area.
    resize(size().boundedTo(SizeRoom()));
}

void TFormStatus::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (windowHandle()) {
        // showEvent runs on every show, so the unique connection keeps the screen change from
        // being connected twice.
        connect(windowHandle(), &QWindow::screenChanged, this, &TFormStatus::ScreenChanged,
                Qt::UniqueConnection);
    }
    // Only shows asked for by the program, not those from the window system, apply the report
    // format again.
    if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
}

void TFormStatus::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RunGuarded([this] { FormResize(); });
}

void TFormStatus::closeEvent(QCloseEvent* event) {
    RunGuarded([this] { FormClose(); });
    // The close is accepted once FormClose has run.
    event->accept();
}
