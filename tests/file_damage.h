#pragma once
// Damaged files for the tests of the program's readers: the corpus kept in tests/corpus/ (see
// its README.md), and seeded random damage done to a real file.

#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace file_damage {

inline std::string corpusFolder(const std::string& name) {
    return std::string(QUILLBEE_SOURCE_DIR) + "tests/corpus/" + name + "/";
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A plain write, without the sync of the program's own writes: the tests write thousands.
inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct CorpusFile {
    std::string name;
    std::string bytes;
};

// The files of one corpus folder, sorted by name.
inline std::vector<CorpusFile> corpus(const std::string& name) {
    std::vector<CorpusFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpusFolder(name)))
        if (entry.is_regular_file())
            files.push_back({entry.path().filename().string(), readBytes(entry.path().string())});
    std::sort(files.begin(), files.end(),
              [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
    EXPECT_FALSE(files.empty()) << "no corpus in " << corpusFolder(name);
    return files;
}

// A copy of original with one to four random edits: bits flipped, bytes or a 32-bit number set
// to a random or boundary value, bytes inserted or removed, a stretch repeated, the end cut off.
// The same random source gives the same copies.
inline std::string mutate(const std::string& original, std::mt19937& random) {
    std::string bytes = original;
    auto below = [&random](std::size_t n) {
        return n == 0 ? std::size_t(0) : std::size_t(random() % n);
    };
    static const std::uint32_t boundaries[] = {0,          1,          0x7F,       0x80,
                                               0xFF,       0x7FFF,     0xFFFF,     0x7FFFFFFF,
                                               0x80000000, 0xFFFFFFFF, 0xFFFFFFF0, 0x10000};
    const int edits = 1 + int(below(4));
    for (int edit = 0; edit < edits; ++edit) {
        const std::size_t at = below(bytes.size());
        switch (below(bytes.empty() ? 1 : 7)) {
        case 0: // insert a few random bytes
            bytes.insert(at, std::string(1 + below(8), char(random())));
            break;
        case 1: // flip a bit
            bytes[at] = char(bytes[at] ^ (1 << below(8)));
            break;
        case 2: // one random byte
            bytes[at] = char(random());
            break;
        case 3: { // a boundary number, either byte order
            const std::uint32_t value = boundaries[below(std::size(boundaries))];
            const bool bigEndian = below(2) == 1;
            for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = char(value >> (8 * (bigEndian ? 3 - i : i)));
            break;
        }
        case 4: // remove a stretch
            bytes.erase(at, 1 + below(16));
            break;
        case 5: { // repeat a stretch
            const std::string stretch = bytes.substr(at, 1 + below(32));
            bytes.insert(below(bytes.size()), stretch);
            break;
        }
        default: // cut off the end
            bytes.resize(at);
            break;
        }
    }
    return bytes;
}

// Damaged pictures make the decoders complain on the console; the tests want only the result.
class QuietQtMessages {
public:
    QuietQtMessages()
        : previous_(
              qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {
    }
    ~QuietQtMessages() { qInstallMessageHandler(previous_); }
    QuietQtMessages(const QuietQtMessages&) = delete;
    QuietQtMessages& operator=(const QuietQtMessages&) = delete;

private:
    QtMessageHandler previous_;
};

// How many damaged copies each mutation test reads.
inline constexpr int kMutantCount = 3000;

} // namespace file_damage
