/*
 * Checks which paths the library loader accepts and how its three replaceable steps, load, look up
 * and free, are called. The first test shows that a relative path fails before any loader is
 * asked, then tries the real loader on bad files. The second replaces all three steps and compares
 * the log of calls, so both the order and the absence of extra calls are checked.
 */
#include "platform/dynamic_library.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

namespace {

int fakeEntry() {
    return 7;
}

TEST(DynamicLibraryTest, OnlyAnAbsolutePathIsEverOpened) {
    std::vector<std::string> asked;
    // Only the load step is filled in, since no handle ever comes back to look up or free.
    platform::setLibraryLoader({[&](const std::string& path) {
                                    asked.push_back(path);
                                    return platform::LibraryHandle(nullptr);
                                },
                                nullptr, nullptr});
    std::string error;
    for (const char* path : {"Banrix.dll", "./Banrix.dll", "sub/Banrix.dll", ""}) {
        EXPECT_EQ(platform::loadLibrary(path, &error), nullptr) << path;
        EXPECT_NE(error.find("absolute"), std::string::npos) << path;
    }
    EXPECT_TRUE(asked.empty());
    // An empty set of functions brings the real loader back.
    platform::setLibraryLoader({});

    // The real loader: a file that is not a library, and one that does not exist.
    QTemporaryDir dir;
    const std::string notALibrary = dir.path().toStdString() + "/Banrix.dll";
    std::ofstream(notALibrary) << "not a library";
    EXPECT_EQ(platform::loadLibrary(notALibrary, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(platform::loadLibrary(dir.path().toStdString() + "/missing.dll", &error), nullptr);
    EXPECT_FALSE(error.empty());
    // Freeing a null handle must be harmless, so callers may free after a failed load.
    platform::freeLibrary(nullptr);
}

TEST(DynamicLibraryTest, TheSeamAnswersLoadsLookupsAndReleases) {
    // Only the address of this variable matters: it serves as a handle the lambdas can recognise.
    int library = 0;
    std::vector<std::string> calls;
    platform::setLibraryLoader({
        [&](const std::string& path) {
            calls.push_back("load " + path);
            return platform::LibraryHandle(&library);
        },
        [&](platform::LibraryHandle handle, const std::string& name) -> void* {
            calls.push_back("symbol " + name);
            return handle == &library && name == "_Entry" ? reinterpret_cast<void*>(&fakeEntry)
                                                          : nullptr;
        },
        [&](platform::LibraryHandle handle) {
            calls.push_back(handle == &library ? "free" : "free other");
        },
    });
    platform::LibraryHandle handle = platform::loadLibrary("/opt/Quillbee/Banrix.dll");
    ASSERT_EQ(handle, &library);
    auto entry = reinterpret_cast<int (*)()>(platform::findLibrarySymbol(handle, "_Entry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 7);
    EXPECT_EQ(platform::findLibrarySymbol(handle, "_Other"), nullptr);
    // A null handle is answered without asking the seam, so the log below holds no second "symbol
    // _Entry".
    EXPECT_EQ(platform::findLibrarySymbol(nullptr, "_Entry"), nullptr);
    platform::freeLibrary(handle);
    platform::setLibraryLoader({});
    EXPECT_EQ(calls, (std::vector<std::string>{"load /opt/Quillbee/Banrix.dll", "symbol _Entry",
                                               "symbol _Other", "free"}));
}

} // namespace
