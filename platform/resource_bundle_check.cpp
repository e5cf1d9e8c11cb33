/*
 * Walks the tree of a resource bundle from its root folder and stops at the first thing that does
 * not hold. The header check comes first, because it sets the offsets, node size and node count on
 * which the later reads rely. The walk then checks the name of each child it reaches and the data
 * of each file, keeping a running total of unpacked sizes. A failure is recorded as text and
 * handed up as false. The checker refers to the caller's bytes without copying them, so they must
 * outlive it.
 */
#include "platform/resource_bundle_check.h"

#include <zlib.h>

#include <array>
#include <vector>

namespace platform {

namespace {

// The layout written by the resource compiler, all numbers big-endian:
// header  "qres", version, tree offset, data offset, names offset (+ flags from version 3);
// node    name offset (4), flags (2), then for a folder child count (4) and first child's node
//         number (4), for a file territory (2), language (2) and data offset (4); from version 2
//         each node ends with a time stamp (8);
// name    length in UTF-16 units (2), lookup hash (4), the units (2 each);
// data    length (4) and the bytes; a compressed entry's bytes start with its unpacked length
//         (4), followed by a zlib stream.
constexpr std::uint16_t kCompressed = 0x01;
constexpr std::uint16_t kFolder = 0x02;

class BundleCheck {
public:
    explicit BundleCheck(const std::string& bytes) : bytes_(bytes) {}

    bool run();
    std::string fault;

private:
    // Returns false so that a check can record its reason and leave in one statement.
    bool fail(std::string why) {
        fault = std::move(why);
        return false;
    }
    // Subtracts after the first test instead of adding, so no sum can wrap. An empty range at the
    // very end counts as inside.
    bool has(std::uint64_t at, std::uint64_t count) const {
        return at <= bytes_.size() && count <= bytes_.size() - at;
    }
    // Big-endian and without a bounds check: the caller must have proved the range, through has or
    // through an index below nodeCount_.
    std::uint32_t number(std::uint64_t at, int count) const {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes_[at + std::uint64_t(i)]);
        return value;
    }
    std::uint64_t node(std::uint64_t index) const { return tree_ + index * nodeSize_; }

    bool checkHeader();
    bool checkName(std::uint64_t index, std::uint32_t& hash);
    bool checkData(std::uint64_t index, bool compressed);
    bool unpacksTo(std::uint64_t at, std::uint64_t length, std::uint64_t expected) const;

    const std::string& bytes_;
    std::uint64_t tree_ = 0, data_ = 0, names_ = 0;
    // The number of whole nodes that fit between the tree offset and the end of the file: an upper
    // bound, since the bundle states no count.
    std::uint64_t nodeSize_ = 14, nodeCount_ = 0;
    std::uint64_t unpackedTotal_ = 0;
};

// The hash that the resource lookup compares before it compares a name.
std::uint32_t lookupHash(const std::vector<std::uint16_t>& units) {
    std::uint32_t hash = 0;
    for (std::uint16_t unit : units) {
        // The hash is below 2^28 here, so the shift loses nothing. The four top bits are then
        // folded into bits 5 to 8 and cleared. For "ab": 0x61, then 0x610 + 0x62 = 0x672.
        hash = (hash << 4) + unit;
        hash ^= (hash & 0xF0000000u) >> 23;
        hash &= 0x0FFFFFFFu;
    }
    return hash;
}

bool BundleCheck::checkHeader() {
    if (!has(0, 20) || bytes_.compare(0, 4, "qres") != 0)
        return fail("not a resource bundle");
    const std::uint32_t version = number(4, 4);
    if (version < 1 || version > 3)
        return fail("unknown format version " + std::to_string(version));
    const std::uint64_t headerSize = version >= 3 ? 24 : 20;
    if (!has(0, headerSize))
        return fail("header cut short");
    // Version 3 names the kinds of compression in use; only zlib is accepted.
    if (version >= 3 && (number(20, 4) & ~std::uint32_t(kCompressed)) != 0)
        return fail("unknown bundle flags");
    tree_ = number(8, 4);
    data_ = number(12, 4);
    names_ = number(16, 4);
    // An offset equal to the file size is refused too, so at least one byte follows each and the
    // subtraction below cannot wrap.
    for (std::uint64_t offset : {tree_, data_, names_})
        if (offset < headerSize || offset >= bytes_.size())
            return fail("header offset outside the file");
    nodeSize_ = version == 1 ? 14 : 22;
    // 100 bytes after the tree offset hold four nodes of 22 bytes; the 12 left over are ignored.
    nodeCount_ = (bytes_.size() - tree_) / nodeSize_;
    if (nodeCount_ == 0)
        return fail("no root folder");
    return true;
}

// Hands back the stored hash, which run needs to check the order of the children.
bool BundleCheck::checkName(std::uint64_t index, std::uint32_t& hash) {
    const std::uint64_t at = names_ + number(node(index), 4);
    // Six bytes are the length and the hash, read before the units themselves are known to fit.
    if (!has(at, 6))
        return fail("name of node " + std::to_string(index) + " outside the file");
    const std::uint32_t length = number(at, 2);
    hash = number(at + 2, 4);
    if (length == 0 || !has(at + 6, 2ull * length))
        return fail("name of node " + std::to_string(index) + " empty or cut short");
    std::vector<std::uint16_t> units(length);
    for (std::uint32_t i = 0; i < length; ++i)
        units[i] = static_cast<std::uint16_t>(number(at + 6 + 2ull * i, 2));
    for (std::uint32_t i = 0; i < length; ++i) {
        const std::uint16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A low surrogate met here has no high one before it, because a valid pair is stepped over
        // below. The end of the name is tested before the next unit is read.
        if (unit == 0 || unit == '/' || low ||
            (high && (i + 1 == length || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)))
            return fail("name of node " + std::to_string(index) + " malformed");
        if (high)
            ++i;
    }
    // These two names, like a slash inside a name, would act as steps in a path.
    if ((length == 1 && units[0] == '.') || (length == 2 && units[0] == '.' && units[1] == '.'))
        return fail("name of node " + std::to_string(index) + " malformed");
    // Lookups compare this hash first, so an entry with a wrong one could not be found by its
    // name.
    if (lookupHash(units) != hash)
        return fail("name of node " + std::to_string(index) + " has the wrong hash");
    return true;
}

// Unpacks into one scratch buffer that is overwritten each round, since the count is what matters.
// The loop stops once more than expected has come out, so an oversized stream costs at most one
// extra buffer of work.
bool BundleCheck::unpacksTo(std::uint64_t at, std::uint64_t length, std::uint64_t expected) const {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes_.data() + at));
    stream.avail_in = static_cast<uInt>(length);
    std::array<Bytef, 65536> scratch;
    std::uint64_t produced = 0;
    int result = Z_OK;
    while (result == Z_OK && produced <= expected) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        result = inflate(&stream, Z_NO_FLUSH);
        produced += scratch.size() - stream.avail_out;
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break; // the input ended before the stream did
    }
    inflateEnd(&stream);
    // The stream must have ended properly, with the exact size and no input left over.
    return result == Z_STREAM_END && produced == expected && stream.avail_in == 0;
}

bool BundleCheck::checkData(std::uint64_t index, bool compressed) {
    // In a file node the data offset follows name (4), flags (2), territory (2) and language (2),
    // hence 10.
    const std::uint64_t at = data_ + number(node(index) + 10, 4);
    const std::string which = "data of node " + std::to_string(index);
    if (!has(at, 4))
        return fail(which + " outside the file");
    const std::uint64_t length = number(at, 4);
    if (!has(at + 4, length))
        return fail(which + " reaches past the end of the file");
    std::uint64_t unpacked = length;
    if (compressed) {
        if (length < 4)
            return fail(which + " cut short");
        unpacked = number(at + 4, 4);
    }
    if (unpacked > kMaxBundleEntryBytes)
        return fail(which + " larger than an entry may be");
    // The stated size is counted before anything is unpacked, so both limits bound the work of
    // unpacksTo.
    unpackedTotal_ += unpacked;
    if (unpackedTotal_ > kMaxBundleTotalBytes)
        return fail("entries larger than a bundle may hold");
    // The stream starts after the block length and the unpacked length, 4 bytes each; the block
    // length includes the second, hence length - 4.
    if (compressed && !unpacksTo(at + 8, length - 4, unpacked))
        return fail(which + " does not unpack to its stated size");
    return true;
}

bool BundleCheck::run() {
    if (bytes_.size() > kMaxBundleFileBytes)
        return fail("larger than a bundle may be");
    if (!checkHeader())
        return false;
    if ((number(node(0) + 4, 2) & kFolder) == 0)
        return fail("the root is not a folder");
    // Every node is reached at most once, so the walk ends and the tree holds no loop.
    std::vector<bool> reached(nodeCount_, false);
    // A list of folders still to visit instead of recursion, so deep nesting does not use up the
    // call stack.
    std::vector<std::uint64_t> folders = {0};
    reached[0] = true;
    while (!folders.empty()) {
        const std::uint64_t folder = folders.back();
        folders.pop_back();
        const std::uint64_t count = number(node(folder) + 6, 4);
        const std::uint64_t first = number(node(folder) + 10, 4);
        // With 10 nodes and first 8, a count of 3 exceeds the 2 that remain and is refused. An
        // empty folder may have first equal to nodeCount_.
        if (first > nodeCount_ || count > nodeCount_ - first)
            return fail("children of node " + std::to_string(folder) + " outside the tree");
        // The order is judged within one folder, so it starts afresh here. Equal hashes pass,
        // since different names can share one.
        std::uint32_t previousHash = 0;
        for (std::uint64_t child = first; child < first + count; ++child) {
            if (reached[child])
                return fail("node " + std::to_string(child) + " reached twice");
            reached[child] = true;
            std::uint32_t hash = 0;
            if (!checkName(child, hash))
                return false;
            if (hash < previousHash)
                return fail("children of node " + std::to_string(folder) + " out of order");
            previousHash = hash;
            const std::uint32_t flags = number(node(child) + 4, 2);
            // Compared whole, not bit by bit, so a folder also marked as compressed falls through
            // to the unknown flags.
            if (flags == kFolder)
                folders.push_back(child);
            else if (flags == 0 || flags == kCompressed) {
                if (!checkData(child, flags == kCompressed))
                    return false;
            } else
                return fail("node " + std::to_string(child) + " has unknown flags");
        }
    }
    return true;
}

} // namespace

bool checkResourceBundle(const std::string& contents, std::string* fault) {
    BundleCheck check(contents);
    const bool sound = check.run();
    // Written on success as well, which leaves the caller's text empty.
    if (fault)
        *fault = check.fault;
    return sound;
}

} // namespace platform
