#pragma once
// The game's window and its GLES 3 drawing context. With SDL's offscreen video
// driver it is a picture in memory that can still be read back.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {

struct Screen;

struct WindowConfig {
    std::string title = "Quarnball";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // for pictures made without showing anything
    // Samples per pixel for smooth edges; worth it only on a real GPU (a
    // software rasteriser takes three times as long with 4).
    int multisample = 0;
};

// Asks, before the window opens, for huge pages in the stretch of heap that a
// software rasteriser's buffers and a game's first scene will take. A page
// fault costs microseconds in a virtual machine, and in the first frame every
// drawing thread faults on the same fresh buffers at once; a huge page is 512
// pages in one fault. Nothing is touched here: pages arrive as they are used.
void prepareDrawingHeap(std::size_t bytes);

class Window {
public:
    // Throws std::runtime_error with a readable message when no display or
    // context can be had.
    explicit Window(const WindowConfig& config = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Size of the drawable in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    void setSize(int width, int height);
    void setFullscreen(bool on);
    bool fullscreen() const;
    void setVsync(bool on);

    // Reads the drawable's size (it changes when the player resizes the window)
    // and writes it into `screen`. Returns true when it changed.
    bool syncScreen(Screen& screen);

    void makeCurrent();
    void swap();
    void clear(Color color);
    // Waits until everything asked of the drawing context is done (for measuring).
    void finish();

    // The frame drawn so far, before swap: top row first, alpha 1.
    Image readPixels() const;
    void savePng(const std::string& path) const;

    // The SDL window, for the input layer (SDL_Window*).
    void* nativeHandle() const;
    // Expires with the drawing context: GPU objects made in it check it before
    // they free themselves.
    std::weak_ptr<void> contextToken() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qb
