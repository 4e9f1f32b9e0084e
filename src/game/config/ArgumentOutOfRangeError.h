#pragma once
// The error for an enumeration word or value outside the known ones. It names the parameter that held
// it, as the configuration's messages do.

#include <stdexcept>
#include <string>

namespace Game {

class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message.empty() ? "Specified argument was out of the range of valid values. (Parameter '" +
                                                  paramName + "')"
                                            : message + " (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Game
