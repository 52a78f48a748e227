#pragma once
// The gold label: a coin that cycles through eight frames beside a label that
// shows the balance and pops when it changes.
#include <array>

#include "platform/core/component.h"
#include "platform/render/image.h"

namespace qb::menu {

class GoldAnimation : public ComponentOf<GoldAnimation> {
public:
    Ref<Object> goldLabel;  // the sibling named "goldLabel"
    bool onlyAnim = false;
    float animTime = 0.1f;  // seconds each coin frame stays up
    static constexpr int kFrames = 8;
    std::array<ImagePtr, kFrames> frames;  // the sprites "gold1" .. "gold8"
    static constexpr float kPopScale = 4;
    static constexpr float kPopSeconds = 0.15f;

    void onEnable() override;
    void onFirstFrame() override;
    void GoldTextUpdate();
    void GoldTextRegularUpdate();
    Routine animThisGoldSprite();

private:
    Object* findLabel();
};

}  // namespace qb::menu
