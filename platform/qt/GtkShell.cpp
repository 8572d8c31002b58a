/*
 * Binds the compositor's gtk_shell1 global on a private Wayland event queue and uses it to mark
 * one window's surface modal. bind returns null off Wayland, when any step fails or when the
 * global is not offered; announce, called during its roundtrip, binds the shell and notes whether
 * a decoration manager is offered. The destructor destroys what was bound and flushes before
 * dropping the queue.
 */
#include "platform/qt/GtkShell.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "gtk-shell-client-protocol.h"

namespace quibbix {

namespace {

// The version this program knows; mutter 43 offers 5.
constexpr std::uint32_t KnownShellVersion = 4;

}  // namespace

std::unique_ptr<GtkShell> GtkShell::bind() {
    // Any platform name beginning with "wayland" counts.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return nullptr;
    }
    QPlatformNativeInterface* const native = QGuiApplication::platformNativeInterface();
    auto* const display =
        static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (display == nullptr) {
        return nullptr;
    }
    // A queue of its own, so the roundtrip below dispatches only this registry's events and none
    // of Qt's.
    wl_event_queue* const queue = wl_display_create_queue(display);
    if (queue == nullptr) {
        return nullptr;
    }
    // Made before the steps that can fail, so its destructor frees the queue on each early return.
    std::unique_ptr<GtkShell> shell(new GtkShell(display, queue));
    // The wrapper puts the registry on the private queue without moving the display proxy that Qt
    // uses.
    auto* const wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    if (wrapped == nullptr) {
        return nullptr;
    }
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    shell->registry_ = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    static const wl_registry_listener listener = {
        .global = &GtkShell::announce,
        .global_remove = [](void*, wl_registry*, std::uint32_t) {},
    };
    wl_registry_add_listener(shell->registry_, &listener, shell.get());
    // The roundtrip returns once the server has announced all globals; no shell by then means it
    // is not offered.
    if (wl_display_roundtrip_queue(display, queue) < 0 || shell->shell_ == nullptr) {
        return nullptr;
    }
    return shell;
}

void GtkShell::announce(void* data, wl_registry* registry, std::uint32_t name,
                        const char* interface, std::uint32_t version) {
    auto* const shell = static_cast<GtkShell*>(data);
    if (std::strcmp(interface, gtk_shell1_interface.name) == 0 && shell->shell_ == nullptr) {
        // Caps the bound version at the one known here: an offer of 5 binds 4.
        shell->shellVersion_ = std::min(version, KnownShellVersion);
        shell->shell_ = static_cast<gtk_shell1*>(
            wl_registry_bind(registry, name, &gtk_shell1_interface, shell->shellVersion_));
    } else if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0 ||
               std::strcmp(interface, "org_kde_kwin_server_decoration_manager") == 0) {
        shell->compositorDrawsTitleBars_ = true;
    }
}

GtkShell::~GtkShell() {
    if (surface_ != nullptr) {
        // The release request exists only from a certain interface version, so older bindings use
        // destroy.
        if (shellVersion_ >= GTK_SURFACE1_RELEASE_SINCE_VERSION) {
            gtk_surface1_release(surface_);
        } else {
            gtk_surface1_destroy(surface_);
        }
    }
    if (shell_ != nullptr) {
        gtk_shell1_destroy(shell_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    // Sends the destroy requests before the queue goes.
    wl_display_flush(display_);
    wl_event_queue_destroy(queue_);
}

void GtkShell::setModal(QWindow* window) {
    // Only the first window given takes effect; later calls do nothing.
    if (surface_ != nullptr) {
        return;
    }
    QPlatformNativeInterface* const native = QGuiApplication::platformNativeInterface();
    auto* const surface =
        static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    if (surface == nullptr) {
        return;
    }
    // The window's surface is wrapped once and marked modal right away.
    surface_ = gtk_shell1_get_gtk_surface(shell_, surface);
    gtk_surface1_set_modal(surface_);
    // Before the window's first picture, which the toolkit commits next.
    wl_display_flush(display_);
}

}  // namespace quibbix
