/*
 * Plays clips through a fixed pool of OpenAL sources and keeps one uploaded buffer for each clip
 * in use. start claims a voice, and refresh, run at the end of each frame, passes the owner's
 * present volume, pitch and loop setting to the device and takes back voices that are done. With
 * no device, start and stop return early and the game carries on in silence.
 */
#include "platform/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/audio/sound_source.h"
#include "platform/core/log.h"

namespace qb {
namespace {

constexpr float kMinPitch = 0.01f;  // the device refuses a speed of 0 or less
constexpr float kMaxPitch = 8.0f;
// Gain is capped at 1 unless told otherwise; a one-shot may be asked to play louder than its source.
constexpr float kMaxVoiceGain = 4.0f;

struct Voice {
    ALuint source = 0;
    // Checked in refresh: a voice whose owner is gone is released.
    Ref<SoundSource> owner;
    Clip clip;  // keeps the samples alive while they play
    bool main = false;
    float volumeScale = 1;
    std::uint64_t started = 0;  // start order, to steal the oldest first
    // Handed out, which is not the same as audible: a finished clip stays busy until refresh or
    // acquire notices.
    bool busy = false;
};

struct Upload {
    // Tells whether the clip still exists, without keeping it alive; the map's key is only an
    // address.
    std::weak_ptr<const void> clipLifetime;
    ALuint buffer = 0;
};

}  // namespace

struct Audio::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback device; render returns nothing without it.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<Voice> voices;
    std::unordered_map<const void*, Upload> uploads;
    bool floatBuffers = false;
    float master = 1;
    std::uint64_t startCount = 0;

    // Several engines may each have a device; AL calls go to the current one.
    void bind() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }
    bool openDevice(const AudioConfig& config);
    void makeVoices(int count);
    void close();

    ALuint bufferFor(const Clip& clip);
    void dropUnusedUploads();
    Voice* acquire();
    void release(Voice& v);
    void apply(Voice& v) const;
    bool sounding(const Voice& v) const;
    void refresh();
};

// --- the device ---

bool Audio::Impl::openDevice(const AudioConfig& config) {
    // A null name asks OpenAL for the default device.
    const char* name = config.deviceName.empty() ? nullptr : config.deviceName.c_str();
    std::vector<ALCint> attributes;
    if (config.loopback) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            log::warning("sound: no loopback rendering on this system");
            return false;
        }
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !renderSamples) return false;
        device = openLoopback(name);
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
    } else {
        device = alcOpenDevice(name);
    }
    if (!device) {
        log::warning("sound: no output device{}{}; the game runs silent", name ? " " : "", name ? name : "");
        return false;
    }
    // The list is key and value pairs ended by a 0, so this must be the last addition.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    context = alcCreateContext(device, attributes.data());
    if (!context) {
        log::warning("sound: the output device refused its settings; the game runs silent");
        // Closed here because close() returns at once when there is no context.
        alcCloseDevice(device);
        device = nullptr;
        return false;
    }
    bind();
    // Asks the current context, so it has to follow bind().
    floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32");
    return true;
}

void Audio::Impl::makeVoices(int count) {
    alGetError();
    for (int i = 0; i < count; ++i) {
        Voice v;
        alGenSources(1, &v.source);
        // The device may grant fewer sources than asked; the pool is then simply smaller, and may
        // even be empty.
        if (alGetError() != AL_NO_ERROR) break;
        // A flat game: every voice sits at the listener, unattenuated.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.source, AL_POSITION, 0, 0, 0);
        alSourcef(v.source, AL_MAX_GAIN, kMaxVoiceGain);
        voices.push_back(std::move(v));
    }
}

void Audio::Impl::close() {
    if (!context) return;
    bind();
    // The order matters: a buffer can't be deleted while a source uses it, a context should not be
    // current when destroyed, and the device closes last.
    for (Voice& v : voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    voices.clear();
    for (auto& [key, upload] : uploads) alDeleteBuffers(1, &upload.buffer);
    uploads.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

Audio::Audio(Engine& engine, AudioConfig config) : System(engine), impl_(std::make_unique<Impl>()) {
    if (impl_->openDevice(config)) impl_->makeVoices(std::max(config.voices, 1));
}

Audio::~Audio() { impl_->close(); }

bool Audio::available() const { return impl_->context != nullptr; }

bool Audio::limiterOn() const {
    if (!impl_->device) return false;
    ALCint on = ALC_FALSE;
    alcGetIntegerv(impl_->device, ALC_OUTPUT_LIMITER_SOFT, 1, &on);
    return on == ALC_TRUE;
}

float Audio::masterVolume() const { return impl_->master; }

void Audio::setMasterVolume(float volume) {
    impl_->master = std::max(volume, 0.0f);
    // Applied now, so the change doesn't wait for the end of the frame.
    if (available()) impl_->refresh();
}

int Audio::voicesInUse() const {
    impl_->bind();
    return static_cast<int>(std::count_if(impl_->voices.begin(), impl_->voices.end(),
                                          [this](const Voice& v) { return v.busy && impl_->sounding(v); }));
}

std::vector<float> Audio::render(int frames) {
    if (!impl_->renderSamples || !impl_->device || frames <= 0) return {};
    // Two floats a frame, left and right: 480 frames give 960 values.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    impl_->bind();
    impl_->renderSamples(impl_->device, out.data(), frames);
    return out;
}

// --- clips on the device ---

ALuint Audio::Impl::bufferFor(const Clip& clip) {
    auto it = uploads.find(clip.identity());
    // A freed clip's address may come back for another one.
    if (it != uploads.end() && !it->second.clipLifetime.expired()) return it->second.buffer;
    if (it != uploads.end()) {
        alDeleteBuffers(1, &it->second.buffer);
        uploads.erase(it);
    }
    alGetError();  // so that the check below sees this upload's errors only
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<float>& samples = clip.samples();
    if (floatBuffers) {
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), Clip::kSampleRate);
    } else {
        std::vector<std::int16_t> pcm(samples.size());
        // Clamped because a float outside the 16-bit range has no defined conversion: 1.5 becomes
        // 32767, and -0.5 becomes -16383.
        std::transform(samples.begin(), samples.end(), pcm.begin(),
                       [](float s) { return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767); });
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), Clip::kSampleRate);
    }
    if (alGetError() != AL_NO_ERROR) {
        log::warning("sound: clip {} could not be uploaded", clip.name());
        alDeleteBuffers(1, &buffer);
        // 0 is never a valid buffer name, and start takes it as failure. Nothing is stored, so the
        // next start tries the upload again.
        return 0;
    }
    uploads[clip.identity()] = Upload{clip.lifetime(), buffer};
    return buffer;
}

// A busy voice holds its clip and so keeps that upload from expiring; what is deleted here is not
// attached to a voice in use.
void Audio::Impl::dropUnusedUploads() {
    for (auto it = uploads.begin(); it != uploads.end();) {
        if (it->second.clipLifetime.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = uploads.erase(it);
        } else {
            ++it;
        }
    }
}

// --- voices ---

bool Audio::Impl::sounding(const Voice& v) const {
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // A paused voice counts as sounding, so it isn't taken for a finished one.
    return state == AL_PLAYING || state == AL_PAUSED;
}

void Audio::Impl::release(Voice& v) {
    alSourceStop(v.source);
    // Detaching the buffer is what allows it to be deleted later, and dropping the clip below lets
    // its upload expire.
    alSourcei(v.source, AL_BUFFER, 0);
    v.busy = false;
    v.owner = nullptr;
    v.clip = Clip();
}

// Tries a free voice, then one whose clip has ended, then a steal. With every voice sounding, one
// main and one-shots started 4th and 7th, the 4th is cut. Null if all of them are main voices.
Voice* Audio::Impl::acquire() {
    for (Voice& v : voices)
        if (!v.busy) return &v;
    for (Voice& v : voices)
        if (!sounding(v)) {
            release(v);
            return &v;
        }
    // All are sounding: the oldest one-shot makes way; music is never cut.
    Voice* oldest = nullptr;
    for (Voice& v : voices)
        if (!v.main && (!oldest || v.started < oldest->started)) oldest = &v;
    if (oldest) release(*oldest);
    return oldest;
}

void Audio::Impl::apply(Voice& v) const {
    const SoundSource* s = v.owner.get();
    if (!s) return;
    // Volume 0.5, scale 2 and master 0.8 give a gain of 0.8. A negative volume counts as 0.
    float gain = s->muted ? 0 : std::max(s->volume, 0.0f) * v.volumeScale * master;
    alSourcef(v.source, AL_GAIN, gain);
    alSourcef(v.source, AL_PITCH, std::clamp(s->pitch, kMinPitch, kMaxPitch));
    // One-shots ignore the owner's loop setting; start has turned looping off for them.
    if (v.main) alSourcei(v.source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
}

void Audio::start(SoundSource& owner, const Clip& clip, Slot slot, float volumeScale) {
    if (!available() || clip.empty()) return;
    impl_->bind();
    // A source has one main voice, so a new main clip replaces the old one, while one-shots may
    // overlap. Releasing first also leaves a free voice for acquire.
    if (slot == Slot::Main)
        for (Voice& v : impl_->voices)
            if (v.busy && v.main && v.owner.get() == &owner) impl_->release(v);
    // The upload comes before acquire, so a clip that fails to upload doesn't cut off another
    // sound.
    ALuint buffer = impl_->bufferFor(clip);
    Voice* v = buffer ? impl_->acquire() : nullptr;
    if (!v) return;
    v->busy = true;
    v->owner = &owner;
    v->clip = clip;
    v->main = slot == Slot::Main;
    v->volumeScale = std::max(volumeScale, 0.0f);
    v->started = ++impl_->startCount;
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(v->source, AL_LOOPING, AL_FALSE);
    // Before play, so that the first samples already have the right gain and pitch.
    impl_->apply(*v);
    alSourcePlay(v->source);
}

void Audio::stop(const SoundSource& owner) {
    if (!available()) return;
    impl_->bind();
    for (Voice& v : impl_->voices)
        if (v.busy && v.owner.get() == &owner) impl_->release(v);
}

bool Audio::playing(const SoundSource& owner) const {
    if (!available()) return false;
    impl_->bind();
    for (const Voice& v : impl_->voices)
        if (v.busy && v.owner.get() == &owner && impl_->sounding(v)) return true;
    return false;
}

void Audio::Impl::refresh() {
    bind();
    for (Voice& v : voices) {
        if (!v.busy) continue;
        const SoundSource* s = v.owner.get();
        // A disabled or inactive owner loses its voices for good; enabling it again doesn't resume
        // them here.
        if (!s || !s->activeAndEnabled() || !sounding(v)) {
            release(v);
        } else {
            apply(v);
        }
    }
    // Last, because the releases above may have let go of the final hold on a clip.
    dropUnusedUploads();
}

void Audio::endFrame() {
    if (available()) impl_->refresh();
}

}  // namespace qb
