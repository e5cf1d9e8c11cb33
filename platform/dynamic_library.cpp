/*
 * Opens, queries and closes shared libraries, through the system's dl functions or through a
 * replaceable set of functions. The choice is made anew on every call from one shared loader
 * object, so a handle must be looked up and freed under the same loader that opened it.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <utility>

namespace platform {

namespace {

LibraryLoader& fakeLoader() {
    static LibraryLoader loader;
    return loader;
}

bool faked() {
    // Only load counts: a loader with just symbol or free set is treated as empty.
    return static_cast<bool>(fakeLoader().load);
}

} // namespace

LibraryHandle loadLibrary(const std::string& path, std::string* error) {
    auto fail = [error](const std::string& reason) -> LibraryHandle {
        if (error)
            *error = reason;
        return nullptr;
    };
    // A path with a slash is never looked up on the search path; an absolute one names exactly
    // one file whatever the current folder is.
    if (path.empty() || path.front() != '/')
        return fail("not an absolute path: " + path);
    if (faked()) {
        LibraryHandle library = fakeLoader().load(path);
        return library ? library : fail("cannot open " + path);
    }
    // Clears any older message, so that the one read after a failed dlopen belongs to that
    // failure.
    dlerror();
    // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL
    // keeps the library's symbols out of the lookups of libraries opened later.
    LibraryHandle library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        return fail(reason ? std::string(reason) : "cannot open " + path);
    }
    return library;
}

void* findLibrarySymbol(LibraryHandle library, const std::string& name) {
    if (!library)
        return nullptr;
    if (faked())
        return fakeLoader().symbol ? fakeLoader().symbol(library, name) : nullptr;
    return dlsym(library, name.c_str());
}

void freeLibrary(LibraryHandle library) {
    if (!library)
        return;
    if (faked()) {
        if (fakeLoader().free)
            fakeLoader().free(library);
        return;
    }
    dlclose(library);
}

void setLibraryLoader(LibraryLoader loader) {
    fakeLoader() = std::move(loader);
}

} // namespace platform
