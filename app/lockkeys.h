#pragma once

#include <optional>

enum class LockKey { Caps, Num, Scroll };

// Whether the lock key's indicator is on, read from the X server's XKB indicator state; no
// value where the platform does not let the program read it (not X11, or built without XKB).
std::optional<bool> LockKeyState(LockKey key);
