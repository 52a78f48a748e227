// The choice of the three camera rigs, kept under "currentCam_".
#include "platform/settings/settings.h"
#include "soccer/match/main_script.h"

namespace qb::soccer {

// Switches on the rig whose stored index is 0 to 2, the other two off, and moves the sound sources
// to it. ChangeCam steps the index, 2 wrapping to 0, then applies it through CheckCam.
void MainScript::CheckCam() {
    int cam = settings().getInt("currentCam_");
    if (cam < 0 || cam > 2) return;
    std::array<Ref<Object>*, 3> rigs{&cam1_, &cam2_, &cam3_};
    for (int i = 0; i < 3; ++i)
        if (*rigs[i]) (*rigs[i])->setActive(i == cam);
    if (soundSources_ && *rigs[cam]) soundSources_->setPosition((*rigs[cam])->position());
}

void MainScript::ChangeCam() {
    int cam = settings().getInt("currentCam_");
    if (cam < 0 || cam > 2) return;
    settings().setInt("currentCam_", (cam + 1) % 3);
    CheckCam();
}

}  // namespace qb::soccer
