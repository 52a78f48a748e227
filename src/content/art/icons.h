#pragma once
// Pictures drawn in code: icons from the icon font, the coin, the seat marks.
#include <string>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb::art {

enum class Icon {
    Settings,
    Play,
    Globe,
    Soccer,
    Pause,
    Home,
    Replay,
    Lock,
    Check,
    Close,
    Video,
    Star,
    Back,
    Left,
    Right,
    Gift,
    Info,
    Add,
    Remove,
    SoundOn,
    SoundOff,
    Language,
    Trophy,
    Touch,
    Calendar,
    Shop,
    Person,
    Group,
    Robot
};

// A square picture of an icon in `color` with a thick ink outline.
ImagePtr icon(Icon which, Color color, int pixels = 96);
// Frame k (1..8) of the turning coin.
ImagePtr coinFrame(int k, int pixels = 96);
// A round pointer arrow and a tick mark for the tutorial.
ImagePtr tutorialArrow(Color color);
ImagePtr tickMark();
// A round seat button in its colour: ink rim, a darker lip below, a gloss above.
ImagePtr seatButton(Color color, int pixels = 192);
// A steering wheel seen from the driver: rim, spokes left, right and down, a hub.
ImagePtr steeringWheel(Color color, int pixels = 256);

}  // namespace qb::art
