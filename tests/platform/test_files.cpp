/*
 * Runs the file functions against a real disk, each test in a temporary folder of its own except
 * the first, which looks at the program folder. Writes go through writeFileAtomically and are read
 * back with readFile, so the two are checked together. Failure cases use missing parents, files
 * already deleted and a size limit. Paths are built by plain joining, which relies on the folder's
 * path ending in a slash.
 */
#include "platform/files.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>

using platform_test::TempFolder;

TEST(Files, ProgramDirSeamAndRealFolder) {
    const std::string real = platform::programDir();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
    EXPECT_TRUE(platform::directoryExists(real));
    // Given without a final slash, which programDir adds, so callers can append a name directly.
    platform::setProgramDir("/some/where");
    EXPECT_EQ(platform::programDir(), "/some/where/");
    // An empty string removes the override rather than naming an empty folder.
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
    // Only the last folder of a path is created; missing parents make the call fail.
    EXPECT_FALSE(platform::createDirectory(folder.file("no/such/parent")));

    const std::string file = sub + "/a.txt";
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and hold just "x".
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
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(first.rfind(folder.path() + "SCR", 0), 0u);
    // Filled beforehand, so that an empty result shows readFile replaced the old text even for an
    // empty file.
    std::string contents = "not empty";
    ASSERT_TRUE(platform::readFile(first, contents));
    EXPECT_TRUE(contents.empty());

    std::string inTemp;
    // An empty folder name is accepted too. The file is not made under the test's folder, so it is
    // deleted by hand.
    ASSERT_TRUE(platform::makeTempFile("", "qb", inTemp));
    EXPECT_TRUE(platform::fileExists(inTemp));
    platform::deleteFile(inTemp);

    std::string none;
    EXPECT_FALSE(platform::makeTempFile(folder.file("missing"), "x", none));
}

TEST(Files, ResolveCaseInsensitive) {
    TempFolder folder;
    QDir(QString::fromStdString(folder.path())).mkpath("Images");
    // Card.bmp and CARD.bmp differ only in case, so this test needs a file system that keeps both.
    for (const char* name : {"Images/B001.bmp", "Images/Card.bmp", "Images/CARD.bmp"})
        ASSERT_TRUE(platform::writeFileAtomically(folder.file(name), ""));
    const std::string dir = folder.path();
    // An exact spelling wins over a match that ignores case; otherwise one of these two could give
    // the other's file.
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "Images/CARD.bmp"), dir + "Images/CARD.bmp");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "Images/Card.bmp"), dir + "Images/Card.bmp");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "IMAGES"), dir + "Images");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "IMAGES/b001.BMP"), dir + "Images/B001.bmp");
    EXPECT_EQ(platform::resolveCaseInsensitive(dir + "Images", "b001.bmp"),
              dir + "Images/B001.bmp");
    // The folder part is corrected to the name on disk, while a last part with no match keeps the
    // spelling asked for.
    EXPECT_EQ(platform::resolveCaseInsensitive(dir, "IMAGES/none.bmp"), dir + "Images/none.bmp");
}

TEST(Files, AWriteReplacesWhatAKilledWriteLeftAndKeepsThePermissions) {
    TempFolder folder;
    const std::string file = folder.file("CFG.DAT");
    ASSERT_TRUE(platform::writeFileAtomically(file, "old"));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    // What a write killed before its rename leaves: its temporary file, half written.
    ASSERT_TRUE(platform::writeFileAtomically(file + ".tmp", "ha"));
    // Read-only, so an ordinary user could not simply open the leftover for writing; the new write
    // has to get past it.
    ASSERT_EQ(::chmod((file + ".tmp").c_str(), 0400), 0);
    ASSERT_TRUE(platform::writeFileAtomically(file, "new"));
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files),
              QStringList{"CFG.DAT"});
    std::string read;
    ASSERT_TRUE(platform::readFile(file, read));
    EXPECT_EQ(read, "new");
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions, which must be those of the old
    // file and not of the leftover.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Files, ReadFileRefusesAFileLargerThanAllowed) {
    TempFolder folder;
    const std::string file = folder.file("big");
    ASSERT_TRUE(platform::writeFileAtomically(file, std::string(70000, 'x')));
    // The limit is inclusive: 70000 bytes pass a limit of 70000 and fail one of 69999, and a
    // refusal leaves the caller's string untouched.
    std::string read = "kept";
    EXPECT_FALSE(platform::readFile(file, read, 69999));
    EXPECT_EQ(read, "kept");
    ASSERT_TRUE(platform::readFile(file, read, 70000));
    EXPECT_EQ(read.size(), 70000u);
}
