#pragma once

#include <cstdint>
#include <memory>

class QWindow;
struct gtk_shell1;
struct gtk_surface1;
struct wl_display;
struct wl_event_queue;
struct wl_registry;

// GNOME's own Wayland extension, gtk_shell1, as mutter offers it: the only way a Wayland program
// can tell mutter that a window is a dialog, which mutter then places over its parent. Bound on an
// event queue of its own, so that nothing of it mixes with the toolkit's.
namespace quibbix {

class GtkShell {
  public:
    // The extension of the compositor the program shows on; none where the program is not on
    // Wayland or the compositor does not offer it.
    static std::unique_ptr<GtkShell> bind();

    GtkShell(const GtkShell&) = delete;
    GtkShell& operator=(const GtkShell&) = delete;
    ~GtkShell();

    // Whether the compositor draws windows' title bars itself when asked (it offers the
    // xdg-decoration extension); if not, the toolkit draws its own.
    bool compositorDrawsTitleBars() const { return compositorDrawsTitleBars_; }

    // Makes `window`, a transient window that is shown but not drawn yet, a modal dialog of its
    // parent; mutter places it when it first draws. Once per window.
    void setModal(QWindow* window);

  private:
    GtkShell(wl_display* display, wl_event_queue* queue) : display_(display), queue_(queue) {}
    static void announce(void* data, wl_registry* registry, std::uint32_t name,
                         const char* interface, std::uint32_t version);

    wl_display* display_;
    wl_event_queue* queue_;
    wl_registry* registry_ = nullptr;
    gtk_shell1* shell_ = nullptr;
    gtk_surface1* surface_ = nullptr;
    std::uint32_t shellVersion_ = 0;
    bool compositorDrawsTitleBars_ = false;
};

}  // namespace quibbix
