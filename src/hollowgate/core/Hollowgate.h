#pragma once
// The framework's central object. Everything here is static so that any part of the game can report an
// error or ask whether the user is an administrator without holding a reference.

#include <exception>
#include <string>

namespace Hollowgate {

class Hollowgate {
public:
    // Whether the backend has marked the user as an administrator.
    static bool IsAdmin();
    static void SetIsAdmin(bool value);

    // Logs "[group] condition" as an error; the caller goes on.
    static void ReportError(const std::string& group, const std::string& condition,
                            std::exception_ptr exception = nullptr);

private:
    static inline bool _isAdmin = false;
};

}  // namespace Hollowgate
