#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace qb {
namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::onEnable() {
    if (auto* r = engine().findSystem<Renderer>()) r->add(*this);
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    if (auto* r = engine().findSystem<Renderer>()) r->remove(*this);
    clear();
}

void ParticleSystem::play() {
    played_ = true;
    stopped_ = false;
    emitting_ = true;
    playedAt_ = time().time;
    cycleTime_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::stop() {
    if (!played_ || stopped_) return;
    stopped_ = true;
    emitting_ = false;
    stoppedAt_ = time().time;
}

void ParticleSystem::clear() {
    stop();
    particles_.clear();
    played_ = false;
}

bool ParticleSystem::isPlaying() const {
    if (!played_) return false;
    double now = time().time;
    if (looping && !stopped_) return true;
    double emissionEnd = playedAt_ + duration;
    if (stopped_) emissionEnd = looping ? stoppedAt_ : std::min(stoppedAt_, emissionEnd);
    return now < emissionEnd + lifetime.y;
}

float ParticleSystem::random01() {
    // xorshift32: particles must not draw on the game's random sequence.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit(int count) {
    const Object& o = object();
    Vec3 origin = o.position();
    Quat rotation = o.rotation();
    Vec3 axis = glm::normalize(rotation * (glm::length(direction) > 0 ? direction : Vec3(0, 1, 0)));
    Vec3 side = std::abs(axis.y) < 0.9f ? glm::normalize(glm::cross(axis, Vec3(0, 1, 0)))
                                        : glm::normalize(glm::cross(axis, Vec3(1, 0, 0)));
    Vec3 side2 = glm::cross(axis, side);
    float spread = spreadDegrees * kDegToRad;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // Uniform over the cone's cap.
        float cosTheta = lerp(1.0f, std::cos(spread), random01());
        float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        float phi = random01() * 2 * kPi;
        Vec3 dir = axis * cosTheta + (side * std::cos(phi) + side2 * std::sin(phi)) * sinTheta;
        p.position = origin + dir * (shapeRadius * random01());
        p.velocity = dir * lerp(startSpeed.x, startSpeed.y, random01());
        p.life = std::max(lerp(lifetime.x, lifetime.y, random01()), 1e-3f);
        p.size = lerp(startSize.x, startSize.y, random01());
        p.color = lerp(startColorA, startColorB, random01());
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    Vec3 fall(0, -kGravity * gravity * dt, 0);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (!emitting_ || duration <= 0) return;
    float from = cycleTime_, to = cycleTime_ + dt;
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) emit(b.count);
    emitCarry_ += emissionRate * dt;
    int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(whole);
    emit(whole);
    cycleTime_ = to;
    if (cycleTime_ >= duration) {
        if (looping) {
            cycleTime_ = std::fmod(cycleTime_, duration);
            // Bursts at the very start of a cycle belong to the next one.
            for (const ParticleBurst& b : bursts)
                if (b.time < cycleTime_) emit(b.count);
        } else {
            emitting_ = false;
        }
    }
}

}  // namespace qb
