/*
 * Checks two text helpers: one fills bracketed placeholders with the names and numbers of this
 * edition, the other turns a kind and a target into an address and hands it to the shell. The
 * fixture replaces the shell's open call with a recorder, so nothing is really opened and a test
 * can read the exact address.
 */
#include "shell/edition_texts.h"

#include "platform/dialogs.h"
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EditionTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Records the address in place of opening it. The returned 42 counts as success, so
        // fnOpenURL reports true.
        platform::setShellOpenHandler([this](const std::string& address) {
            opened.push_back(address);
            return 42;
        });
    }
    // The handler holds this, so it has to be removed before the fixture is destroyed.
    void TearDown() override { platform::setShellOpenHandler(nullptr); }

    std::vector<std::string> opened;
};

TEST_F(EditionTextsTest, PlaceholdersReplaceTheirFirstOccurrenceOnly) {
    EXPECT_EQ(fnExpandPlaceholders("A&bout [Program]..."), "A&bout Quillbee...");
    EXPECT_EQ(fnExpandPlaceholders("[Program] and [Program]"), "Quillbee and [Program]");
    EXPECT_EQ(fnExpandPlaceholders("&Upgrade to [Program_sw]..."), "&Upgrade to Veltrano 2000...");
    EXPECT_EQ(fnExpandPlaceholders("[GameNum_fw] of [GameNum_sw]"), "5 of 200");
    EXPECT_EQ(fnExpandPlaceholders("no placeholder"), "no placeholder");
}

TEST_F(EditionTextsTest, LinksGetTheirSchemeFromTheKind) {
    struct Case {
        const char* kind;
        const char* target;
        const char* address;
    };
    const Case cases[] = {
        {"HTTP", "www.quillbee.example/a.htm", "http://www.quillbee.example/a.htm"},
        {"http", "https://www.quillbee.example/", "https://www.quillbee.example/"},
        {"HTTP", "http://www.quillbee.example/", "http://www.quillbee.example/"},
        // The scheme test is case-sensitive, so a capital scheme gets a second prefix.
        {"HTTP", "HTTP://www.quillbee.example/", "http://HTTP://www.quillbee.example/"},
        {"Email", "news@quillbee-games.example", "mailto:news@quillbee-games.example"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the size of 1 means that exactly this call opened something.
        opened.clear();
        EXPECT_TRUE(fnOpenURL(c.kind, c.target)) << c.kind << " " << c.target;
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.address);
    }
}

TEST_F(EditionTextsTest, UnknownKindsAndControlCharactersOpenNothing) {
    std::vector<std::string> boxes;
    platform::setMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return platform::IdOk;
    });
    EXPECT_FALSE(fnOpenURL("ftp", "ftp.example"));
    EXPECT_EQ(boxes, std::vector<std::string>{"Error in parameters"});
    // The kind is a known one here, so it is the line break in the target that makes the call
    // fail.
    EXPECT_FALSE(fnOpenURL("EMAIL", "a@b.example?subject=x\r\nBcc: c@d.example"));
    EXPECT_TRUE(opened.empty());
    // The handler refers to the local boxes and must not outlive it.
    platform::setMessageBoxHandler(nullptr);
}

} // namespace
