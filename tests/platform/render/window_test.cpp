// The window itself: its failures, its size, its pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/screen.h"
#include "platform/render/png_file.h"
#include "platform/render/window.h"
#include "support/temp_folder.h"

namespace qb {
namespace {

TEST(Window, AnUnusableDisplayIsOneClearError) {
    std::string saved = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    // The variable belongs to the whole process, so its earlier value is kept here and put back at
    // the end; otherwise windows opened by later tests in the same run would also ask for the
    // missing display.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    try {
        Window w(WindowConfig{});
        ADD_FAILURE() << "a window opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open the game window"), std::string::npos) << e.what();
    }
    if (saved.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
}

TEST(Window, SizeReachesTheScreenAndPicturesAreSaved) {
    Window w(WindowConfig{"test", 200, 100, false, false, true});
    Screen screen;
    EXPECT_TRUE(w.syncScreen(screen));
    EXPECT_EQ(screen.pixelWidth, 200);
    EXPECT_EQ(screen.pixelHeight, 100);
    // With the size unchanged since the first call, syncing reports no change, so a caller can use
    // the result to react to real resizes only.
    EXPECT_FALSE(w.syncScreen(screen));

    Image shot = w.readPixels();
    ASSERT_EQ(shot.width, 200);
    ASSERT_EQ(shot.height, 100);
    testing::TempFolder folder;
    auto path = folder.path / "shot.png";
    w.savePng(path.string());
    ImagePtr back = loadPng(path.string());
    EXPECT_EQ(back->width, 200);
    // Pixels hold four bytes each, so index 3 is the alpha of the first one: the saved picture
    // must come back opaque.
    EXPECT_EQ(back->pixels[3], 255);
}

TEST(Window, UnwritablePicturesNameTheFile) {
    Image img(4, 4);
    try {
        // The folder does not exist, so the file cannot be created, and the error has to carry the
        // full path that was asked for.
        savePng(img, "/nonexistent/dir/shot.png");
        ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/shot.png"), std::string::npos);
    }
}

}  // namespace
}  // namespace qb
