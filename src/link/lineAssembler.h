#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <deque>

// Turns received bytes into the receive thread's line queue.
//
// A carriage return completes a line. A line keeps the first 1023 bytes since the
// previous queued line; later bytes before the CR overwrite the last position.
// A completed line that does not start with STX and holds no printable byte
// (32..126) is not queued: its bytes stay and begin the next line. So the LF of
// a CR LF pair leads the next queued line. The queue keeps the newest 500 lines.
//
// A line holding STX is a data line. Its bytes never count as an echo, and the
// command exchanges set such lines aside: they are never an echo or an answer.
//
// Not thread-safe: the owner holds its line lock around every call.
class LineAssembler {
public:
    static constexpr int BufferSize = 1024;
    static constexpr int MaxLineLength = BufferSize - 1;
    static constexpr int DefaultMaxLines = 500;

    // Adds one byte (a NUL is ignored); true when it completed a queued line.
    bool addByte(std::uint8_t byte);

    // Oldest line first; false when the queue is empty.
    bool popLine(QByteArray& line);
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // Forgets that bytes came in since the last queued line; keeps them.
    void clearPartialFlag() {
        partialLine_ = false;
        echoText_ = false;
    }
    // Drops the partial line (what the flush does). When it is a data line, the
    // rest of it, up to its CR, goes too.
    void dropPartialLine();
    // Drops the partial line and every queued line.
    void clear();

    bool partialLine() const { return partialLine_; }
    // A printable byte outside any data line came in since the partial flag was
    // cleared and is not yet part of a queued line: what an echo looks like.
    bool echoText() const { return echoText_; }

    static bool isDataLine(const QByteArray& line);
    // Removes every queued data line; returns how many.
    int setAsideDataLines();
    int lineLength() const { return lineLength_; }
    int maxLines() const { return maxLines_; }

private:
    bool completeLine();
    bool holdsPrintable() const;

    int lineLength_ = 0;
    char lineBuffer_[BufferSize] = {};
    bool partialLine_ = false;
    bool echoText_ = false;
    bool inDataLine_ = false;        // the partial line holds STX
    bool skipDataLineTail_ = false;  // a dropped data line's bytes until its CR
    std::deque<QByteArray> lines_;
    int maxLines_ = DefaultMaxLines;
};
