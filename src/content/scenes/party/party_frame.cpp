/*
 * Makes the object that runs a party game and gives its controller the sounds, with the advert and
 * dressing components beside it on the same object. The screen builder later looks there for the
 * rewarded advert and builds the end panel only if it finds it. The returned pointer is borrowed;
 * the scene's object owns the controller.
 */
#include "content/scenes/party/party_frame.h"

#include "content/art/kits.h"
#include "content/sounds/sounds.h"
#include "content/tables/party_texts.h"
#include "content/tables/text_table.h"
#include "menu/advert_wrappers.h"
#include "menu/in_game_customization.h"
#include "partygames/game_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/localization.h"

namespace qb::content {

PartyFrame addPartyFrame(Scene& s, const std::string& gameType) {
    // A game opened by name, without the menu, still speaks the player's language.
    addPartyTexts(s.engine().system<Localization>());
    // Chosen before any label of the scene is built.
    useStoredLanguage(s.engine());
    Object& o = s.create("GameController");
    auto& gm = o.add<party::GameController>();
    // Known while the scene is built; the first frame reads it again from the settings.
    gm.gameType = gameType;
    gm.s = o.add<SoundSource>();
    gm.bigWinGoldSound = sounds::bigWinGold();
    gm.bigWinGoldSound2 = sounds::bigWinGold3x();
    gm.clickSound = sounds::click();
    gm.gameClickSound = sounds::seatClick();
    gm.startTimerCd = sounds::countdownTick();
    gm.endGameSound = sounds::endGame();
    auto& rewarded = o.add<menu::AdManager_RewardedVideo>();
    Ref<party::GameController> gmRef(gm);
    // The advert may finish after the scene is gone, so the callback holds a Ref and checks it
    // before paying the reward.
    rewarded.gameReward = [gmRef] {
        if (gmRef) gmRef->watchVideo3xGainGold();
    };
    o.add<menu::AdManager_Video>();
    auto& dressing = o.add<menu::inGameCustomization>();
    dressing.kits = art::kitLists();
    dressing.Red_forma1 = art::kitTexture(1, 0);
    dressing.Green_forma1 = art::kitTexture(2, 0);
    dressing.Yellow_forma1 = art::kitTexture(3, 0);
    return {&gm};
}

}  // namespace qb::content
