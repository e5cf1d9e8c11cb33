#pragma once
// Shared libraries opened by their full path: no search path and no name variants, so only the
// file asked for can ever be loaded. Tests can put fake libraries with fake entry points in the
// place of the real loader.

#include <functional>
#include <string>

namespace platform {

using LibraryHandle = void*;

// Opens the shared library at path, which must be absolute; nullptr when it is relative,
// missing or not loadable, with the reason in error when given.
LibraryHandle loadLibrary(const std::string& path, std::string* error = nullptr);
// The address of an exported entry point; nullptr when the library lacks it.
void* findLibrarySymbol(LibraryHandle library, const std::string& name);
// Releases a library opened by loadLibrary; nullptr is ignored.
void freeLibrary(LibraryHandle library);

// Test seam: while set, the three calls go to these functions instead of the system loader
// (a relative path is still refused before load is asked). An empty loader restores the real one.
struct LibraryLoader {
    std::function<LibraryHandle(const std::string& path)> load;
    std::function<void*(LibraryHandle library, const std::string& name)> symbol;
    std::function<void(LibraryHandle library)> free;
};
void setLibraryLoader(LibraryLoader loader);

} // namespace platform
