/*
 * Drives tweens, localized labels, slider, toggle, drop-down, grid and floating texts through a
 * whole UI engine. Each test builds its objects under the fixture's canvas or scene, feeds pointer
 * input or moves objects, and then runs frames or seconds before it reads the result. Input is
 * queued until a frame runs, so that order matters throughout.
 */
#include <gtest/gtest.h>

#include "platform/ui/dropdown.h"
#include "platform/ui/floating_text.h"
#include "platform/ui/grid.h"
#include "platform/ui/localization.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/widget_tweens.h"

namespace qb {
namespace {

using testing::UiEngine;

TEST(WidgetTweens, ANewFadeReplacesTheOldOneAndRunsOnRealTime) {
    UiEngine ui;
    Object& panel = ui.panel("SettingsPanel", {400, 300}, 1);
    // Both tweens must still advance with game time stopped.
    ui.engine->time().timeScale = 0;  // a paused match
    ui::fade(panel, 0, 1.0f);
    ui::slide(panel, {0, 200, 0}, 1.0f);
    ui.seconds(0.5);
    float halfway = panel.get<Widget>()->alpha;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    // Starts near 0.5, where the first fade has got to, and should reach 1 well inside the next
    // 0.3 seconds.
    ui::fade(panel, 1, 0.25f);
    ui.seconds(0.3);
    EXPECT_FLOAT_EQ(panel.get<Widget>()->alpha, 1);  // the first fade no longer pulls it down
    // Brings the total to 1.1 seconds, past the end of the first fade and of the slide. A
    // surviving first fade would have left alpha at 0 by now.
    ui.seconds(0.3);
    EXPECT_FLOAT_EQ(panel.get<Widget>()->alpha, 1);
    EXPECT_NEAR(panel.localPosition().y, 200, 1e-3);  // another property kept its own tween
}

TEST(WidgetLocalization, BoundLabelsChangeWithTheLanguageAtOnce) {
    UiEngine ui;
    auto& loc = ui.engine->system<Localization>();
    loc.add("rate.later", "Later", "Sonra");
    Object& o = ui.scene().create("laterLabel", ui.canvas);
    auto& label = o.add<Label>();
    label.setKey("rate.later");
    EXPECT_EQ(label.text(), "Later");
    loc.setLanguage(Language::Turkish);
    EXPECT_EQ(label.text(), "Sonra");
    EXPECT_EQ(ui.widgets->visibleTexts().at(0).text, "Sonra");
    label.setText("Bob");  // a text set by hand unbinds the key
    loc.setLanguage(Language::English);
    EXPECT_EQ(label.text(), "Bob");
}

TEST(WidgetControls, SliderFollowsTheDragAndToggleFlipsOnClick) {
    UiEngine ui;
    Object& so = ui.scene().create("tankSpeedBar", ui.canvas);
    auto& slider = so.add<Slider>();
    slider.size = {400, 24};
    std::vector<float> heard;
    slider.onChange([&](float v) { heard.push_back(v); });
    // The track is 400 wide and centred on 0, so it runs from -200 to 200. A press at -100 is 100
    // / 400 = 0.25 along it.
    ui.down(1, {-100, 0});
    ui.frames(1);
    ui.move(1, {300, 30});  // past the end, and off the track
    ui.frames(1);
    ui.up(1, {300, 30});
    ui.frames(1);
    // The release comes at the same point as the last move, so it brings no third value.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(heard[1], 1);

    Object& check = ui.scene().create("Check", ui.canvas);
    Object& to = ui.add("privacyPolicyCheckbox", {0, -200}, {60, 60});
    to.get<Sprite>()->collider = true;
    auto& toggle = to.add<Toggle>();
    toggle.checkmark = check;
    toggle.set(false, true);
    check.setActive(false);
    // pointAt answers with an empty string when the named widget can be reached and with a reason
    // when it cannot. The tap itself takes effect in the next frame.
    ASSERT_EQ(ui.widgets->pointAt("privacyPolicyCheckbox", Widgets::PointerAction::Tap), "");
    ui.frames(1);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.activeSelf());
}

TEST(WidgetControls, DropdownOpensOverEverythingAndChooses) {
    UiEngine ui;
    Object& o = ui.scene().create("Language", ui.canvas);
    auto& drop = o.add<Dropdown>();
    drop.options = {"English", "Turkish"};
    ui.button("Below", {0, -64});  // later in the tree, so above the drop-down
    int chosen = -1;
    drop.onChange([&](int i) { chosen = i; });
    ASSERT_EQ(ui.widgets->pointAt("Language", Widgets::PointerAction::Tap), "");
    ui.frames(1);
    ASSERT_TRUE(drop.isOpen());
    // The open list adds a widget per option, named after its text. It has to lie above Below,
    // which would otherwise cover this one and turn the tap away.
    ASSERT_EQ(ui.widgets->pointAt("Option Turkish", Widgets::PointerAction::Tap), "");
    ui.frames(2);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(drop.isOpen());
    EXPECT_EQ(drop.captionLabel->text(), "Turkish");
}

TEST(WidgetControls, GridPlacesChildrenRowByRowFromTheTopLeft) {
    UiEngine ui;
    Object& go = ui.scene().create("Kits", ui.canvas);
    auto& grid = go.add<Grid>();
    // Two cells need 100 + 10 + 100 = 210, which fits in 230; a third would need 320.
    grid.size = {230, 200};  // room for two cells and the gap between
    grid.cellSize = {100, 100};
    grid.spacing = {10, 0};
    for (int i = 0; i < 4; ++i) ui.add("Kit" + std::to_string(i), {0, 0}, {100, 100}, &go);
    ui.scene().find("Kit1")->setActive(false);  // inactive children leave no gap
    ui.frames(1);
    EXPECT_EQ(grid.columnCount(), 2);
    auto at = [&](const char* n) { return ui.scene().find(n)->get<Widget>()->canvasCenter(); };
    // Cells start at the grid's own top left corner (-115, 100), so the first centre is (-115 +
    // 50, 100 - 50). The next column is 110 further right and the next row 100 lower. With Kit1
    // skipped, Kit2 takes the second cell and Kit3 opens the second row.
    EXPECT_EQ(at("Kit0"), Vec2(-65, 50));
    EXPECT_EQ(at("Kit2"), Vec2(45, 50));
    EXPECT_EQ(at("Kit3"), Vec2(-65, -50));
}

TEST(WidgetFloatingTexts, RiseOverTheirObjectFadeAndGo) {
    UiEngine ui;
    Object& sumo = ui.scene().create("Sumo_1");
    sumo.setPosition({2, 0, 0});
    Object& layer = ui.scene().create("HudTexts", ui.canvas);
    auto& texts = layer.add<FloatingTexts>();
    // Stands in for the camera: one world unit becomes 100 canvas units, so the object at x = 2
    // shows at 200.
    texts.projector = [](Vec3 p) -> std::optional<Vec2> { return Vec2(p.x * 100, p.y * 100); };
    Label& taunt = texts.add(sumo, "[FF0000]Out!", Color::hex(0xF0503C), 1.0f);
    ui.seconds(0.5);
    Vec2 at = taunt.canvasCenter();
    EXPECT_NEAR(at.x, 200, 1e-3);
    EXPECT_GT(at.y, 200 + 20);  // rose from two units above the object's feet
    EXPECT_FLOAT_EQ(taunt.alpha, 1);
    EXPECT_EQ(ui.widgets->visibleTexts().at(0).text, "[FF0000]Out!");
    // At 0.9 of its one second the text is well into its fade, though at 0.5 it was still opaque.
    ui.seconds(0.4);
    EXPECT_LT(taunt.alpha, 0.6f);
    // At 1.1 seconds the text's life is over. From here only the count is read, not the label.
    ui.seconds(0.2);
    EXPECT_EQ(texts.count(), 0u);
}

TEST(WidgetFloatingTexts, NamesOfObjectsCloseTogetherMoveApartAndComeBack) {
    UiEngine ui;
    Object& layer = ui.scene().create("HudTexts", ui.canvas);
    auto& texts = layer.add<FloatingTexts>();
    texts.projector = [](Vec3 p) -> std::optional<Vec2> { return Vec2(p.x * 100, p.y * 100); };
    FloatingTextMotion still = texts.motion;
    // Names do not rise, and that marks them as the texts to be kept apart. The taunt below keeps
    // the default motion.
    still.riseUnitsPerSecond = 0;
    std::vector<Object*> guys;
    std::vector<Label*> names;
    for (const char* name : {"BOT-4", "Player-6028", "BOT-2"}) {
        Object& guy = ui.scene().create(name);
        // The objects stand at 0, 0.3 and 0.6, so their names would be centred only 30 canvas
        // units from each other.
        guy.setPosition({0.3f * static_cast<float>(guys.size()), 0, 0});
        guys.push_back(&guy);
        names.push_back(&texts.add(guy, name, Color::hex(0xFFFFFF), 100, still));
    }
    Label& taunt = texts.add(*guys[0], "Out!", Color::hex(0xF0503C), 100);
    ui.seconds(0.1);
    auto box = [](Label* l) {
        Vec2 half = l->textSize() * 0.5f;
        return Box{l->canvasCenter() - half, l->canvasCenter() + half};
    };
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            Box a = box(names[i]), b = box(names[j]);
            // Two boxes meet only when they overlap on both axes. The comparisons are strict, so
            // boxes that just touch pass.
            bool meet = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
            EXPECT_FALSE(meet) << names[i]->text() << " runs into " << names[j]->text();
        }
    EXPECT_NEAR(taunt.canvasCenter().x, 0, 1e-3) << "a rising text is left where it is";
    // Now 400 canvas units apart, the names have room and must drop whatever shift they were
    // given.
    for (size_t i = 0; i < guys.size(); ++i) guys[i]->setPosition({4.0f * static_cast<float>(i), 0, 0});
    ui.seconds(0.1);
    for (size_t i = 0; i < guys.size(); ++i) {
        EXPECT_NEAR(names[i]->canvasCenter().x, 400.0f * static_cast<float>(i), 1e-3);
        EXPECT_NEAR(names[i]->canvasCenter().y, 200, 1e-3) << "back over its object";
    }
}

}  // namespace
}  // namespace qb
