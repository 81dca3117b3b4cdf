// The mouse wheel reaches one window at a time: the window that hooked it
// receives every wheel turn over any of its controls through its handler,
// one call per wheel message, instead of the control under the pointer.
#pragma once

#include <functional>

class QWidget;

// mouseKeys: the held buttons and modifier keys; rotation: the signed wheel
// distance, positive when the wheel turns away from the user; x, y: the
// pointer in the window's coordinates.
using WheelHandler = std::function<void(int mouseKeys, int rotation, int x, int y)>;

// Hooks the wheel for `window`; does nothing while a hook is in place.
void HookMouseWheel(QWidget* window, WheelHandler handler);
// Removes the hook, whichever window holds it; harmless without one.
void UnhookMouseWheel();
// The window that holds the hook, or nullptr.
QWidget* WheelHookedWindow();
