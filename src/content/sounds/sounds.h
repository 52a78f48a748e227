#pragma once
// The game's sounds, made by the synthesiser when first needed.
#include "platform/audio/clip.h"

namespace qb::sounds {

Clip click();      // a menu button
Clip seatClick();  // a seat button
Clip countdownTick();
Clip startHorn();     // GO, and a round won
Clip endGame();       // the slow-motion sting at a game's end
Clip bigWinGold();    // coins arriving
Clip bigWinGold3x();  // the video bonus's coins
Clip bump();          // two wrestlers colliding
Clip carKnock();      // two pushed cars touching: each of them plays it at full volume
Clip footstep();
// A footstep quiet enough for many at once: a wrestler's five, or four runners
// in step with the start horn.
Clip softStep();
Clip hurt();  // a seat put out
Clip coinSpend();
Clip coinSpendStacked();  // quiet enough for the menu's nine at once
Clip pop();
Clip whoosh();
Clip jump();
Clip punch(int variant);
Clip whistleShort();
Clip whistleLong();
Clip postHit();
Clip unlock();        // a purchase: quiet enough for its ten at once
Clip partyMusic();    // a looping cheerful bed
Clip cannonShot();    // a tank firing, a cannon in the run
Clip explosion();     // a shell going off, a seat destroyed
Clip gunShot();       // a fighter firing
Clip bulletHit();     // a fighter's bullet striking
Clip runningSteps();  // a running fighter: two steps, quiet enough for five at once
Clip engineHum();     // a driving tank or car
Clip emptyClick();    // a gun with no shot left
Clip boost();         // a boost pad

}  // namespace qb::sounds
