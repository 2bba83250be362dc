#pragma once
// Whether the Qt the program runs on is older than a version. A workaround of a Qt behaviour
// that a later Qt no longer shows acts only below the first version seen without it; the
// versions between that one and the last seen with it, which Debian never shipped, are taken
// to still show it. The version is the library's at run time, not the headers'.

namespace platform {

bool QtBefore(int major, int minor);

}  // namespace platform
