// The stand-in ad library as built into the program folder: the banner runs with it, and the
// file exports exactly the library's entry points and reaches for no network.

#include "shell/ad_image.h"

#include "platform/files.h"
#include "shell_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <elf.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// The file name below is appended without a separator, so QUILLBEE_PROGRAM_DIR has to end in a
// slash.
const std::string kProgramDir = QUILLBEE_PROGRAM_DIR;
const std::string kLibraryPath = kProgramDir + "Banrix.dll";

// Counts distinct pixel values. A picture filled with one colour gives 1 and an empty image gives
// 0, so the tests take more than 20 as the sign that a banner was really painted.
int colourCount(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

class BanrixLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    // The folder is set before the test body constructs a TAdImage, because the first test expects
    // the library to be loaded right after construction. TearDown clears it again, so that a
    // folder chosen by one test does not reach the next.
    void SetUp() override { platform::setProgramDir(kProgramDir); }
    void TearDown() override { platform::setProgramDir(""); }
    RecordedOutside outside;
};

TEST_F(BanrixLibraryTest, TheBannerRunsWithTheStandIn) {
    TAdImage banner;
    ASSERT_TRUE(banner.libraryLoaded()) << "the build did not leave " << kLibraryPath;
    int adsCounted = 0;
    int clicks = 0;
    banner.OnAdCounted = [&](TAdImage*) { ++adsCounted; };
    banner.OnClick = [&](TAdImage*) { ++clicks; };
    banner.Loaded();
    ASSERT_TRUE(banner.started());
    EXPECT_EQ(banner.Status(), TAdStatusSet{adiIdle});
    EXPECT_FALSE(banner.NetworkIsUp());
    // The call is made for its lack of effect: the flag has to read false before and after it.
    banner.SetNetworkIsUp(true); // there is no network to bring up
    EXPECT_FALSE(banner.NetworkIsUp());

    const QImage first = banner.grab().toImage();
    EXPECT_GT(colourCount(first), 20);
    // One count belongs to the banner shown by Loaded(). The click below shows another, which
    // makes it 2.
    EXPECT_EQ(adsCounted, 1);
    // A click reaches the library, which shows its next house banner.
    banner.Click();
    const QImage second = banner.grab().toImage();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(first, second);
    EXPECT_GT(colourCount(second), 20);
    EXPECT_EQ(adsCounted, 2);
    EXPECT_TRUE(outside.boxes.empty());
}

// Each house banner paints the same picture every time it shows, the first time and after the
// others had their turn.
TEST_F(BanrixLibraryTest, EveryBannerPaintsAsItDidTheFirstTime) {
    // Walks through the banners by clicking until the first picture returns. With three banners A,
    // B and C the list becomes A, B, C, A. Ten clicks are the limit, so a cycle of more than ten
    // banners would fail the check for the return.
    TAdImage banner;
    banner.Loaded();
    ASSERT_TRUE(banner.started());
    std::vector<QImage> shown = {banner.grab().toImage()};
    for (int click = 0; click < 10; ++click) {
        // Grabbing twice without a click between must give the same picture, otherwise the
        // comparison with the first one would mean nothing.
        EXPECT_EQ(banner.grab().toImage(), shown.back()) << "banner " << shown.size();
        banner.Click();
        shown.push_back(banner.grab().toImage());
        if (shown.back() == shown.front())
            break;
    }
    // A size of 2 would mean that the first click had already brought back the first picture, so
    // there would be a single banner.
    ASSERT_GT(shown.size(), 2u);
    EXPECT_EQ(shown.back(), shown.front()) << "the banners come round again";
    // The last pair is left out because the loop has settled it: had the picture before the last
    // equalled the first one, the loop would have ended there.
    for (size_t i = 1; i + 1 < shown.size(); ++i)
        EXPECT_NE(shown[i], shown[i - 1]);
}

TEST_F(BanrixLibraryTest, TheStandInTakesOneBannerAtATime) {
    TAdImage first;
    first.Loaded();
    ASSERT_TRUE(first.started());
    {
        // The inner scope destroys the second banner while the first is still running, which the
        // checks after it depend on.
        TAdImage second;
        EXPECT_FALSE(second.StartAd());
        EXPECT_FALSE(second.started());
        // A single colour means that no banner was painted on the refused image.
        EXPECT_EQ(colourCount(second.grab().toImage()), 1);
    }
    // The refused banner shut nothing down on its way out.
    EXPECT_EQ(first.Status(), TAdStatusSet{adiIdle});
    EXPECT_GT(colourCount(first.grab().toImage()), 20);
}

TEST_F(BanrixLibraryTest, OnlyTheExactFileInTheProgramFolderIsLoaded) {
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString() + "/";
    // These are the names a library loader might try by itself, with a prefix or suffix added, and
    // the same name in other letter case. None of them may stand in for the exact name.
    for (const char* planted : {"libBanrix.dll.so", "Banrix.dll.so", "banrix.dll", "BANRIX.DLL"})
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kLibraryPath),
                                QString::fromStdString(dir + planted)));
    platform::setProgramDir(dir);
    // Capturing begins after the assertions above, so that an early return cannot leave stderr
    // redirected. The captured text is dropped.
    testing::internal::CaptureStderr();
    TAdImage banner;
    banner.Loaded();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(banner.libraryLoaded());
    EXPECT_FALSE(banner.started());
    EXPECT_TRUE(outside.boxes.empty());
}

// The dynamic symbols of an ELF shared library: what it defines and what it takes from others.
struct DynamicSymbols {
    std::set<std::string> exported;
    std::set<std::string> imported;
};

// Adds the names to symbols without clearing it first. The result is false for an unreadable file,
// one that is not 64-bit ELF, a table reaching past the end, or no dynamic symbol table; symbols
// may then be partly filled.
bool readDynamicSymbols(const std::string& path, DynamicSymbols& symbols) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const auto size = static_cast<std::size_t>(bytes.size());
    // Subtracting instead of adding keeps huge values from wrapping round. With a size of 100,
    // offset 90 and length 20 fail because 20 is more than the 10 bytes left.
    auto fits = [size](std::uint64_t offset, std::uint64_t length) {
        return offset <= size && length <= size - offset;
    };
    Elf64_Ehdr header;
    if (!fits(0, sizeof header))
        return false;
    std::memcpy(&header, bytes.constData(), sizeof header);
    // The entry size must match because section() steps by sizeof(Elf64_Shdr), and the whole
    // header table must fit because section() does no check of its own.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        !fits(header.e_shoff, std::uint64_t(header.e_shnum) * sizeof(Elf64_Shdr)))
        return false;
    // Copies the header out, since the file bytes need not be aligned for the struct. The index
    // must be below e_shnum.
    auto section = [&](int index) {
        Elf64_Shdr shdr;
        std::memcpy(&shdr, bytes.constData() + header.e_shoff + index * sizeof(Elf64_Shdr),
                    sizeof shdr);
        return shdr;
    };
    for (int i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr table = section(i);
        // For a symbol table sh_link is the index of its string table, so it is checked before
        // section() uses it.
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= header.e_shnum)
            continue;
        const Elf64_Shdr names = section(static_cast<int>(table.sh_link));
        if (!fits(table.sh_offset, table.sh_size) || !fits(names.sh_offset, names.sh_size))
            return false;
        // Entry 0 of an ELF symbol table is reserved and is skipped. With 24-byte entries, a table
        // of 72 bytes is read at 24 and 48.
        for (std::uint64_t at = sizeof(Elf64_Sym); at + sizeof(Elf64_Sym) <= table.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.constData() + table.sh_offset + at, sizeof symbol);
            if (symbol.st_name >= names.sh_size)
                return false;
            const char* start = bytes.constData() + names.sh_offset + symbol.st_name;
            // The length is bounded by the rest of the string table, so a last name without a
            // terminator ends there.
            const std::string name(start, strnlen(start, names.sh_size - symbol.st_name));
            const int binding = ELF64_ST_BIND(symbol.st_info);
            // An undefined symbol is an import whatever its binding. A defined local symbol goes
            // into neither set.
            if (symbol.st_shndx == SHN_UNDEF)
                symbols.imported.insert(name);
            else if (binding == STB_GLOBAL || binding == STB_WEAK)
                symbols.exported.insert(name);
        }
        return true;
    }
    return false;
}

TEST(BanrixLibraryFileTest, ExportsExactlyTheEntryPointsAndNoNetworkCalls) {
    DynamicSymbols symbols;
    ASSERT_TRUE(readDynamicSymbols(kLibraryPath, symbols)) << kLibraryPath;
    // Comparing whole sets makes a missing entry point fail as well as an extra one.
    EXPECT_EQ(symbols.exported, std::set<std::string>(std::begin(banrix::kEntryPoints),
                                                      std::end(banrix::kEntryPoints)));
    const std::set<std::string> network = {"socket",
                                           "socketpair",
                                           "connect",
                                           "bind",
                                           "listen",
                                           "accept",
                                           "accept4",
                                           "send",
                                           "sendto",
                                           "sendmsg",
                                           "recv",
                                           "recvfrom",
                                           "recvmsg",
                                           "getaddrinfo",
                                           "getaddrinfo_a",
                                           "getnameinfo",
                                           "freeaddrinfo",
                                           "gethostbyname",
                                           "gethostbyname2",
                                           "gethostbyname_r",
                                           "gethostbyname2_r",
                                           "gethostbyaddr",
                                           "gethostbyaddr_r",
                                           "gethostent",
                                           "res_query",
                                           "res_search",
                                           "res_init",
                                           "res_nquery",
                                           "res_nsearch",
                                           "__res_query",
                                           "inet_pton",
                                           "inet_aton",
                                           "getservbyname",
                                           "getpeername",
                                           "getsockname"};
    for (const std::string& name : symbols.imported)
        EXPECT_EQ(network.count(name), 0u) << "imports " << name;
    EXPECT_FALSE(symbols.imported.empty()); // the parser saw the imports at all
}

} // namespace
