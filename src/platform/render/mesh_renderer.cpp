#include "platform/render/mesh_renderer.h"

#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace qb {

void MeshRenderer::onEnable() {
    if (auto* r = engine().findSystem<Renderer>()) r->add(*this);
}

void MeshRenderer::onDisable() {
    if (auto* r = engine().findSystem<Renderer>()) r->remove(*this);
}

}  // namespace qb
