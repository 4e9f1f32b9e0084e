#pragma once
// What a caught failure says, for a report or the log: the exception's message, "unknown error" for
// anything thrown that is not an exception, and nothing for no failure.

#include <exception>
#include <string>

namespace Hollowgate {

std::string ErrorText(std::exception_ptr error);

}  // namespace Hollowgate
