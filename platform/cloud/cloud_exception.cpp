/*
 * Puts the code's name before the message, so what() alone shows the kind.
 */
#include "platform/cloud/cloud_exception.h"

namespace platform::cloud {

CloudException::CloudException(ErrorCode code, const std::string& message)
    : std::runtime_error(std::string(EnumName(code)) + ": " + message), code_(code) {}

}  // namespace platform::cloud
