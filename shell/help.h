#pragma once
// Help requests: the program's help file and the window it is shown in, as the old application
// object kept them ("<file>><window>"), and the requests that open a topic or the contents.

#include <functional>
#include <string>

enum class HelpCommand {
    Context,    // the topic of the given number; the contents when the file lacks it
    Contents,   // the help file's contents
    HelpOnHelp, // how to use help: the contents, which explain it
};

// The help file with its window after ">", e.g. ".../veltrano.hlp>proc".
void setApplicationHelpFile(const std::string& helpFile);
const std::string& applicationHelpFile();

// Opens the help file named by the application help file at the topic.
void fnHelpCommand(HelpCommand command, int topic);

// The rules of a game (a negative number: the current game) in the help window "rules";
// games of 8000 and up have none.
void fnShowRulesHelp(int game);

// The help file beside the program.
std::string helpFilePath();

// Closes the help window when it is open.
void closeHelpWindow();

// Test seam: while set, requests go to the handler instead of the help window.
struct HelpRequest {
    std::string file;
    std::string window;
    HelpCommand command;
    int topic;
};
void setHelpRequestHandler(std::function<void(const HelpRequest&)> handler);
