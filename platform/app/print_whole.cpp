#include "platform/app/print_whole.h"

#include <cerrno>

namespace platform {

int PrintWhole(std::FILE* stream, std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  // A full disk shows only when the buffer goes out, so the flush is part of the write.
  if (std::fflush(stream) == 0 && written && !std::ferror(stream)) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace platform
