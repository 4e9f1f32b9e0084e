#pragma once
// The playtest tool's little language: one command a line, read from a file or standard input.
//   wait NAME          until the widget NAME is visible and uncovered
//   tap NAME           press and release on it
//   hold NAME          press, keep it pressed for a second and a half, release
//   drag FROM TO       press on FROM, move to TO over several frames, release
//   drag-hold FROM TO  the same, but the finger stays down on TO (a picture taken now shows the drag)
//   release            lift the finger that drag-hold left down
//   scroll NAME        drag the scroll view that holds NAME until NAME can be touched
//   type TEXT          type the rest of the line into whatever is selected
//   clear              erase what the selected field holds
//   advance 3h         wait with the game running (units s, m, h, d; they may be combined: 1d2h)
//   shot FILE.png      save what is on screen
//   tree               print the visible widgets with their names, texts and rectangles
//   gesture            hold both mouse buttons and let them go together (the administrator's switch)
//   backend admin      (first command only) play against an in-process backend stand-in that makes the
//                      player an administrator
// Blank lines and lines starting with '#' are skipped. A board cell is named "cell:X,Y": its figure or
// item when touched, its ground when a drag ends there; "zone:sell" and "zone:sellall" are the sell zones.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

enum class CommandKind {
    Wait,
    Tap,
    Hold,
    Drag,
    DragHold,
    Release,
    Scroll,
    Type,
    Clear,
    Advance,
    Shot,
    Tree,
    Gesture,
    Backend
};

struct Command {
    CommandKind kind;
    std::vector<std::string> arguments;
    double seconds = 0.0;  // for advance
    int line = 0;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole script; the first bad line throws with its number and what is wrong.
std::vector<Command> ParseScript(const std::string& text);
// "90s", "5m", "3h", "2d", "1d2h30m"; nothing for anything else.
std::optional<double> ParseDuration(const std::string& text);

}  // namespace playtest
