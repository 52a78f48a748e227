#pragma once
// Puffs, sparks and confetti: camera-facing quads born at the object, moving in
// world space under gravity, shrinking and fading over their life. Whether it
// plays is known from game time alone, so it reads the same without a window;
// the particles themselves are simulated only where they are drawn.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/image.h"

namespace qb {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    float duration = 1;  // seconds of one emission cycle
    bool looping = false;
    bool playOnEnable = true;
    float emissionRate = 20;  // particles a second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    Vec2 lifetime{0.6f, 1.0f};  // seconds, least..most
    Vec2 startSpeed{2, 4};      // units a second
    Vec2 startSize{0.2f, 0.4f};
    Color startColorA = Color::hex(0xFFF6E0);
    Color startColorB = Color::hex(0xFFC531);  // each particle takes a colour between A and B
    float gravity = 1;                         // times the world's 9.81 down
    Vec2 sizeOverLife{1, 0.3f};                // size factor at birth and at death
    Vec2 alphaOverLife{1, 0};                  // alpha factor at birth and at death
    Vec3 direction{0, 1, 0};                   // local direction of emission
    float spreadDegrees = 35;                  // cone half angle around it
    float shapeRadius = 0;                     // births scatter within this ball
    ImagePtr texture;                          // null: a soft round dot

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float life = 1;
        float size = 1;
        Color color;
    };

    void play();
    // Ends emission; live particles run out their lives.
    void stop();
    // Ends emission and removes every particle.
    void clear();
    bool isPlaying() const;
    const std::vector<Particle>& particles() const { return particles_; }

    // One step of game time; the renderer calls it in the animate phase.
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    void emit(int count);
    float random01();

    std::vector<Particle> particles_;
    bool played_ = false;
    bool stopped_ = false;
    double playedAt_ = 0;  // game time
    double stoppedAt_ = 0;
    float cycleTime_ = 0;  // seconds simulated into the current cycle
    float emitCarry_ = 0;  // part of a particle owed by the emission rate
    bool emitting_ = false;
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace qb
