/*
 * Runs the start window. It builds a header, three stacked pages (welcome, found, not found) and a
 * footer holding the file box and sensor list. Initialise then loads the settings file, the
 * language and the saved options. A scan fills scanResults and the list, and Connect or Skip goes
 * through OpenSensorConnection, which keeps a single TfrmSensor in connection. The settingUp and
 * closeRequested flags make a close during set-up wait until set-up returns. Initialise must run
 * after the constructor and before any handler, because it makes settings, language and registry.
 */
#include "app/main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <clocale>

#include "app/deviceIdentity.h"
#include "app/sensor.h"
#include "config/preluneConfig.h"
#include "link/commsInit.h"
#include "link/resultCodes.h"
#include "platform/clock.h"
#include "platform/messageService.h"
#include "platform/programExit.h"
#include "platform/systemDebug.h"
#include "platform/userFolders.h"
#include "platform/windowMessages.h"
#include "services/debugWin.h"
#include "services/exceptionBox.h"
#include "services/guiSettings.h"
#include "services/lang.h"
#include "services/mainArtwork.h"
#include "services/namedWidget.h"
#include "services/programTitle.h"
#include "services/reghandler.h"
#include "services/widgetLook.h"
#include "services/windowPlacement.h"
#include "widgets/checkBoxLabelLink.h"
#include "widgets/drawnPicture.h"
#include "widgets/elidedComboBox.h"

namespace {

constexpr int WindowWidth = 830;
constexpr int WindowHeight = 500;
// The width may move between these two, while the height is fixed because the minimum and the
// maximum both use WindowHeight.
constexpr int MinWidth = 650;
constexpr int MaxWidth = 1000;
constexpr int HeaderHeight = 82;
constexpr int FooterHeight = 69;
constexpr int RightPanelWidth = 167;
const QSize ButtonSize(155, 30);
const QSize WelcomePictureSize(663, 318);
constexpr int ButtonTextPixels = 12;
constexpr int SaveIntervalMs = 60000;

// The default file is read from the program's folder; the working copy in the app data folder is
// the one loaded first and saved back.
const QString DefaultSettingsName = QStringLiteral("NimbaloDefaultSettings.zsf");
const QString WorkingCopyName = QStringLiteral("NimbaloLastSettings.zsf");

// The pages' buttons: coloured panels with white bold text, framed in white while
// they have the focus, so that a keyboard user sees what Return or Space presses.
QPushButton* pageButton(QWidget* parent, const char* name) {
    auto* button = named(new QPushButton(parent), name);
    button->setFixedSize(ButtonSize);
    button->setCursor(Qt::PointingHandCursor);
    // Hover is 15% lighter than the base colour and pressed is the base divided by 1.25, through
    // QColor's lighter and darker.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; border: none;"
                       " font-weight: bold; }"
                       "QPushButton:focus { border: 2px solid white; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:pressed { background-color: %3; }"
                       "QPushButton:disabled { background-color: rgb(110,110,110);"
                       " color: rgb(200,200,200); }")
            .arg(RgbText(MainButtonColour), RgbText(MainButtonColour.lighter(115)),
                 RgbText(MainButtonColour.darker(125))));
    return button;
}

// A caption in the button's 12-pixel bold font, made smaller only when a
// translation would not fit the button.
void setButtonCaption(QPushButton* button, const QString& text) {
    // The caption must fit inside the border: with the 155-pixel button, that leaves 147 pixels.
    SetFittedCaption(button, text, ButtonTextPixels, ButtonSize.width() - 8);
}

// Plain text, so characters in a translation are shown as written; footer labels pass wrap false
// to stay on one line.
QLabel* whiteLabel(QWidget* parent, const char* name, bool bold = false, bool wrap = true) {
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

DrawnPicture* picture(QWidget* parent, const char* name, QSize size, Drawing drawing) {
    // A fixed size keeps the layout from stretching these logos, unlike Image2, which takes
    // whatever room is left.
    auto* shown = named(new DrawnPicture(parent, size, std::move(drawing)), name);
    shown->setFixedSize(size);
    return shown;
}

// A found-list line: "COM3: <identity> @baud: 19200".
QString FoundListLine(const aDeviceCommsInfo& result) {
    // portIndex counts from 0, so index 2 is shown as COM3; the same +1 is saved as the first-try
    // port.
    return QStringLiteral("COM%1: ").arg(result.portIndex + 1) + result.identity +
           QStringLiteral(" @baud: ") + result.baudText;
}

// Makes the folder when it is missing, with the debug lines of the settings folder.
void makeFolder(const QString& path) {
    // mkpath also makes missing parents; a failure is only logged, and the caller checks for the
    // folder afterwards.
    if (QFileInfo(path).isDir()) return;
    debugLine(QStringLiteral("Creating folder: ") + path);
    if (!QDir().mkpath(path)) debugLine(QStringLiteral("..failed."));
}

}  // namespace

// The window hints leave out a maximise button; the fixed height already rules out most resizing.
TFormMain::TFormMain(const QString& moduleFileName, const QStringList& arguments, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      moduleFileName(moduleFileName),
      arguments(arguments) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(ProgramTitle());
    // The global lets TDeviceIdentity translate its messages through this window's language.
    FormMain = this;

    auto* debugWindow = new TfrmDebugWin(this);
    frmDebugWin = debugWindow;

    // All widgets must exist before ConnectHandlers, which connects the pointers these builders
    // set.
    BuildHeader();
    BuildBody();
    BuildFooter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paHeader);
    layout->addWidget(paBody, 1);
    layout->addWidget(paFooter);

    // Not started here: LoadGuiSettings starts it only once a settings file has loaded.
    tmrOneMinute = named(new QTimer(this), "tmrOneMinute");
    tmrOneMinute->setInterval(SaveIntervalMs);

    setMinimumSize(MinWidth, WindowHeight);
    setMaximumSize(MaxWidth, WindowHeight);
    ConnectHandlers();
}

TFormMain::~TFormMain() {
    // What the main window owns goes first, while the shared objects it may still
    // use are there: the main window is the last to go.
    while (!children().isEmpty()) delete children().constFirst();
    // Cleared only while it still points here, so another window that has taken the place is left
    // alone.
    if (FormMain == this) FormMain = nullptr;
}

void TFormMain::BuildHeader() {
    paHeader = named(new QWidget(this), "paHeader");
    paHeader->setFixedHeight(HeaderHeight);
    FillBackground(paHeader, Qt::white);

    Image1 = picture(paHeader, "Image1", QSize(250, 64), PaintProductLogo);
    Image3 = picture(paHeader, "Image3", QSize(170, 50), PaintMakerLogo);
    // The item index is what is saved and passed to SetLanguage, so these items must stay in the
    // order of the saved indexes.
    cbLanguage = named(new QComboBox(paHeader), "cbLanguage");
    cbLanguage->addItems(
        {QStringLiteral("English"), QStringLiteral("Francais"), QStringLiteral("Polski")});
    buDebug = named(new QPushButton(QStringLiteral("Debug"), paHeader), "buDebug");
    // FormCreate shows it when an argument contains DEBUGWIN.
    buDebug->hide();
    buDeleteSensors =
        named(new QPushButton(QStringLiteral("Delete Sensors"), paHeader), "buDeleteSensors");
    buDeleteSensors->hide();

    auto* layout = new QHBoxLayout(paHeader);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(Image1);
    layout->addStretch(1);
    layout->addWidget(buDeleteSensors);
    layout->addWidget(buDebug);
    layout->addWidget(cbLanguage);
    layout->addSpacing(12);
    layout->addWidget(Image3);
}

void TFormMain::BuildBody() {
    paBody = named(new QWidget(this), "paBody");
    FillBackground(paBody, MainPanelColour);

    Image2 = named(new DrawnPicture(paBody, WelcomePictureSize, PaintWelcomePicture), "Image2");
    // It takes the room the right panel leaves, whatever its own size.
    Image2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    paRight = named(new QWidget(paBody), "paRight");
    paRight->setFixedWidth(RightPanelWidth);
    FillBackground(paRight, MainPanelColour);
    PageControl1 = named(new QStackedWidget(paRight), "PageControl1");
    BuildWelcomePage();
    BuildFoundPage();
    BuildNotFoundPage();
    auto* rightLayout = new QVBoxLayout(paRight);
    rightLayout->setContentsMargins(6, 12, 6, 12);
    rightLayout->addWidget(PageControl1);

    auto* layout = new QHBoxLayout(paBody);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Image2, 1);
    layout->addWidget(paRight);
}

void TFormMain::BuildWelcomePage() {
    tsWelcome = named(new QWidget(PageControl1), "tsWelcome");
    auto* layout = new QVBoxLayout(tsWelcome);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    // Each option is a row of a check box and a wrapping white label; the row is returned so that
    // the caller can hide it whole.
    const auto option = [this, layout](QCheckBox*& box, QLabel*& label, const char* boxName,
                                       const char* labelName) {
        auto* row = new QWidget(tsWelcome);
        box = named(new QCheckBox(row), boxName);
        label = whiteLabel(row, labelName);
        new CheckBoxLabelLink(label, box);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(box, 0, Qt::AlignTop);
        rowLayout->addWidget(label, 1);
        layout->addWidget(row);
        return row;
    };
    option(cbConnectToFirst, cbLabelConnectToFirst, "cbConnectToFirst", "cbLabelConnectToFirst");
    option(cbReceiveOnly, cbLabelReceiveOnly, "cbReceiveOnly", "cbLabelReceiveOnly");
    // The dongle option stays hidden, but Initialise still sets it from the settings and its click
    // handler still saves it.
    option(cbUseDongle, cbLabelUseDongle, "cbUseDongle", "cbLabelUseDongle")->hide();
    cbUseDongle->hide();
    cbLabelUseDongle->hide();

    layout->addStretch(1);
    buScan = pageButton(tsWelcome, "buScan");
    layout->addWidget(buScan, 0, Qt::AlignHCenter);
    ButtonSkipToQuokKin = pageButton(tsWelcome, "ButtonSkipToQuokKin");
    // Hidden, but it shares the skip caption and SkipConnection with buSkip and buSkip2.
    ButtonSkipToQuokKin->hide();
    layout->addWidget(ButtonSkipToQuokKin, 0, Qt::AlignHCenter);
    PageControl1->addWidget(tsWelcome);
}

void TFormMain::BuildFoundPage() {
    tsFound = named(new QWidget(PageControl1), "tsFound");
    auto* layout = new QVBoxLayout(tsFound);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    laMessage = whiteLabel(tsFound, "laMessage", true);
    laMessage->setAlignment(Qt::AlignCenter);
    // Shown by ShowMessage and hidden again when the set-up ends or Connect is pressed.
    laMessage->hide();
    layout->addWidget(laMessage);
    ProgressBar1 = named(new QProgressBar(tsFound), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    layout->addWidget(ProgressBar1);
    layout->addStretch(1);

    buSelectFile = pageButton(tsFound, "buSelectFile");
    // This caption is set once in English and is not part of TranslateCaptions.
    setButtonCaption(buSelectFile, QStringLiteral("Select File..."));
    buSelectFile->hide();
    buConnect = pageButton(tsFound, "buConnect");
    buTroubleshoot2 = pageButton(tsFound, "buTroubleshoot2");
    buRescan2 = pageButton(tsFound, "buRescan2");
    buSkip2 = pageButton(tsFound, "buSkip2");
    buSkip2->hide();
    // The order added here is the buttons' order from top to bottom; hidden buttons leave no gap.
    for (QPushButton* button : {buSelectFile, buConnect, buTroubleshoot2, buRescan2, buSkip2}) {
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    PageControl1->addWidget(tsFound);
}

void TFormMain::BuildNotFoundPage() {
    tsNotFound = named(new QWidget(PageControl1), "tsNotFound");
    auto* layout = new QVBoxLayout(tsNotFound);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    laSensorNotFound = whiteLabel(tsNotFound, "laSensorNotFound", true);
    layout->addWidget(laSensorNotFound);
    layout->addStretch(1);
    buTroubleshoot = pageButton(tsNotFound, "buTroubleshoot");
    buRescan = pageButton(tsNotFound, "buRescan");
    buSkip = pageButton(tsNotFound, "buSkip");
    for (QPushButton* button : {buTroubleshoot, buRescan, buSkip}) {
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    PageControl1->addWidget(tsNotFound);
}

void TFormMain::BuildFooter() {
    paFooter = named(new QWidget(this), "paFooter");
    paFooter->setFixedHeight(FooterHeight);
    FillBackground(paFooter, MainPanelColour);

    lbSelectConfigFile = whiteLabel(paFooter, "lbSelectConfigFile", false, false);
    edConfigFileName = named(new QLineEdit(paFooter), "edConfigFileName");
    edConfigFileName->setFixedWidth(400);
    // Read-only, so the name can only change through the file dialog; the event filter turns a
    // click on the box into that dialog.
    edConfigFileName->setReadOnly(true);
    edConfigFileName->setCursor(Qt::PointingHandCursor);
    // Without this, eventFilter never sees the box's mouse events.
    edConfigFileName->installEventFilter(this);
    lbSelectSensor = whiteLabel(paFooter, "lbSelectSensor", false, false);
    // An identity can be longer than the box: the line is cut in the middle so the
    // port and the rate at its ends stay readable.
    cbConnections = named(new ElidedComboBox(paFooter), "cbConnections");
    cbConnections->setFixedWidth(400);

    auto* layout = new QGridLayout(paFooter);
    layout->setContentsMargins(12, 6, 40, 6);
    layout->setVerticalSpacing(4);
    layout->addWidget(lbSelectConfigFile, 0, 0, Qt::AlignRight);
    layout->addWidget(edConfigFileName, 0, 1);
    layout->addWidget(lbSelectSensor, 1, 0, Qt::AlignRight);
    layout->addWidget(cbConnections, 1, 1);
    // The stretch in the label column pushes the two 400-pixel fields to the right margin.
    layout->setColumnStretch(0, 1);
}

void TFormMain::ConnectHandlers() {
    connect(cbLanguage, &QComboBox::activated, this, &TFormMain::cbLanguageSelect);
    connect(buDebug, &QPushButton::clicked, this, &TFormMain::buDebugClick);
    connect(buDeleteSensors, &QPushButton::clicked, this, &TFormMain::buDeleteSensorsClick);
    connect(cbConnectToFirst, &QCheckBox::clicked, this, &TFormMain::cbConnectToFirstClick);
    connect(cbReceiveOnly, &QCheckBox::clicked, this, &TFormMain::cbReceiveOnlyClick);
    connect(cbUseDongle, &QCheckBox::clicked, this, &TFormMain::cbUseDongleClick);
    connect(buScan, &QPushButton::clicked, this, &TFormMain::buScanClick);
    connect(buRescan, &QPushButton::clicked, this, &TFormMain::buRescanClick);
    // Both Rescan buttons, and all three skip buttons below, share one handler each.
    connect(buRescan2, &QPushButton::clicked, this, &TFormMain::buRescanClick);
    connect(buConnect, &QPushButton::clicked, this, &TFormMain::buConnectClick);
    connect(buSkip, &QPushButton::clicked, this, &TFormMain::buSkipClick);
    connect(buSkip2, &QPushButton::clicked, this, &TFormMain::buSkipClick);
    connect(ButtonSkipToQuokKin, &QPushButton::clicked, this, &TFormMain::ButtonSkipToQuokKinClick);
    connect(buTroubleshoot, &QPushButton::clicked, this, &TFormMain::buTroubleshootClick);
    connect(buTroubleshoot2, &QPushButton::clicked, this, &TFormMain::buTroubleshootClick);
    connect(buSelectFile, &QPushButton::clicked, this, &TFormMain::buSelectFileClick);
    // FillConnectionList blocks this signal while it refills the list, so this handler runs only
    // for the user's choices.
    connect(cbConnections, &QComboBox::currentIndexChanged, this, &TFormMain::cbConnectionsChange);
    connect(tmrOneMinute, &QTimer::timeout, this, &TFormMain::tmrOneMinuteTimer);
}

bool TFormMain::Initialise() {
    // Settings come first, since everything below reads from them; on failure the program has
    // already been told to end.
    if (!LoadGuiSettings()) return false;
    SetWorkingDirectory();
    // The registry is made before any connection, because OpenSensorConnection passes it to Init.
    registry = std::make_unique<TRegistryHandler>();
    language = std::make_unique<TLanguage>();

    resize(WindowWidth, WindowHeight);
    CentreOnScreen(*this);

    settings->GetConnectToFirstSensor(connectToFirst);
    settings->GetReceiveOnly(receiveOnly);
    settings->GetUseDongle(useDongle);

    // Numbers are read and written with '.', whatever the user's regional settings.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    int index = 0;
    settings->GetLanguage(index);
    language->SetLanguage(index);
    // The box shows item 0 for a saved index outside 0..2, while SetLanguage still gets the saved
    // value.
    cbLanguage->setCurrentIndex(index >= 0 && index < cbLanguage->count() ? index : 0);

    cbConnectToFirst->setChecked(connectToFirst);
    cbReceiveOnly->setChecked(receiveOnly);
    cbUseDongle->setChecked(useDongle);
    // Needs the language made above, and the check boxes set first, so their labels change in one
    // pass.
    TranslateCaptions();

    // The footer stays hidden until a scan decides which parts apply.
    lbSelectConfigFile->hide();
    edConfigFileName->hide();
    cbConnections->hide();
    lbSelectSensor->hide();

    FormCreate();
    return true;
}

QString TFormMain::GetExePath() const {
    // Keeps everything up to and including the last '/', so /opt/app/bin/prog gives /opt/app/bin/;
    // with no '/', the default settings path becomes the bare file name.
    const qsizetype lastDelim = moduleFileName.lastIndexOf(QLatin1Char('/'));
    if (lastDelim < 0) {
        messages().showMessage(QStringLiteral("Error"), QStringLiteral("GetModuleFileName failed"),
                               MessageIcon::Critical);
        return {};
    }
    return moduleFileName.left(lastDelim + 1);
}

QString TFormMain::GetAppDataPath() const {
    const QString parent = UserFolders::dataHome() + QStringLiteral("/CorvelAppsData/");
    const QString folder = parent + QStringLiteral("Nimbalo/");
    makeFolder(parent);
    makeFolder(folder);
    // Checked again because makeFolder only logs a failure; without the folder, the settings go
    // next to the program.
    if (QFileInfo(folder).isDir()) return folder;

    messages().showMessage(QStringLiteral("Warning"), QStringLiteral("Unable to create") + folder,
                           MessageIcon::Warning);
    debugLine(QStringLiteral("Using exe path for App data."));
    return GetExePath();
}

void TFormMain::EndAtOnce(const QString& text) {
    messages().showMessage(QStringLiteral("Fatal Error"), text, MessageIcon::Critical);
    debugLine(QStringLiteral("failed to open lastSettings file."));
    // Callers still return false afterwards, so Initialise stops at once even if endProgram
    // returns.
    programExit().endProgram(1);
}

bool TFormMain::LoadGuiSettings() {
    settings = std::make_unique<TfrmGuiSettings>();
    const QString defaultPath = GetExePath() + DefaultSettingsName;
    const QString settingsFolder = GetAppDataPath();
    lastSettingsPath = settingsFolder + WorkingCopyName;

    // The working copy wins when it exists; a copy that cannot be read ends the program rather
    // than falling back to the defaults.
    if (QFileInfo::exists(lastSettingsPath)) {
        if (!settings->Load(lastSettingsPath)) {
            EndAtOnce(QStringLiteral("Unable to open LastSettings file: ") + lastSettingsPath);
            return false;
        }
        QString version;
        settings->GetVersion(version);
        // A matching version is used as it is; any other version is first saved as a backup named
        // after the current time in yyMMdd_HHmmss form, and then replaced.
        if (version == QLatin1String(SettingsVersion)) {
            tmrOneMinute->start();
            return true;
        }
        const QString backup = settingsFolder + QStringLiteral("lastSettings_") +
                               clockNow().toString(QStringLiteral("yyMMdd_HHmmss"));
        if (!settings->Save(backup)) {
            messages().showMessage(
                QStringLiteral("Error"),
                QStringLiteral("Unable to save a backup of the settings file: ") + backup +
                    QStringLiteral("\n") + settings->LastSaveError(),
                MessageIcon::Critical);
        }
        messages().showMessage(QStringLiteral("Warning"),
                               QStringLiteral("The LastSettings file is incompatible with this "
                                              "version. Default settings have been used."),
                               MessageIcon::Warning);
        // A fresh object, so nothing from the incompatible file is mixed into the defaults;
        // lastSettingsPath still names the working copy, so the next save overwrites it.
        settings = std::make_unique<TfrmGuiSettings>();
    }
    debugLine(QStringLiteral("Using defaultlastSettings file."));
    if (!settings->Load(defaultPath)) {
        EndAtOnce(QStringLiteral("Unable to open defaultlastSettings file: ") + defaultPath);
        return false;
    }
    // The timer starts only once one of the files has loaded, so a failed start never saves.
    tmrOneMinute->start();
    return true;
}

void TFormMain::SetWorkingDirectory() {
    debugLine(QStringLiteral("Changing directory..."));
    if (moduleFileName.isEmpty()) {
        messages().showMessage(QStringLiteral("Error"), QStringLiteral("GetModuleFileName failed"),
                               MessageIcon::Critical);
        return;
    }
    systemDebug(moduleFileName);
    const qsizetype lastDelim = moduleFileName.lastIndexOf(QLatin1Char('/'));
    debugLine(QStringLiteral("lastDelim: %1").arg(lastDelim));
    // A path such as /prog has its '/' at index 0, and the folder is then the root rather than an
    // empty string.
    const QString folder = lastDelim == 0 ? QStringLiteral("/") : moduleFileName.left(lastDelim);
    debugLine(folder);
    if (lastDelim < 0 || !QDir::setCurrent(folder)) {
        messages().showMessage(QStringLiteral("Error"),
                               QStringLiteral("Unexpected error: SetCurrentDirectory failed."),
                               MessageIcon::Critical);
        return;
    }
    debugLine(folder);
}

void TFormMain::FormCreate() {
    for (const QString& argument : arguments) {
        // The test is case-sensitive and anywhere in an argument, so both -DEBUGWIN and DEBUGWIN=1
        // show the button.
        if (argument.contains(QStringLiteral("DEBUGWIN"), Qt::CaseSensitive)) buDebug->show();
    }
    PageControl1->setCurrentWidget(tsWelcome);
}

void TFormMain::TranslateCaptions() {
    // Called from Initialise and on each language choice; every caption comes from its key again,
    // so a change shows at once.
    const auto text = [this](const char* key) { return language->Translate(QLatin1String(key)); };
    setButtonCaption(buScan, text("SCAN"));
    for (QPushButton* skip : {ButtonSkipToQuokKin, buSkip2, buSkip}) {
        setButtonCaption(skip, text("SKIP_TO_NIMBALO"));
    }
    cbLabelConnectToFirst->setText(text("CONNECT_TO_FIRST_DEVICE_FOUND"));
    cbLabelReceiveOnly->setText(text("CONNECTION_IS_RECEIVE_ONLY"));
    cbLabelUseDongle->setText(text("CONNECT_WITH_DONGLE"));
    lbSelectSensor->setText(text("SELECT_THE_SENSOR_PROMPT"));
    lbSelectConfigFile->setText(text("SELECT_CONFIG_FILE"));
    setButtonCaption(buConnect, text("CONNECT"));
    setButtonCaption(buRescan2, text("RESCAN"));
    setButtonCaption(buRescan, text("RESCAN"));
    setButtonCaption(buTroubleshoot2, text("TROUBLESHOOT"));
    setButtonCaption(buTroubleshoot, text("TROUBLESHOOT"));
    laSensorNotFound->setText(text("SENSOR_NOT_FOUND"));
    // messageKey is the last key given to ShowMessage, so the message shown is redrawn in the new
    // language; it is null before any message.
    if (messageKey) laMessage->setText(text(messageKey));
}

bool TFormMain::ConnectToFirst() const { return cbConnectToFirst->isChecked(); }

bool TFormMain::ReceiveOnly() const { return cbReceiveOnly->isChecked(); }

// Each call moves one step in the 0..10 range set by OpenSensorConnection; past 10 the value
// stays, since QProgressBar ignores out-of-range values.
void TFormMain::StepProgress() { ProgressBar1->setValue(ProgressBar1->value() + 1); }

void TFormMain::SaveSettings() {
    if (!settings) return;
    // A success resets the timer's flag, so the next timed failure is reported again; a failure
    // here is always shown.
    if (settings->Save(lastSettingsPath)) {
        timedSaveFailureShown = false;
        return;
    }
    ShowSaveFailure();
}

void TFormMain::ShowSaveFailure() {
    messages().showMessage(QStringLiteral("Error"),
                           QStringLiteral("Unable to save the settings file: ") + lastSettingsPath +
                               QStringLiteral("\n") + settings->LastSaveError(),
                           MessageIcon::Critical);
}

void TFormMain::tmrOneMinuteTimer() {
    RunGuarded([this] {
        if (!settings) return;
        // A failure is shown only once in a row: for example, fail, fail, then succeed shows one
        // box, and the next failure shows another.
        if (settings->SaveIfIdle(lastSettingsPath)) {
            timedSaveFailureShown = false;
            return;
        }
        // Skipped because a save is under way: nothing failed.
        if (settings->LastSaveError().isEmpty() || timedSaveFailureShown) return;
        timedSaveFailureShown = true;
        ShowSaveFailure();
    });
}

void TFormMain::FormClose() {
    // Stopped first so that no timed save runs after the final save.
    tmrOneMinute->stop();
    SaveSettings();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    RunGuarded([this] { FormClose(); });
    // Always accepted; during the set-up, Closed is sent later by the set-up's guard instead of
    // here.
    event->accept();
    if (settingUp) {
        // The close came in while the set-up waits for the sensor: it stops at its
        // next exchange, and the window finishes closing once the set-up has
        // returned (see OpenSensorConnection).
        closeRequested = true;
        if (connection) connection->Cancel();
        return;
    }
    emit Closed();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    // Clicking the file name chooses the file.
    if (watched == edConfigFileName && event->type() == QEvent::MouseButtonRelease) {
        buSelectFileClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TFormMain::event(QEvent* event) {
    // The connection-closed message is handled under RunGuarded like the other handlers, and is
    // consumed here.
    if (event->type() == WM_CONNECTION_CLOSED) {
        RunGuarded([this] { OnConnectionClosed(); });
        return true;
    }
    return QWidget::event(event);
}

void TFormMain::cbLanguageSelect(int index) {
    RunGuarded([this, index] {
        language->SetLanguage(index);
        // Stored in the settings but not written at once; the timer or the close writes it.
        settings->SetLanguage(index);
        TranslateCaptions();
    });
}

void TFormMain::buDebugClick() {
    if (!frmDebugWin) return;
    frmDebugWin->show();
    frmDebugWin->raise();
}

void TFormMain::cbConnectToFirstClick() {
    RunGuarded([this] {
        connectToFirst = cbConnectToFirst->isChecked();
        // Each option click writes the file straight away, unlike the language choice.
        settings->SetConnectToFirstSensor(connectToFirst);
        SaveSettings();
    });
}

void TFormMain::cbReceiveOnlyClick() {
    RunGuarded([this] {
        receiveOnly = cbReceiveOnly->isChecked();
        settings->SetReceiveOnly(receiveOnly);
        SaveSettings();
    });
}

void TFormMain::cbUseDongleClick() {
    RunGuarded([this] {
        useDongle = cbUseDongle->isChecked();
        settings->SetUseDongle(useDongle);
        SaveSettings();
    });
}

void TFormMain::buTroubleshootClick() {
    RunGuarded([this] {
        messages().showMessage(language->Translate(QStringLiteral("TROUBLESHOOT_CONNECTIONS")),
                               language->Translate(QStringLiteral("TROUBLESHOOT_INFO")),
                               MessageIcon::Information);
    });
}

void TFormMain::buScanClick() {
    RunGuarded([this] { ScanForSensors(); });
}

void TFormMain::buRescanClick() {
    RunGuarded([this] { ScanForSensors(); });
}

void TFormMain::buConnectClick() {
    RunGuarded([this] {
        laMessage->hide();
        // A non-null connection means one is already open; otherwise the list's current entry is
        // used.
        if (connection) {
            messages().showMessage(QStringLiteral("Information"),
                                   QStringLiteral("Sensor is already connected"),
                                   MessageIcon::Information);
            return;
        }
        ConnectToSensor(cbConnections->currentIndex());
    });
}

void TFormMain::buSkipClick() {
    RunGuarded([this] { SkipConnection(); });
}

void TFormMain::ButtonSkipToQuokKinClick() {
    RunGuarded([this] { SkipConnection(); });
}

void TFormMain::buSelectFileClick() {
    RunGuarded([this] {
        const QString path = messages().getOpenFileName(
            this, QStringLiteral("Select a PRELUNE CONFIGURATION FILE for the Connected Device"),
            QString(), QStringLiteral("Prelune Configuration File (*.zcf);;All Files (*.*)"));
        if (path.isEmpty()) return;
        // Made on first use and kept for later choices.
        if (!preluneConfig) preluneConfig = std::make_unique<TfrmPreluneConfig>();
        if (!preluneConfig->LoadConfigFile(path)) {
            messages().showMessage(QStringLiteral("Error"),
                                   QStringLiteral("Unable to open selected file"),
                                   MessageIcon::Critical);
            // The box names the file Connect would use, so not this one.
            ShowSelectedEntryFile();
            return;
        }
        // With name TALVEX, protocol 5 and heating YES, the text is ID:0000 "TALVEX" 0.00 [-] PV=5
        // HEATING=YES, in which ValidateDeviceIdent finds the piece PV=5 and the name TALVEX.
        QString identity = QStringLiteral("ID:0000 \"") + preluneConfig->GetDeviceName() +
                           QStringLiteral("\" 0.00 [-] PV=") + preluneConfig->GetProtocolVersion();
        const QString heating = preluneConfig->GetHeatingCapability();
        if (!heating.isEmpty()) identity += QStringLiteral(" HEATING=") + heating;

        aDeviceCommsInfo* result = SelectedResult();
        // With no entry selected there is nothing to attach the file to, and the box keeps its old
        // text.
        if (!result) return;
        result->identity = identity;
        result->configFile = path;
        // The list line is rebuilt from the new identity, so it shows what Connect will check.
        cbConnections->setItemText(cbConnections->currentIndex(), FoundListLine(*result));
        ShowSelectedEntryFile();
        buConnect->setFocus();
    });
}

void TFormMain::buDeleteSensorsClick() {
    RunGuarded([this] {
        // During the set-up the connection is in use by OpenSensorConnection, so it is not freed.
        if (!settingUp) FreeConnection();
    });
}

void TFormMain::OnConnectionClosed() {
    // A connection being set up has no window open yet: a late close of the one
    // before it must not free it.
    if (settingUp || !connection || !connection->IsFinished()) return;
    FreeConnection();
    ShowFoundPage();
    show();
    raise();
    activateWindow();
}

void TFormMain::cbConnectionsChange(int index) {
    RunGuarded([this, index] {
        // An index of -1 comes from an emptied list; a hidden file box means this line needs no
        // file.
        if (index < 0 || edConfigFileName->isHidden()) return;
        // On a receive-only line each entry keeps its own parameter file.
        ShowSelectedEntryFile();
    });
}

void TFormMain::ScanForSensors() {
    RunDeviceScan();
    // Three outcomes: nothing found shows the not-found page; receive-only shows the list and an
    // empty file box; connect-to-first hides the list and connects to entry 0.
    const bool found = !scanResults.empty();
    const bool receiving = found && cbReceiveOnly->isChecked();
    // On a receive-only line connect-to-first waits for the file like any connect.
    const bool connectAtOnce = found && !receiving && cbConnectToFirst->isChecked();
    // The footer before the page: whether Connect waits for a file depends on it.
    // With nothing found there is nothing to choose.
    ShowFileChoice(receiving);
    cbConnections->setVisible(found && !connectAtOnce);
    lbSelectSensor->setVisible(found && !connectAtOnce);
    if (!found) {
        PageControl1->setCurrentWidget(tsNotFound);
        return;
    }
    ShowFoundPage();
    if (receiving) {
        ShowSelectedEntryFile();
    } else if (connectAtOnce) {
        // Entry 0 is the first line of the list, which FillConnectionList has just made current.
        ConnectToSensor(0);
    }
}

void TFormMain::RunDeviceScan() {
    scanResults.clear();
    // Without the scan window, the results stay empty and the not-found page follows.
    if (frmCommsInit) {
        frmCommsInit->ShowModal();
        scanResults = frmCommsInit->GetFoundSensors();
    }
    debugLine(QStringLiteral("Scan results:"));
    debugLine(QStringLiteral("Found %1 sensors").arg(scanResults.size()));
    FillConnectionList();
}

void TFormMain::FillConnectionList() {
    const QSignalBlocker blocker(cbConnections);
    cbConnections->clear();
    for (const aDeviceCommsInfo& result : scanResults) {
        const QString line = FoundListLine(result);
        cbConnections->addItem(line);
        debugLine(line);
    }
    // Set while signals are blocked, so cbConnectionsChange does not run; callers show the entry's
    // file themselves.
    if (cbConnections->count() > 0) cbConnections->setCurrentIndex(0);
    // Runs for every fill, including an empty one, which disables Connect.
    UpdateConnectButton();
}

void TFormMain::ConnectToSensor(int index) {
    try {
        if (index < 0 || index >= static_cast<int>(scanResults.size())) return;
        // A copy, so the pointer given to OpenSensorConnection stays valid even if scanResults
        // changes during the set-up.
        const aDeviceCommsInfo result = scanResults[static_cast<std::size_t>(index)];
        if (!TDeviceIdentity::ConfirmDeviceIdent(result.identity)) return;
        bool isNumber = false;
        const int baud = result.baudText.toInt(&isNumber);
        // A baud text that is not a number leaves the saved first-try rate unchanged; the port is
        // always saved.
        if (isNumber) settings->SetFirsttrybaud(baud);
        settings->SetFirsttryport(result.portIndex + 1);
        // An exception thrown here reaches the catches below only after the set-up guard has reset
        // the window.
        OpenSensorConnection(&result);
    } catch (const std::exception& error) {
        debugLine(QStringLiteral("Exception: ") + QString::fromUtf8(error.what()));
        ConnectFailed();
    } catch (...) {
        ConnectFailed();
    }
}

void TFormMain::ConnectFailed() {
    // Closed while connecting: nothing more is shown.
    if (!closeRequested) {
        messages().showMessage(
            QStringLiteral("Connection Error"),
            QStringLiteral("Please check device is correctly powered and connected"),
            MessageIcon::Critical);
    }
    FreeConnection();
    // Back to the welcome page, so the next attempt starts with a scan.
    PageControl1->setCurrentWidget(tsWelcome);
}

void TFormMain::OpenSensorConnection(const aDeviceCommsInfo* result) {
    // Only one connection exists at a time, so any earlier one is freed before the new one is
    // made.
    FreeConnection();
    connection = new TfrmSensor(this);

    // Busy while the connection is set up, and usable again however the set-up ends.
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(1);
    ProgressBar1->show();
    ShowMessage("PLEASE_WAIT");
    buConnect->setEnabled(false);
    // The list is declared before the guard, so it outlives the guard, which holds it by
    // reference.
    const QList<QPushButton*> held{buTroubleshoot2, buRescan2};
    for (QPushButton* button : held) button->setEnabled(false);
    // The guard's destructor runs on every way out, including Init failing or throwing, so
    // settingUp, the progress bar, the message and the buttons are always restored.
    struct SetUp {
        TFormMain& window;
        const QList<QPushButton*>& held;
        explicit SetUp(TFormMain& w, const QList<QPushButton*>& h) : window(w), held(h) {
            window.settingUp = true;
        }
        ~SetUp() {
            window.settingUp = false;
            window.ProgressBar1->hide();
            window.laMessage->hide();
            for (QPushButton* button : held) button->setEnabled(true);
            window.UpdateConnectButton();
            // A close during the set-up ends here: the port is freed, then the program ends.
            if (window.closeRequested) {
                window.FreeConnection();
                emit window.Closed();
            }
        }
    } setUp(*this, held);
    // Lets pending events run before Init, including the repaint of the changes above and a close,
    // which then sees settingUp set.
    QCoreApplication::processEvents();

    const int initResult = connection->Init(result, registry.get());
    if (initResult != ERR_NONE) {
        debugLine(QStringLiteral("The connection could not be set up: %1").arg(initResult));
        // A failed set-up frees the connection; the guard's destructor then makes the buttons
        // usable again.
        FreeConnection();
    }
}

void TFormMain::SkipConnection() {
    // A default-made entry: the set-up runs without any scanned sensor.
    const aDeviceCommsInfo empty;
    OpenSensorConnection(&empty);
}

void TFormMain::FreeConnection() {
    TfrmSensor* old = connection;
    // The member is cleared before the delete, so code reached during the delete sees no
    // connection.
    connection = nullptr;
    delete old;
}

// The list was filled when the scan's results came in, and is not filled again here,
// so each of its lines is logged once per scan; only Connect is set from it again.
void TFormMain::ShowFoundPage() {
    PageControl1->setCurrentWidget(tsFound);
    UpdateConnectButton();
}

void TFormMain::ShowFileChoice(bool shown) {
    lbSelectConfigFile->setVisible(shown);
    edConfigFileName->setVisible(shown);
    // Cleared on each showing, so a file from an earlier scan is never shown as the choice.
    if (shown) edConfigFileName->clear();
}

void TFormMain::ShowMessage(const char* key) {
    // Only the pointer is kept for TranslateCaptions, so keys must outlive the window, as the
    // literals passed here do.
    messageKey = key;
    laMessage->setText(language->Translate(QLatin1String(key)));
    laMessage->show();
}

void TFormMain::ShowSelectedEntryFile() {
    const aDeviceCommsInfo* result = SelectedResult();
    const QString file = result ? result->configFile : QString();
    edConfigFileName->setText(file);
    UpdateConnectButton();
    // An entry without a file asks for one; an entry with a file says to press Connect.
    ShowMessage(file.isEmpty() ? "SELECT_CONFIG_FILE" : "PRESS_CONNECT");
}

void TFormMain::UpdateConnectButton() {
    const aDeviceCommsInfo* result = SelectedResult();
    const bool needsFile = !edConfigFileName->isHidden();
    // Connect needs a selected entry and, while the file box shows, a file for that entry: an
    // entry without a file on a receive-only line leaves it disabled.
    buConnect->setEnabled(result && (!needsFile || !result->configFile.isEmpty()));
}

aDeviceCommsInfo* TFormMain::SelectedResult() {
    const int index = cbConnections->currentIndex();
    if (index < 0 || index >= static_cast<int>(scanResults.size())) return nullptr;
    // The pointer goes into scanResults and is invalid once a new scan clears it, so callers use
    // it at once.
    return &scanResults[static_cast<std::size_t>(index)];
}
