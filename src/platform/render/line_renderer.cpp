/*
 * Registers the line with the renderer while it is enabled; without a renderer both calls do
 * nothing.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace qb {

void LineRenderer::onEnable() {
    if (auto* r = engine().findSystem<Renderer>()) r->add(*this);
}

void LineRenderer::onDisable() {
    if (auto* r = engine().findSystem<Renderer>()) r->remove(*this);
}

}  // namespace qb
