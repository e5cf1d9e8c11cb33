/*
 * Passes the exit code to the hook, if one is set, and calls std::exit unless the hook throws.
 */
#include "platform/program_exit.h"

#include <cstdlib>

namespace platform {

namespace {

std::function<void(int)>& handler() {
    static std::function<void(int)> hook;
    return hook;
}

} // namespace

void exitProgram(int code) {
    if (handler())
        handler()(code);
    std::exit(code);
}

void setExitHandler(std::function<void(int)> hook) {
    handler() = std::move(hook);
}

} // namespace platform
