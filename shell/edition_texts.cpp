/*
 * Fills product names and game counts into texts and hands web and mail addresses to the desktop.
 * fnExpandPlaceholders runs a fixed chain of single replacements on a copy of the text. fnOpenURL
 * first builds the full address from kind and target, then checks the finished string, and only
 * then passes it to fnShellOpen.
 */
#include "shell/edition_texts.h"

#include "engine/main_game.h"
#include "engine/utilities.h"

#include <algorithm>
#include <cctype>

namespace {

void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A line break or other control character could smuggle a header into a mail link or
// split an address; such addresses are never opened.
bool hasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return c < 32 || c == 127; });
}

} // namespace

std::string fnExpandPlaceholders(const std::string& text) {
    // A null MainGame counts as not the collection, so the text then says Quillbee.
    const bool collection = MainGame && MainGame->CollectionEdition == 1;
    std::string expanded = text;
    // The closing bracket is part of the search text, so this cannot hit the start of
    // "[Program_sw]".
    replaceFirst(expanded, "[Program]", collection ? "Veltrano 2000" : "Quillbee");
    replaceFirst(expanded, "[Program_sw]", "Veltrano 2000");
    replaceFirst(expanded, "[GameNum_sw]", "200");
    replaceFirst(expanded, "[GameNum_fw]", "5");
    return expanded;
}

bool fnOpenURL(const std::string& kind, const std::string& target) {
    const std::string upperKind = upperCase(kind);
    std::string address;
    if (upperKind == "EMAIL") {
        address = "mailto:" + target;
    } else if (upperKind == "HTTP") {
        address = startsWith(target, "http://") || startsWith(target, "https://")
                      ? target
                      : "http://" + target;
    } else {
        fnShowInfo("Error in parameters");
        return false;
    }
    if (hasControlCharacter(address))
        return false;
    constexpr int kShowNoActivate = 4;
    // Follows the Windows ShellExecute convention: values above 32 mean success, the rest are
    // error codes.
    return fnShellOpen(address, "", "", kShowNoActivate) > 32;
}
