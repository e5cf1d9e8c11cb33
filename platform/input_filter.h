#pragma once
// One event filter on the application, switched between three modes: Normal passes everything;
// Swallow drops key presses and left or right mouse presses (moves, releases, paints and timers
// pass); Animation drops key presses and presses of any mouse button and reports each one.
// Shortcut events are caught as well, since Qt fires menu shortcuts before a key press arrives.

#include <functional>

namespace platform {

enum class InputFilterMode { Normal, Swallow, Animation };

// Installs the filter on the running application the first time it is needed.
void setInputFilterMode(InputFilterMode mode);
InputFilterMode inputFilterMode();

// Called in Animation mode for every press that the filter drops.
void setAnimationInputHandler(std::function<void()> handler);

} // namespace platform
