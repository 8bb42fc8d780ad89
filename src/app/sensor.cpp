/*
 * Sets up and tears down one sensor connection. Init copies the device entry, reads timing and
 * dongle settings, and opens the port unless the mode is disconnected. It then creates and links
 * the command layer, configuration model and window, reporting format, live-data store and status
 * window, reads the configuration from the sensor or from a parameter file, and either shows the
 * configuration window or starts the live display. The destructor undoes this in dependency order
 * and hands the data parts to a PartsAfterPass while the live-data store is still processing.
 */
#include "app/sensor.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "config/config.h"
#include "config/configWindow.h"
#include "config/reportingFormat.h"
#include "data/partsAfterPass.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "link/interface.h"
#include "link/resultCodes.h"
#include "platform/messageService.h"
#include "platform/programExit.h"
#include "services/debugWin.h"
#include "services/guiSettings.h"
#include "services/lang.h"
#include "services/mainServices.h"

TfrmSensor::TfrmSensor(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("frmSensor"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Started only at the end of a successful Init.
    Timer1->setInterval(TimerIntervalMs);
}

TfrmSensor::~TfrmSensor() {
    Timer1->stop();
    // The channel first: the receive thread stops and the port is free for others.
    channel.reset();
    // The command layer is told the channel is gone, so it no longer refers to the freed object.
    if (commandLayer) commandLayer->SetComms(nullptr);
    // The windows next, so that no timer or panel of theirs reads a freed model.
    if (config) config->SetStatusForm(nullptr);
    delete status;
    status = nullptr;
    delete configWindow;
    configWindow = nullptr;
    // If the live-data store is still processing, deleting it or the parts it refers to now would
    // pull them from under that work, so they are unparented and handed to a PartsAfterPass, which
    // takes ownership of the parts.
    if (sensorValues && sensorValues->IsProcessing()) {
        std::vector<std::unique_ptr<QObject>> parts;
        for (QObject* part :
             std::initializer_list<QObject*>{reportingFormat, commandLayer, config}) {
            if (!part) continue;
            // Unparented so that this object's QObject destructor, which runs after this body,
            // does not delete them a second time.
            part->setParent(nullptr);
            parts.emplace_back(part);
        }
        new PartsAfterPass(sensorValues, std::move(parts));
        return;
    }
    // Otherwise all are freed here, the live-data store before the parts it was built on.
    delete sensorValues;
    delete reportingFormat;
    delete commandLayer;
    delete config;
}

// Kept only in this object's memo, which MemoLines returns.
void TfrmSensor::ShowDebugText(const QString& text) { memo.append(text); }

// May be called more than once; only the first call logs. The command layer is cancelled too, so
// an exchange it is waiting in stops, and Init checks the flag at several points.
void TfrmSensor::Cancel() {
    if (!cancelled) debugLine(QStringLiteral("Connection set-up cancelled."));
    cancelled = true;
    if (commandLayer) commandLayer->Cancel();
}

// Also true before Init has made either window.
bool TfrmSensor::IsFinished() const {
    return !(configWindow && configWindow->isVisible()) && !(status && status->isVisible());
}

// A wait applies only to a dongle connection to a device whose identity contains "7461". The
// stored power-on time is then clamped to 0..TComms::MaxTimingMs, so a setting of -50 gives 0.
int TfrmSensor::PowerOnWait() const {
    if (!useDongle || !deviceInfo || !deviceInfo->identity.contains(QStringLiteral("7461"))) {
        return 0;
    }
    return std::clamp(powerOnTime, 0, TComms::MaxTimingMs);
}

int TfrmSensor::Init(const aDeviceCommsInfo* info, TRegistryHandler* registry) {
    // A copy, so the caller's entry may go away afterwards; a null info gives a default entry.
    deviceInfo = std::make_unique<aDeviceCommsInfo>(info ? *info : aDeviceCommsInfo{});

    // Without FormMain there is no language and the caption stays untranslated.
    language = FormMain ? FormMain->GetLanguage() : nullptr;
    caption =
        (language ? language->Translate(QStringLiteral("SENSOR")) : QStringLiteral("SENSOR")) +
        QStringLiteral(": ") + deviceInfo->identity;

    settings = FormMain ? FormMain->GetSettings() : nullptr;
    // These defaults are used when there is no settings store.
    int responseTimeout = 1000;
    int interCharDelay = 100;
    if (settings) {
        settings->GetResponseTimeout(responseTimeout);
        settings->GetInterCharDelay(interCharDelay);
    }
    channel = std::make_unique<TComms>(this, responseTimeout, interCharDelay);

    // Read after the channel is made but before OpenPort, which uses them through PowerOnWait.
    if (settings) {
        settings->GetUseDongle(useDongle);
        settings->GetPowerOnTime(powerOnTime);
    }

    // A cancel that came before the port opens returns without opening it; only the channel exists
    // yet, and the destructor frees it.
    if (cancelled) return SetUpCancelled;
    // A disconnected entry opens no port; the command layer still gets the unopened channel.
    if (deviceInfo->mode != MODE_DISCONNECTED) {
        const int opened = OpenPort();
        if (opened != ERR_NONE) {
            // The channel is freed at once so the port is released; the caller frees the object.
            channel.reset();
            return opened;
        }
    }

    commandLayer = new TfrmInterface(this);
    commandLayer->SetComms(channel.get());
    // A cancel that came while the port was opening found no command layer to pass on to, so it is
    // passed on here.
    if (cancelled) commandLayer->Cancel();

    // The configuration model has no QObject parent; the destructor deletes it or hands it on
    // itself.
    config = new TFormConfig(nullptr);
    configWindow = new TFormConfigWindow(*config);
    config->SetRegistryHandler(registry);
    config->SetConnection(deviceInfo->mode, deviceInfo->identity);
    config->SetInterface(commandLayer);

    reportingFormat = new TfrmReportingFormat(this, config);
    config->SetReportingFormat(reportingFormat);

    sensorValues = new TfrmSensorValues(this, commandLayer, reportingFormat, registry, language);

    status = new TFormStatus(nullptr);
    status->SetConfig(config);
    // The model and the status window point at each other; the destructor clears the model's
    // pointer before deleting the window.
    config->SetStatusForm(status);
    status->SetRegistryHandler(registry);
    status->SetSensorValues(sensorValues);

    int result = ERR_NONE;
    // Connected reads the sensor, receiving reads the parameter file, and disconnected reads
    // nothing.
    switch (deviceInfo->mode) {
        case MODE_CONNECTED:
            result = ReadConfigurationFromSensor();
            break;
        case MODE_RECEIVING:
            result = ReadConfigurationFromFile();
            break;
        case MODE_DISCONNECTED:
            break;
    }
    // A set-up cancelled while it waited shows no window.
    if (result == ERR_NONE && cancelled) result = SetUpCancelled;
    if (result == ERR_NONE) {
        // Disconnected shows only the configuration window and no live display; the timer still
        // starts.
        if (deviceInfo->mode == MODE_DISCONNECTED) {
            configWindow->show();
        } else {
            result = StartLiveDisplay();
        }
    }
    // On failure the objects stay for the destructor to free, and the timer is not started.
    if (result != ERR_NONE) return result;
    Timer1->start();
    return ERR_NONE;
}

int TfrmSensor::OpenPort() {
    debugLine(QStringLiteral("Initialising sensor comms"));
    // The port parameters live in a member rather than a local, so the address given to Init stays
    // valid while this object lives; only the baud index comes from the entry.
    portParams = PortParams{deviceInfo->baudIndex, 0, 0, 8, 0, 0};
    const int opened = channel->Init(deviceInfo->portIndex, &portParams, PowerOnWait());
    if (opened == ERR_NONE) {
        channel->CheckPortOpen();
        return ERR_NONE;
    }
    ShowDebugText(QStringLiteral("Error - Failed to open port"));
    return opened;
}

int TfrmSensor::ReadConfigurationFromSensor() {
    // Setup mode is left before the reads, each of which enters it again.
    commandLayer->StartRxService(sensorValues, RX_MODE_COMMAND);
    commandLayer->ExitSetupMode();
    status->ProgressBarGrabConfig->show();
    bool read = false;
    // Up to ConfigReadAttempts (10) tries, stopping at the first success or a cancel; three
    // failures then a success make four calls.
    for (int attempt = 1; attempt <= ConfigReadAttempts && !read && !cancelled; ++attempt) {
        read = config->ReadDeviceSettings();
        if (!read) debugLine(QStringLiteral("Could not auto-retrieve format specifier"));
    }
    if (cancelled) return SetUpCancelled;
    if (!read) return ERR_LINE_COUNT;
    // A sensor in polled message mode ends the program instead of returning an error.
    if (config->IsPollMode()) {
        EndProgram(QStringLiteral("Error"),
                   QStringLiteral("Device is in POLLed mode. Device must be reconfigured to "
                                  "CONTinuous mode for use with this program."));
        // Reached only when the program end was recorded rather than carried out.
        return ProgramEnded;
    }
    return ERR_NONE;
}

int TfrmSensor::ReadConfigurationFromFile() {
    commandLayer->StartRxService(sensorValues, RX_MODE_COMMAND);
    status->ProgressBarGrabConfig->show();
    // A file that cannot configure the connection ends the program; there is no retry.
    if (config->SetConfigFromFile(deviceInfo->configFile)) return ERR_NONE;
    debugLine(QStringLiteral("Could not set format from config file"));
    EndProgram(QStringLiteral("Fatal Error"),
               QStringLiteral("Unable to set config from file. Terminating application"));
    return ProgramEnded;
}

int TfrmSensor::StartLiveDisplay() {
    // The report and units strings the model holds are parsed into the reporting format; a parse
    // error stops before anything is shown.
    const int applied = config->ApplyReportFormat();
    if (applied != ERR_NONE) {
        debugLine(QStringLiteral("The report format could not be applied: %1").arg(applied));
        return applied;
    }
    status->Start(deviceInfo->mode, deviceInfo->identity);
    status->show();
    status->StartTimers();
    // The configuration progress bar shown by the read steps is hidden once the display runs.
    status->ProgressBarGrabConfig->hide();
    // Lines that came in during the set-up wait in the queue for the first announcement.
    commandLayer->SetRxServiceMode(RX_MODE_DATA);
    return ERR_NONE;
}

// The box comes first, then the program end with status 1; callers still return ProgramEnded in
// case this call returns.
void TfrmSensor::EndProgram(const QString& caption, const QString& text) {
    messages().showMessage(caption, text, MessageIcon::Critical);
    programExit().endProgram(1);
}
