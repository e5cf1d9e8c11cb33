/*
 * Checks the upgrade of DATA/STAT_SCR.DAT to version 0300, and two small readers of ini-style
 * files, on real files in a temporary program folder. fnUpgradeStatisticsFile returns true only
 * when it converted the file; a missing, current or write-protected file gives false and stays as
 * it is. The tests compare the complete text, the permissions and the files left in the folder,
 * because the conversion normally goes through a temporary file beside the original.
 */
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "engine/statistics_file.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "tests/ordinary_user.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>

#include <sys/stat.h>

namespace {

class StatisticsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Ends in a slash, so the tests can append file names directly.
        folder = dir.path().toStdString() + "/";
        // std::ofstream creates files but no folders, so write() into DATA would fail silently
        // without this.
        QDir(dir.path()).mkdir("DATA");
        platform::setProgramDir(folder);
        fnCreateSharedObjects();
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return platform::IdOk;
        });
    }
    void TearDown() override {
        platform::setMessageBoxHandler(nullptr);
        platform::setProgramDir("");
    }
    std::string statsPath() const { return folder + "DATA/STAT_SCR.DAT"; }
    void write(const std::string& path, const std::string& text) {
        // Binary mode keeps the line ends exactly as given, which the comparisons of whole texts
        // rely on.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string read(const std::string& path) {
        std::string contents;
        platform::readFile(path, contents);
        return contents;
    }
    size_t fileCount() { return QDir(dir.path() + "/DATA").entryList(QDir::Files).size(); }

    QTemporaryDir dir;
    std::string folder;
    std::vector<std::string> boxes;
};

} // namespace

TEST_F(StatisticsFile, NoFileNoChange) {
    EXPECT_FALSE(fnUpgradeStatisticsFile());
    EXPECT_FALSE(platform::fileExists(statsPath()));
}

TEST_F(StatisticsFile, OldVersionIsConverted) {
    // 121 characters, more than the width of 89 that shorter score lines are fitted to; the line
    // must come through uncut.
    std::string longLine = "0" + std::string(120, '9');
    write(statsPath(), "[Version]\nVersion=0200\n[Scores]\n012 Player\nname=x\n" + longLine + "\n");
    write(folder + "DATA/CFG.DAT", "[Preference]\nCards_Animate=S\nConfirmQuit=S\n");
    // With the common umask of 022 a newly created file would get 0644, so 0664 shows that the
    // mode was carried over.
    ASSERT_EQ(::chmod(statsPath().c_str(), 0664), 0);
    EXPECT_TRUE(fnUpgradeStatisticsFile());
    struct stat info;
    ASSERT_EQ(::stat(statsPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0664u) << "the converted file keeps the permissions";
    // Lines that begin with a digit are fitted to 89 characters and get " x" at the end; name=x
    // begins with a letter and stays. A blank line is put in after the version.
    EXPECT_EQ(read(statsPath()), "[Version]\nVersion=0300\n\n[Scores]\n" +
                                     fnFitWidth("012 Player", 89) + " x\nname=x\n" + longLine +
                                     " x\n");
    EXPECT_EQ(fileCount(), 2u) << "no temporary file is left behind";
    EXPECT_TRUE(boxes.empty());
    platform::IniFile ini(settingsFilePath());
    // The same upgrade also turns the S values of the settings file into Y.
    EXPECT_EQ(ini.readString("Preference", "Cards_Animate", ""), "Y");
    EXPECT_EQ(ini.readString("Preference", "ConfirmQuit", ""), "Y");
}

TEST_F(StatisticsFile, WhatAKilledUpgradeLeftIsReplacedAndNoOtherTemporaryFileIsMade) {
    write(statsPath(), "[Version]\nVersion=0200\n0123\n");
    // A run killed during the upgrade leaves at most the writer's temporary file, half written.
    write(statsPath() + ".tmp", "[Version]\nVers");
    EXPECT_TRUE(fnUpgradeStatisticsFile());
    EXPECT_EQ(read(statsPath()), "[Version]\nVersion=0300\n\n" + fnFitWidth("0123", 89) + " x\n");
    // The name of the stale file is used again and then moved into place, so nothing but the
    // converted file remains.
    EXPECT_EQ(QDir(dir.path() + "/DATA").entryList(QDir::Files), QStringList{"STAT_SCR.DAT"});
}

TEST_F(StatisticsFile, AnUpgradeThatThePermissionsRefuseLeavesTheFileAsItWas) {
    if (ordinary_user::ranAsOrdinaryUser())
        return;
    const std::string old = "[Version]\nVersion=0200\n0123\n";
    const std::string data = folder + "DATA";
    write(statsPath(), old);
    // The folder is still writable, so a replacement by renaming would succeed; the refusal has to
    // follow from the mode of the file itself.
    ASSERT_EQ(::chmod(statsPath().c_str(), 0444), 0);
    EXPECT_FALSE(fnUpgradeStatisticsFile());
    EXPECT_EQ(boxes, std::vector<std::string>{"Error creating temp file."});
    EXPECT_EQ(read(statsPath()), old);

    // A folder that refuses the temporary file: a file that may be written is converted where
    // it stands.
    ASSERT_EQ(::chmod(statsPath().c_str(), 0644), 0);
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
    boxes.clear();
    EXPECT_TRUE(fnUpgradeStatisticsFile());
    // Restored before the remaining checks, so that the temporary folder can be removed even if
    // one of them fails.
    ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(read(statsPath()), "[Version]\nVersion=0300\n\n" + fnFitWidth("0123", 89) + " x\n");
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(StatisticsFile, CurrentVersionIsLeftAlone) {
    const std::string current = "[Version]\nVersion=0300\n\n0123\n";
    write(statsPath(), current);
    EXPECT_FALSE(fnUpgradeStatisticsFile());
    EXPECT_EQ(read(statsPath()), current);

    write(statsPath(), "0123\n");
    EXPECT_TRUE(fnUpgradeStatisticsFile()) << "no [Version] section counts as 0000";
    EXPECT_EQ(read(statsPath()), "[Version]\nVersion=0300\n\n" + fnFitWidth("0123", 89) + " x\n");
}

TEST_F(StatisticsFile, ReadSectionValues) {
    write(folder + "x.txt", "[A]\nk1=one\n[B]\nk2=two=2\nk1=b1\n[C]\nk3=3\n");
    StringList values;
    // Values come in the order of the keys asked for, not of the file, and only from section B: k1
    // gives b1, not the one of section A. A value starts after the first equals sign, so two=2
    // stays whole.
    EXPECT_TRUE(fnReadSectionValues(folder + "x.txt", "B", {"k1", "k2"}, values, {"d1", "d2"}));
    EXPECT_EQ(values, (StringList{"b1", "two=2"}));
    // One missing key makes the result false, yet the list is still filled: found keys keep their
    // values and the others take the default at the same position.
    EXPECT_FALSE(fnReadSectionValues(folder + "x.txt", "B", {"k1", "k3"}, values, {"d1", "d3"}));
    EXPECT_EQ(values, (StringList{"b1", "d3"}));
    // A missing file acts like missing keys, and the two values of the call before are replaced,
    // not added to.
    EXPECT_FALSE(fnReadSectionValues(folder + "none.txt", "B", {"k1"}, values, {"d"}));
    EXPECT_EQ(values, (StringList{"d"}));
}

TEST_F(StatisticsFile, StartCount) {
    // Without a settings file the count is 0. Below, the names match in lower case as well.
    EXPECT_EQ(fnGetStartCount(), 0);
    write(folder + "DATA/CFG.DAT", "[parameters]\nrun_exe=4\n");
    EXPECT_EQ(fnGetStartCount(), 4);
}
