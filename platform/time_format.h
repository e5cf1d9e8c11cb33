#pragma once
// The user's time format.

namespace platform {

// The character between hours, minutes and seconds in the user's locale; ':' when the locale
// gives none.
char timeSeparator();

} // namespace platform
