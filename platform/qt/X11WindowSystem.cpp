#include "platform/qt/X11WindowSystem.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <cstdlib>

namespace quibbix {

bool X11WindowSystem::leftButtonDownNow() const {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_query_pointer_reply_t* const reply =
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root), nullptr);
    if (reply == nullptr) {
        return false;
    }
    const bool down = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    std::free(reply);
    return down;
}

// A compositing manager owns the selection _NET_WM_CM_S<screen>. Without one an X server shows no
// alpha at all, and a window with an alpha channel only costs more to create.
bool X11WindowSystem::composites() const {
    // The screen $DISPLAY names; on a display of one X screen, which is nearly every one, it is 0.
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        screen = 0;
    }
    std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* const atom = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 1, static_cast<uint16_t>(name.size()), name.constData()),
        nullptr);
    if (atom == nullptr) {
        return true;
    }
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE) {
        return false;  // no client ever claimed it
    }
    xcb_get_selection_owner_reply_t* const owner = xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection), nullptr);
    const bool owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

}  // namespace quibbix
