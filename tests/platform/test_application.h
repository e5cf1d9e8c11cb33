#pragma once
// A widget application for the tests that need one: made when none exists and deleted again at
// the end of the scope, so that the tests which run without an application find none, in any
// order.

#include <QApplication>

namespace platform_test {

class ApplicationScope {
public:
    ApplicationScope() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "platform_tests";
            static char* argv[] = {name, nullptr};
            owned_ = new QApplication(argc, argv);
        }
    }
    ~ApplicationScope() { delete owned_; }
    ApplicationScope(const ApplicationScope&) = delete;
    ApplicationScope& operator=(const ApplicationScope&) = delete;

private:
    QApplication* owned_ = nullptr;
};

} // namespace platform_test
