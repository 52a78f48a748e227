// The party menu's creation and first frame: the install detector, the first-run
// forms, the first-run and version steps, and startInit.
#include "menu/menu_controller.h"

#include <charconv>
#include <cmath>

#include "menu/customization.h"
#include "menu/party_defaults.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_access.h"
#include "platform/ui/widget_tweens.h"

namespace qb::menu {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kMenuTimeScale = 1.4f;
// Limits of the birth year picker; the first step up from an unset year lands on the lower one.
constexpr int kFirstYear = 1960, kLastYear = 2019;
constexpr Color kConfirmGreen{110 / 255.0f, 200 / 255.0f, 40 / 255.0f, 1};
constexpr float kDisabledAlpha = 0.35f;

// Accepts a text only if all of it is a number that fits an int: "12" gives 12, while "12a", " 12"
// and an empty text give 0.
int parseInt(const std::string& text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}
// A missing label counts as 0, the same as one that holds no number. The date checks rely on this,
// since they ask for at least 1.
int labelNumber(const Ref<Object>& o) { return o ? parseInt(ui::textOf(*o)) : 0; }

}  // namespace

MenuController::MenuController() = default;

void MenuController::onCreate() {
    time().targetFrameRate = kTargetFrameRate;
    time().timeScale = kMenuTimeScale;
    coinsCredit_.family = {0.25, 0.05, "2D UI", "currentGold_"};
    coinsShow_.family = {0.15, 0.04, "2D UI", "currentGold_"};
}

// Brings flags and store into a known state before startInit reads them. The order matters: the
// install detector must look at firstOpenforDailyRew before writeFirstRunDefaults sets it to 1, or
// a fresh install would pass for an older one.
void MenuController::onFirstFrame() {
    engine().device().keepScreenAwake(true);
    gameSettingsOpenFlag = removeAdsPanelOpenFlag = rateUsOpenFlag = dailyRewardOpenFlag = selectAgeSetFlag =
        setPrivacyPolicyFlag = false;
    inClickGoldOpenFlag = inFirstLanguageOpenFlag = inInsuffGoldOpenFlag = playerCountPanelOpenFlag = false;
    tankMatchSettingsPanelOpenFlag = sumoMatchSettingsPanelOpenFlag = combatMatchSettingsPanelOpenFlag =
        false;
    infoMatchSettingsOpenFlag = infoAboutGameFlag = tankMapSelectOpenFlag = combatMapSelectOpenFlag = false;
    blueCostimizeEnable = false;
    dailyRewardcanClosable = true;
    quitFlag = false;
    totalGameCount_ = kCarouselGames;
    Settings& st = settings();
    st.setInt("cameLocalGamePlay", 1);

    // Runs once per store, because the detector key is set to 1 at the end whichever branch was
    // taken.
    if (st.getInt("firstAlreadyInstalledDetector") == 0) {
        if (st.getInt("firstOpenforDailyRew") == 1) {
            st.setInt("firstAlreadyInstalled", 1);
            log::debug("// oyun daha önce yüklenmiş.");
        } else {
            log::debug("// oyun daha önce yüklenmemiş.");
        }
        st.setInt("firstAlreadyInstalledDetector", 1);
    }
    // Opens at most one form, the first that is not done, in the order language, age, privacy.
    // Earlier installs skip the forms, and so does a player whose accepted privacy form has set
    // readyToPlayFull.
    if (st.getInt("firstAlreadyInstalled") != 1 && st.getInt("readyToPlayFull") == 0) {
        if (st.getInt("inFirstLanguageSelected") == 0)
            openForm(inFirstLanguagePanel.get(), inFirstLanguageOpenFlag);
        else if (st.getInt("ageFirstSelected") == 0)
            openForm(selectAgeSetPanel.get(), selectAgeSetFlag);
        else if (st.getInt("privacyPoliciyAccepted") == 0)
            openForm(setPrivacyPolicyPanel.get(), setPrivacyPolicyFlag);
        log::debug("formlarda eksik var");
    }
    if (st.getInt("firstOpenforDailyRew") == 0)
        writeFirstRunDefaults(st, testMarketMode, engine().device().platform());
    // A store whose first-run flag came from the soccer scene lacks the party keys.
    repairMissingDefaults(st, testMarketMode, engine().device().platform());
    runVersionStep(st);
    startInit();
}

// Copies the stored choices into members first, since the update calls below read playerCount and
// gameType. It then finds the slider groups, fills the panels and hides the markers of what is
// already unlocked.
void MenuController::startInit() {
    Settings& st = settings();
    playerCount = st.getInt("playerCount");
    gameType = st.getString("gameType");
    gameMap = st.getString("gameMap");
    MenuCurrentGameChangeCheck(1);
    stopRoutine("menuRunRunnerNum");
    startRoutine("menuRunRunnerNum", menuRunRunnerNum());
    if (st.getInt("adsFree") == 1 && removeAdsUIButton) removeAdsUIButton->setActive(false);
    // True when the played count is 2, 5, 8 and so on: 2 + 1 is divisible by 3. A nonzero
    // rateUs_Call stops the panel from opening here.
    if ((st.getInt("playedGameCount") + 1) % 3 == 0 && st.getInt("rateUs_Call") == 0) rateUsPanelOpen();
    // Any value but 0 means that effects are off. The sprite is then put straight into its off
    // look, transparent and one unit larger per axis, without an animation.
    if (st.getInt("effectToggleStatus") != 0)
        if (Object* sprite = find("effectsToggleSprite")) {
            ui::setAlpha(*sprite, 0);
            sprite->setLocalScale(sprite->localScale() + Vec3(1));
        }
    // The groups are looked up by name before the loops and updates that use them. Names count
    // seats from 1 and the array from 0; a group that is not found stays null and is skipped
    // later.
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < kSettingGames[g].settings; ++k)
            for (int seat = 1; seat <= 4; ++seat)
                settingPanels[g].groups[k][seat - 1] = find(sliderGroupName(g, seat, k));
    UpdatePlayerCount(std::to_string(playerCount));
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < kSettingGames[g].settings; ++k)
            for (auto& group : settingPanels[g].groups[k]) {
                if (!group) continue;
                Object* bar = group->child(kSliderNames[g][k]);
                if (auto* slider = bar ? bar->get<Slider>() : nullptr)
                    SetGameSettingsLabel(bar, slider->value());
            }
    UpdateTankMatchSettings("1");
    UpdateSumoMatchSettings("1");
    UpdateCombatMatchSettings("1");
    menuFiguresFirstPoses();
    // Only hides markers and does not show any. The number in the key is first + i: for tank maps
    // first is 2, as map 1 has no marker, so marker 1 checks tankMap_3LockStatus. Setting locks
    // start at 1.
    auto hideOpen = [&](std::vector<Ref<Object>>& markers, const std::string& prefix, int first) {
        for (size_t i = 0; i < markers.size(); ++i)
            if (markers[i] && st.getInt(prefix + std::to_string(first + i) + "LockStatus") != 1)
                markers[i]->setActive(false);
    };
    hideOpen(tankMapLockButtons, "tankMap_", 2);
    hideOpen(combatMapLockButtons, "combatMap_", 2);
    for (int g = 0; g < 3; ++g) hideOpen(settingPanels[g].lockObjects, kSettingGames[g].lockPrefix, 1);
}

// --- the forms ---

void MenuController::openForm(Object* form, bool& flag) { openPanel(form, flag); }
void MenuController::closeForm(Object* form, bool& flag) { closePanel(form, flag); }

void MenuController::inFirstLanguageOpen() {
    // The language form does not open on top of the daily reward.
    if (dailyRewardOpenFlag) return;
    openForm(inFirstLanguagePanel.get(), inFirstLanguageOpenFlag);
}

void MenuController::inFirstLanguageClose() {
    closeForm(inFirstLanguagePanel.get(), inFirstLanguageOpenFlag);
    Settings& st = settings();
    // Marks the step as done, so the next start moves on to the age form.
    if (st.getInt("inFirstLanguageSelected") == 0) st.setInt("inFirstLanguageSelected", 1);
    // Confirming again after going back leads on to the first form not done, so
    // that the consent cannot be skipped.
    if (st.getInt("firstAlreadyInstalled") == 1 || st.getInt("readyToPlayFull") != 0) return;
    if (st.getInt("ageFirstSelected") == 0)
        selectAgeSetOpen();
    else if (st.getInt("privacyPoliciyAccepted") == 0)
        setPrivacyPolicyPanelOpen();
}

void MenuController::selectAgeSetOpen() {
    if (selectAgeSetFlag) return;
    openForm(selectAgeSetPanel.get(), selectAgeSetFlag);
}

// Does nothing until month, day and year each show a number of at least 1; the form then stays
// open. Passing this test also proves that the three labels exist, which the unchecked reads at
// the end depend on.
void MenuController::selectAgeSetClose() {
    if (labelNumber(monthTextGameobject) < 1 || labelNumber(dayTextGameobject) < 1 ||
        labelNumber(yearTextGameobject) < 1)
        return;
    closeForm(selectAgeSetPanel.get(), selectAgeSetFlag);
    Settings& st = settings();
    if (st.getInt("ageFirstSelected") == 0) st.setInt("ageFirstSelected", 1);
    setPrivacyPolicyPanelOpen();
    st.setString("playerBirthMonth", ui::textOf(*monthTextGameobject));
    st.setString("playerBirthDay", ui::textOf(*dayTextGameobject));
    st.setString("playerBirthYear", ui::textOf(*yearTextGameobject));
}

// Going back only swaps the forms. The stored progress stays, and inFirstLanguageClose uses it to
// find the next form.
void MenuController::selectAgeBack() {
    closeForm(selectAgeSetPanel.get(), selectAgeSetFlag);
    openForm(inFirstLanguagePanel.get(), inFirstLanguageOpenFlag);
}

void MenuController::setPrivacyPolicyPanelOpen() {
    if (setPrivacyPolicyFlag) return;
    openForm(setPrivacyPolicyPanel.get(), setPrivacyPolicyFlag);
}

namespace {
// A missing object or one without a Toggle counts as not ticked, so consent is not assumed.
bool toggleOn(const Ref<Object>& o) {
    auto* t = o ? o->get<Toggle>() : nullptr;
    return t && t->isOn();
}
}  // namespace

// Without the tick the form stays open and nothing is stored. With it, readyToPlayFull is set as
// well, which ends the chain of forms for later starts.
void MenuController::setPrivacyPolicyPanelClose() {
    if (!toggleOn(privacyPolicyCheckbox)) return;
    settings().setInt("privacyPoliciyAccepted", 1);
    closeForm(setPrivacyPolicyPanel.get(), setPrivacyPolicyFlag);
    settings().setInt("readyToPlayFull", 1);
}

void MenuController::selectPrivacyBack() {
    closeForm(setPrivacyPolicyPanel.get(), setPrivacyPolicyFlag);
    openForm(selectAgeSetPanel.get(), selectAgeSetFlag);
}

void MenuController::clickPrivacyPolicyPage() { openPageSetting(kPrivacyPageKey); }

void MenuController::openPageSetting(const char* key) {
    std::string address = settings().getString(key);
    // An empty address is caught before the device is asked; a page that fails to open leads to
    // the same notice.
    if (address.empty() || !engine().device().openPage(address)) {
        if (showNotice) showNotice(localized("notice.noPage"));
    }
}

// The pickers stop at their ends and do not wrap: month 12 stays 12. A 0 counts as not set, and
// the first step up turns it into 1.
void MenuController::monthIncrease() {
    if (ageMonth < 12) ++ageMonth;
}
void MenuController::monthDecrease() {
    if (ageMonth > 1) --ageMonth;
}
void MenuController::dayIncrease() {
    if (ageDay < 31) ++ageDay;
}
void MenuController::dayDecrease() {
    if (ageDay > 1) --ageDay;
}
void MenuController::yearIncrease() {
    // An unset year jumps straight to 1960, so the player need not count up from 1; after that
    // each step adds one, up to 2019.
    if (ageYear == 0)
        ageYear = kFirstYear;
    else if (ageYear < kLastYear)
        ++ageYear;
}
void MenuController::yearDecrease() {
    // Also leaves an unset year at 0, because 0 is not above the lower limit.
    if (ageYear > kFirstYear) --ageYear;
}

// Changes motion, hit area and colour together, so a button that looks disabled cannot be pressed.
// Disabled keeps the same green at 0.35 alpha.
void MenuController::confirmButtonState(Object* button, bool enabled) {
    if (!button) return;
    setWiggle(*button, enabled);
    ui::setHitArea(*button, enabled);
    ui::setTint(*button, enabled ? kConfirmGreen : kConfirmGreen.withAlpha(kDisabledAlpha));
}

// Writes the numbers into the labels first and then reads them back through labelNumber. The
// confirm button thus follows the same test as selectAgeSetClose, and a missing label keeps it
// disabled.
void MenuController::formRefresh() {
    if (monthTextGameobject) ui::setText(*monthTextGameobject, std::to_string(ageMonth));
    if (dayTextGameobject) ui::setText(*dayTextGameobject, std::to_string(ageDay));
    if (yearTextGameobject) ui::setText(*yearTextGameobject, std::to_string(ageYear));
    bool dateSet = labelNumber(monthTextGameobject) >= 1 && labelNumber(dayTextGameobject) >= 1 &&
                   labelNumber(yearTextGameobject) >= 1;
    confirmButtonState(AgeSettingsConfirmButton.get(), dateSet);
    confirmButtonState(privacyPolicyConfirmButton.get(), toggleOn(privacyPolicyCheckbox));
}

void MenuController::updateLocalizeTexts() {
    // A refresh already under way is dropped, so that two of them do not switch the same texts off
    // and on in turn.
    stopRoutine("updateLocalizeTextsNum");
    startRoutine("updateLocalizeTextsNum", updateLocalizeTextsNum());
}

// Switches the texts off, waits for the end of the frame and switches them on again. Each text
// that still exists ends up active, even one that was inactive before.
Routine MenuController::updateLocalizeTextsNum() {
    // Works on a copy, so a change to localizeTexts during the wait does not alter which objects
    // are switched back on.
    std::vector<Ref<Object>> texts = localizeTexts;
    for (auto& o : texts)
        if (o) o->setActive(false);
    co_await endOfFrame();
    for (auto& o : texts)
        if (o) o->setActive(true);
}

// Takes the reference by value because the routine outlives the call that started it. The object
// may be gone after the wait, hence the second check.
Routine MenuController::panelDeaktif(Ref<Object> g) {
    co_await waitSeconds(kPanelFade);
    if (g) g->setActive(false);
}

// --- shared helpers ---

void MenuController::openPanel(Object* panel, bool& flag, double fade) {
    // The flag is set even when there is no panel, so code that tests it behaves the same either
    // way. Panels without a Widget appear at once, without a fade.
    flag = true;
    if (!panel) return;
    panel->setActive(true);
    if (panel->get<Widget>()) ui::fade(*panel, 1, static_cast<float>(fade));
}

// The flag drops at once, but the object stays active so that the fade can be seen; panelDeaktif
// switches it off afterwards.
void MenuController::closePanel(Object* panel, bool& flag, double fade) {
    flag = false;
    if (!panel) return;
    startRoutine("panelDeaktif", panelDeaktif(panel));
    if (panel->get<Widget>()) ui::fade(*panel, 0, static_cast<float>(fade));
}

bool MenuController::effectsOff() const { return settings().getInt("effectToggleStatus") != 0; }

// The shots are started one after another in the same call, so a higher count layers the clip and
// does not repeat it over time.
void MenuController::play(const Clip& clip, int times) const {
    if (!s || clip.empty()) return;
    for (int i = 0; i < times; ++i)
        if (!effectsOff()) s->playOneShot(clip);
}

Customization* MenuController::customization() const { return object().get<Customization>(); }

// Builds the name from "set", the game's word, the seat counted from 1 and the setting's word.
// startInit finds the groups by it and saveSeatSetting recognises the seat by it, so a change here
// must match the object names in the scene.
std::string sliderGroupName(int game, int seat, int setting) {
    return std::string("set") + kSettingGames[game].groupWord + std::to_string(seat) + kSettingWords[setting];
}

// Swings around the z axis between -degrees and +degrees. With degrees at 10, the angle is 10 when
// the phase reaches pi/2 and back at 0 at pi. Using deltaTime keeps the speed independent of the
// frame rate.
void RotationTween::onFrame() {
    phase_ += rate * time().deltaTime;
    object().setLocalEuler({0, 0, degrees * std::sin(phase_)});
}
// The next swing starts from phase 0, which is the upright position, and so does not jump.
void RotationTween::onDisable() { phase_ = 0; }

// Switching off also resets the rotation, as the object would otherwise stay tilted at its last
// angle. That reset happens even without a RotationTween.
void setWiggle(Object& o, bool on) {
    if (auto* w = o.get<RotationTween>()) w->setEnabled(on);
    if (!on) o.setLocalRotation(kIdentity);
}

}  // namespace qb::menu
