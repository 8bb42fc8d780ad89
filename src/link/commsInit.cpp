/*
 * Builds and runs the modal sensor-scan dialog. It has a progress row with a scan/abort button and
 * a bar, a status tab listing each port, a manual tab for one port-and-baud try, a close button
 * and a close timer. Each show requested by the program reloads the texts and the stored manual
 * settings, then posts a scan that runs once the window is up. The PortScanner does the work: its
 * signals feed the port list, the progress title and the bar, and its results decide whether the
 * dialog closes itself. Every close goes through done, which refuses while the scanner is busy and
 * otherwise stores the manual settings.
 */
#include "link/commsInit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "link/portScanner.h"
#include "platform/messageService.h"
#include "platform/serialPort.h"
#include "services/exceptionBox.h"
#include "services/guiSettings.h"
#include "services/lang.h"
#include "services/mainServices.h"
#include "services/programTitle.h"

namespace {

// The dialog's starting size in pixels, passed to resize; the layouts place the widgets inside it.
constexpr int ClientWidth = 497;
constexpr int ClientHeight = 418;

// Null when there is no main window, and callers then skip loading or storing the manual port and
// baud settings.
TfrmGuiSettings* settings() { return FormMain ? FormMain->GetSettings() : nullptr; }

// Falls back to the key itself when there is no main window or no language, so a button reads e.g.
// "SCAN" rather than being blank.
QString translate(const QString& key) {
    const TLanguage* language = FormMain ? FormMain->GetLanguage() : nullptr;
    return language ? language->Translate(key) : key;
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in the port field must not press a button of its own accord.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The dialog is given as the scanner's parent, and all scanner signals below are connected to this
// window's slots.
TfrmCommsInit::TfrmCommsInit(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      scanner(new PortScanner(this)) {
    setObjectName(QStringLiteral("frmCommsInit"));
    setWindowTitle(ProgramTitle());
    setModal(true);
    resize(ClientWidth, ClientHeight);

    gbProgress = new QGroupBox(this);
    gbProgress->setObjectName(QStringLiteral("gbProgress"));
    buScan = makeButton(gbProgress, "buScan");
    pb1 = new QProgressBar(gbProgress);
    pb1->setObjectName(QStringLiteral("pb1"));
    // The bar counts baud tries: its range runs from 0 to the scanner's ScanBaudCount, ShowBaudTry
    // moves it and the end of each scan resets it to 0.
    pb1->setRange(0, PortScanner::ScanBaudCount);
    pb1->setValue(0);
    pb1->setTextVisible(false);
    auto* progressLayout = new QHBoxLayout(gbProgress);
    progressLayout->addWidget(buScan);
    progressLayout->addWidget(pb1, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);

    // The tab pages start without a parent; addTab places them inside the tab widget.
    tabStatus = new QWidget;
    tabStatus->setObjectName(QStringLiteral("tabStatus"));
    lbPorts = new QListWidget(tabStatus);
    lbPorts->setObjectName(QStringLiteral("lbPorts"));
    auto* statusLayout = new QVBoxLayout(tabStatus);
    statusLayout->addWidget(lbPorts);
    PageControl1->addTab(tabStatus, QString());

    tabManual = new QWidget;
    tabManual->setObjectName(QStringLiteral("tabManual"));
    gbPortSettings = new QGroupBox(tabManual);
    gbPortSettings->setObjectName(QStringLiteral("gbPortSettings"));
    laComPort = new QLabel(QStringLiteral("COM port"), gbPortSettings);
    laComPort->setObjectName(QStringLiteral("laComPort"));
    edComPort = new QLineEdit(gbPortSettings);
    edComPort->setObjectName(QStringLiteral("edComPort"));
    laBaudRate = new QLabel(QStringLiteral("Baud Rate"), gbPortSettings);
    laBaudRate->setObjectName(QStringLiteral("laBaudRate"));
    cbBaud = new QComboBox(gbPortSettings);
    cbBaud->setObjectName(QStringLiteral("cbBaud"));
    buTry = makeButton(gbPortSettings, "buTry");
    auto* settingsLayout = new QGridLayout(gbPortSettings);
    settingsLayout->addWidget(laComPort, 0, 0);
    settingsLayout->addWidget(edComPort, 0, 1);
    settingsLayout->addWidget(laBaudRate, 1, 0);
    settingsLayout->addWidget(cbBaud, 1, 1);
    settingsLayout->addWidget(buTry, 2, 1, Qt::AlignRight);
    Memo2 = new QPlainTextEdit(tabManual);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    auto* manualLayout = new QVBoxLayout(tabManual);
    manualLayout->addWidget(gbPortSettings);
    manualLayout->addWidget(Memo2, 1);
    PageControl1->addTab(tabManual, QString());

    buClose = makeButton(this, "buClose");
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(buClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbProgress);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(closeRow);

    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    // CloseDelayMs (1000 ms) is the pause between a scan that connected to a sensor and the
    // automatic close. The timer repeats, so tmrCloseTimer stops it before closing.
    tmrClose->setInterval(CloseDelayMs);
    tmrClose->setTimerType(Qt::PreciseTimer);

    connect(buScan, &QPushButton::clicked, this, &TfrmCommsInit::buScanClick);
    connect(buTry, &QPushButton::clicked, this, &TfrmCommsInit::buTryClick);
    connect(buClose, &QPushButton::clicked, this, &TfrmCommsInit::buCloseClick);
    // Clearing the list reports index -1, which disables Try until a rate is chosen.
    connect(cbBaud, &QComboBox::currentIndexChanged, this, &TfrmCommsInit::cbBaudChange);
    connect(tmrClose, &QTimer::timeout, this, &TfrmCommsInit::tmrCloseTimer);
    connect(scanner, &PortScanner::portListChanged, this, &TfrmCommsInit::RefreshPortList);
    connect(scanner, &PortScanner::scanningPort, this, &TfrmCommsInit::ShowScanningPort);
    connect(scanner, &PortScanner::baudTryStarted, this, &TfrmCommsInit::ShowBaudTry);

    // Loading the texts here gives the buttons labels before the first show; FormShow loads them
    // again on every showing.
    TranslateTexts();
    buScan->setText(texts.scan);
    buClose->setText(texts.close);
    buTry->setEnabled(false);
}

TfrmCommsInit* frmCommsInit = nullptr;

TfrmCommsInit::~TfrmCommsInit() {
    // Clears the global only when it points at this window, so destroying any other instance
    // leaves it alone.
    if (frmCommsInit == this) frmCommsInit = nullptr;
}

int TfrmCommsInit::ShowModal() { return messages().execDialog(*this); }

std::vector<aDeviceCommsInfo>& TfrmCommsInit::GetFoundSensors() { return scanner->Results(); }

bool TfrmCommsInit::IsBusy() const { return scanner->IsBusy(); }

void TfrmCommsInit::TranslateTexts() {
    texts.scanning = translate(QStringLiteral("SCANNING"));
    texts.abort = translate(QStringLiteral("ABORT"));
    texts.scan = translate(QStringLiteral("SCAN"));
    texts.status = translate(QStringLiteral("STATUS"));
    texts.manualSetup = translate(QStringLiteral("MANUAL_SETUP"));
    texts.selectPortSettings = translate(QStringLiteral("SELECT_PORT_SETTINGS_PROMPT"));
    texts.tryText = translate(QStringLiteral("TRY"));
    texts.close = translate(QStringLiteral("CLOSE"));
    texts.scanAborted = translate(QStringLiteral("SCAN_ABORTED"));
    texts.scanComplete = translate(QStringLiteral("SCAN_COMPLETE"));
    texts.found = translate(QStringLiteral("FOUND"));
    texts.noSensorFound = translate(QStringLiteral("NO_SENSOR_FOUND"));
    texts.invalidComNum = translate(QStringLiteral("INVALID_COM_NUM"));
    texts.failedToOpenPort = translate(QStringLiteral("FAILED_TO_OPEN_PORT"));
}

// While a scan is still running, the scan button keeps its Abort label.
void TfrmCommsInit::FormShow() {
    TranslateTexts();
    if (!IsBusy()) buScan->setText(texts.scan);
    PageControl1->setTabText(PageControl1->indexOf(tabStatus), texts.status);
    PageControl1->setTabText(PageControl1->indexOf(tabManual), texts.manualSetup);
    gbPortSettings->setTitle(texts.selectPortSettings);
    buTry->setText(texts.tryText);
    buClose->setText(texts.close);

    cbBaud->clear();
    // The combo box lists SerialPort::BaudRates in order. The stored baud setting is an index into
    // that list, not a rate, so the default 6 selects the seventh rate.
    for (const int rate : SerialPort::BaudRates) cbBaud->addItem(QString::number(rate));
    // These defaults are used when there is no settings store.
    int manualPort = 1;
    int manualBaud = 6;
    if (TfrmGuiSettings* store = settings()) {
        store->GetManualComport(manualPort);
        store->GetManualBaudRate(manualBaud);
    }
    edComPort->setText(QString::number(manualPort));
    // A stored index outside the list selects nothing, and Try waits for a choice.
    cbBaud->setCurrentIndex(manualBaud >= 0 && manualBaud < cbBaud->count() ? manualBaud : -1);
    buTry->setEnabled(cbBaud->currentIndex() >= 0);
}

void TfrmCommsInit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system. Only a show requested by the program reloads
    // the form and schedules a scan.
    if (event->spontaneous()) return;
    RunGuarded([this] { FormShow(); });
    // Once per showing, after the window is up: Qt activates windows far too
    // often for activation to start a scan.
    scanDueForShow = true;
    // The zero-delay timer runs ScanOnShow from the event loop after the show completes. That way
    // the window is up before the scan starts; the scan returns only when it is finished.
    QTimer::singleShot(0, this, &TfrmCommsInit::ScanOnShow);
}

void TfrmCommsInit::ScanOnShow() {
    // The flag turns a posted call into a no-op when the window was hidden first or when an
    // earlier call already started the scan.
    if (!scanDueForShow || !isVisible()) return;
    scanDueForShow = false;
    if (!IsBusy()) StartScan();
}

void TfrmCommsInit::StartScan() {
    RunGuarded([this] { RunScan(); });
}

// While the scan runs, Close and the tabs are disabled and the scan button reads Abort. A click on
// that button then goes to the abort path of buScanClick.
void TfrmCommsInit::RunScan() {
    if (IsBusy()) return;
    tmrClose->stop();
    buScan->setText(texts.abort);
    buClose->setEnabled(false);
    // Undoes the "Next" label that an earlier scan may have left.
    buClose->setText(QStringLiteral("Close"));
    PageControl1->setCurrentWidget(tabStatus);
    PageControl1->setEnabled(false);

    // Leaves the window usable whatever way the scan ends.
    struct Finish {
        TfrmCommsInit& window;
        // The destructor runs both when RunScan returns and when Scan or the code after it throws.
        // The button, bar and Close are therefore restored before RunGuarded deals with the
        // exception.
        ~Finish() {
            window.buScan->setText(window.texts.scan);
            window.pb1->setValue(0);
            window.buClose->setEnabled(true);
        }
    } finish{*this};

    scanner->Scan();

    gbProgress->setTitle(scanner->Aborted() ? texts.scanAborted : texts.scanComplete);
    // After a find the tabs stay disabled. If the main window connects to the first sensor, the
    // timer closes the dialog CloseDelayMs later; otherwise Close turns into Next. Only an empty
    // result re-enables the tabs, so the manual page can be used.
    if (!scanner->Results().empty()) {
        if (FormMain && FormMain->ConnectToFirst()) {
            tmrClose->start();
        } else {
            buClose->setText(QStringLiteral("Next"));
        }
    } else {
        PageControl1->setEnabled(true);
    }
}

void TfrmCommsInit::buScanClick() {
    // A click during a scan aborts it, and further clicks while the abort is pending do nothing.
    // When the scanner is busy without scanning, as during a manual try, the click is ignored.
    if (scanner->IsScanning()) {
        if (!scanner->Aborted()) {
            scanner->Abort();
            buScan->setText(texts.scan);
        }
        return;
    }
    if (IsBusy()) return;
    StartScan();
}

void TfrmCommsInit::buTryClick() {
    RunGuarded([this] { RunManualTry(); });
}

void TfrmCommsInit::RunManualTry() {
    if (IsBusy()) return;
    // Saved before the field is checked, so an unreadable port number is stored as 1 even though
    // the try is then refused.
    SaveManualSettings();
    Memo2->clear();
    scanner->ClearResults();

    bool isNumber = false;
    // For example " 3 " reads as 3; "COM3" fails to read and throws.
    const int number = edComPort->text().trimmed().toInt(&isNumber);
    // Reported like any other exception that reaches a handler.
    if (!isNumber) {
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value")
                                        .arg(edComPort->text())
                                        .toStdString());
    }
    // The field holds a 1-based port number and the scanner takes a 0-based index, so port 3
    // becomes index 2.
    const int portIndex = number - 1;
    const int baudIndex = cbBaud->currentIndex();

    // Busy for the try: no scan starts and the window stays open meanwhile.
    buTry->setEnabled(false);
    buClose->setEnabled(false);
    buScan->setEnabled(false);
    const PortScanner::ManualOutcome outcome = scanner->TryManual(portIndex, baudIndex);
    // After TryManual returns, Try comes back only if a baud rate is still selected.
    buTry->setEnabled(cbBaud->currentIndex() >= 0);
    buClose->setEnabled(true);
    buScan->setEnabled(true);

    switch (outcome) {
        case PortScanner::ManualOutcome::InvalidPort:
            Memo2->appendPlainText(texts.invalidComNum);
            break;
        case PortScanner::ManualOutcome::FailedToOpen:
            Memo2->appendPlainText(texts.failedToOpenPort);
            break;
        case PortScanner::ManualOutcome::Found: {
            const aDeviceCommsInfo& found = scanner->Results().front();
            Memo2->appendPlainText(QStringLiteral(" ") + texts.found + QStringLiteral(" ") +
                                   found.identity + QStringLiteral(" @") + found.baudText);
            break;
        }
        case PortScanner::ManualOutcome::NotFound:
            Memo2->appendPlainText(texts.noSensorFound);
            break;
        // These two outcomes write nothing to the log.
        case PortScanner::ManualOutcome::Recorded:
        case PortScanner::ManualOutcome::Busy:
            break;
    }
    // The dialog closes whenever the try left any result, whatever the outcome; done still refuses
    // while the scanner is busy.
    if (!scanner->Results().empty()) close();
}

void TfrmCommsInit::cbBaudChange(int index) { buTry->setEnabled(index >= 0); }

void TfrmCommsInit::buCloseClick() { close(); }

void TfrmCommsInit::tmrCloseTimer() {
    tmrClose->stop();
    close();
}

// Both closeEvent and done ask this first.
bool TfrmCommsInit::FormCloseQuery() const { return !IsBusy(); }

void TfrmCommsInit::FormClose() { SaveManualSettings(); }

void TfrmCommsInit::SaveManualSettings() {
    TfrmGuiSettings* store = settings();
    if (!store) return;
    bool isNumber = false;
    const int number = edComPort->text().trimmed().toInt(&isNumber);
    // An unreadable port field is stored as 1. With no baud selected (-1), the stored rate keeps
    // its old value.
    store->SetManualComport(isNumber ? number : 1);
    if (cbBaud->currentIndex() >= 0) store->SetManualBaudRate(cbBaud->currentIndex());
}

void TfrmCommsInit::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, for instance when its title-bar close button is
    // pressed in the middle of a scan.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmCommsInit::done(int result) {
    if (!FormCloseQuery()) return;
    // A close still pending from the last scan must not hit the next showing.
    tmrClose->stop();
    // Guarded so that a failure while saving the settings is reported and the dialog still closes.
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TfrmCommsInit::RefreshPortList() {
    lbPorts->clear();
    const QStringList& ports = scanner->Ports();
    const QStringList& statuses = scanner->Statuses();
    for (qsizetype i = 0; i < ports.size(); ++i) {
        // value(i) yields an empty string when the status list is shorter than the port list, so
        // each port still gets a row.
        lbPorts->addItem(ports.at(i) + QStringLiteral(": ") + statuses.value(i));
    }
}

void TfrmCommsInit::ShowScanningPort(const QString& name) {
    gbProgress->setTitle(texts.scanning + QStringLiteral(" ") + name + QStringLiteral("..."));
}

void TfrmCommsInit::ShowBaudTry(int tryNumber) {
    // Sets the maximum again on each try, then shows tryNumber against it.
    pb1->setMaximum(PortScanner::ScanBaudCount);
    pb1->setValue(tryNumber);
}
