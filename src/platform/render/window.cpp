/*
 * Opens an SDL window with an OpenGL ES 3 context and gives its size, frames and pixels to the
 * rest of the program. The constructor sets up video, then the window, then the context, and
 * undoes the earlier steps if a later one fails; the destructor goes back in the opposite order.
 * The GL calls act on the context current in the calling thread. A separate function prepares the
 * heap before the window opens.
 */
#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/render/driver_allocations.h"
#include "platform/render/png_file.h"

namespace qb {
namespace {

// Software rasterising frees and maps big blocks every frame; with glibc's
// default thresholds the heap is trimmed and refaulted each time (30 ms a frame).
constexpr int kTrimThresholdBytes = 512 * 1024 * 1024;
constexpr int kMmapThresholdBytes = 32 * 1024 * 1024;  // the largest glibc accepts
constexpr int kDefaultMmapMax = 65536;                 // glibc's own limit of mapped blocks
constexpr std::uintptr_t kHugePageBytes = std::uintptr_t{2} * 1024 * 1024;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

// Setting the thresholds by hand also stops glibc from moving them itself, so they stay as given.
void raiseHeapThresholds() {
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
}

}  // namespace

void prepareDrawingHeap(std::size_t bytes) {
    // Raised first, or the free at the end could hand the block's pages straight back to the
    // system.
    raiseHeapThresholds();
#if !defined(__SANITIZE_ADDRESS__)
    // One block from the heap itself, not a mapping of its own, so that when
    // it is freed its pages stay in the heap for the allocations that follow.
    mallopt(M_MMAP_MAX, 0);
    void* block = std::malloc(bytes);
    mallopt(M_MMAP_MAX, kDefaultMmapMax);
    if (!block) return;
    // The whole huge pages inside the block.
    auto* base = static_cast<char*>(block);
    auto at = reinterpret_cast<std::uintptr_t>(block);
    // Bytes up to the next 2 MiB boundary; the outer remainder makes it 0 for a block that starts
    // on one.
    std::uintptr_t lead = (kHugePageBytes - at % kHugePageBytes) % kHugePageBytes;
    // Rounded down to whole huge pages, and 0 if the block ends before the first boundary. For 64
    // MiB starting 16 bytes past a boundary, lead is 2 MiB less 16 bytes, and of the 62 MiB and 16
    // bytes left the span takes 62 MiB, or 31 huge pages.
    std::uintptr_t span = bytes > lead ? (bytes - lead) & ~(kHugePageBytes - 1) : 0;
    if (span > 0) madvise(base + lead, span, MADV_HUGEPAGE);
    std::free(block);
#else
    (void)bytes;
#endif
}

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(fmt::format("cannot open the game window: {}: {}", what, SDL_GetError()));
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// While one of these lives, the leak checker ignores what this thread allocates, such as blocks a
// graphics driver keeps to the end.
DriverAllocations::DriverAllocations() { __lsan_disable(); }
DriverAllocations::~DriverAllocations() { __lsan_enable(); }
#else
DriverAllocations::DriverAllocations() = default;
DriverAllocations::~DriverAllocations() = default;
#endif

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool fullscreen = false;
    // The only owner kept: contextToken gives out weak references, so one reset ends them all.
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

Window::Window(const WindowConfig& config) : state_(std::make_unique<State>()) {
    raiseHeapThresholds();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no video display");
    // These must be set before the window is made, since SDL picks its pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, config.multisample > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, config.multisample > 1 ? config.multisample : 0);

    // Lives to the end of the constructor, so it covers the window, the context and the first GL
    // calls.
    DriverAllocations driver;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    state_->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      config.width, config.height, flags);
    if (!state_->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("no window");
    }
    state_->fullscreen = config.fullscreen;
    state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context) {
        SDL_DestroyWindow(state_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("no OpenGL ES 3 context");
    }
    SDL_GL_MakeCurrent(state_->window, state_->context);
    setVsync(config.vsync);
    log::debug("window {}x{} on {}", pixelWidth(), pixelHeight(),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    // Expired before the context goes, so that a GPU object freed later can tell that its context
    // is gone.
    state_->token.reset();
    SDL_GL_DeleteContext(state_->context);
    SDL_DestroyWindow(state_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(state_->window, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(state_->window, &w, &h);
    return h;
}

void Window::setSize(int width, int height) { SDL_SetWindowSize(state_->window, width, height); }

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(state_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        state_->fullscreen = on;
    else
        log::warning("fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
}

bool Window::fullscreen() const { return state_->fullscreen; }

void Window::setVsync(bool on) {
    // Some drivers cannot turn the interval off or on; drawing works either way.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) log::debug("swap interval {}: {}", on, SDL_GetError());
}

bool Window::syncScreen(Screen& screen) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(state_->window, &w, &h);
    // A drawable without area leaves the screen at its last real size and counts as no change.
    if (w <= 0 || h <= 0 || (w == screen.pixelWidth && h == screen.pixelHeight)) return false;
    screen.pixelWidth = w;
    screen.pixelHeight = h;
    return true;
}

void Window::makeCurrent() { SDL_GL_MakeCurrent(state_->window, state_->context); }

void Window::swap() { SDL_GL_SwapWindow(state_->window); }

void Window::clear(Color c) {
    // Framebuffer 0 is the window's own; it stays bound afterwards. The stencil is left as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::finish() { glFinish(); }

Image Window::readPixels() const {
    Image image(pixelWidth(), pixelHeight());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL reads bottom row first.
    std::vector<std::uint8_t> line(static_cast<size_t>(image.width) * 4);
    // Swaps rows from the outside in: with 5 rows, 0 goes with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* a = image.row(y);
        std::uint8_t* b = image.row(image.height - 1 - y);
        std::memcpy(line.data(), a, line.size());
        std::memcpy(a, b, line.size());
        std::memcpy(b, line.data(), line.size());
    }
    // Blending may leave any alpha in the framebuffer, which would make the picture see-through.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

void Window::savePng(const std::string& path) const { qb::savePng(readPixels(), path); }

void* Window::nativeHandle() const { return state_->window; }

std::weak_ptr<void> Window::contextToken() const { return state_->token; }

}  // namespace qb
