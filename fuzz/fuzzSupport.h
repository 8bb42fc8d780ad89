#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz program sets up once: a Qt application object, message boxes
// recorded instead of shown, debug output dropped, and a scratch file for the
// readers that only take a file name.
namespace FuzzSupport {

// From LLVMFuzzerInitialize.
void initialise(int* argc, char*** argv);
// Forgets the boxes recorded so far, so memory stays flat over millions of runs.
void forgetMessages();
// Replaces the scratch file's content with the input; its path.
const QString& inputFile(const std::uint8_t* data, std::size_t size);
// A second scratch path, for what a reader writes back.
const QString& outputFile();

}  // namespace FuzzSupport
