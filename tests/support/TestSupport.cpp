/*
 * Makes logged errors count as test failures and runs engine tests on a virtual clock. A gtest
 * listener opens the log guard before a test and closes it afterwards; in between, the log
 * subscription stores each line and checks each error as it arrives. Expectations must therefore
 * be registered inside the test and before the error they cover. The engine fixture resets the
 * frame loop on both sides of a test, so no frame state crosses from one to the next.
 */
#include "support/TestSupport.h"

#include "platform/scene/FrameLoop.h"

#include <cmath>
#include <fstream>

namespace testing_support {

LogGuard& LogGuard::Instance() {
    static LogGuard guard;
    return guard;
}

void LogGuard::Begin() {
    _lines.clear();
    _expected.clear();
    _seen.clear();
    _subscription = platform::Log::Subscribe([this](const platform::LogLine& line) {
        _lines.push_back({line.level, std::string(line.text)});
        if (line.level != platform::LogLevel::Error) return;
        // An error counts towards the first fragment it contains and no other. With "load" and
        // then "load failed" expected, one "load failed" line leaves the second unseen, and End()
        // reports it. One fragment can cover several errors.
        for (std::size_t i = 0; i < _expected.size(); ++i) {
            if (std::string(line.text).find(_expected[i]) != std::string::npos) {
                _seen[i] = true;
                return;
            }
        }
        ADD_FAILURE() << "Unexpected error logged: " << line.text;
    });
}

void LogGuard::End() {
    platform::Log::Unsubscribe(_subscription);
    for (std::size_t i = 0; i < _expected.size(); ++i)
        if (!_seen[i]) ADD_FAILURE() << "Expected an error containing: " << _expected[i];
}

void LogGuard::Expect(std::string fragment) {
    // _expected and _seen run in parallel by index, so both must grow together.
    _expected.push_back(std::move(fragment));
    _seen.push_back(false);
}

std::vector<std::string> LogGuard::Lines(platform::LogLevel atLeast) const {
    std::vector<std::string> lines;
    for (const auto& entry : _lines)
        if (entry.level >= atLeast) lines.push_back(entry.text);
    return lines;
}

bool Logged(const std::string& fragment, platform::LogLevel atLeast) {
    for (const auto& line : LogGuard::Instance().Lines(atLeast))
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void WriteTone(const std::filesystem::path& path, float seconds) {
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The 36 covers the header bytes after this field: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header. Half a second gives 4000 samples, 8000 data bytes and 8036
    // here.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // A step of 0.2 radians at 8000 samples a second is about 255 Hz. Going through int16_t keeps
    // the bit pattern of negative samples, since converting a negative double straight to an
    // unsigned type is undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(800.0 * std::sin(i * 0.2))));
}

void EngineTest::SetUp() {
    platform::FrameLoop::ResetForTests();
    clock = platform::Environment::UseVirtual(1);
}

void EngineTest::TearDown() { platform::FrameLoop::ResetForTests(); }

void EngineTest::RunFrames(int count, double dt) {
    // The clock moves first, so code run by the frame already sees the time at the frame's end.
    for (int i = 0; i < count; ++i) {
        clock->Advance(dt);
        platform::FrameLoop::RunFrame(dt);
    }
}

namespace {

// gtest calls these outside SetUp() and TearDown(), so errors logged by a fixture are guarded too.
class LogGuardListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { LogGuard::Instance().Begin(); }
    void OnTestEnd(const ::testing::TestInfo&) override { LogGuard::Instance().End(); }
};

}  // namespace
}  // namespace testing_support

// gtest takes ownership of the appended listener, which must be in place before the tests run.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::Log::SetEcho(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::LogGuardListener);
    return RUN_ALL_TESTS();
}
