#pragma once
// This type writes one text to a stream and flushes it, telling whether all of it arrived:
// `zerniks --help >/dev/full` must fail, not exit 0 with the help lost. It does not report
// the failure; the caller words it.

#include <cstdio>
#include <string_view>

namespace platform {

// 0 when the whole text was written and flushed, else the error number (ENOSPC, EBADF...).
int PrintWhole(std::FILE* stream, std::string_view text);

}  // namespace platform
