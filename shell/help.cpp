/*
 * Turns help requests into a topic or the contents, shown in one reused window. The help file
 * setting, the handler and the window live in function-local statics that the functions here
 * share. fnHelpCommand splits the setting, then either gives the request to the handler or loads
 * the file and shows it; fnShowRulesHelp goes the same way with the setting swapped for the length
 * of the call.
 */
#include "shell/help.h"

#include "engine/settings_record.h"
#include "engine/text_utils.h"
#include "engine/utilities.h"
#include "shell/help_file.h"
#include "shell/help_window.h"

#include <QApplication>

#include <memory>

namespace {

std::string& helpFileSetting() {
    static std::string helpFile;
    return helpFile;
}

std::function<void(const HelpRequest&)>& requestHandler() {
    static std::function<void(const HelpRequest&)> handler;
    return handler;
}

// closeHelpWindow has to run while the QApplication still exists: widgets must not outlive it, and
// this static would otherwise hold one until the program exits.
std::unique_ptr<THelpWindow>& helpWindow() {
    static std::unique_ptr<THelpWindow> window;
    return window;
}

} // namespace

void setApplicationHelpFile(const std::string& helpFile) {
    helpFileSetting() = helpFile;
}

const std::string& applicationHelpFile() {
    return helpFileSetting();
}

std::string helpFilePath() {
    return programDir() + "veltrano.hlp";
}

void fnHelpCommand(HelpCommand command, int topic) {
    const std::string& setting = helpFileSetting();
    // The last ">" divides the parts: "veltrano.hlp>rules" gives the file "veltrano.hlp" and the
    // window "rules". Without one, the whole setting is the file.
    const std::size_t mark = setting.rfind('>');
    HelpRequest request;
    request.file = mark == std::string::npos ? setting : setting.substr(0, mark);
    request.window = mark == std::string::npos ? "" : setting.substr(mark + 1);
    request.command = command;
    request.topic = topic;
    if (requestHandler()) {
        requestHandler()(request);
        return;
    }
    HelpFile file;
    if (!file.load(request.file)) {
        fnShowInfo("Cannot open the help file " + request.file + ".");
        return;
    }
    if (!helpWindow()) {
        helpWindow() = std::make_unique<THelpWindow>();
        // The first showing stands over the window the request came from.
        if (const QWidget* from = QApplication::activeWindow())
            helpWindow()->move(from->geometry().center() - helpWindow()->rect().center());
    }
    THelpWindow& window = *helpWindow();
    if (command == HelpCommand::Context)
        window.showTopic(file, topic);
    else
        window.showContents(file);
    window.show();
    window.raise();
    window.activateWindow();
}

void fnShowRulesHelp(int game) {
    if (game < 0)
        game = strToIntDef(fnTrimLeftSpaces(fnGetSetting(Setting::Game)), -1);
    if (game >= 8000)
        return;
    const std::string kept = helpFileSetting();
    helpFileSetting() = programDir() + "veltrano.hlp>rules";
    // Rules topics are numbered from 3000, so game 12 opens topic 3012.
    fnHelpCommand(HelpCommand::Context, 3000 + game);
    helpFileSetting() = kept;
}

void closeHelpWindow() {
    helpWindow().reset();
}

void setHelpRequestHandler(std::function<void(const HelpRequest&)> handler) {
    requestHandler() = std::move(handler);
}
