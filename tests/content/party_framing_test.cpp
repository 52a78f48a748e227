// What the party games show, in windows from 4:3 to 21:9: the whole of an arena,
// clear of the seat buttons and the top bar; a run view that reaches the track's
// lines, with its tip below the lanes; a reflex tip clear of the fighters; the
// push-cars start and names on screen; the prototypes' goals and posts; and coins
// that land on the counter without crossing the words of the end panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/game.h"
#include "content/scenes/party/party_hud.h"
#include "content/scenes/party/shooter_maps.h"
#include "partygames/game_controller.h"
#include "partygames/push_car_finish.h"
#include "partygames/run_controller.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/colliders.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/settings/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "platform/ui/widgets.h"
#include "prototypes/game_master_loop.h"
#include "support/game_host.h"

namespace qb {
namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindows[] = {{1280, 720}, {1024, 768}, {2520, 1080}};

std::string named(WindowSize w) { return std::to_string(w.width) + "x" + std::to_string(w.height); }

party::GameController& started(testing::GameHost& g, const std::string& scene, WindowSize w, int people,
                               const std::string& mapKey = {}, const std::string& map = {}) {
    g.engine().screen().pixelWidth = w.width;
    g.engine().screen().pixelHeight = w.height;
    content::prepareScene(g.engine(), scene, false);
    g.host->settings().setInt("playerCount", people);
    if (!mapKey.empty()) g.host->settings().setString(mapKey, map);
    g.engine().loadSceneNow(scene);
    auto* gm = g.engine().scene().findComponent<party::GameController>();
    g.until([&] { return gm->GAMESTARTED_; }, 10);
    g.seconds(1);
    return *gm;
}

Box boundsOf(Engine& e, const std::string& name) {
    Object* o = e.scene().find(name);
    EXPECT_TRUE(o) << name;
    return o ? o->get<Widget>()->canvasBounds() : Box{};
}

bool overlaps(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Starts the scene for this many people in each window and hands on its frame and camera.
template <class Check>
void inEveryWindow(const std::string& scene, int people, Check check) {
    for (WindowSize w : kWindows) {
        SCOPED_TRACE(scene + " at " + named(w));
        testing::GameHost g(3);
        party::GameController& gm = started(g, scene, w, people);
        auto* cam = gm.MainCam->get<Camera>();
        ASSERT_TRUE(cam);
        check(g, gm, *cam);
    }
}

// The objects of the names that float over the seats, seat 1 first.
std::vector<std::string> floatingNames(Engine& e, const party::GameController& gm) {
    EngineScope scope(e);
    std::vector<std::string> names;
    for (int k = 1; k <= party::kSeats; ++k) names.push_back("Floating " + gm.seatName(k));
    return names;
}

// The run's floor and ceiling slabs from the bottom up, each by its bottom and top:
// lane k runs between slabs 2k-2 and 2k-1.
std::vector<std::pair<float, float>> runSlabs(Engine& e) {
    std::vector<std::pair<float, float>> slabs;
    for (BoxCollider* box : e.scene().findComponents<BoxCollider>())
        if (box->object().name() == party::RunController::kTrack) {
            float y = box->object().position().y, h = box->size().y / 2;
            slabs.emplace_back(y - h, y + h);
        }
    std::sort(slabs.begin(), slabs.end());
    return slabs;
}

// Each lane of the run on the canvas, from the dead line to the win line and from its
// floor to its ceiling, as far as the window shows it; seat 1's first.
std::vector<Box> runLanes(Engine& e, const party::GameController& gm, const Camera& cam) {
    const std::vector<std::pair<float, float>> slabs = runSlabs(e);
    EXPECT_EQ(slabs.size(), 2u * party::kSeats);
    if (slabs.size() != 2u * party::kSeats) return {};
    const float dead = gm.deadTriggerAnchor->position().x, win = gm.winTriggerAnchor->position().x;
    const Vec2 half = e.screen().halfExtent();
    std::vector<Box> lanes;
    for (int k = 1; k <= party::kSeats; ++k) {
        const float floor = slabs[2 * k - 2].second, ceiling = slabs[2 * k - 1].first;
        Vec2 a(cam.worldToCanvas({dead, floor, 0})), b(cam.worldToCanvas({win, ceiling, 0}));
        lanes.push_back({glm::max(glm::min(a, b), -half), glm::min(glm::max(a, b), half)});
    }
    return lanes;
}

TEST(ShooterView, EveryMapShowsItsWholeArenaClearOfTheButtons) {
    for (const char* map : {"1", "2", "3"})
        for (WindowSize w : kWindows) {
            SCOPED_TRACE(std::string("map ") + map + " at " + named(w));
            testing::GameHost g(3);
            party::GameController& gm = started(g, "Combat", w, 4, "combatGameMap", map);
            Engine& e = g.engine();
            auto* cam = gm.MainCam->get<Camera>();
            ASSERT_TRUE(cam);
            const Vec3 middle = gm.MainCam->position() - content::kShooterCamera;
            std::vector<Box> buttons{boundsOf(e, "pauseButton"), boundsOf(e, "GoldBar")};
            for (int k = 0; k < party::kSeats; ++k) {
                buttons.push_back(gm.SumoObjects[2 * k]->get<Widget>()->canvasBounds());
                // The arrow that points at a seat's button until its player first presses.
                if (Object* arrow = gm.tutorialArrowIcons[k].get(); arrow && arrow->active())
                    buttons.push_back(arrow->get<Widget>()->canvasBounds());
            }
            const Vec2 half = e.screen().halfExtent();
            // Walk the walls' outer edges, at the foot and along the top, in tenths of a unit.
            const std::vector<Vec3> outline = content::shooterMapOutline();
            int outside = 0, covered = 0;
            Vec2 lowest(0, 1e9f);
            for (size_t i = 0; i < outline.size(); ++i) {
                Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
                if (a.y != b.y) continue;
                for (int t = 0; t < 10; ++t) {
                    Vec2 p(cam->worldToCanvas(middle + glm::mix(a, b, t / 10.0f)));
                    outside += std::abs(p.x) > half.x || std::abs(p.y) > half.y;
                    for (const Box& box : buttons) covered += box.contains(p);
                    if (p.y < lowest.y) lowest = p;
                }
            }
            // Nor does a button stand over the floor within the walls.
            const float x = content::kMapHalfX, z = content::kMapHalfZ;
            std::vector<Vec2> floor;
            for (Vec3 c : {Vec3(-x, 0, -z), Vec3(x, 0, -z), Vec3(x, 0, z), Vec3(-x, 0, z)})
                floor.push_back(Vec2(cam->worldToCanvas(middle + c)));
            auto onFloor = [&](Vec2 p) {
                for (size_t i = 0; i < floor.size(); ++i) {
                    Vec2 a = floor[i], b = floor[(i + 1) % floor.size()];
                    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
                }
                return true;
            };
            ASSERT_TRUE(onFloor(Vec2(cam->worldToCanvas(middle))));
            for (const Box& box : buttons)
                for (Vec2 p : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)})
                    covered += onFloor(p);
            EXPECT_EQ(outside, 0);
            EXPECT_EQ(covered, 0);
            // The framing uses the room: the near wall comes within reach of the lower buttons.
            EXPECT_LT(lowest.y, -100) << "the arena is framed too small";
        }
}

// The tip between the lower buttons keeps to the window's bottom: in a 4:3 window it
// rests as far above the bottom as at 16:9 and 21:9, clear of the arena's floor and the
// street that such a window shows higher up.
TEST(TipView, BetweenTheLowerButtonsItRestsAsLowInEveryWindow) {
    for (const char* scene : {"Sumos", "Tanks", "Combat", "PushCars"}) {
        std::vector<float> aboveBottom;
        inEveryWindow(scene, 1, [&](testing::GameHost& g, party::GameController&, Camera&) {
            Engine& e = g.engine();
            float top = -1e9f;
            for (int frame = 0; frame < 10 * 60; ++frame) {
                g.seconds(1.0 / 60);
                top = std::max(top, boundsOf(e, "infoGameTrick").max.y);
            }
            aboveBottom.push_back(top + e.screen().halfExtent().y);
        });
        ASSERT_EQ(aboveBottom.size(), std::size(kWindows));
        for (float h : aboveBottom) EXPECT_NEAR(h, aboveBottom.front(), 1) << scene;
        EXPECT_GT(aboveBottom.front(), 0) << scene << ": the tip was not shown";
    }
}

// The dead line rides 74.25 units behind the camera's middle and the win line 70
// ahead: the view reaches both ends in every window. The tip rests below the lanes,
// and each runner's name stays in his own lane, on the floor and on the ceiling.
TEST(RunView, TheViewSpansTheTrackAndTipAndNamesLeaveTheLanesClear) {
    inEveryWindow("Run", 1, [](testing::GameHost& g, party::GameController& gm, Camera& view) {
        Engine& e = g.engine();
        Camera* cam = &view;
        float halfWidth = cam->size * cam->aspect();
        EXPECT_GE(halfWidth, 70.0f);
        if (cam->aspect() < 16.0f / 9.0f + 0.01f) {
            EXPECT_LT(halfWidth, 74.25f) << "the runners show small";
        }
        const std::vector<std::pair<float, float>> slabs = runSlabs(e);
        ASSERT_EQ(slabs.size(), 2u * party::kSeats);
        auto onCanvas = [&](float y) { return cam->worldToCanvas({cam->object().position().x, y, 0}).y; };
        const std::vector<std::string> names = floatingNames(e, gm);
        Box tip{Vec2(-1e9f), Vec2(-1e9f)};  // at its highest, where it rests between coming and going
        int namesSeen = 0, namesOutOfLane = 0;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            g.seconds(1.0 / 60);
            Box now = boundsOf(e, "infoGameTrick");
            if (now.max.y > tip.max.y) tip = now;
            for (int k = 1; k <= party::kSeats; ++k) {
                Object* name = e.scene().find(names[k - 1]);
                if (!name || !name->active()) continue;
                float y = name->get<Widget>()->canvasCenter().y;
                ++namesSeen;
                namesOutOfLane +=
                    y < onCanvas(slabs[2 * k - 2].second) || y > onCanvas(slabs[2 * k - 1].first);
            }
        }
        EXPECT_LT(tip.max.y, onCanvas(slabs.front().first));
        EXPECT_GT(tip.min.y, -e.screen().halfExtent().y);
        EXPECT_GT(namesSeen, 4 * 60);
        EXPECT_EQ(namesOutOfLane, 0);
    });
}

// Each lane, from the dead line to the win line and from its floor to its ceiling,
// lies clear of the seat buttons and of the arrows that point at them: a runner is
// never under a button, neither at the finish nor falling behind.
TEST(RunView, TheLanesStayClearOfTheSeatButtons) {
    inEveryWindow("Run", 4, [](testing::GameHost& g, party::GameController& gm, Camera& cam) {
        Engine& e = g.engine();
        const std::vector<Box> lanes = runLanes(e, gm, cam);
        ASSERT_EQ(lanes.size(), size_t{party::kSeats});
        std::vector<Box> marks;
        for (int k = 0; k < party::kSeats; ++k) {
            marks.push_back(gm.SumoObjects[2 * k]->get<Widget>()->canvasBounds());
            Object* arrow = gm.tutorialArrowIcons[k].get();
            ASSERT_TRUE(arrow && arrow->active()) << "seat " << k + 1 << "'s arrow";
            marks.push_back(arrow->get<Widget>()->canvasBounds());
        }
        int covered = 0;
        for (const Box& lane : lanes)
            for (const Box& m : marks) covered += overlaps(lane, m);
        EXPECT_EQ(covered, 0);
    });
}

// The seat corners keep their 16:9 size, half their full one, in windows up to 16:10
// and in wider ones. In a 4:3 window, whose bands above and below the lanes hold them
// whole, each button stands at its full size and inset in its window corner, and it
// and its marks (the arrow, the fail cross and word) stay clear of the lanes. The
// corners follow the window as it changes its shape during the game.
TEST(RunView, InA43WindowTheSeatCornersTakeTheirFullSize) {
    struct Case {
        WindowSize window;
        float share;  // of the corners' full size: a button 150 across, 110 in from both edges
    };
    const Case cases[] = {
        {{1280, 720}, 0.5f}, {{1024, 768}, 1}, {{1280, 800}, 0.5f}, {{2520, 1080}, 0.5f}, {{1024, 768}, 1}};
    testing::GameHost g(3);
    party::GameController& gm = started(g, "Run", cases[0].window, 4);
    Engine& e = g.engine();
    auto* cam = gm.MainCam->get<Camera>();
    ASSERT_TRUE(cam);
    for (const Case& c : cases) {
        SCOPED_TRACE(named(c.window));
        e.screen().pixelWidth = c.window.width;
        e.screen().pixelHeight = c.window.height;
        g.seconds(1.0 / 60);
        const std::vector<Box> lanes = runLanes(e, gm, *cam);
        ASSERT_EQ(lanes.size(), size_t{party::kSeats});
        const Vec2 half = e.screen().halfExtent();
        int covered = 0;
        for (int k = 1; k <= party::kSeats; ++k) {
            const Box button = gm.seatButton(k)->get<Widget>()->canvasBounds();
            const Vec2 inset = half - glm::abs(button.center());
            EXPECT_NEAR(button.size().x, 150 * c.share, 0.01f) << "seat " << k;
            EXPECT_NEAR(inset.x, 110 * c.share, 0.01f) << "seat " << k;
            EXPECT_NEAR(inset.y, 110 * c.share, 0.01f) << "seat " << k;
            std::vector<Box> marks{button};
            for (Object* mark : {gm.tutorialArrowIcons[k - 1].get(), gm.failIndicators[k - 1].get(),
                                 gm.failIndicators[k + 3].get()}) {
                ASSERT_TRUE(mark && mark->active()) << "seat " << k;
                marks.push_back(mark->get<Widget>()->canvasBounds());
            }
            for (const Box& lane : lanes)
                for (const Box& m : marks) covered += overlaps(lane, m);
        }
        EXPECT_EQ(covered, 0);
    }
}

// Below the lowest lane the run shows only its green ground, from the start on: no
// house or other part of the scenery hangs down into that band.
TEST(RunView, UnderTheLowestLaneOnlyTheGroundShows) {
    testing::GameHost g(3);
    party::GameController& gm = started(g, "Run", kWindows[0], 1);
    Engine& e = g.engine();
    float laneBottom = 1e9f;
    for (BoxCollider* box : e.scene().findComponents<BoxCollider>())
        if (box->object().name() == party::RunController::kTrack)
            laneBottom = std::min(laneBottom, box->object().position().y - box->size().y / 2);
    const float viewBottom = gm.MainCam->position().y - gm.MainCam->get<Camera>()->size;
    const Color ground = Color::hex(0x6CBF5A);
    int parts = 0, hanging = 0;
    for (MeshRenderer* r : e.scene().findComponents<MeshRenderer>()) {
        if (!r->isStatic || !r->mesh) continue;
        ++parts;
        const Mat4& world = r->object().worldMatrix();
        for (const Vertex& v : r->mesh->vertices) {
            float y = (world * Vec4(v.position, 1)).y;
            bool green = v.color[0] == std::lround(ground.r * 255) &&
                         v.color[1] == std::lround(ground.g * 255) &&
                         v.color[2] == std::lround(ground.b * 255);
            hanging += !green && y < laneBottom - 0.01f && y > viewBottom;
        }
    }
    EXPECT_GE(parts, 3);
    EXPECT_EQ(hanging, 0);
}

// The tip rests low, clear of the four fighters, their names and the fish's leap over
// the pond, all the way in and out.
TEST(ReflexView, TheTipCoversNoFighterNameOrLeap) {
    inEveryWindow("Reflex", 4, [](testing::GameHost& g, party::GameController& gm, Camera& cam) {
        Engine& e = g.engine();
        const std::vector<std::string> names = floatingNames(e, gm);
        // The fighters' feet and heads, and the fish at the top of its leap.
        std::vector<Vec2> marks;
        for (int k = 1; k <= party::kSeats; ++k) {
            Vec3 feet = gm.seat(k)->object().position();
            for (float up : {0.0f, 3.0f}) marks.push_back(Vec2(cam.worldToCanvas(feet + Vec3(0, up, 0))));
        }
        Vec3 top = gm.fishRestPosition;
        top.y = gm.fishTopY;
        marks.push_back(Vec2(cam.worldToCanvas(top)));
        int framesShown = 0, covered = 0;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            g.seconds(1.0 / 60);
            Box tip = boundsOf(e, "infoGameTrick");
            if (tip.max.y < -e.screen().halfExtent().y) continue;
            ++framesShown;
            for (Vec2 p : marks) covered += tip.contains(p);
            for (const std::string& n : names)
                if (Object* name = e.scene().find(n); name && name->active())
                    covered += overlaps(tip, name->get<Widget>()->canvasBounds());
        }
        EXPECT_GT(framesShown, 5 * 60) << "the tip was not shown";
        EXPECT_EQ(covered, 0);
    });
}

// A wrestler's name keeps just over his head: over the standing figure, and down with
// him when he is knocked over, in every window.
TEST(SumoView, ANameFollowsItsWrestlerDown) {
    inEveryWindow("Sumos", 4, [](testing::GameHost& g, party::GameController& gm, Camera& cam) {
        Engine& e = g.engine();
        const std::vector<std::string> names = floatingNames(e, gm);
        auto nameOverHead = [&](int k) {
            Object* guy = gm.seat(k)->object().child("SumoGuy");
            Object* figure = guy ? guy->child("SC_Character_WeightLifter") : nullptr;
            Object* name = e.scene().find(names[k - 1]);
            EXPECT_TRUE(figure && name && name->active());
            if (!figure || !name) return Vec2(1e9f);
            return name->get<Widget>()->canvasCenter() - Vec2(cam.worldToCanvas(figure->toWorld({0, 1, 0})));
        };
        auto everyNameOverItsHead = [&] {
            for (int k = 1; k <= party::kSeats; ++k) {
                Vec2 off = nameOverHead(k);
                EXPECT_LT(std::abs(off.x), 12) << "seat " << k;
                EXPECT_GT(off.y, 10) << "seat " << k;
                EXPECT_LT(off.y, 70) << "seat " << k;
            }
        };
        everyNameOverItsHead();
        // The near two go down; the round goes on with the far two standing.
        {
            EngineScope scope(e);
            for (int k : {1, 2}) gm.seat(k)->DestroyTank();
        }
        g.seconds(1);
        for (int k : {1, 2}) ASSERT_FALSE(gm.seat(k)->alive());
        SCOPED_TRACE("two knocked over");
        everyNameOverItsHead();
    });
}

// The street reads whole in every window: each pusher behind his car at the start,
// and the names over the cars while the race runs, stay on screen.
TEST(PushCarsView, ThePushersAndTheirNamesStayOnScreen) {
    inEveryWindow("PushCars", 1, [](testing::GameHost& g, party::GameController& gm, Camera& cam) {
        Engine& e = g.engine();
        const Vec2 half = e.screen().halfExtent();
        auto onScreen = [&](Vec2 p) { return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y; };
        // The pusher's back and head, a little behind his origin.
        int off = 0;
        for (int k = 1; k <= party::kSeats; ++k)
            for (Vec3 part : {Vec3(0.6f, 0, 0), Vec3(0.6f, 2.3f, 0)})
                off += !onScreen(Vec2(cam.worldToCanvas(gm.seat(k)->object().position() + part)));
        EXPECT_EQ(off, 0) << "the start is cut off";
        // A name's words, not its wider box, must fit.
        const std::vector<std::string> names = floatingNames(e, gm);
        int namesSeen = 0, namesOff = 0;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            g.seconds(1.0 / 60);
            for (const std::string& n : names) {
                Object* name = e.scene().find(n);
                if (!name || !name->active()) continue;
                auto* label = name->get<Label>();
                const Vec2 middle = label->canvasCenter(), words = label->textSize() / 2.0f;
                ++namesSeen;
                namesOff += !onScreen(middle - words) || !onScreen(middle + words);
            }
        }
        EXPECT_GT(namesSeen, 4 * 60);
        EXPECT_EQ(namesOff, 0);
    });
}

// Each name reads over its own car, from the start, where the four cars stand close
// together on screen, through the race: its car's roof is the nearest to it, and no
// two names' words meet.
TEST(PushCarsView, EachNameReadsOverItsOwnCar) {
    inEveryWindow("PushCars", 1, [](testing::GameHost& g, party::GameController& gm, Camera& cam) {
        Engine& e = g.engine();
        const std::vector<std::string> names = floatingNames(e, gm);
        constexpr float kRoof = 1.55f;
        int namesSeen = 0, overAnotherCar = 0, meeting = 0;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            g.seconds(1.0 / 60);
            std::vector<Box> words;
            for (int k = 1; k <= party::kSeats; ++k) {
                Object* name = e.scene().find(names[k - 1]);
                if (!name || !name->active()) continue;
                auto* label = name->get<Label>();
                const Vec2 middle = label->canvasCenter(), half = label->textSize() / 2.0f;
                ++namesSeen;
                int nearest = 0;
                float best = 1e9f;
                for (int j = 1; j <= party::kSeats; ++j) {
                    Vec3 roof = gm.pushCarObjs[j - 1]->position() + Vec3(0, kRoof, 0);
                    float d = glm::length(Vec2(cam.worldToCanvas(roof)) - middle);
                    if (d < best) best = d, nearest = j;
                }
                overAnotherCar += nearest != k;
                for (const Box& other : words) meeting += overlaps(other, {middle - half, middle + half});
                words.push_back({middle - half, middle + half});
            }
        }
        EXPECT_GT(namesSeen, 4 * 60);
        EXPECT_EQ(overAnotherCar, 0);
        EXPECT_EQ(meeting, 0);
    });
}

// The arrow that points at the person's button until he first presses, and the tick
// that takes its place, hide no part of a car or of a pusher standing behind it.
TEST(PushCarsView, TheTutorialMarksHideNoCarOrPusher) {
    inEveryWindow("PushCars", 1, [](testing::GameHost& g, party::GameController& gm, Camera& cam) {
        Engine& e = g.engine();
        // Points through each car's and pusher's box, at their feet.
        std::vector<Vec2> bodies;
        auto fill = [&](Vec3 feet, Vec3 box) {
            for (float x : {-0.5f, 0.0f, 0.5f})
                for (float y : {0.0f, 0.5f, 1.0f})
                    for (float z : {-0.5f, 0.0f, 0.5f})
                        bodies.push_back(Vec2(cam.worldToCanvas(feet + box * Vec3(x, y, z))));
        };
        auto gather = [&] {
            bodies.clear();
            for (int k = 1; k <= party::kSeats; ++k) {
                fill(gm.pushCarObjs[k - 1]->position(), {3.4f, 1.55f, 1.8f});
                fill(gm.seat(k)->object().position(), {0.9f, 2.3f, 0.9f});
            }
        };
        auto covered = [&](const std::array<Ref<Object>, party::kSeats>& marks) {
            int shown = 0, hidden = 0;
            for (const Ref<Object>& mark : marks) {
                if (!mark || !mark->active()) continue;
                ++shown;
                const Box box = mark->get<Widget>()->canvasBounds();
                for (Vec2 p : bodies) hidden += box.contains(p);
            }
            EXPECT_GT(shown, 0) << "no mark is shown";
            return hidden;
        };
        gather();
        EXPECT_EQ(covered(gm.tutorialArrowIcons), 0) << "the arrow";
        Input& in = e.system<Input>();
        in.keyDown(content::seatCorner(1).key);
        g.seconds(0.1);
        in.keyUp(content::seatCorner(1).key);
        gather();
        EXPECT_EQ(covered(gm.tutorialTickIcons), 0) << "the tick";
    });
}

// The kicker's goals and cannon and the boxer's ring posts stand in view in every
// window: a narrower one shows more sky and ground, not less of the sides; and the
// ground under the play reaches the window's bottom edge.
TEST(PrototypeView, TheSidesOfThePlayfieldStayInView) {
    struct Case {
        const char* scene;
        std::vector<std::string> sides;  // every object of these names must show whole
        const char* ground;
    };
    const Case cases[] = {{"Kicker", {"Post", "Cannon"}, "Earth"}, {"Boxer", {"Post"}, "Apron"}};
    for (const Case& c : cases)
        for (WindowSize w : kWindows) {
            SCOPED_TRACE(std::string(c.scene) + " at " + named(w));
            testing::GameHost g(3);
            g.engine().screen().pixelWidth = w.width;
            g.engine().screen().pixelHeight = w.height;
            g.engine().loadSceneNow(c.scene);
            g.seconds(0.2);
            Engine& e = g.engine();
            const Camera* cam = e.scene().find("Main Camera")->get<Camera>();
            const Vec2 half = e.screen().halfExtent();
            auto onCanvas = [&](MeshRenderer* r, Vec3 corner) {
                return cam->worldToCanvas(r->object().toWorld(corner));
            };
            int seen = 0;
            for (MeshRenderer* r : e.scene().findComponents<MeshRenderer>()) {
                const std::string& name = r->object().name();
                if (name == c.ground) {
                    EXPECT_LT(onCanvas(r, r->mesh->boundsMin()).y, -half.y) << name;
                }
                if (std::find(c.sides.begin(), c.sides.end(), name) == c.sides.end()) continue;
                ++seen;
                for (Vec3 corner : {r->mesh->boundsMin(), r->mesh->boundsMax()}) {
                    const Vec3 at = onCanvas(r, corner);
                    EXPECT_LT(std::abs(at.x), half.x) << name;
                    EXPECT_LT(std::abs(at.y), half.y) << name;
                }
            }
            EXPECT_GE(seen, static_cast<int>(c.sides.size()));
        }
}

// The car chase's menu, paused or after a crash (no resume button then): its buttons
// sit in the middle of the room under the hint, with no bare gap above or below them.
TEST(PrototypeView, TheCarChaseMenuLeavesNoGapWhereAButtonIsMissing) {
    for (bool crashed : {false, true}) {
        SCOPED_TRACE(crashed ? "after a crash" : "paused");
        testing::GameHost g(3);
        g.engine().loadSceneNow("CarChase");
        g.seconds(0.2);
        Engine& e = g.engine();
        auto* loop = e.scene().findComponent<proto::GameMasterLoop>();
        ASSERT_TRUE(loop);
        {
            EngineScope scope(e);
            crashed ? loop->gameOverMenuShow() : loop->pause();
        }
        g.seconds(0.1);
        e.system<Widgets>().refresh();
        Object* body = e.scene().find("pauseMenu")->child("Body");
        auto* hint = body->child("Hint")->get<Label>();
        const float underHint = hint->canvasCenter().y - hint->textSize().y / 2;
        float top = -1e9f, bottom = 1e9f;
        for (const char* name : {"resumeButton", "restartButton", "menuButton"}) {
            Object* b = body->child(name);
            if (!b->activeSelf()) continue;
            const Box box = b->get<Widget>()->canvasBounds();
            top = std::max(top, box.max.y);
            bottom = std::min(bottom, box.min.y);
        }
        const float aboveButtons = underHint - top;
        const float belowButtons = bottom - body->get<Widget>()->canvasBounds().min.y;
        EXPECT_GE(aboveButtons, 0);
        EXPECT_GE(belowButtons, 0);
        EXPECT_NEAR(aboveButtons, belowButtons, 10);
    }
}

// The coins of a reward fly from the top right corner to the counter: none passes
// over a word on screen, and each ends on the gold bar. At the end of a party game
// and for the menu's daily reward.
TEST(CoinFlyIn, RewardCoinsLandOnTheCounterAndCrossNoWord) {
    struct Case {
        const char* what;
        const char* coin;  // the template's name, which its copies keep
        const char* bar;
        void (*start)(testing::GameHost& g, WindowSize w);
    };
    const Case cases[] = {
        {"end of a combat game", "CoinTemplate", "GoldBar",
         [](testing::GameHost& g, WindowSize w) {
             started(g, "Combat", w, 1, "combatGameMap", "1").combatGameEnd("Yellow");
             g.until([&] { return g.engine().scene().find("EndGamePanel")->active(); }, 5);
         }},
        {"daily reward in the menu", "coinPrefab", "goldBar",
         [](testing::GameHost& g, WindowSize w) {
             g.engine().screen().pixelWidth = w.width;
             g.engine().screen().pixelHeight = w.height;
             g.host->settings().setInt("readyToPlayFull", 1);
             g.engine().loadSceneNow(content::kMenuScene);
             g.seconds(1);
             auto& widgets = g.engine().system<Widgets>();
             widgets.refresh();
             ASSERT_EQ(widgets.pointAt("claimButton", Widgets::PointerAction::Tap), "");
         }},
    };
    for (const Case& c : cases)
        for (WindowSize w : kWindows) {
            SCOPED_TRACE(std::string(c.what) + " at " + named(w));
            testing::GameHost g(3);
            c.start(g, w);
            Engine& e = g.engine();
            int crossings = 0, seen = 0, landed = 0;
            for (int frame = 0; frame < 4 * 60; ++frame) {
                g.seconds(1.0 / 60);
                Box bar = boundsOf(e, c.bar);
                std::vector<Box> words;
                for (const auto& t : e.system<Widgets>().visibleTexts())
                    if (!overlaps(t.box, bar)) words.push_back(t.box);
                for (Widget* coin : e.scene().findComponents<Widget>()) {
                    if (coin->object().name() != c.coin) continue;
                    Vec2 at = coin->canvasCenter();
                    ++seen;
                    for (const Box& word : words) crossings += word.contains(at);
                    landed += bar.contains(at);
                }
            }
            EXPECT_GT(seen, 8 * 30) << "the coins did not fly";
            EXPECT_EQ(crossings, 0);
            EXPECT_GE(landed, 8) << "the coins do not reach the counter";
        }
}

}  // namespace
}  // namespace qb
