// The driver of the test build: runs every seed, every file below the paths given and then a fixed number
// of mutations drawn from them with a fixed seed, so that a run is the same on every machine.
//
//   ev_fuzz_<target> [--runs N] [--write-seeds DIR] [FILE|DIR ...]

#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

fuzz::Input ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes exactly as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    return fuzz::Input(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A directory is walked through all its levels and adds one input per regular file; any other path
// is read as a single file.
void AddPath(const std::filesystem::path& path, std::vector<fuzz::Input>& pool) {
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file()) pool.push_back(ReadFile(entry.path()));
    } else {
        pool.push_back(ReadFile(path));
    }
}

// One of the small changes that find most parser faults: flipped bits, changed bytes, a cut, a repeat,
// an inserted run of one byte, or a splice of two inputs.
fuzz::Input Mutate(const std::vector<fuzz::Input>& pool, std::mt19937& random) {
    auto pick = [&](std::size_t bound) {
        // Draws from 0 to bound - 1. Zero is handled apart because bound - 1 would wrap round to
        // the largest size_t.
        return bound == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    // Works on a copy, so the pool keeps its original inputs. The pool must not be empty, which
    // main ensures.
    fuzz::Input input = pool[pick(pool.size())];
    const int changes = 1 + static_cast<int>(pick(4));
    for (int change = 0; change < changes; ++change) {
        // The end position is included, so a run can be appended and a cut can leave the input
        // whole.
        const std::size_t at = pick(input.size() + 1);
        switch (pick(6)) {
            case 0:
                // Flips a single bit: if pick(8) gives 3, the mask is 0x08 and 0x41 becomes 0x49.
                if (!input.empty()) input[pick(input.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
                break;
            case 1: {
                static constexpr std::uint8_t Interesting[] = {0x00, 0x01, 0x7f, 0x80, 0xff, ',', ';', '"', '\n', ' '};
                if (!input.empty()) input[pick(input.size())] = Interesting[pick(std::size(Interesting))];
                break;
            }
            case 2: input.resize(at); break;
            case 3: {
                const std::size_t length = pick(input.size() - at + 1);
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                             input.begin() + static_cast<std::ptrdiff_t>(at),
                             input.begin() + static_cast<std::ptrdiff_t>(at + length));
                break;
            }
            case 4:
                // Inserts 1 to 16 copies of one random byte value.
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), 1 + pick(16),
                             static_cast<std::uint8_t>(pick(256)));
                break;
            default: {
                const fuzz::Input& other = pool[pick(pool.size())];
                const std::size_t from = pick(other.size() + 1);
                // Joins the head of this input to the tail of another: cutting 10 bytes at 4 and
                // taking a 6-byte input from 2 gives 4 + 4 = 8 bytes.
                input.resize(at);
                input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
                break;
            }
        }
    }
    return input;
}

void Run(const fuzz::Input& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

}  // namespace

int main(int argc, char** argv) {
    long runs = 0;
    std::vector<fuzz::Input> pool = fuzz::Seeds();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--write-seeds" && i + 1 < argc) {
            const std::filesystem::path folder = argv[++i];
            std::filesystem::create_directories(folder);
            // Asks for the seeds again instead of using the pool, which may already hold files
            // named earlier on the command line. This branch returns without running anything.
            const auto seeds = fuzz::Seeds();
            for (std::size_t n = 0; n < seeds.size(); ++n) {
                std::ofstream out(folder / ("seed-" + std::to_string(n)), std::ios::binary);
                out.write(reinterpret_cast<const char*>(seeds[n].data()),
                          static_cast<std::streamsize>(seeds[n].size()));
            }
            std::printf("wrote %zu seeds to %s\n", seeds.size(), folder.c_str());
            return 0;
        } else {
            AddPath(arg, pool);
        }
    }
    // One empty input keeps Mutate from indexing an empty pool, and tries the target on zero
    // bytes.
    if (pool.empty()) pool.emplace_back();
    // The unchanged inputs go first, so a failure in a stored file shows up before any mutation is
    // tried.
    for (const auto& input : pool) Run(input);
    // A constant seed makes the same pool and run count draw the same mutations again.
    std::mt19937 random(20261229);
    // Mutated inputs are not put back into the pool, so each run starts from an original and
    // carries at most four changes.
    for (long run = 0; run < runs; ++run) Run(Mutate(pool, random));
    std::printf("%zu inputs and %ld mutations ran\n", pool.size(), runs);
    return 0;
}
