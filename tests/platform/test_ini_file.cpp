/*
 * Checks the integer parser and then IniFile, a settings file of sections and keys that is read
 * leniently and rewritten with its layout kept. Most tests put exact bytes on disk, make a few
 * calls through one IniFile and compare either the values it returns or the whole file afterwards.
 * The comparison of the whole file matters most: it shows that a write changes the lines it must
 * and leaves comments, blanks, line ends and unreadable lines alone. Reading falls back to the
 * caller's default, while a failed write is reported by its result.
 */
#include "platform/ini_file.h"

#include "platform/files.h"
#include "temp_folder.h"
#include "tests/ordinary_user.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

using platform::IniFile;

namespace {

// The result of the read is not looked at, so a file that cannot be read compares like an empty
// one.
std::string contentsOf(const std::string& path) {
    std::string text;
    platform::readFile(path, text);
    return text;
}

// ASSERT_TRUE needs a function returning void, and its failure leaves only this helper: the
// calling test runs on.
void put(const std::string& path, const std::string& text) {
    ASSERT_TRUE(platform::writeFileAtomically(path, text));
}

} // namespace

TEST(ParseInteger, FormsOfTheOldClassLibrary) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // A "$" or "0x" starts hexadecimal, after the sign if there is one. Hexadecimal may fill all
    // 32 bits and wraps to negative, so $FFFFFFFF is -1, while decimal 2147483648 is out of range.
    // Blanks or trailing characters refuse the whole text.
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"+7", true, 7},
        {"-12", true, -12},
        {"007", true, 7},
        {"$1F", true, 31},
        {"$ff", true, 255},
        {"0x10", true, 16},
        {"0XaB", true, 171},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"12abc", false, 0},
        {"1.5", false, 0},
        {"Y", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects 12345, so a parser that reports success without storing a value is
        // caught.
        int value = 12345;
        EXPECT_EQ(platform::parseInteger(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        // No case parses to -99 either, which keeps the fallback apart from a parsed 0.
        EXPECT_EQ(platform::strToIntDef(c.text, -99), c.ok ? c.value : -99) << c.text;
    }
}

class IniFileTest : public ::testing::Test {
protected:
    platform_test::TempFolder folder;
    // Built from folder, which therefore has to stay declared before it: members are initialised
    // in order of declaration.
    std::string path = folder.file("CFG.DAT");
};

TEST_F(IniFileTest, MissingFileGivesDefaultsAndFirstWriteCreatesIt) {
    IniFile ini(path);
    EXPECT_EQ(ini.readString("Preference", "Card", "x"), "x");
    EXPECT_EQ(ini.readInteger("Preference", "Card", 3), 3);
    EXPECT_FALSE(ini.sectionExists("Preference"));
    EXPECT_TRUE(ini.readSections().empty());
    EXPECT_TRUE(ini.writeString("Preference", "Card", "5"));
    EXPECT_EQ(contentsOf(path), "[Preference]\nCard=5\n");
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase) {
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("Preference", "Background_Def", "B002"));
    ASSERT_TRUE(ini.writeString("PREFERENCE", "Game_Name", "Klondike"));
    EXPECT_EQ(ini.readString("preference", "Background_def", ""), "B002");
    EXPECT_EQ(ini.readString("Preference", "game_name", ""), "Klondike");
    // A section header keeps the spelling it was first written with, but a replaced key takes the
    // new one: Game_Name=Klondike turns into GAME_NAME=Spider under [Preference].
    ASSERT_TRUE(ini.writeString("preference", "GAME_NAME", "Spider"));
    EXPECT_EQ(contentsOf(path), "[Preference]\nBackground_Def=B002\nGAME_NAME=Spider\n");
    EXPECT_TRUE(ini.valueExists("pReFeReNcE", "background_DEF"));
    EXPECT_EQ(ini.readSections(), std::vector<std::string>{"Preference"});
}

TEST_F(IniFileTest, EmptyValueReadsEmptyNotDefault) {
    put(path, "[S]\nEmpty=\nNumber=\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readString("S", "Empty", "default"), "");
    EXPECT_TRUE(ini.valueExists("S", "Empty"));
    // A present but empty value is still no number, so the integer and boolean reads use their
    // defaults where the string read does not.
    EXPECT_EQ(ini.readInteger("S", "Number", 9), 9);
    EXPECT_TRUE(ini.readBool("S", "Number", true));
}

TEST_F(IniFileTest, ValuesKeepTheirBytes) {
    IniFile ini(path);
    // A line is split at its first "=", so K0=a=b=c gives "a=b=c". Brackets and semicolons have a
    // meaning at the start of a line, not inside a value.
    const std::string values[] = {"a=b=c", "in  the middle", "\xe8\xe9\xff\x01", "[not a section]",
                                  ";semi"};
    int n = 0;
    for (const std::string& value : values)
        ASSERT_TRUE(ini.writeString("S", "K" + std::to_string(n++), value));
    // Counting starts over so that the second loop asks for the same keys, K0 to K4.
    n = 0;
    for (const std::string& value : values)
        EXPECT_EQ(ini.readString("S", "K" + std::to_string(n++), ""), value);
    // Blanks around a value are written but not read, as around the "=".
    ASSERT_TRUE(ini.writeString("S", "Padded", "  padded  "));
    EXPECT_EQ(ini.readString("S", "Padded", ""), "padded");
    // Both would not read back as written: a line break would start another line, and "a=b=x"
    // would be taken as key "a" with value "b=x".
    EXPECT_FALSE(ini.writeString("S", "K", "two\nlines"));
    EXPECT_FALSE(ini.writeString("S", "a=b", "x"));
}

TEST_F(IniFileTest, BlanksAroundTheEqualsSignAreIgnored) {
    put(path, "[Preference]\nGame = 11\n\tCard_Size\t=\tM \nUserDefault =  Ann Lee  \n"
              "Empty = \nColour= $FF\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("Preference", "Game", 87), 11);
    EXPECT_EQ(ini.readString("Preference", "card_size", "B"), "M");
    EXPECT_EQ(ini.readString("Preference", "UserDefault", ""), "Ann Lee");
    EXPECT_EQ(ini.readString("Preference", "Empty", "default"), "");
    EXPECT_EQ(ini.readInteger("Preference", "Colour", 0), 255);
    // The list holds the trimmed text, not converted numbers, hence "$FF" and not 255.
    EXPECT_EQ(ini.readSectionValues("Preference"),
              (std::vector<std::string>{"Game=11", "Card_Size=M", "UserDefault=Ann Lee",
                                        "Empty=", "Colour=$FF"}));
    // The changed line is written anew without blanks; the neighbours keep theirs, tabs and
    // trailing spaces included.
    ASSERT_TRUE(ini.writeInteger("Preference", "GAME", 12));
    EXPECT_EQ(contentsOf(path), "[Preference]\nGAME=12\n\tCard_Size\t=\tM \n"
                                "UserDefault =  Ann Lee  \nEmpty = \nColour= $FF\n");
}

TEST_F(IniFileTest, BoolsAndIntegers) {
    put(path, "[S]\nZero=0\nOne=1\nMinus=-1\nHex=$10\nText=Y\n");
    IniFile ini(path);
    EXPECT_FALSE(ini.readBool("S", "Zero", true));
    EXPECT_TRUE(ini.readBool("S", "One", false));
    // Any integer other than 0 counts as true. "Y" is no integer, so it gives the default and not
    // true.
    EXPECT_TRUE(ini.readBool("S", "Minus", false));
    EXPECT_FALSE(ini.readBool("S", "Text", false));
    EXPECT_EQ(ini.readInteger("S", "Hex", 0), 16);
    EXPECT_EQ(ini.readInteger("S", "Text", 7), 7);
    ASSERT_TRUE(ini.writeInteger("S", "Zero", -5));
    ASSERT_TRUE(ini.writeBool("S", "Text", true));
    EXPECT_EQ(ini.readString("S", "Zero", ""), "-5");
    EXPECT_EQ(ini.readString("S", "Text", ""), "1");
}

TEST_F(IniFileTest, RewriteKeepsLayoutAndPlacesNewKeys) {
    put(path, "; settings\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\ngarbage line\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("a", "X", "10")); // replaced in place
    ASSERT_TRUE(ini.writeString("A", "z", "3"));  // after the last key of A
    ASSERT_TRUE(ini.writeString("C", "w", "4"));  // new section at the end
    // Added lines take over the file's "\r\n" endings, and z=3 goes before the blank line that
    // closes section A.
    EXPECT_EQ(contentsOf(path), "; settings\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"
                                "garbage line\r\n[C]\r\nw=4\r\n");
    ASSERT_TRUE(ini.deleteKey("b", "Y"));
    // The section's blank line goes with its header and keys, while the comment above the header
    // stays.
    ASSERT_TRUE(ini.eraseSection("a"));
    EXPECT_EQ(contentsOf(path), "; settings\r\n[B]\r\ngarbage line\r\n[C]\r\nw=4\r\n");
    EXPECT_EQ(ini.readSectionValues("C"), std::vector<std::string>{"w=4"});
    EXPECT_EQ(ini.readSection("c"), std::vector<std::string>{"w"});
}

TEST_F(IniFileTest, SectionAndKeyListsNameEachOnceInFileOrder) {
    // Sections B and a both appear twice in different case, and readers treat the repeats as one
    // section under the first spelling.
    put(path, "[B]\nk=1\nK=2\nj=3\n[a]\nx=1\n[b]\nJ=4\ni=5\n[A]\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readSections(), (std::vector<std::string>{"B", "a"}));
    EXPECT_EQ(ini.readSection("b"), (std::vector<std::string>{"k", "j", "i"}));
    // Deletes each match across the repeated sections, so both j=3 and J=4 go. Removing just the
    // first would let J=4 show through as the value.
    ASSERT_TRUE(ini.deleteKey("B", "j"));
    EXPECT_EQ(contentsOf(path), "[B]\nk=1\nK=2\n[a]\nx=1\n[b]\ni=5\n[A]\n");
}

TEST_F(IniFileTest, WritesLeaveNoTemporaryFiles) {
    IniFile ini(path);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(ini.writeInteger("S", "K" + std::to_string(i), i));
    EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files),
              QStringList{"CFG.DAT"});
}

TEST_F(IniFileTest, FailedWriteIsReported) {
    IniFile missingFolder(folder.file("NO_SUCH_DIR/CFG.DAT"));
    EXPECT_FALSE(missingFolder.writeString("S", "K", "v"));
    ASSERT_TRUE(platform::createDirectory(folder.file("ADIR")));
    // Here the parent exists but the name itself belongs to a folder, so no file can take its
    // place.
    IniFile onAFolder(folder.file("ADIR"));
    EXPECT_FALSE(onAFolder.writeString("S", "K", "v"));
}

TEST_F(IniFileTest, AReadOnlyFolderTakesWritesOnlyToFilesThatMayBeWritten) {
    if (ordinary_user::ranAsOrdinaryUser())
        return;
    // A folder that is a plain file refuses the write for every user, root too.
    put(folder.file("DATA"), "a plain file");
    IniFile underAFile(folder.file("DATA/CFG.DAT"));
    EXPECT_FALSE(underAFile.writeString("S", "K", "new"));
    EXPECT_EQ(underAFile.readString("S", "K", "none"), "none");
    EXPECT_EQ(contentsOf(folder.file("DATA")), "a plain file");
    // A read-only folder refuses a new file, but a file there that may be written takes the
    // write in place; a read-only file refuses it.
    put(path, "[S]\nK=old\n");
    put(folder.file("LOCKED.DAT"), "[S]\nK=old\n");
    ::chmod(folder.file("LOCKED.DAT").c_str(), 0444);
    ::chmod(folder.path().c_str(), 0555);
    IniFile ini(path);
    // These checks must not leave the test when they fail: the folder has to get its 0755 back
    // below, or its contents cannot be removed.
    EXPECT_TRUE(ini.writeString("S", "K", "new"));
    EXPECT_FALSE(IniFile(folder.file("NEW.DAT")).writeString("S", "K", "new"));
    EXPECT_FALSE(IniFile(folder.file("LOCKED.DAT")).writeString("S", "K", "new"));
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(ini.readString("S", "K", ""), "new");
    EXPECT_EQ(contentsOf(folder.file("LOCKED.DAT")), "[S]\nK=old\n");
    EXPECT_FALSE(platform::fileExists(folder.file("NEW.DAT")));
}

TEST_F(IniFileTest, DamagedFileReadsWithoutCrash) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the embedded zero; as a plain literal the text would end
    // there and lose [Good].
    put(path, "no sections here\nkey=before any section\n[\n[unclosed\n=novalue\n"
              "\0\xff\xfe binary\n[Good]\nk=v\n[]\n"s);
    IniFile ini(path);
    EXPECT_EQ(ini.readString("Good", "k", ""), "v");
    // Lines ahead of the first header belong to no section, not even to the one with the empty
    // name that "[]" opens at the end.
    EXPECT_EQ(ini.readString("", "key", "none"), "none");
    EXPECT_EQ(ini.readString("unclosed", "x", "d"), "d");
    // A header without its closing bracket still opens a section, named by the rest of the line.
    EXPECT_TRUE(ini.sectionExists("unclosed"));
    ASSERT_TRUE(ini.writeString("Good", "k2", "v2"));
    EXPECT_EQ(ini.readString("Good", "k2", ""), "v2");
    EXPECT_EQ(ini.readString("Good", "k", ""), "v");
}
