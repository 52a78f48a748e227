#pragma once

namespace qb {
class Scene;
}

namespace qb::content {
void buildSumos(Scene& s);
}
