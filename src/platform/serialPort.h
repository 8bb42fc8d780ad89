#pragma once

#include <QString>
#include <atomic>
#include <cstdint>

// One serial port over termios: the operations the serial channel needs from a
// serial-port library. Failures return a negative number; lastError() says why.
//
// The receive side (read, waitForActivity) belongs to one thread; wakeWaiter()
// may be called from any thread; everything else from the owner's thread.
class SerialPort {
public:
    static constexpr int BaudCount = 10;
    // The rates selected by a baud index.
    static constexpr int BaudRates[BaudCount] = {110,  300,   1200,  2400,  4800,
                                                 9600, 19200, 38400, 57600, 115200};

    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the device of the 0-based port number exclusively: no second program
    // or channel can share it. Releases a port this object had open first.
    int open(int portNumber);
    // Raw 8-bit line: no translation, no flow control, no echo, no signals.
    // parity 0 none, 1 odd, 2 even; stopBits 0 one, 1 or 2 two; dataBits 5..8.
    int setLineParams(int parity, int stopBits, int dataBits);
    // Sets both directions to the rate of a baud index 0..9; other indexes are refused.
    int setBaud(int baudIndex);
    // Drops input the kernel holds for us (bytes received at the previous rate).
    void discardInput();
    // 'S' raises DTR. A pseudo-terminal has no modem lines: that failure is reported
    // but harmless.
    int setControlLine(char command);
    // Writes one byte, waiting up to a second for room in the output queue.
    int writeByte(std::uint8_t byte);
    // Reads what has arrived, up to capacity bytes: the count, 0 when nothing is
    // waiting, negative once the device has hung up or failed.
    int read(std::uint8_t* buffer, int capacity);
    // Returns when bytes may have arrived, after timeoutMs, or at once after
    // wakeWaiter(). A hung-up device just sleeps out the timeout (no busy loop).
    void waitForActivity(int timeoutMs);
    // Makes every waitForActivity() return at once until clearWake(); any thread.
    void wakeWaiter();
    void clearWake();
    // Closes the device; safe to call when nothing is open.
    int release();

    bool isOpen() const { return fd_ >= 0; }
    bool hungUp() const { return hungUp_.load(std::memory_order_relaxed); }
    int portNumber() const { return portNumber_; }
    QString devicePath() const { return devicePath_; }
    QString lastError() const { return lastError_; }

private:
    int fail(const QString& what);

    int fd_ = -1;
    int wakeFd_ = -1;
    int portNumber_ = -1;
    QString devicePath_;
    QString lastError_;
    std::atomic<bool> hungUp_{false};
    bool hangUpSignalled_ = false;  // receive thread only
};
