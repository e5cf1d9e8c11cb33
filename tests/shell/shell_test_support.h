#pragma once
// What the shell tests share: the application object, and message boxes and shell opens
// recorded instead of shown.

#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QApplication>

#include <string>
#include <vector>

inline void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

// Records every message box and every address opened while it lives.
class RecordedOutside {
public:
    RecordedOutside() {
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return platform::IdOk;
        });
        platform::setShellOpenHandler([this](const std::string& address) {
            opened.push_back(address);
            return openResult;
        });
    }
    ~RecordedOutside() {
        platform::setMessageBoxHandler(nullptr);
        platform::setShellOpenHandler(nullptr);
    }
    RecordedOutside(const RecordedOutside&) = delete;
    RecordedOutside& operator=(const RecordedOutside&) = delete;

    std::vector<std::string> boxes;
    std::vector<std::string> opened;
    int openResult = 42; // what the desktop answers: above 32 is success
};
