#pragma once
// The one-shot sound player on the object named and tagged "effectSource".
// It plays on its own object's sound source and never reads the effects switch:
// scenes that mute effects disable that source instead.
#include <vector>

#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace qb::menu {

class effectController : public ComponentOf<effectController> {
public:
    Clip Click, Jump, potayaCarpma, bigwin, cspend, kafaPunch, hakemDudukKisa, hakemDudukMacSonu, multiClick,
        popInst, popTake, jumpDownSound, swooshBacak1;
    std::vector<Clip> punchs;
    bool isAvailableJump = true;
    static constexpr double kJumpLockSeconds = 0.01;

    // Finds the player by tag, then by name.
    static effectController* find(Engine& engine);

    void PlayClick() { play(Click); }
    void playJumpUp() { play(swooshBacak1); }
    void playPopInst() { play(popInst, 3); }
    void playPopTake() { play(popTake, 3); }
    void playMultiClick() { play(multiClick, 3); }
    void playJumpDown() { play(jumpDownSound); }
    void playPunch();
    void PlaymacSonu() { play(hakemDudukMacSonu, 2); }
    void PlaykafaPunch() { play(kafaPunch); }
    void PlayhakemDudukKisa() { play(hakemDudukKisa); }
    void bigwingold() { play(bigwin); }
    void coin_spending() { play(cspend, 9); }
    void unlockedform() { play(bigwin); }
    void PotayaCarpma() { play(potayaCarpma); }
    void PlayJump();

private:
    void play(const Clip& clip, int times = 1);
    Routine jumpLock();
};

}  // namespace qb::menu
