// Writes the help file "veltrano.hlp" from the readable topics in resources/help/: one file per
// topic, named "<topic number>.txt", its first line the title and the rest the body. The
// contents topic must exist and every link must name a topic that does.
//
// helpfile <source folder> <help file>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kContentsTopic = 1000;

struct Topic {
    std::string title;
    std::vector<std::string> body;
};

// At most five digits are accepted, so the greatest number is 99999 and std::stoi can neither
// throw nor overflow on a text that passed. The empty text is refused too, as are signs and
// blanks.
bool isNumber(const std::string& text) {
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Fails when the file cannot be opened or its title is blank; an empty file leaves the title empty
// and so fails as well. A topic with a title and no body is accepted.
bool readTopic(const std::filesystem::path& path, Topic& topic) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so a line ended by CR LF still carries its CR here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first)
            topic.title = line;
        else
            topic.body.push_back(line);
        first = false;
    }
    // Blank lines are cut only at the two ends of the body; those between paragraphs stay.
    while (!topic.body.empty() && blank(topic.body.front()))
        topic.body.erase(topic.body.begin());
    while (!topic.body.empty() && blank(topic.body.back()))
        topic.body.pop_back();
    return !blank(topic.title);
}

// The topic numbers that the body's links "[[<n> text]]" name; false for a link without one.
bool linkTargets(const std::string& line, std::vector<int>& targets) {
    // Each round handles one link and goes on behind its "]]", so "[[1010 Rules]] or [[1020
    // Score]]" yields 1010 and 1020. Targets found before a malformed link stay in the list, and
    // main still checks them.
    for (std::size_t at = line.find("[["); at != std::string::npos; at = line.find("[[", at)) {
        const std::size_t close = line.find("]]", at);
        // The blank that ends the number must come before the "]]". In "[[1010]] x" it lies behind
        // it, so the link is refused; in "[[ x]]" the number is empty and isNumber refuses it.
        const std::size_t blankAt = line.find(' ', at);
        if (close == std::string::npos || blankAt == std::string::npos || blankAt > close ||
            !isNumber(line.substr(at + 2, blankAt - at - 2)))
            return false;
        targets.push_back(std::stoi(line.substr(at + 2, blankAt - at - 2)));
        at = close + 2;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpfile <source folder> <help file>\n");
        return 2;
    }
    // The ordered map puts the topics into the help file by ascending number, whatever order the
    // folder is listed in.
    std::map<int, Topic> topics;
    // Only ever cleared, so one run reports the problems of all topics before it gives up; nothing
    // is written until it has been tested.
    bool ok = true;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        const std::filesystem::path path = entry.path();
        if (path.extension() != ".txt")
            continue;
        const std::string stem = path.stem().string();
        Topic topic;
        if (!isNumber(stem) || !readTopic(path, topic)) {
            std::fprintf(stderr,
                         "helpfile: %s: the name must be a topic number and the first "
                         "line a title\n",
                         path.string().c_str());
            ok = false;
            continue;
        }
        topics[std::stoi(stem)] = std::move(topic);
    }
    if (!topics.count(kContentsTopic)) {
        std::fprintf(stderr, "helpfile: the contents topic %d.txt is missing\n", kContentsTopic);
        ok = false;
    }
    // Links are checked only after the whole folder is read, because a topic may link to one that
    // is listed later.
    for (const auto& [number, topic] : topics)
        for (const std::string& line : topic.body) {
            std::vector<int> targets;
            if (!linkTargets(line, targets)) {
                std::fprintf(stderr, "helpfile: topic %d: a link is not [[<number> text]]: %s\n",
                             number, line.c_str());
                ok = false;
            }
            for (int target : targets)
                if (!topics.count(target)) {
                    std::fprintf(stderr, "helpfile: topic %d links to the missing topic %d\n",
                                 number, target);
                    ok = false;
                }
        }
    if (!ok)
        return 1;

    std::ostringstream out;
    out << "QUILLBEE-HELP 1\nCONTENTS " << kContentsTopic << "\n";
    for (const auto& [number, topic] : topics) {
        out << "TOPIC " << number << "\nTITLE " << topic.title << "\n";
        // The leading "|" keeps body text apart from the keyword lines: a body line "TOPIC 5"
        // becomes "|TOPIC 5", and a blank one is still written as "|".
        for (const std::string& line : topic.body)
            out << "|" << line << "\n";
    }
    // Written beside the target and then renamed to it; the inner block closes the stream before
    // the rename.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) {
            std::fprintf(stderr, "helpfile: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, argv[2], error);
    if (error) {
        std::fprintf(stderr, "helpfile: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
