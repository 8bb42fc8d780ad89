#pragma once

class QObject;
class TfrmGuiSettings;
class TLanguage;
class TRegistryHandler;

// The surface of the main window that the rest of the program uses: the shared
// objects, the two option boxes the scan reads, the connection progress bar and
// the receiver of WM_CONNECTION_CLOSED. The main window implements it; tests
// install a fake.
class TFormMainServices {
public:
    virtual ~TFormMainServices() = default;

    virtual TfrmGuiSettings* GetSettings() = 0;
    virtual TLanguage* GetLanguage() = 0;
    virtual TRegistryHandler* GetRegistryHandler() = 0;

    // cbConnectToFirst / cbReceiveOnly ticked.
    virtual bool ConnectToFirst() const = 0;
    virtual bool ReceiveOnly() const = 0;
    // Moves ProgressBar1 on by one position.
    virtual void StepProgress() = 0;
    // Receiver of WM_CONNECTION_CLOSED.
    virtual QObject* Handle() = 0;
};

// The one main window; null before it is made and after it is gone.
extern TFormMainServices* FormMain;

// Posts (never sends) WM_CONNECTION_CLOSED to the main window; nothing without one.
void PostConnectionClosed();
