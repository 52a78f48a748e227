#pragma once
// The engine's clocks. Game time is scaled and capped at 0.1 s a frame; real
// time is the wall clock fed in by the host.
namespace qb {

struct Time {
    double time = 0;          // game time, seconds
    float deltaTime = 0;      // game time of this frame
    float timeScale = 1;      // game time per real second
    double realTime = 0;      // real time since start
    float realDeltaTime = 0;  // real time of this frame
    long frameCount = 0;
    int targetFrameRate = -1;  // frames a second the host should aim for; -1 lets it choose
    static constexpr float kPhysicsStep = 0.02f;  // game seconds per physics step
    static constexpr float kMaxFrame = 0.1f;      // longest real frame that still counts in full
    float physicsAccumulator = 0;                 // game time not yet stepped
    // How far drawing is between the last two physics steps, 0..1.
    float physicsBlend() const { return physicsAccumulator / kPhysicsStep; }
};

}  // namespace qb
