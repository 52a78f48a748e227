// The street's look: the faces it leaves out, the bevelled boxes of the crowd
// and the goals' kept shadows; and its sounds, made after the first frame.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "content/art/soccer_art.h"
#include "menu/effect_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "soccer/match/effect_controller_ball.h"
#include "soccer/match/soccer_names.h"
#include "support/game_host.h"

namespace qb {
namespace {

using Corner = std::tuple<float, float, float>;
Corner key(Vec3 p) { return {p.x, p.y, p.z}; }

TEST(SoccerStreet, BevelledBoxesAreClosedFacingOutAndFillTheirSize) {
    struct Case {
        Vec3 size;
        float bevel;
    };
    // A bevel past half the box cuts it down to its faces' midpoints, still closed.
    for (Case c :
         {Case{{0.42f, 0.6f, 0.36f}, 0.08f}, Case{{1, 2, 3}, 0.25f}, Case{{0.2f, 0.2f, 0.2f}, 0.5f}}) {
        SCOPED_TRACE(c.size.x + c.size.y + c.size.z);
        MeshPtr m = art::bevelledBox(c.size, c.bevel);
        ASSERT_EQ(m->indices.size(), 44u * 3);
        EXPECT_EQ(m->boundsMax() - m->boundsMin(), c.size);
        // Each edge is walked once each way; a degenerate cut may repeat a
        // corner, which is why corners are compared by place.
        std::map<std::pair<Corner, Corner>, int> walked;
        for (size_t t = 0; t < m->indices.size(); t += 3) {
            Vec3 p[3];
            for (int k = 0; k < 3; ++k) p[k] = m->vertices[m->indices[t + k]].position;
            Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
            if (glm::dot(n, n) < 1e-12f) continue;
            EXPECT_GT(glm::dot(n, p[0] + p[1] + p[2]), 0) << "triangle " << t / 3 << " faces in";
            for (int k = 0; k < 3; ++k) ++walked[{key(p[k]), key(p[(k + 1) % 3])}];
        }
        for (const auto& [edge, times] : walked) {
            auto back = walked.find({edge.second, edge.first});
            EXPECT_TRUE(back != walked.end() && back->second == times) << "an open edge";
        }
        for (const Vertex& v : m->vertices) {
            EXPECT_GE(v.uv.x, 0);
            EXPECT_LE(v.uv.x, 1);
            EXPECT_GE(v.uv.y, 0);
            EXPECT_LE(v.uv.y, 1);
        }
    }
}

TEST(SoccerStreet, ItsSoundsAreThereFromTheSecondFrame) {
    testing::GameHost g{5, "Soccer"};
    g.host->start();
    Engine& e = g.engine();
    auto* fx = e.find("effectSource")->get<menu::effectController>();
    auto* ball = e.find("BallSounds")->get<soccer::effectControllerBall>();
    auto* music = e.find("musicSource")->get<SoundSource>();
    g.host->frame(1.0 / 60, false);
    EXPECT_TRUE(fx->Click.empty());
    g.host->frame(1.0 / 60, false);
    for (const Clip* c : {&fx->Click, &fx->hakemDudukMacSonu, &ball->ballSek1, &ball->macBitti, &music->clip})
        EXPECT_FALSE(c->empty());
    EXPECT_EQ(fx->punchs.size(), 3u);
}

struct Street : ::testing::Test {
    testing::GameHost g{5, "Soccer"};
    void SetUp() override {
        g.host->start();
        g.seconds(0.2);
    }
    MeshRenderer& renderer(const char* name) {
        Object* o = g.engine().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->get<MeshRenderer>();
    }
};

// Places the camera rigs go to: the chase rig at both ends and over a high
// ball, the keeper's rig along the pitch, the wide rig.
std::vector<Vec3> cameraPlaces() {
    std::vector<Vec3> eyes{{19, 9, 0}};
    for (float side : {-1.0f, 1.0f}) {
        for (float y : {12.7f, 13.5f}) eyes.push_back({14.4f, y, side * 13.12f});
        for (float z = 0; z <= 13.5f; z += 1.5f)
            for (float x : {2.84f, 3.5f}) eyes.push_back({x, 4.587f, side * z});
    }
    return eyes;
}

TEST_F(Street, LeavesOutOnlyFacesThatNoCameraFaces) {
    MeshRenderer& r = renderer("Street");
    // The whole street is kept for its shadow.
    const Mesh &drawn = *r.mesh, &whole = *drawn.shadowMesh;
    auto at = [&](const Mesh& m, size_t i) {
        return Vec3(r.object().worldMatrix() * Vec4(m.vertices[m.indices[i]].position, 1));
    };
    std::set<std::tuple<Corner, Corner, Corner>> kept;
    for (size_t t = 0; t < drawn.indices.size(); t += 3)
        kept.insert({key(at(drawn, t)), key(at(drawn, t + 1)), key(at(drawn, t + 2))});
    size_t left = 0;
    for (size_t t = 0; t < whole.indices.size(); t += 3) {
        Vec3 a = at(whole, t), b = at(whole, t + 1), c = at(whole, t + 2);
        if (kept.count({key(a), key(b), key(c)})) continue;
        ++left;
        Vec3 n = glm::cross(b - a, c - a);
        for (Vec3 eye : cameraPlaces())
            ASSERT_LE(glm::dot(n, eye - a), 1e-6f) << "a face seen from " << eye.x << " " << eye.z;
    }
    // A good part is left out: backs, undersides, the houses' far sides.
    EXPECT_EQ(drawn.indices.size() + 3 * left, whole.indices.size());
    EXPECT_GT(left * 4, whole.indices.size() / 3);
}

TEST_F(Street, TheFansCastTheirShadowOnceAndNoCameraShowsItsStandIn) {
    EXPECT_FALSE(renderer("crowd1").castShadows);
    std::vector<MeshRenderer*> all;
    g.engine().find("Pitch")->getAllInChildren(all, true);
    int standIns = 0;
    for (MeshRenderer* m : all) {
        if (m->object().name() != "CrowdShadow") continue;
        ++standIns;
        EXPECT_TRUE(m->isStatic && m->castShadows);
        for (const char* cam : {soccer::kMainCamera, "KeeperCamera", "WideCamera"})
            EXPECT_EQ(g.engine().find(cam)->get<Camera>()->layerMask & (1u << m->object().layer), 0u) << cam;
    }
    EXPECT_EQ(standIns, 4);
}

TEST_F(Street, AGoalsShadowIsKeptWhileItStandsAndRedrawnWhileItGrows) {
    Object& goal = *g.engine().find(soccer::kGoalBlue);
    std::vector<MeshRenderer*> parts;
    goal.getAllInChildren(parts, true);
    ASSERT_EQ(parts.size(), 7u);  // two posts, the bar, the back, the roof and two sides
    auto allStatic = [&](bool on) {
        for (MeshRenderer* p : parts)
            if (p->isStatic != on || !p->enabled()) return false;
        return true;
    };
    EXPECT_TRUE(allStatic(true));
    Vec3 scale = goal.localScale();
    for (int f = 0; f < 10; ++f) {
        EngineScope scope(g.engine());
        goal.setLocalScale(scale * (1 + 0.02f * (f + 1)));
        g.seconds(1.0 / 60);
        EXPECT_TRUE(allStatic(false)) << "frame " << f;
    }
    g.seconds(0.1);
    EXPECT_TRUE(allStatic(true));
}

}  // namespace
}  // namespace qb
