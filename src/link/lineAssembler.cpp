#include "link/lineAssembler.h"

namespace {
constexpr std::uint8_t STX = 0x02;
constexpr std::uint8_t CR = 0x0D;
}  // namespace

bool LineAssembler::addByte(std::uint8_t byte) {
    // The serial library reports a NUL as "no character": it never reaches a line.
    if (byte == 0) return false;
    if (skipDataLineTail_) {
        skipDataLineTail_ = byte != CR;
        return false;
    }
    if (byte == CR) return completeLine();
    partialLine_ = true;
    if (byte == STX) inDataLine_ = true;
    if (!inDataLine_ && byte >= 32 && byte <= 126) echoText_ = true;
    lineBuffer_[lineLength_] = static_cast<char>(byte);
    if (lineLength_ < MaxLineLength) ++lineLength_;
    return false;
}

bool LineAssembler::holdsPrintable() const {
    for (int i = 0; i < lineLength_; ++i) {
        const auto c = static_cast<std::uint8_t>(lineBuffer_[i]);
        if (c >= 32 && c <= 126) return true;
    }
    return false;
}

bool LineAssembler::completeLine() {
    // The byte at lineLength is the line's end; when the line overflowed, it takes
    // the place of the last stored byte.
    lineBuffer_[lineLength_] = '\0';
    const bool startsWithStx = lineLength_ > 0 && static_cast<std::uint8_t>(lineBuffer_[0]) == STX;
    if (!startsWithStx && !holdsPrintable()) return false;

    lines_.emplace_back(lineBuffer_, lineLength_);
    partialLine_ = false;
    // A data line says nothing of an echo: what came before it still counts.
    if (!inDataLine_) echoText_ = false;
    inDataLine_ = false;
    lineLength_ = 0;
    if (static_cast<int>(lines_.size()) > maxLines_) lines_.pop_front();
    return true;
}

bool LineAssembler::popLine(QByteArray& line) {
    if (lines_.empty()) return false;
    line = std::move(lines_.front());
    lines_.pop_front();
    return true;
}

bool LineAssembler::isDataLine(const QByteArray& line) { return line.contains(char(STX)); }

int LineAssembler::setAsideDataLines() {
    const auto before = lines_.size();
    std::erase_if(lines_, [](const QByteArray& line) { return isDataLine(line); });
    return static_cast<int>(before - lines_.size());
}

void LineAssembler::dropPartialLine() {
    skipDataLineTail_ = skipDataLineTail_ || inDataLine_;
    lineLength_ = 0;
    partialLine_ = false;
    echoText_ = false;
    inDataLine_ = false;
}

void LineAssembler::clear() {
    dropPartialLine();
    skipDataLineTail_ = false;
    lines_.clear();
}
