#pragma once
// The reward bags: one per level-up, opened on the bag screen with a short
// animation that reveals a prize title.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace qb::soccer {

class openBox : public ComponentOf<openBox> {
public:
    float yuzde = 0;                // "yüzde": percent, the last draw
    int s = 0;                      // the last prize index
    std::vector<std::string> bags;  // the 30 prizes, as text keys
    Ref<Object> outofbagpicture, backpicturelabel, backpicturelabel1, bagOpenButton, buyButton, bagEffect,
        Bag, bagsayac, bagbutton, duman, animLabel, odul;  // "duman": smoke, "ödül": prize

    void onFirstFrame() override;
    void onFrame() override;
    void kutuVer(int k);  // "kutu ver": give bags
    void BagScreenUpdate();
    void bagOpeningFonk();
    void buyKutu();
    Routine bagNum(int prize);
    Routine bagEffectAnimationNum();

private:
    void wiggle(const Ref<Object>& o, bool on);
};

// Turns its object to and fro while enabled: the bag's shake, the button's wiggle.
class Wiggle : public ComponentOf<Wiggle> {
public:
    float degrees = 8;
    float rate = 9;  // radians a second
    void onFrame() override;
    void onDisable() override;

private:
    float phase_ = 0;
};

}  // namespace qb::soccer
