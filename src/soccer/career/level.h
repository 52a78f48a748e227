#pragma once
// The career level with its experience bar: experience arrives in fractions
// of a level, and a full bar raises the level by one and gives a reward bag.
#include "platform/core/component.h"

namespace qb {
class Settings;
}

namespace qb::soccer {

class openBox;

class Level : public ComponentOf<Level> {
public:
    Ref<Object> levelText, levelText2, levelXpAmounth, levelXpAmounth2, levelXpSlideObj, levelXpSlideObj2;
    float xpAmounthShower = 0;  // the experience being shown
    Ref<openBox> openBox_;

    static constexpr float kFirstXp = 0.1f;

    // Stores a gain as the first steps of the routine do, without showing it;
    // true when it raised the level.
    static bool storeGain(Settings& s, float amount);

    void onFirstFrame() override;
    void onFrame() override;
    void xpHandler(float z);
    void LevelScreenUpdateCheck();
    void LevelScreenUpdate();
    Routine xpHandlerNum(float z);

private:
    void setBars(float value);
};

}  // namespace qb::soccer
