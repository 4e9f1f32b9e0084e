#include "hollowgate/core/Hollowgate.h"

#include "platform/core/Log.h"

namespace Hollowgate {

bool Hollowgate::IsAdmin() { return _isAdmin; }

void Hollowgate::SetIsAdmin(bool value) { _isAdmin = value; }

void Hollowgate::ReportError(const std::string& group, const std::string& condition, std::exception_ptr exception) {
    std::string text = "[" + group + "] " + condition;
    if (exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            text += std::string(": ") + error.what();
        } catch (...) {
        }
    }
    platform::Log::Error("{}", text);
}

}  // namespace Hollowgate
