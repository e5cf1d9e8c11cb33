#pragma once
// For the tests whose files and folders must refuse a write by their permissions: the superuser
// writes past them. Under the superuser such a test runs again, alone, in a child process of the
// same test program that has become the unprivileged user 65534; its result stands for the
// test's. Under any other user the test simply runs.
//
//     TEST(Files, AReadOnlyFileIsRefused) {
//         if (ordinary_user::ranAsOrdinaryUser())
//             return;
//         ... the test, seen by an ordinary user ...
//     }
//
// The child makes its own temporary folders, so they belong to it. The program is started from
// a descriptor opened before the user changes, so it need not lie in a folder that user may
// enter.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace ordinary_user {

constexpr uid_t kUser = 65534;

// The sanitizers read their suppression files once the user has changed: each file is handed
// over open, as /proc/self/fd/N, so that it too need not lie in a folder that user may enter.
// The descriptors are added to opened, to be closed after the fork.
inline std::string handOverSuppressions(const std::string& entry, std::vector<int>& opened) {
    const std::string option = "suppressions=";
    const bool sanitizerOptions = entry.rfind("ASAN_OPTIONS=", 0) == 0 ||
                                  entry.rfind("LSAN_OPTIONS=", 0) == 0 ||
                                  entry.rfind("UBSAN_OPTIONS=", 0) == 0;
    const std::size_t start = entry.find(option);
    if (!sanitizerOptions || start == std::string::npos)
        return entry;
    const std::size_t path = start + option.size();
    const std::size_t end = std::min(entry.find_first_of(" ,:\t", path), entry.size());
    const int fd = ::open(entry.substr(path, end - path).c_str(), O_RDONLY);
    if (fd < 0)
        return entry;
    opened.push_back(fd);
    return entry.substr(0, path) + "/proc/self/fd/" + std::to_string(fd) + entry.substr(end);
}

inline bool ranAsOrdinaryUser() {
    if (::geteuid() != 0)
        return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();

    // Everything the child needs is made before the fork: after it, the child only calls the
    // system.
    const int program = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(program, 0) << "the test program cannot be opened";
    if (program < 0)
        return true;
    std::string filter = "--gtest_filter=" + name;
    std::string programName = "test";
    std::vector<char*> arguments = {programName.data(), filter.data(), nullptr};
    // The parent's test options (output files, repeats, shuffling) are not the child's.
    std::vector<int> suppressions;
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "GTEST_", 6) != 0)
            entries.push_back(handOverSuppressions(*entry, suppressions));
    std::vector<char*> environment;
    for (std::string& entry : entries)
        environment.push_back(entry.data());
    environment.push_back(nullptr);
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the child's output";
        ::close(program);
        for (int fd : suppressions)
            ::close(fd);
        return true;
    }

    const pid_t child = ::fork();
    EXPECT_GE(child, 0) << "no child process";
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        const gid_t group = kUser;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 ||
            ::setresuid(kUser, kUser, kUser) != 0)
            ::_exit(125);
        ::fexecve(program, arguments.data(), environment.data());
        ::_exit(126);
    }
    ::close(output[1]);
    ::close(program);
    for (int fd : suppressions)
        ::close(fd);
    if (child < 0) {
        ::close(output[0]);
        return true;
    }
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(output[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
    ::close(output[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    const bool becameUser = !WIFEXITED(status) || WEXITSTATUS(status) != 125;
    EXPECT_TRUE(becameUser) << "the child could not become user " << kUser;
    // A filter that found no test would pass without running anything: the test must be seen
    // passing.
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                        text.find("[       OK ] " + name) != std::string::npos;
    EXPECT_TRUE(passed) << name << " as user " << kUser << ":\n" << text;
    return true;
}

} // namespace ordinary_user
