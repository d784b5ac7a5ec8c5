#include "platform/engine/system_random.h"

#include <sys/random.h>

#include <cerrno>

namespace platform {

// The kernel's generator is what OpenSSL's own seeds from; setting that one up (its providers, its
// three generators) took more of a start than everything else the game asks of OpenSSL.
bool FillFromSystemRandom(std::span<std::uint8_t> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace platform
