#pragma once
// The structure check of a resource bundle (the binary output of Qt's resource compiler), made
// before Qt's resource reader sees it: that reader trusts every offset and size in the bundle.

#include <cstdint>
#include <string>

namespace platform {

// Limits of a bundle that the check accepts.
inline constexpr std::uint64_t kMaxBundleFileBytes = 256ull << 20;
inline constexpr std::uint64_t kMaxBundleEntryBytes = 64ull << 20;  // one entry, unpacked
inline constexpr std::uint64_t kMaxBundleTotalBytes = 256ull << 20; // all entries, unpacked

// True when contents is a sound bundle: a header of format version 1 to 3 whose offsets lie in
// the file; a tree from the root folder in which every node, name and data block lies inside
// the file, no node is reached twice, names are well formed and carry the hash that lookups
// compare, children are sorted for the lookup's binary search, and nodes carry no flags but
// folder and zlib compression; every entry is at most kMaxBundleEntryBytes, all together at
// most kMaxBundleTotalBytes, and each compressed entry unpacks to exactly the size it states.
// Otherwise false, with fault (when given) saying what is wrong.
bool checkResourceBundle(const std::string& contents, std::string* fault = nullptr);

} // namespace platform
