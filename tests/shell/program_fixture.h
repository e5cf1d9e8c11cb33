#pragma once
// A program folder of its own for each test, holding the built program's data files, with the
// message boxes, sounds, help requests and fatal stops recorded instead of shown.

#include "engine/game_rules.h"
#include "engine/settings_file.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "shell/help.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_exit.h"
#include "platform/screen_cursor.h"
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

struct FatalStop {
    int code;
};

class ProgramFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "shell_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
            QApplication::setQuitOnLastWindowClosed(false);
        }
    }

    void SetUp() override {
        resetSharedState();
        ASSERT_TRUE(dir_.isValid());
        folder = dir_.path().toStdString() + "/";
        for (const char* entry : {"GAMES.DAT", "VEL.RGF", "SOUNDS", "veltrano.hlp", "Banrix.dll"})
            linkFromProgram(entry);
        // The pictures are copied: the start-up tidies old files out of this folder.
        const QDir pictures(QStringLiteral(QUILLBEE_PROGRAM_DIR "Images"));
        QDir().mkpath(QString::fromStdString(folder + "Images"));
        for (const QString& name : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(name), QString::fromStdString(folder + "Images/") + name);
        platform::setProgramDir(folder);
        platform::setScreenSize(1280, 1024);
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return answer ? answer(request) : platform::IdOk;
        });
        platform::setExitHandler([](int code) { throw FatalStop{code}; });
        platform::setSoundRecorder([this](const platform::SoundCall& call) {
            sounds.push_back(call.path.substr(call.path.rfind('/') + 1));
            if (onSound)
                onSound(sounds.back());
        });
        setHelpRequestHandler(
            [this](const HelpRequest& request) { helpRequests.push_back(request); });
        // A dialog run modally is answered as the player pressing Enter, then Escape.
        platform::setModalDialogHandler([this](QDialog& dialog) {
            if (answerDialog) {
                answerDialog(dialog);
                return;
            }
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                    button->click();
                    break;
                }
        });
        resetSettingsWriteReport();
    }

    void TearDown() override {
        platform::setModalDialogHandler(nullptr);
        setHelpRequestHandler(nullptr);
        platform::setSoundRecorder(nullptr);
        platform::setExitHandler(nullptr);
        platform::setMessageBoxHandler(nullptr);
        platform::setScreenSize(0, 0);
        platform::setProgramDir("");
        resetSettingsWriteReport();
        resetSharedState();
    }

    // What one test's game leaves in the shared tables (its rules, flags, counters, settings
    // and the cursor) must not reach the next test: a loaded rule table counts as a game.
    static void resetSharedState() {
        GameRules.fill(0);
        GameFlags.fill(0);
        GameCounters.fill(0);
        fnResetSettingsRecord();
        platform::setScreenCursor(platform::crDefault);
    }

    // The program's own file or folder, linked into the test's program folder.
    void linkFromProgram(const std::string& entry) {
        QFile::link(QStringLiteral(QUILLBEE_PROGRAM_DIR) + QString::fromStdString(entry),
                    QString::fromStdString(folder + entry));
    }

    std::string settingsPath() const { return folder + "DATA/CFG.DAT"; }

    void writeSetting(const std::string& section, const std::string& key,
                      const std::string& value) {
        QDir().mkpath(QString::fromStdString(folder + "DATA"));
        ASSERT_TRUE(platform::IniFile(settingsPath()).writeString(section, key, value));
    }

    std::string readSetting(const std::string& section, const std::string& key) const {
        return platform::IniFile(settingsPath()).readString(section, key, "<none>");
    }

    // A "DATA" that is a plain file: no settings file can be written there, whoever runs the
    // test (a read-only folder does not stop the superuser).
    void makeDataUnwritable() {
        QFile file(QString::fromStdString(folder + "DATA"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    std::string folder;
    std::vector<std::string> boxes;
    std::vector<HelpRequest> helpRequests;
    // The name of every sound played, and what a test does when one plays.
    std::vector<std::string> sounds;
    std::function<void(const std::string&)> onSound;
    // Answers the dialogs run modally; while it is empty, their default button is pressed.
    std::function<void(QDialog&)> answerDialog;
    // Answers the boxes; every box is answered OK when it is empty.
    std::function<int(const platform::MessageBoxRequest&)> answer;

private:
    QTemporaryDir dir_;
};
