/*
 * Exercises the file helpers on real files, mostly inside a TempFolder made for the one test. The
 * thread through them is the atomic write: text goes to a temporary file and a rename puts it in
 * place, with a write in place as the fallback when the folder takes no new file. Inode numbers
 * tell the two apart, since a rename gives the name a new inode and a write in place keeps the old
 * one. The tests that make a folder read-only first ask ordinary_user whether to go on, because
 * root is not held back by mode bits.
 */
#include "platform/files.h"

#include "temp_folder.h"
#include "tests/ordinary_user.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

using platform_test::TempFolder;

TEST(Files, ProgramDirSeamAndRealFolder) {
    const std::string real = platform::programDir();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
    EXPECT_TRUE(platform::directoryExists(real));
    // The override outlives this test, so the last call has to bring the real folder back. A slash
    // is added to what was set, which lets callers append a file name directly.
    platform::setProgramDir("/some/where");
    EXPECT_EQ(platform::programDir(), "/some/where/");
    platform::setProgramDir("");
    EXPECT_EQ(platform::programDir(), real);
}

TEST(Files, FoldersAndFiles) {
    TempFolder folder;
    const std::string sub = folder.file("DATA");
    EXPECT_FALSE(platform::directoryExists(sub));
    EXPECT_TRUE(platform::createDirectory(sub));
    EXPECT_TRUE(platform::createDirectory(sub)); // already there
    EXPECT_TRUE(platform::directoryExists(sub));
    EXPECT_FALSE(platform::fileExists(sub));
    // Only the last part of a path is created: with "no/such" absent the call fails instead of
    // making the parents.
    EXPECT_FALSE(platform::createDirectory(folder.file("no/such/parent")));

    const std::string file = sub + "/a.txt";
    // The length is spelled out because a plain literal would end at the zero byte and store just
    // "x".
    ASSERT_TRUE(platform::writeFileAtomically(file, std::string("x\0y", 3)));
    EXPECT_TRUE(platform::fileExists(file));
    EXPECT_FALSE(platform::directoryExists(file));
    std::string read;
    ASSERT_TRUE(platform::readFile(file, read));
    EXPECT_EQ(read, std::string("x\0y", 3));
    EXPECT_TRUE(platform::renameFile(file, sub + "/b.txt"));
    EXPECT_FALSE(platform::fileExists(file));
    EXPECT_TRUE(platform::deleteFile(sub + "/b.txt"));
    EXPECT_FALSE(platform::deleteFile(sub + "/b.txt"));
    EXPECT_FALSE(platform::readFile(sub + "/b.txt", read));
    EXPECT_FALSE(platform::writeFileAtomically(folder.file("missing/c.txt"), "x"));
}

TEST(Files, TempFilesAreUniqueAndCreated) {
    TempFolder folder;
    std::string first, second;
    ASSERT_TRUE(platform::makeTempFile(folder.path(), "SCR", first));
    ASSERT_TRUE(platform::makeTempFile(folder.path(), "SCR", second));
    EXPECT_NE(first, second);
    // rfind with start 0 can match only at the front, so this is a starts-with test; folder.path()
    // has to end in a slash for it to hold.
    EXPECT_EQ(first.rfind(folder.path() + "SCR", 0), 0u);
    // Filled beforehand, so that an empty result proves the read replaced the text and did not
    // merely leave it.
    std::string contents = "not empty";
    ASSERT_TRUE(platform::readFile(first, contents));
    EXPECT_TRUE(contents.empty());

    std::string inTemp;
    // This file is not made under the test's own folder, so it has to be deleted by hand.
    ASSERT_TRUE(platform::makeTempFile("", "qb", inTemp));
    EXPECT_TRUE(platform::fileExists(inTemp));
    platform::deleteFile(inTemp);

    std::string none;
    EXPECT_FALSE(platform::makeTempFile(folder.file("missing"), "x", none));
}

TEST(Files, ResolveCaseInsensitive) {
    TempFolder folder;
    QDir(QString::fromStdString(folder.path())).mkpath("Images");
    // Two of the names differ only in case, which needs a file system that tells them apart. An
    // exact spelling must win over its twin.
    for (const char* name : {"Images/B001.bmp", "Images/Card.bmp", "Images/CARD.bmp"})
        ASSERT_TRUE(platform::writeFileAtomically(folder.file(name), ""));
    const std::string dir = folder.path();
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "Images/CARD.bmp"), dir + "Images/CARD.bmp");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "Images/Card.bmp"), dir + "Images/Card.bmp");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "IMAGES"), dir + "Images");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "IMAGES/b001.BMP"), dir + "Images/B001.bmp");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir + "Images", "b001.bmp"),
              dir + "Images/B001.bmp");
    // A part without a match keeps the spelling asked for, while the folder before it is still
    // corrected: IMAGES/none.bmp becomes Images/none.bmp.
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "IMAGES/none.bmp"), dir + "Images/none.bmp");
}

TEST(Files, AWriteReplacesWhatAKilledWriteLeftAndKeepsThePermissions) {
    TempFolder folder;
    const std::string file = folder.file("CFG.DAT");
    ASSERT_TRUE(platform::writeFileAtomically(file, "old"));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    // What a write killed before its rename leaves: its temporary file, half written.
    ASSERT_TRUE(platform::writeFileAtomically(file + ".tmp", "ha"));
    // Mode 0400 keeps an ordinary user from opening the leftover for writing, so the next write
    // has to get rid of it and cannot simply reuse it.
    ASSERT_EQ(::chmod((file + ".tmp").c_str(), 0400), 0);
    ASSERT_TRUE(platform::writeFileAtomically(file, "new"));
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files),
              QStringList{"CFG.DAT"});
    std::string read;
    ASSERT_TRUE(platform::readFile(file, read));
    EXPECT_EQ(read, "new");
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type: a regular file with these permissions has st_mode 0100640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Files, ReadFileRefusesAFileLargerThanAllowed) {
    TempFolder folder;
    const std::string file = folder.file("big");
    ASSERT_TRUE(platform::writeFileAtomically(file, std::string(70000, 'x')));
    std::string read = "kept";
    // The limit is inclusive: 70000 bytes fail against 69999 and pass against 70000. A refused
    // read leaves the caller's string untouched.
    EXPECT_FALSE(platform::readFile(file, read, 69999));
    EXPECT_EQ(read, "kept");
    ASSERT_TRUE(platform::readFile(file, read, 70000));
    EXPECT_EQ(read.size(), 70000u);
}

namespace {

// Gives 0 when the file cannot be examined, so a missing file has a number to compare too.
ino_t fileNumber(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

mode_t fileMode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// QDir::System adds broken links and special files to the list, so such a leftover shows up as
// well. Names come sorted, QDir's default.
QStringList filesIn(const std::string& folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::System);
}

// A folder given other permissions for a while; it can be written again afterwards, so that
// it can be removed.
class FolderMode {
public:
    FolderMode(std::string folder, mode_t mode) : folder_(std::move(folder)) {
        EXPECT_EQ(::chmod(folder_.c_str(), mode), 0);
    }
    // A copy's destructor would make the folder writable while the first object still counts on
    // its mode.
    FolderMode(const FolderMode&) = delete;
    FolderMode& operator=(const FolderMode&) = delete;
    ~FolderMode() { ::chmod(folder_.c_str(), 0755); }

private:
    std::string folder_;
};

} // namespace

TEST(Files, AWriteThatThePermissionsRefuseLeavesTheFileAndOneAFolderRefusesIsMadeInPlace) {
    // A true result ends the test here. What follows holds just for a user whom the permissions
    // bind.
    if (ordinary_user::ranAsOrdinaryUser())
        return;
    struct Case {
        const char* what;
        mode_t fileMode; // 0: no file
        mode_t folderMode;
        bool written;
    };
    const Case cases[] = {
        {"a writable file in a writable folder", 0640, 0755, true},
        {"a read-only file in a writable folder", 0444, 0755, false},
        {"a writable file in a read-only folder", 0640, 0555, true},
        {"a read-only file in a read-only folder", 0444, 0555, false},
        {"no file in a read-only folder", 0, 0555, false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string data = folder.file("DATA");
        ASSERT_TRUE(platform::createDirectory(data));
        const std::string file = data + "/CFG.DAT";
        if (c.fileMode != 0) {
            ASSERT_TRUE(platform::writeFileAtomically(file, "[S]\nK=old\n"));
            ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
        }
        const ino_t before = fileNumber(file);
        {
            // The inner block limits the mode to the one write; the folder is back at 0755 before
            // the checks.
            const FolderMode folderMode(data, c.folderMode);
            EXPECT_EQ(platform::writeFileAtomically(file, "[S]\nK=new\n"), c.written) << c.what;
        }
        // Stays as it is when there is no file to read, which is how the last case shows that
        // nothing was created.
        std::string contents = "<none>";
        platform::readFile(file, contents);
        EXPECT_EQ(contents, c.written    ? "[S]\nK=new\n"
                            : c.fileMode ? "[S]\nK=old\n"
                                         : "<none>")
            << c.what;
        EXPECT_EQ(filesIn(data), c.fileMode ? QStringList{"CFG.DAT"} : QStringList{}) << c.what;
        if (c.fileMode == 0)
            continue;
        EXPECT_EQ(fileMode(file), c.fileMode) << c.what;
        // Only a folder that refuses the temporary file keeps the file itself.
        EXPECT_EQ(fileNumber(file) == before, !c.written || c.folderMode == 0555) << c.what;
    }
}

TEST(Files, AWriteGoesThroughSymbolicLinksToTheirTarget) {
    // The link's folder refuses a temporary file: the write must make it beside the target.
    if (ordinary_user::ranAsOrdinaryUser())
        return;
    TempFolder folder;
    const std::string data = folder.file("DATA");
    const std::string elsewhere = folder.file("elsewhere");
    ASSERT_TRUE(platform::createDirectory(data) && platform::createDirectory(elsewhere));
    const std::string target = elsewhere + "/settings.ini";
    ASSERT_TRUE(platform::writeFileAtomically(target, "old"));
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // CFG.DAT -> (relative) next -> (absolute) the target.
    ASSERT_EQ(::symlink(target.c_str(), (elsewhere + "/next").c_str()), 0);
    // A relative link is resolved from the folder that holds it, here DATA, not from the working
    // directory.
    ASSERT_EQ(::symlink("../elsewhere/next", (data + "/CFG.DAT").c_str()), 0);
    // Its target does not exist yet, so the write has to create new.ini where the link points.
    ASSERT_EQ(::symlink("../elsewhere/new.ini", (data + "/NEW.DAT").c_str()), 0);
    ASSERT_EQ(::symlink("../elsewhere/locked.ini", (data + "/LOCKED.DAT").c_str()), 0);
    ASSERT_TRUE(platform::writeFileAtomically(elsewhere + "/locked.ini", "locked"));
    ASSERT_EQ(::chmod((elsewhere + "/locked.ini").c_str(), 0444), 0);
    const ino_t before = fileNumber(target);
    {
        const FolderMode readOnly(data, 0555);
        EXPECT_TRUE(platform::writeFileAtomically(data + "/CFG.DAT", "new"));
        EXPECT_TRUE(platform::writeFileAtomically(data + "/NEW.DAT", "made"));
        EXPECT_FALSE(platform::writeFileAtomically(data + "/LOCKED.DAT", "refused"));
    }
    // readlink adds no terminating zero. The link text has 17 characters, so the zeros left in the
    // 64-byte buffer end the string.
    std::vector<char> link(64);
    ASSERT_GT(::readlink((data + "/CFG.DAT").c_str(), link.data(), link.size()), 0);
    EXPECT_STREQ(link.data(), "../elsewhere/next") << "the link stays as it was";
    std::string contents;
    for (const auto& [path, expected] : {std::pair<std::string, const char*>{target, "new"},
                                         {elsewhere + "/new.ini", "made"},
                                         {elsewhere + "/locked.ini", "locked"}}) {
        ASSERT_TRUE(platform::readFile(path, contents)) << path;
        EXPECT_EQ(contents, expected) << path;
    }
    EXPECT_NE(fileNumber(target), before) << "the target is replaced in one rename";
    EXPECT_EQ(fileMode(target), 0640u);
    // The link "next" is listed because it leads to a file; a temporary file left beside the
    // target would show up here.
    EXPECT_EQ(filesIn(elsewhere), (QStringList{"locked.ini", "new.ini", "next", "settings.ini"}));
}
