#pragma once
// A fresh directory for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

class TempDirectory {
public:
    TempDirectory() {
        std::random_device entropy;
        _path = std::filesystem::temp_directory_path() / ("ember-vale-test-" + std::to_string(entropy()));
        std::filesystem::create_directories(_path);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
