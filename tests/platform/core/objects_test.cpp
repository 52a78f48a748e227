/*
 * Builds small scenes in a bare engine and checks how objects behave: the order of component
 * call-ins, lookup by name and tag, copying of a template and transforms under a parent. The
 * Journal component writes its call-ins to a log owned by the test, so a whole sequence can be
 * compared with one list. A frame is run after destroy() before its effects are checked. The last
 * test covers the conversion between Euler angles and quaternions without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace qb {
namespace {

struct Journal : ComponentOf<Journal> {
    // Not owned; while it is null, call-ins go unrecorded.
    std::vector<std::string>* out = nullptr;
    std::string id;
    Ref<Object> partner;
    void note(const std::string& what) {
        if (out) out->push_back(id + ":" + what);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

TEST(Objects, CallInsFollowCreationOrderAndActivity) {
    // Declared before the engine so that it outlives the components that hold a pointer to it.
    std::vector<std::string> log;
    testing::BareEngine e([&](Scene& s) {
        auto& a = s.create("A");
        auto& b = s.create("B");
        b.setActive(false);
        // out and id are filled in after add() returns, yet "a:create" is logged below, so
        // onCreate() has not run yet at this point.
        a.add<Journal>().out = &log;
        a.get<Journal>()->id = "a";
        auto& jb = b.add<Journal>();
        jb.out = &log;
        jb.id = "b";
    });
    // B is inactive from the start, so it gets no call-in at all, not even create, until it is
    // first activated.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
    e.frames(1);
    EXPECT_EQ(log.back(), "a:first");
    log.clear();
    // Create and enable run inside setActive(); the first-frame call waits for the next frame.
    e.scene().find("B")->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"b:create", "b:enable"}));
    e.frames(1);
    e.scene().destroy(*e.scene().find("A"));
    e.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:create", "b:enable", "b:first", "a:disable", "a:destroy"}));
    EXPECT_EQ(e.scene().find("A"), nullptr);
}

TEST(Objects, FindPrefersActiveAndRefsGoEmpty) {
    testing::BareEngine e([](Scene& s) {
        // The inactive twin is created first, so a lookup that went by creation order alone would
        // return the wrong one.
        s.create("Twin").setActive(false);
        s.create("Twin").setTag("t");
    });
    Object* twin = e.scene().find("Twin");
    ASSERT_TRUE(twin);
    EXPECT_TRUE(twin->active());
    Ref<Object> ref(twin);
    EXPECT_EQ(e.scene().findWithTag("t"), twin);
    twin->setActive(false);
    // Unlike find(), the lookup by tag has no fallback to inactive objects.
    EXPECT_EQ(e.scene().findWithTag("t"), nullptr);
    EXPECT_NE(e.scene().find("Twin"), nullptr);  // falls back to an inactive one
    e.scene().destroy(*twin);
    e.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->name(), EmptyRef);
}

TEST(Objects, TemplateCopyPointsAtItsOwnChildren) {
    testing::BareEngine e([](Scene& s) {
        auto& tmpl = s.create("Template");
        auto& inner = s.create("Inner", &tmpl);
        auto& outside = s.create("Outside");
        auto& j = tmpl.add<Journal>();
        // This reference stays inside the copied tree, so the copy must point at its own Inner.
        // The one to Outside leaves the tree and must be kept as it is.
        j.partner = inner;
        auto& j2 = inner.add<Journal>();
        j2.partner = outside;
        tmpl.setActive(false);
    });
    Object& copy = e.scene().instantiate(*e.scene().find("Template"));
    Object* copyInner = copy.child("Inner");
    ASSERT_TRUE(copyInner);
    EXPECT_EQ(copy.get<Journal>()->partner.get(), copyInner);
    EXPECT_EQ(copyInner->get<Journal>()->partner.get(), e.scene().find("Outside"));
    EXPECT_FALSE(copy.activeSelf());
}

TEST(Objects, TransformsComposeThroughParents) {
    testing::BareEngine e([](Scene& s) {
        auto& p = s.create("P");
        p.setPosition({1, 0, 0});
        p.setEuler({0, 90, 0});
        p.setLocalScale({2, 2, 2});
        auto& c = s.create("C", &p);
        c.setLocalPosition({0, 0, 1});
    });
    Object* c = e.scene().find("C");
    // +z of the parent points along +x after a quarter turn about y, and is doubled.
    EXPECT_NEAR(c->position().x, 3.0f, 1e-4);
    EXPECT_NEAR(c->position().z, 0.0f, 1e-4);
    EXPECT_NEAR(c->eulerAngles().y, 90.0f, 1e-3);
    // Relative to the parent this is (0, 0, -2). The quarter turn sends local +x to world -z, so
    // that is 2 along local x, and the parent's scale of 2 halves it to 1.
    c->setPosition({1, 0, -2});
    EXPECT_NEAR(c->localPosition().x, 1.0f, 1e-4);  // -2 along x is +1 along the parent's -z... scaled
}

TEST(Math, EulerRoundTripsInDegreesWithin0To360) {
    for (Vec3 d : {Vec3(10, 20, 30), Vec3(350, 100, 5), Vec3(0, 270, 0), Vec3(45, 0, 300)}) {
        Vec3 back = toEulerDegrees(eulerDegrees(d));
        // Different angle triples can describe one rotation, so the rotations are compared, not
        // the angles. The absolute value is needed because q and -q are the same rotation.
        Quat a = eulerDegrees(d), b = eulerDegrees(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4) << d.x << " " << d.y << " " << d.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Up tips towards +z under a positive turn about x.
    EXPECT_GT((eulerDegrees(30, 0, 0) * Vec3(0, 1, 0)).z, 0.4f);
}

}  // namespace
}  // namespace qb
