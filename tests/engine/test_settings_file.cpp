/*
 * Runs SettingsFile against a real temporary folder that stands in for the program folder, and
 * captures message boxes instead of showing them. The tests cover what reaches DATA/CFG.DAT, when
 * the file is left untouched, and how refused writes are told to the user. A failed write returns
 * false, but its box appears only once until resetSettingsWriteReport() is called, whichever
 * SettingsFile object did the writing.
 */
#include "engine/settings_file.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "tests/ordinary_user.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform::setProgramDir(dir_.path().toStdString() + "/");
        fnCreateSharedObjects();
        // The note that a failure was reported outlives the SettingsFile objects. Without the
        // reset, a failure in an earlier test of the same process would suppress the box that a
        // later test waits for.
        resetSettingsWriteReport();
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return platform::IdOk;
        });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it has to go before the fixture does.
        platform::setMessageBoxHandler(nullptr);
        resetSettingsWriteReport();
        fnFreeSharedObjects();
        platform::setProgramDir("");
    }

    std::vector<std::string> boxes;
    QTemporaryDir dir_;
};

TEST_F(SettingsFileTest, WritesAndReadsTheSettingsFileBesideTheProgram) {
    QDir(dir_.path()).mkpath("DATA");
    SettingsFile settings;
    EXPECT_EQ(settings.path(), dir_.path().toStdString() + "/DATA/CFG.DAT");
    EXPECT_TRUE(settings.writeString("Preference", "AutoPlay", "N"));
    EXPECT_TRUE(settings.writeInteger("Parameters", "Run_Exe", 3));
    const SettingsFile again;
    // Section and key are found in lower case too, through a second object, though they were
    // written in mixed case.
    EXPECT_EQ(again.readString("preference", "autoplay", "Y"), "N");
    EXPECT_EQ(again.readInteger("Parameters", "Run_Exe", 0), 3);
    EXPECT_TRUE(boxes.empty());
}

// The inode number tells whether a path still leads to the same file: a new file moved into place
// brings another number, even with equal contents. A failed stat gives 0.
ino_t fileNumber(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(SettingsFileTest, AValueTheFileHoldsIsNotWrittenAgain) {
    QDir(dir_.path()).mkpath("DATA");
    SettingsFile settings;
    ASSERT_TRUE(settings.writeString("Preference", "AutoPlay", "Y"));
    const ino_t first = fileNumber(settings.path());
    EXPECT_TRUE(settings.writeString("preference", "autoplay", "Y"));
    // The first of these writes has to reach the file although 0 is also the default used for
    // reading, since a missing key is not the same as a stored 0. The second finds the value
    // there.
    EXPECT_TRUE(settings.writeInteger("Parameters", "Run_Exe", 0) &&
                settings.writeInteger("Parameters", "Run_Exe", 0));
    const ino_t second = fileNumber(settings.path());
    EXPECT_TRUE(settings.writeInteger("Parameters", "Run_Exe", 0));
    EXPECT_EQ(fileNumber(settings.path()), second) << "the file was replaced for nothing";
    // Shows that a real write does change the number; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(second, first);
    // An empty value is written when the key is missing, and read back as empty.
    EXPECT_TRUE(settings.writeString("Preference", "UserDefault", ""));
    EXPECT_EQ(settings.readString("Preference", "UserDefault", "none"), "");
}

TEST_F(SettingsFileTest, AFailedWriteIsReportedOncePerRunNamingTheFile) {
    // "DATA" as a plain file: nothing can be written below it, whoever runs the test.
    QFile data(dir_.path() + "/DATA");
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();
    SettingsFile settings;
    EXPECT_FALSE(settings.writeString("Preference", "AutoPlay", "Y"));
    EXPECT_FALSE(settings.writeInteger("Parameters", "Run_Exe", 1));
    // A fresh object fails as well and still adds no second box.
    EXPECT_FALSE(SettingsFile().writeString("Preference", "ConfirmQuit", "N"));
    EXPECT_EQ(boxes, std::vector<std::string>{"Unable to write to " + settings.path()});
    EXPECT_TRUE(settingsWriteFailureReported());
    EXPECT_EQ(settings.readString("Preference", "AutoPlay", "default"), "default");
}

TEST_F(SettingsFileTest, AReadOnlyFileIsReportedAndLeftAsItWas) {
    // Mode bits do not hold back root, so the refusal below can only be seen as an ordinary user.
    if (ordinary_user::ranAsOrdinaryUser())
        return;
    QDir(dir_.path()).mkpath("DATA");
    SettingsFile settings;
    const std::string old = "[Preference]\r\nAutoPlay=Y\r\n";
    ASSERT_TRUE(platform::writeFileAtomically(settings.path(), old));
    ASSERT_EQ(::chmod(settings.path().c_str(), 0444), 0);
    EXPECT_FALSE(settings.writeString("Preference", "AutoPlay", "N"));
    EXPECT_FALSE(SettingsFile().writeInteger("Parameters", "Run_Exe", 1));
    EXPECT_EQ(boxes, std::vector<std::string>{"Unable to write to " + settings.path()});
    std::string contents;
    ASSERT_TRUE(platform::readFile(settings.path(), contents));
    EXPECT_EQ(contents, old);
    struct stat info {};
    ASSERT_EQ(::stat(settings.path().c_str(), &info), 0);
    // The mask drops the file type and leaves the permission bits, which must still be read-only.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(QDir(dir_.path() + "/DATA").entryList(QDir::Files), QStringList{"CFG.DAT"});
}

TEST_F(SettingsFileTest, AWritableFileInAReadOnlyFolderTakesTheSettings) {
    if (ordinary_user::ranAsOrdinaryUser())
        return;
    QDir(dir_.path()).mkpath("DATA");
    const std::string data = dir_.path().toStdString() + "/DATA";
    SettingsFile settings;
    ASSERT_TRUE(settings.writeString("Preference", "AutoPlay", "Y"));
    // No file can be created in or renamed into this folder now, so replacing the file is
    // impossible and the new values have to be written into the existing one.
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
    EXPECT_TRUE(settings.writeString("Preference", "AutoPlay", "N"));
    EXPECT_TRUE(SettingsFile().writeInteger("Parameters", "Run_Exe", 4));
    // Write permission comes back so that the temporary folder can be emptied at the end.
    ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(SettingsFile().readString("Preference", "AutoPlay", ""), "N");
    EXPECT_EQ(SettingsFile().readInteger("Parameters", "Run_Exe", 0), 4);
}

} // namespace
