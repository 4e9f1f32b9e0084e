#pragma once
// What every fuzz target provides: libFuzzer's entry point, called once per input, and the well-formed
// inputs it starts from. An input may be refused with an exception derived from std::exception, as the game
// refuses it; anything else (a crash, a sanitizer report, a foreign exception) is a fault.
//
// The same targets build two ways. In the sanitized test build they link a small driver that runs the
// seeds, any files named on the command line and a fixed number of mutations of them, so a short,
// repeatable run takes part in every test pass. With EV_FUZZ they link libFuzzer for the long runs.

#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

using Input = std::vector<std::uint8_t>;

// Well-formed inputs of the target, written out by the driver's --write-seeds for a libFuzzer corpus.
std::vector<Input> Seeds();

inline Input Bytes(const void* data, std::size_t size) {
    const auto* begin = static_cast<const std::uint8_t*>(data);
    return Input(begin, begin + size);
}

// The targets' own messages say why an input was refused; a run of millions of inputs does not print them.
inline void Quiet() {
    static const bool quiet = [] {
        platform::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
