#pragma once
// Keeps the C library's allocator from holding on to large blocks once they are freed. A paste
// brings megabytes that live for a moment: the selection as it arrives, its text, the field's
// edit, the error message. glibc maps each such block on its own, but when it frees one it
// raises its threshold to that block's size, so every later block of that size comes from the
// heap instead, and the heap keeps what is freed in its middle: each paste left about a megabyte
// behind. It changes nothing but where large blocks live, and nothing on other C libraries.

namespace platform {

// From now on every block of 128 KiB or more is mapped on its own and unmapped when freed.
void KeepLargeBlocksApart();

}  // namespace platform
