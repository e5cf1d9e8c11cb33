#pragma once
// A program folder of its own for each test, with the shared objects made, the card table built
// and every message box and fatal stop recorded instead of shown.

#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <vector>

struct FatalStop {
    int code;
};

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder = dir_.path().toStdString() + "/";
        QDir(dir_.path()).mkpath("Images");
        QDir(dir_.path()).mkpath("DATA");
        platform::setProgramDir(folder);
        fnCreateSharedObjects();
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return platform::IdOk;
        });
        platform::setExitHandler([](int code) { throw FatalStop{code}; });
    }
    void TearDown() override {
        platform::setMessageBoxHandler(nullptr);
        platform::setExitHandler(nullptr);
        platform::setProgramDir("");
    }

    // Writes a picture of one colour into the program folder's Images/.
    void writeImage(const std::string& name, int width, int height, platform::TColor colour) {
        platform::Bitmap picture(width, height);
        picture.fillRect(picture.rect(), colour);
        picture.image().save(QString::fromStdString(folder + "Images/" + name + ".bmp"), "BMP");
    }

    std::string folder;
    std::vector<std::string> boxes;

private:
    QTemporaryDir dir_;
};
