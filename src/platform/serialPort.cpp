/*
 * Drives one termios serial device through a file descriptor, plus an eventfd that wakes a receive
 * thread blocked in poll. open resolves the port through PortMap and locks the device;
 * setLineParams and setBaud then configure it. read and waitForActivity form the receive loop, and
 * hangUpSignalled_ carries a poll hang-up over to the next read. Each failure records its reason
 * through fail and returns -1; release runs at the start of open and in the destructor.
 */
#include "platform/serialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/portMap.h"

namespace {

speed_t speedOf(int baudIndex) {
    static constexpr speed_t speeds[SerialPort::BaudCount] = {
        B110, B300, B1200, B2400, B4800, B9600, B19200, B38400, B57600, B115200};
    // Callers must pass 0..BaudCount-1; setBaud checks the index before calling.
    return speeds[baudIndex];
}

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

// Non-blocking, so clearWake returns at once when no wake is pending.
SerialPort::SerialPort() { wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }

SerialPort::~SerialPort() {
    release();
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

int SerialPort::fail(const QString& what) {
    lastError_ = what;
    return -1;
}

int SerialPort::open(int portNumber) {
    release();
    // Recorded before any check, so devicePath() and lastError name the device that failed.
    portNumber_ = portNumber;
    devicePath_ = PortMap::devicePath(portNumber);
    if (devicePath_.isEmpty()) return fail(QStringLiteral("port not mapped"));

    const QByteArray path = devicePath_.toLocal8Bit();
    // O_NOCTTY keeps the device from becoming the controlling terminal, and O_NONBLOCK keeps open
    // from waiting for carrier detect.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(devicePath_ + QStringLiteral(": ") + errnoText());
    if (!::isatty(fd)) {
        ::close(fd);
        return fail(devicePath_ + QStringLiteral(": not a terminal device"));
    }
    // TIOCEXCL keeps other programs out; flock also keeps out a second channel of
    // ours and programs running as root, which TIOCEXCL does not stop.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another open descriptor already holds the lock.
        const QString why = errno == EWOULDBLOCK ? QStringLiteral("in use") : errnoText();
        ::close(fd);
        return fail(devicePath_ + QStringLiteral(": ") + why);
    }
    if (::ioctl(fd, TIOCEXCL) != 0) {
        const QString why = errnoText();
        ::close(fd);
        return fail(devicePath_ + QStringLiteral(": ") + why);
    }
    fd_ = fd;
    hungUp_ = false;
    hangUpSignalled_ = false;
    return 0;
}

int SerialPort::setLineParams(int parity, int stopBits, int dataBits) {
    if (fd_ < 0) return fail(QStringLiteral("port not open"));
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return fail(errnoText());
    ::cfmakeraw(&tio);
    // CLOCAL ignores the modem status lines and CREAD enables the receiver; clearing CRTSCTS below
    // turns off hardware flow control.
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // An unsupported value returns before tcsetattr, so the device keeps its previous settings.
    switch (dataBits) {
        case 5: tio.c_cflag |= CS5; break;
        case 6: tio.c_cflag |= CS6; break;
        case 7: tio.c_cflag |= CS7; break;
        case 8: tio.c_cflag |= CS8; break;
        default: return fail(QStringLiteral("unsupported data bits"));
    }
    switch (parity) {
        case 0: break;
        // Parity 1 sets PARENB with PARODD (odd); parity 2 sets PARENB alone (even).
        case 1: tio.c_cflag |= PARENB | PARODD; break;
        case 2: tio.c_cflag |= PARENB; break;
        default: return fail(QStringLiteral("unsupported parity"));
    }
    switch (stopBits) {
        case 0: break;
        // Both 1 and 2 select two stop bits through CSTOPB.
        case 1:
        case 2: tio.c_cflag |= CSTOPB; break;
        default: return fail(QStringLiteral("unsupported stop bits"));
    }
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With VMIN and VTIME both 0, read returns at once with whatever is queued, possibly nothing.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0) return fail(errnoText());
    return 0;
}

int SerialPort::setBaud(int baudIndex) {
    if (fd_ < 0) return fail(QStringLiteral("port not open"));
    if (baudIndex < 0 || baudIndex >= BaudCount) return fail(QStringLiteral("no such baud index"));
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return fail(errnoText());
    ::cfsetispeed(&tio, speedOf(baudIndex));
    ::cfsetospeed(&tio, speedOf(baudIndex));
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0) return fail(errnoText());
    return 0;
}

void SerialPort::discardInput() {
    if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);
}

int SerialPort::setControlLine(char command) {
    if (fd_ < 0) return fail(QStringLiteral("port not open"));
    if (command != 'S') return fail(QStringLiteral("unknown control command"));
    // TIOCMBIS sets only the given bits, leaving the other modem lines as they were.
    int bits = TIOCM_DTR;
    if (::ioctl(fd_, TIOCMBIS, &bits) != 0) return fail(errnoText());
    return 0;
}

int SerialPort::writeByte(std::uint8_t byte) {
    if (fd_ < 0) return fail(QStringLiteral("port not open"));
    // Two attempts: a would-block write waits up to 1000 ms for POLLOUT and then tries once more;
    // an interrupted write retries at once but still uses an attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ssize_t n = ::write(fd_, &byte, 1);
        if (n == 1) return 0;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return fail(errnoText());
        pollfd pfd{fd_, POLLOUT, 0};
        ::poll(&pfd, 1, 1000);
    }
    return fail(QStringLiteral("output queue full"));
}

int SerialPort::read(std::uint8_t* buffer, int capacity) {
    // hungUp_ stays set until release, so once a hang-up is seen every later read fails at once.
    if (fd_ < 0 || hungUp()) return -1;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, static_cast<size_t>(capacity));
        if (n > 0) return static_cast<int>(n);
        if (n < 0 && errno == EINTR) continue;
        // In raw mode with VMIN 0 a read of nothing is 0, not EAGAIN; after a
        // hang-up was signalled it means the device has gone.
        if ((n == 0 && !hangUpSignalled_) || (n < 0 && errno == EAGAIN)) return 0;
        // A zero read after waitForActivity saw POLLHUP, POLLERR or POLLNVAL ends here as a
        // hang-up.
        lastError_ = n == 0 ? QStringLiteral("hung up") : errnoText();
        hungUp_ = true;
        return -1;
    }
}

void SerialPort::waitForActivity(int timeoutMs) {
    if (fd_ < 0 || hungUp()) {
        pollfd wake{wakeFd_, POLLIN, 0};
        ::poll(&wake, 1, timeoutMs);
        return;
    }
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    // Zero is a timeout and negative a poll error such as an interruption; neither touches the
    // hang-up flag.
    if (::poll(fds, 2, timeoutMs) <= 0) return;
    // The next read takes what is still buffered, then reports the hang-up.
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) hangUpSignalled_ = true;
}

void SerialPort::wakeWaiter() {
    const std::uint64_t one = 1;
    // Adds 1 to the eventfd counter, which stays readable (waking every poll) until clearWake; a
    // failed write is ignored.
    [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void SerialPort::clearWake() {
    std::uint64_t value = 0;
    // One read resets the counter to zero however many wakes were posted; with none pending the
    // non-blocking read simply fails.
    [[maybe_unused]] const ssize_t n = ::read(wakeFd_, &value, sizeof value);
}

int SerialPort::release() {
    if (fd_ < 0) return 0;
    // fd_ is cleared before close, so the object counts as closed even when close reports an
    // error.
    const int fd = fd_;
    fd_ = -1;
    hungUp_ = false;
    // Closing drops the flock and the exclusive mode with the descriptor.
    if (::close(fd) != 0 && errno != EINTR) return fail(errnoText());
    return 0;
}
