#pragma once
// How backend calls fail. Every call reports its failure through its task as a CloudException; the
// code tells a caller whether trying again later can help (Unavailable, Busy) or not.

#include <stdexcept>
#include <string>

#include "platform/engine/enum_names.h"

namespace platform::cloud {

PLATFORM_ENUM(ErrorCode, int,
              InvalidArgument,   // a malformed id, name, value or credential
              NotFound,          // no such document, user, command or function
              AlreadyExists,     // the credential belongs to another account
              PermissionDenied,  // the backend's rules refuse the caller
              Unauthenticated,   // no valid sign-in for a call that needs one
              TooLarge,          // a document above MAX_DOCUMENT_BYTES
              Unavailable,       // offline, or the database cannot be opened or written
              Busy,              // another instance holds the database's write lock
              DataLoss,          // the database file is damaged or not a database
              Internal)

class CloudException : public std::runtime_error {
 public:
  // what() reads "<code>: <message>".
  CloudException(ErrorCode code, const std::string& message);

  ErrorCode code() const noexcept { return code_; }

 private:
  ErrorCode code_;
};

}  // namespace platform::cloud
