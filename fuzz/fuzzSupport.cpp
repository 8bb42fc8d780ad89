/*
 * Sets up, once per fuzz process, what every fuzz program needs: a Qt application, a recording
 * message service in place of real message boxes, and a debug sink that drops everything. It also
 * keeps a scratch folder, under /dev/shm when that is a writable folder and under the system temp
 * folder otherwise. The folder is made on the first call to inputFile or outputFile, and the
 * process aborts if it cannot be made. initialise must run first, because forgetMessages does
 * nothing until initialise has set the recorder.
 */
#include "fuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "fixtures/fakeServices.h"
#include "platform/messageService.h"
#include "platform/systemDebug.h"

namespace FuzzSupport {
namespace {

// Non-owning pointer: the service itself is handed to setMessageService in initialise.
RecordingMessageService* recorder = nullptr;

// In memory where there is a tmpfs: a truncate on disk can wait for the device.
QString scratchTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/nimbalo-fuzz-XXXXXX");
}

QTemporaryDir& scratchDir() {
    static QTemporaryDir dir(scratchTemplate());
    if (!dir.isValid()) {
        fprintf(stderr, "fuzz: no scratch folder: %s\n", qPrintable(dir.errorString()));
        std::abort();
    }
    return dir;
}

}  // namespace

void initialise(int* argc, char*** argv) {
    // Static, so the application object lives for the whole process, across all runs.
    static QCoreApplication app(*argc, *argv);
    auto service = std::make_unique<RecordingMessageService>();
    recorder = service.get();
    setMessageService(std::move(service));
    setSystemDebugSink([](const QString&) {});
}

void forgetMessages() {
    if (recorder) recorder->shown.clear();
}

// Truncates and rewrites the same file on every call; a short write aborts, so a run never reads
// stale bytes left by the previous input.
const QString& inputFile(const std::uint8_t* data, std::size_t size) {
    static const QString path = scratchDir().filePath(QStringLiteral("input.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
        fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

const QString& outputFile() {
    static const QString path = scratchDir().filePath(QStringLiteral("output.xml"));
    return path;
}

}  // namespace FuzzSupport
