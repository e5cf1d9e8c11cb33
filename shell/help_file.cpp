/*
 * Reads a line-based help format into numbered topics and turns a topic's body into HTML. load
 * fetches the file and leaves the format to parse, which accepts a file whole or not at all.
 * helpBodyHtml works apart from the class: it groups body lines into paragraphs and lists and
 * passes their text through inlineHtml, which escapes it and makes the links.
 */
#include "shell/help_file.h"

#include "engine/text_utils.h"

#include "platform/files.h"
#include "platform/ini_file.h"

#include <sstream>

namespace {

// A help file is a few hundred kilobytes at most; anything far larger is not ours.
constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;
constexpr const char* kMagic = "QUILLBEE-HELP 1";

bool readNumberAfter(const std::string& line, const std::string& word, int& number) {
    return startsWith(line, word) && platform::parseInteger(line.substr(word.size()), number) &&
           number >= 0;
}

// Works character by character, so the ampersand of an entity just written is not escaped a second
// time.
std::string escaped(const std::string& text) {
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// One line of text with its links made anchors; a "[[" without a well-formed link stays text.
std::string inlineHtml(const std::string& text) {
    // "See [[12 Dealing cards]]" becomes "See " and an anchor to topic:12 that reads "Dealing
    // cards". "[[Dealing]]" has no number and blank in front, so it is copied with its brackets,
    // and the search goes on behind them.
    std::string html;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find("[[", at);
        const std::size_t close = open == std::string::npos ? open : text.find("]]", open);
        if (close == std::string::npos) {
            html += escaped(text.substr(at));
            break;
        }
        const std::string link = text.substr(open + 2, close - open - 2);
        const std::size_t blank = link.find(' ');
        int topic = 0;
        if (blank == std::string::npos || !platform::parseInteger(link.substr(0, blank), topic)) {
            html += escaped(text.substr(at, close + 2 - at));
        } else {
            html += escaped(text.substr(at, open - at));
            html += "<a href=\"topic:" + std::to_string(topic) + "\">" +
                    escaped(link.substr(blank + 1)) + "</a>";
        }
        at = close + 2;
    }
    return html;
}

} // namespace

bool HelpFile::load(const std::string& path) {
    std::string contents;
    if (!platform::readFile(path, contents) || contents.size() > kMaxFileSize) {
        *this = HelpFile();
        return false;
    }
    return parse(contents);
}

bool HelpFile::parse(const std::string& contents) {
    *this = HelpFile();
    std::istringstream in(contents);
    std::string line;
    if (!std::getline(in, line) || line != kMagic)
        return false;
    int contentsTopic = 0;
    if (!std::getline(in, line) || !readNumberAfter(line, "CONTENTS ", contentsTopic))
        return false;
    // Topics gather in a local map and move into the object only after the last check, so a
    // refused file leaves the object empty. current may point into the map because std::map does
    // not move its entries on insertion.
    std::map<int, HelpTopic> topics;
    HelpTopic* current = nullptr;
    bool titled = false;
    bool hasBody = false;
    while (std::getline(in, line)) {
        int number = 0;
        if (readNumberAfter(line, "TOPIC ", number)) {
            if ((current && !titled) || topics.count(number))
                return false;
            current = &topics[number];
            titled = false;
            hasBody = false;
        } else if (current && !titled && startsWith(line, "TITLE ")) {
            current->title = line.substr(6);
            titled = true;
        } else if (current && titled && startsWith(line, "|")) {
            // hasBody is tested, not body.empty(): a first line of a lone "|" leaves the body
            // empty, yet the next line still needs its line break.
            current->body += (hasBody ? "\n" : "") + line.substr(1);
            hasBody = true;
        } else if (!line.empty()) {
            return false;
        }
    }
    if ((current && !titled) || !topics.count(contentsTopic))
        return false;
    contents_ = contentsTopic;
    topics_ = std::move(topics);
    return true;
}

// The pointer leads into topics_, so it must not be kept across another load or parse.
const HelpTopic* HelpFile::topic(int number) const {
    const auto found = topics_.find(number);
    return found == topics_.end() ? nullptr : &found->second;
}

// At most one of paragraph and list is open at a time, since starting one ends the other. The
// lines "a", "b", "- c", "- d" give the paragraph "a b" and then one list of two items. Paragraph
// lines are joined before inlineHtml sees them, so a link may run over a line end there, but not
// in a list item.
std::string helpBodyHtml(const std::string& body) {
    std::string html;
    std::string paragraph;
    bool inList = false;
    auto endParagraph = [&] {
        if (!paragraph.empty())
            html += "<p>" + inlineHtml(paragraph) + "</p>\n";
        paragraph.clear();
    };
    auto endList = [&] {
        if (inList)
            html += "</ul>\n";
        inList = false;
    };
    std::istringstream in(body);
    std::string line;
    while (std::getline(in, line)) {
        if (fnTrimRightSpaces(line).empty()) {
            endParagraph();
            endList();
        } else if (startsWith(line, "- ")) {
            endParagraph();
            if (!inList)
                html += "<ul>\n";
            inList = true;
            html += "<li>" + inlineHtml(line.substr(2)) + "</li>\n";
        } else {
            endList();
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    // A body need not end in a blank line, so whatever is still open is closed here.
    endParagraph();
    endList();
    return html;
}
