/*
 * Turns the text of a playtest script into a list of commands, checking each line's form before
 * anything is played. ParseScript goes line by line and lets the first word choose the command's
 * kind and how many arguments it takes; ParseDuration reads the time given to 'advance'. A bad
 * line throws at once, so the caller gets the whole list or nothing. No state is kept between
 * calls.
 */
#include "PlaytestScript.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <sstream>

namespace playtest {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Cuts the original line instead of joining its words, so spacing inside and after the text
// survives: "type a  b" gives "a  b" with both spaces.
std::string RestAfterFirstWord(const std::string& line) {
    const auto start = line.find_first_not_of(" \t");
    const auto space = line.find_first_of(" \t", start);
    if (space == std::string::npos) return {};
    const auto rest = line.find_first_not_of(" \t", space);
    return rest == std::string::npos ? std::string() : line.substr(rest);
}

}  // namespace

// Adds up number-and-unit pairs from left to right: "1d2h30m" is 86400 + 7200 + 1800 = 95400.
// Units may come in any order or repeat. A sign is not accepted, so the sum is not negative.
std::optional<double> ParseDuration(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double total = 0.0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = i;
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
        // No digits before a unit, as in "h", or no unit after the digits, as in "90", makes the
        // whole text invalid.
        if (start == i || i >= text.size()) return std::nullopt;
        const auto number = platform::Numbers::ParseDouble(text.substr(start, i - start));
        if (!number) return std::nullopt;
        double unit = 0.0;
        switch (text[i]) {
            case 's': unit = 1.0; break;
            case 'm': unit = 60.0; break;
            case 'h': unit = 3600.0; break;
            case 'd': unit = 86400.0; break;
            default: return std::nullopt;
        }
        total += *number * unit;
        ++i;
    }
    return total;
}

std::vector<Command> ParseScript(const std::string& text) {
    std::vector<Command> commands;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number in an error matches the script file.
        ++number;
        // A CRLF script leaves '\r' on the line; splitting into words would drop it, but 'type'
        // would send it on as text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto words = Words(line);
        if (words.empty() || words[0].starts_with("#")) continue;
        const std::string& verb = words[0];
        // The verb itself is in the word list, hence the one added to the count.
        auto expect = [&](std::size_t count) {
            if (words.size() != count + 1)
                throw ScriptError(
                    fmt::format("line {}: '{}' takes {} argument{}", number, verb, count, count == 1 ? "" : "s"));
        };
        // Tree is the starting kind, which is why the 'tree' branch below only checks its
        // arguments.
        Command command{CommandKind::Tree, {}, 0.0, number};
        if (verb == "wait" || verb == "tap" || verb == "hold" || verb == "scroll" || verb == "shot") {
            expect(1);
            command.kind = verb == "wait"     ? CommandKind::Wait
                           : verb == "tap"    ? CommandKind::Tap
                           : verb == "hold"   ? CommandKind::Hold
                           : verb == "scroll" ? CommandKind::Scroll
                                              : CommandKind::Shot;
            command.arguments = {words[1]};
        } else if (verb == "drag" || verb == "drag-hold") {
            expect(2);
            command.kind = verb == "drag" ? CommandKind::Drag : CommandKind::DragHold;
            command.arguments = {words[1], words[2]};
        } else if (verb == "release") {
            expect(0);
            command.kind = CommandKind::Release;
        } else if (verb == "type") {
            command.kind = CommandKind::Type;
            command.arguments = {RestAfterFirstWord(line)};
            if (command.arguments[0].empty()) throw ScriptError(fmt::format("line {}: 'type' needs a text", number));
        } else if (verb == "clear") {
            expect(0);
            command.kind = CommandKind::Clear;
        } else if (verb == "advance") {
            expect(1);
            const auto seconds = ParseDuration(words[1]);
            // Tests whether a duration was read, not its value, so "0s" is accepted.
            if (!seconds)
                throw ScriptError(
                    fmt::format("line {}: '{}' is not a duration such as 90s, 5m or 3h", number, words[1]));
            command.kind = CommandKind::Advance;
            command.seconds = *seconds;
        } else if (verb == "tree") {
            expect(0);
        } else if (verb == "gesture") {
            expect(0);
            command.kind = CommandKind::Gesture;
        } else if (verb == "backend") {
            expect(1);
            // Comments and blank lines may stand before it, since only parsed commands are
            // counted.
            if (words[1] != "admin" || !commands.empty())
                throw ScriptError(fmt::format("line {}: only 'backend admin', as the first command", number));
            command.kind = CommandKind::Backend;
        } else {
            throw ScriptError(fmt::format("line {}: unknown command '{}'", number, verb));
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace playtest
