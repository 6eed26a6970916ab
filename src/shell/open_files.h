#pragma once
// The process's open-files limit and what is left of it.

namespace kw {

// The soft limit of open files goes up to the hard limit: the TCP server's
// clients are limited by it, and a limit left low by a login's defaults
// would end their number long before the system's.
void RaiseOpenFilesLimit();

// Descriptors this process may still open before it reaches its soft
// limit: 0 when not even the count could be made for want of one, and a
// very large number when the limit is unlimited or the count unknown.
long long FreeDescriptors();

}  // namespace kw
