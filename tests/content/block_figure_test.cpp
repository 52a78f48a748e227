// The block figure: one skinned draw whose parts hang on its joints.
#include <gtest/gtest.h>

#include "content/art/block_figure.h"
#include "content/art/kits.h"
#include "content/art/palette.h"
#include "menu/figure_skin.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace qb {
namespace {

// Starts inside out, so the first point added sets both corners: after add of (4, 1, 0) alone, lo
// and hi are both (4, 1, 0). With no point added it stays inverted, lo at 1e9 and hi at -1e9.
struct Box {
    Vec3 lo{1e9f}, hi{-1e9f};
    void add(Vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
};

// Where the vertices carried by `bone` stand in the world, as the renderer puts them.
Box skinnedBox(const MeshRenderer& r, const Object& bone) {
    Box box;
    for (size_t b = 0; b < r.bones.size(); ++b) {
        if (r.bones[b].get() != &bone) continue;
        // A vertex names its joint by index into the renderer's bones and stores its position in
        // that joint's own space, so the joint's world matrix alone places it.
        for (const Vertex& v : r.mesh->vertices)
            if (v.bone == b) box.add(Vec3(bone.worldMatrix() * Vec4(v.position, 1)));
    }
    return box;
}

TEST(BlockFigure, IsOneSkinnedDrawWithItsPartsOnTheirJoints) {
    Object* guy = nullptr;
    testing::BareEngine e([&](Scene& s) {
        Object& tmpl = s.create("Template");
        art::addBlockFigure(s, tmpl, {art::kSkin, art::kHair, nullptr});
        tmpl.setActive(false);
        guy = &s.instantiate(tmpl);
        guy->setActive(true);
        // Moving the copy to x = 4 tells it from the template: vertices still tied to the
        // template's joints would fail the centre check below.
        guy->setPosition({4, 0, 0});
    });
    ASSERT_TRUE(guy);
    e.frames(2);
    std::vector<MeshRenderer*> renderers;
    guy->getAllInChildren(renderers, true);
    ASSERT_EQ(renderers.size(), 1u);
    const MeshRenderer& r = *renderers[0];
    ASSERT_EQ(r.bones.size(), 6u);
    for (const auto& bone : r.bones) {
        ASSERT_TRUE(bone);
        bool inCopy = false;
        // Climbs from the joint to the root; a joint left pointing into the template would never
        // meet the copy on the way.
        for (const Object* a = bone.get(); a; a = a->parent()) inCopy |= a == guy;
        EXPECT_TRUE(inCopy) << bone->name() << " is not the copy's own";
    }

    auto at = [&](const char* name) -> const Object& { return *guy->descendant(name); };
    Box all;
    for (const Vertex& v : r.mesh->vertices)
        all.add(Vec3(r.bones[v.bone]->worldMatrix() * Vec4(v.position, 1)));
    EXPECT_NEAR(all.lo.y, 0, 0.03f);  // feet at the parent's origin
    EXPECT_NEAR(all.hi.y, 1, 0.06f);  // one unit tall
    EXPECT_NEAR((all.lo.x + all.hi.x) / 2, 4, 0.01f);

    Box head = skinnedBox(r, at("Head")), legL = skinnedBox(r, at("LegL")), legR = skinnedBox(r, at("LegR"));
    Box armL = skinnedBox(r, at("ArmL")), armR = skinnedBox(r, at("ArmR")),
        torso = skinnedBox(r, at("Torso"));
    // The highest vertex of the whole figure must belong to the head, and below, the lowest to a
    // leg.
    EXPECT_FLOAT_EQ(head.hi.y, all.hi.y);
    EXPECT_GT(head.hi.z, torso.hi.z);  // the face looks forward
    EXPECT_FLOAT_EQ(std::min(legL.lo.y, legR.lo.y), all.lo.y);
    // The figure faces +z with its left side towards -x, so each leg must lie wholly on its own
    // side of the centre at x = 4.
    EXPECT_LT(legL.hi.x, 4);
    EXPECT_GT(legR.lo.x, 4);
    // The arms may touch the torso's sides, overlapping by less than 0.01.
    EXPECT_LT(armL.hi.x, torso.lo.x + 0.01f);
    EXPECT_GT(armR.lo.x, torso.hi.x - 0.01f);
    EXPECT_GT(torso.lo.y, legL.lo.y + 0.3f);
    EXPECT_LT(torso.hi.y, head.hi.y - 0.2f);

    // The kit shows on the garments, through the figure's one material.
    EngineScope scope(*e.engine);
    ImagePtr kit = art::kitTexture(1, 0);
    guy->getInChildren<menu::FigureSkin>(true)->setKit(kit);
    EXPECT_EQ(r.material.texture, kit);
    int garments = 0;
    for (const Vertex& v : r.mesh->vertices) garments += v.textured;
    EXPECT_GT(garments, 0);
    // Some vertices must stay untextured, or the kit would cover the whole figure, skin and hair
    // included.
    EXPECT_LT(garments, static_cast<int>(r.mesh->vertices.size()));
}

}  // namespace
}  // namespace qb
