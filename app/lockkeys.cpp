/*
 * Looks up a lock key's indicator by its name on the X server, and gives no value when a step on
 * the way fails.
 */
#include "lockkeys.h"

#ifdef GYRELITH_HAVE_XKB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#endif

std::optional<bool> LockKeyState(LockKey key) {
#ifdef GYRELITH_HAVE_XKB
    // Null before the application object exists and on platforms other than X11, such as Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    const char* name = key == LockKey::Caps  ? "Caps Lock"
                       : key == LockKey::Num ? "Num Lock"
                                             : "Scroll Lock";
    // True asks for an existing atom only; None means the server does not know the name.
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
#else
    (void)key;
    return std::nullopt;
#endif
}
