#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <QTemporaryDir>

#include <string>

namespace platform_test {

class TempFolder {
public:
    std::string path() const { return dir_.path().toStdString() + "/"; }
    std::string file(const std::string& name) const { return path() + name; }

private:
    QTemporaryDir dir_;
};

} // namespace platform_test
