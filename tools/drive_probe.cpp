/*
 * Looks up an object by path and turns one of its properties into a number, which holds() then
 * compares with a wanted one. Nothing is kept between calls, so a caller can repeat the pair each
 * frame.
 */
#include "drive_probe.h"

#include <cmath>
#include <sstream>

#include "platform/core/engine.h"

namespace qb::drive {

namespace {

Object* findPath(Engine& engine, const std::string& path) {
    std::stringstream parts(path);
    std::string name;
    Object* o = nullptr;
    while (std::getline(parts, name, '/')) {
        // The first name goes to engine.find, each later one to child() of the object found so
        // far; an empty path yields null.
        o = o ? o->child(name) : engine.find(name);
        if (!o) return nullptr;
    }
    return o;
}

float planeTurn(const Object& o) {
    Vec3 r = o.rotation() * Vec3(1, 0, 0);
    return wrapDegrees(std::atan2(r.y, r.x) * kRadToDeg);
}

}  // namespace

std::optional<double> probe(Engine& engine, const std::string& path, const std::string& property,
                            std::string& why) {
    Object* o = findPath(engine, path);
    // Answered before the null check, so a missing object reads as 0 and not as an error.
    if (property == "exists") return o ? 1 : 0;
    if (!o) {
        why = "no object " + path;
        return std::nullopt;
    }
    if (property == "x") return o->position().x;
    if (property == "y") return o->position().y;
    if (property == "z") return o->position().z;
    if (property == "heading") return planeTurn(*o);
    if (property == "tilt") {
        float a = planeTurn(*o);
        // Folds the turn so that leaning either way counts alike: 350 degrees gives 10.
        return a > 180 ? 360 - a : a;
    }
    if (property == "yaw") return o->eulerAngles().y;
    if (property == "active") return o->active() ? 1 : 0;
    if (property == "children") return static_cast<double>(o->children().size());
    why = "no property " + property;
    return std::nullopt;
}

bool holds(double value, const std::string& op, double wanted) {
    if (op == "<") return value < wanted;
    if (op == ">") return value > wanted;
    if (op == "=") return std::abs(value - wanted) <= 0.01;
    return false;
}

}  // namespace qb::drive
