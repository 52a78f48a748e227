// A body's centre of mass and inertia from its colliders, each of one density.
#include "platform/physics/physics_world.h"

namespace qb {

namespace {

float totalVolume(const std::vector<MassPart>& parts) {
    float v = 0;
    for (const MassPart& p : parts) v += p.volume;
    return v;
}

// The share of the mass a part carries: by volume, or evenly when none has any.
float share(const MassPart& p, const std::vector<MassPart>& parts, float volume) {
    return volume > 0 ? p.volume / volume : 1.0f / float(parts.size());
}

// Hollow meshes have no inertia of their own in Bullet; use their bounds as a box.
btVector3 partInertia(const MassPart& p, float mass) {
    btVector3 inertia(0, 0, 0);
    if (p.shape->isConcave()) {
        btVector3 lo, hi;
        p.shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 d = hi - lo;
        inertia = btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                            d.x() * d.x() + d.y() * d.y()) *
                  (mass / 12.0f);
    } else {
        p.shape->calculateLocalInertia(mass, inertia);
    }
    return inertia;
}

}  // namespace

Vec3 inertiaAbout(const std::vector<MassPart>& parts, float mass, Vec3 centre) {
    if (parts.empty()) return Vec3(mass);
    float volume = totalVolume(parts);
    Vec3 sum(0);
    for (const MassPart& p : parts) {
        float m = mass * share(p, parts, volume);
        btVector3 local = partInertia(p, m);
        btMatrix3x3 r = p.pose.getBasis();
        btMatrix3x3 tensor = r.scaled(local) * r.transpose();
        Vec3 d = toVec(p.pose.getOrigin()) - centre;
        // The parallel axis theorem, diagonal terms only.
        sum += Vec3(float(tensor[0][0]), float(tensor[1][1]), float(tensor[2][2])) +
               m * Vec3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
    }
    return sum;
}

MassProperties massProperties(const std::vector<MassPart>& parts, float mass) {
    MassProperties out;
    if (parts.empty()) {
        out.inertia = Vec3(mass);
        return out;
    }
    float volume = totalVolume(parts);
    for (const MassPart& p : parts) out.centre += toVec(p.pose.getOrigin()) * share(p, parts, volume);
    out.inertia = inertiaAbout(parts, mass, out.centre);
    return out;
}

}  // namespace qb
