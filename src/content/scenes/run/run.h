#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
void buildRun(Scene& s);
}
