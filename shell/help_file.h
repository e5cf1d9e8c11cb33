#pragma once
// The help file "veltrano.hlp": topics by number, each with a title and a body, and the number
// of the contents topic. The file is written by the help generator from resources/help/.
//
// Format, one item a line: "QUILLBEE-HELP 1", then "CONTENTS <n>", then per topic
// "TOPIC <n>", "TITLE <text>" and its body lines, each behind a "|". In the body, paragraphs
// are separated by blank lines, a line beginning "- " is a list item, and [[<n> text]] links
// to topic n.

#include <map>
#include <string>

struct HelpTopic {
    std::string title;
    std::string body; // lines joined by "\n"
};

class HelpFile {
public:
    // Reads and checks the file; false, with nothing loaded, when it is missing or damaged.
    bool load(const std::string& path);
    bool parse(const std::string& contents);

    int contentsTopic() const { return contents_; }
    // nullptr when the file has no such topic.
    const HelpTopic* topic(int number) const;
    std::size_t topicCount() const { return topics_.size(); }

private:
    int contents_ = 0;
    std::map<int, HelpTopic> topics_;
};

// The body of a topic as HTML: paragraphs, lists, and links "topic:<n>".
std::string helpBodyHtml(const std::string& body);
