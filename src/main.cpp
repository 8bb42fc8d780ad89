/*
 * Starts the application with only a small window that opens the debug log, logs once which ports
 * open through a standalone channel, then runs the event loop.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <clocale>

#include "app/debugWin.h"
#include "link/comms.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Set after QApplication, which on Unix takes the C library locale from the environment, so
    // printf-style formatting keeps '.' as decimal separator.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Nimbalo"));
    QApplication::setApplicationVersion(QStringLiteral(NIMBALO_VERSION));

    // Until the main window exists: a small window that opens the debug log.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Nimbalo ") + QStringLiteral(NIMBALO_VERSION));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Nimbalo ") + QStringLiteral(NIMBALO_VERSION)));
    auto* debugButton = new QPushButton(QStringLiteral("Debug"));
    layout->addWidget(debugButton);

    auto* debugWindow = new TfrmDebugWin(&window);
    // The global lets debugLine reach this window; it is cleared after the loop, before the parent
    // window destroys it.
    frmDebugWin = debugWindow;
    debugWindow->cbEnabled->setChecked(true);
    QObject::connect(debugButton, &QPushButton::clicked, debugWindow, &QWidget::show);
    window.show();
    debugWindow->show();

    debugLine(QStringLiteral("Nimbalo ") + QStringLiteral(NIMBALO_VERSION));
    TComms comms(nullptr, 1000, 100);
    QStringList ports;
    comms.EnumeratePorts(ports);
    debugLine(QStringLiteral("Ports that open: ") +
              (ports.isEmpty() ? QStringLiteral("none") : ports.join(QStringLiteral(", "))));

    const int status = app.exec();
    frmDebugWin = nullptr;
    return status;
}
