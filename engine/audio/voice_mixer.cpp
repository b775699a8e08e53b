/*
 * Keeps a record for each device voice and resolves sound numbers to those records. One number
 * range serves three kinds: assets below first_stream, streams from there up to first_handle, and
 * playing voices from first_handle on. Playing a sound opens its clip if needed, picks a voice and
 * files it under a fresh handle. The attached runtime's poller then calls update, which moves the
 * device on, ends finished voices and steps the fades. Ending a voice posts its event and empties
 * its record.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>

#include "engine/runtime/runtime.h"

namespace wy {

// Shared with the runtime's poller: the mixer clears `mixer` when it goes, and the link goes
// when the runtime does, so neither side outlives the other's pointer.
struct VoiceMixer::RuntimeLink {
    VoiceMixer* mixer;
    Runtime* runtime;
};

VoiceMixer::VoiceMixer(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), voices_(device_->voice_count()) {}

VoiceMixer::~VoiceMixer() {
    if (auto link = link_.lock()) link->mixer = nullptr;
    // Voices are silenced before their clips are unloaded, and no events are posted for them.
    for (int v : busy_voices()) device_->stop(v);
    for (auto& [id, s] : sounds_) {
        if (s.clip >= 0) device_->unload(s.clip);
    }
}

void VoiceMixer::attach(Runtime& rt) {
    // A second poller on the same runtime would advance the clock twice a frame.
    if (runtime() == &rt) return;
    // The old runtime keeps its poller, but that finds no mixer in its link and does nothing.
    if (auto old = link_.lock()) old->mixer = nullptr;
    auto link = std::make_shared<RuntimeLink>(RuntimeLink{this, &rt});
    link_ = link;
    // The poller's copy is the lasting owner of the link; link_ only observes it, so runtime()
    // answers null once the poller is gone.
    rt.add_poller([link](Runtime&) {
        if (link->mixer) link->mixer->update();
    });
    for (const std::string& line : pending_log_) rt.log().write(line);
    pending_log_.clear();
}

Runtime* VoiceMixer::runtime() const {
    auto link = link_.lock();
    return link ? link->runtime : nullptr;
}

void VoiceMixer::log(std::string_view line) {
    if (Runtime* rt = runtime()) {
        rt->log().write(line);
    } else {
        pending_log_.emplace_back(line);
    }
}

void VoiceMixer::update() {
    // The device moves first, so a voice that reaches its end on this frame is reported in this
    // same update.
    device_->advance_frame();
    constexpr double frame_ms = 1000.0 / Runtime::fps;
    for (int v = 0; v < voice_count(); ++v) {
        Voice& voice = voices_[v];
        if (voice.handle == no_sound) continue;
        if (device_->finished(v)) {
            end_voice(v, "finished");
            continue;
        }
        // Pausing isn't looked at here, so a paused voice goes on fading.
        if (voice.fade_ms <= 0) continue;
        // At 30 frames a second a fade from 1 to 0 over 100 ms gives about 0.67, then 0.33, and
        // lands on 0 at the third frame.
        double elapsed = ++voice.fade_frames * frame_ms;
        if (elapsed >= voice.fade_ms) {
            voice.gain = voice.to;
            voice.fade_ms = 0;
        } else {
            voice.gain = voice.from + (voice.to - voice.from) * elapsed / voice.fade_ms;
        }
        device_->set_volume(v, voice.gain);
    }
}

// --- Assets and streams ---

bool VoiceMixer::add_asset(int number, const std::string& name, const std::string& path) {
    if (number < 0 || number >= first_stream) {
        log("audio: asset number " + std::to_string(number) + " is out of range");
        return false;
    }
    if (Sound* old = find_sound(number)) {
        // Registering a number again ends the voices of the old sound before its clip is unloaded
        // under them.
        stop(number);
        if (old->clip >= 0) device_->unload(old->clip);
        auto named = by_name_.find(old->name);
        // The old name may since have been given to another number; that newer entry must stay.
        if (named != by_name_.end() && named->second == number) by_name_.erase(named);
    }
    sounds_[number] = Sound{name, path, -1};
    by_name_[name] = number;
    return true;
}

int VoiceMixer::asset_index(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? -1 : it->second;
}

std::string VoiceMixer::asset_name(int sound) const {
    auto it = sounds_.find(asset_of(sound));
    return it == sounds_.end() ? "<undefined>" : it->second.name;
}

bool VoiceMixer::exists(int sound) const {
    // A handle exists only as long as its voice does, whereas assets and streams exist whether or
    // not they play.
    if (sound >= first_handle) return voice_of(sound) >= 0;
    return sounds_.count(sound) > 0;
}

int VoiceMixer::create_stream(const std::string& path) {
    int clip = device_->load(path);
    if (clip < 0) {
        log("audio: can't open stream " + path + ": " + device_->error());
        return -1;
    }
    int id = next_stream_++;
    sounds_[id] = Sound{path, path, clip};
    return id;
}

bool VoiceMixer::destroy_stream(int stream) {
    if (stream < first_stream || stream >= first_handle) return false;
    Sound* s = find_sound(stream);
    if (!s) return false;
    stop(stream);
    device_->unload(s->clip);
    sounds_.erase(stream);
    return true;
}

VoiceMixer::Sound* VoiceMixer::find_sound(int sound) {
    auto it = sounds_.find(sound);
    return it == sounds_.end() ? nullptr : &it->second;
}

bool VoiceMixer::open_clip(Sound& s) {
    if (s.clip >= 0) return true;
    s.clip = device_->load(s.path);
    // A failed load leaves the clip at -1, so the next play or length query tries the file again
    // and logs again.
    if (s.clip < 0) log("audio: can't open " + s.path + ": " + device_->error());
    return s.clip >= 0;
}

// --- Playing ---

int VoiceMixer::play(int sound, int priority, bool loop) {
    // A handle names a voice already playing, not something that can be started.
    if (sound >= first_handle) return no_sound;
    Sound* s = find_sound(sound);
    // The clip is opened before a voice is picked, so a bad file never costs another sound its
    // voice.
    if (!s || !open_clip(*s)) return no_sound;
    int v = pick_voice(priority);
    if (v < 0) return no_sound;
    if (voices_[v].handle != no_sound) {
        device_->stop(v);
        end_voice(v, "stopped");
    }
    // If the device refuses here, a voice displaced above has already been stopped and stays
    // ended.
    if (!device_->start(v, s->clip, loop, 1.0)) {
        log("audio: can't play " + s->name + ": " + device_->error());
        return no_sound;
    }
    Voice& voice = voices_[v];
    voice = Voice{};
    voice.handle = next_handle_++;
    voice.sound = sound;
    voice.priority = priority;
    return voice.handle;
}

// The first idle voice wins outright. Otherwise the lowest priority not above the new one gives
// way, the oldest on a tie: priority 5 against 7, 3 and 3 takes the 3 with the smaller handle, and
// against 7s alone gets -1.
int VoiceMixer::pick_voice(int priority) const {
    int victim = -1;
    for (int v = 0; v < voice_count(); ++v) {
        const Voice& voice = voices_[v];
        if (voice.handle == no_sound) return v;
        if (voice.priority > priority) continue;
        const Voice* best = victim < 0 ? nullptr : &voices_[victim];
        if (!best || voice.priority < best->priority ||
            (voice.priority == best->priority && voice.handle < best->handle)) {
            victim = v;
        }
    }
    return victim;
}

// This handles only the event and the record; a voice that hasn't finished must be stopped on the
// device by the caller. The event is built first because it reads the record that is then emptied.
// Without a runtime the voice ends silently.
void VoiceMixer::end_voice(int v, const char* reason) {
    Voice& voice = voices_[v];
    if (Runtime* rt = runtime()) {
        rt->post_async({AsyncKind::audio,
                        {{"handle", voice.handle}, {"asset", voice.sound}, {"reason", reason}}});
    }
    voice = Voice{};
}

void VoiceMixer::stop(int sound) { stop_voices(voices_named(sound)); }

void VoiceMixer::stop_all() { stop_voices(busy_voices()); }

void VoiceMixer::stop_voices(const std::vector<int>& voices) {
    for (int v : voices) {
        device_->stop(v);
        end_voice(v, "stopped");
    }
}

bool VoiceMixer::is_playing(int sound) const { return newest_voice(sound) >= 0; }

bool VoiceMixer::is_paused(int sound) const {
    int v = newest_voice(sound);
    return v >= 0 && voices_[v].paused;
}

void VoiceMixer::pause(int sound) { set_paused(voices_named(sound), true); }
void VoiceMixer::resume(int sound) { set_paused(voices_named(sound), false); }
void VoiceMixer::pause_all() { set_paused(busy_voices(), true); }
void VoiceMixer::resume_all() { set_paused(busy_voices(), false); }

void VoiceMixer::set_paused(const std::vector<int>& voices, bool paused) {
    for (int v : voices) {
        // The device interface has no query for pausing, so is_paused relies on this flag.
        voices_[v].paused = paused;
        if (paused) {
            device_->pause(v);
        } else {
            device_->resume(v);
        }
    }
}

// --- Gain and position ---

void VoiceMixer::set_gain(int sound, double gain, double ms) {
    gain = std::clamp(gain, 0.0, 1.0);
    // Only voices playing now are changed; a later play of the same asset starts at full volume.
    for (int v : voices_named(sound)) {
        Voice& voice = voices_[v];
        // A fade that interrupts another starts from the gain reached so far, so the volume
        // doesn't jump.
        voice.from = voice.gain;
        voice.to = gain;
        voice.fade_frames = 0;
        // Zero also cancels a fade still running, which would otherwise overwrite the new gain at
        // the next update.
        voice.fade_ms = ms > 0 ? ms : 0;
        if (ms <= 0) {
            voice.gain = gain;
            device_->set_volume(v, gain);
        }
    }
}

double VoiceMixer::gain(int sound) const {
    int v = newest_voice(sound);
    return v < 0 ? 0.0 : voices_[v].gain;
}

double VoiceMixer::track_position(int sound) const {
    int v = newest_voice(sound);
    return v < 0 ? 0.0 : device_->position(v);
}

double VoiceMixer::length(int sound) {
    // A handle is resolved to its asset first. An asset that has never played is opened here, so
    // asking for a length can load a file.
    Sound* s = find_sound(asset_of(sound));
    return s && open_clip(*s) ? device_->clip_length(s->clip) : 0.0;
}

// --- Voice lookup ---

int VoiceMixer::voice_of(int handle) const {
    // Numbers below the handle range give -1 even when that asset is playing.
    auto named = handle >= first_handle ? voices_named(handle) : std::vector<int>{};
    return named.empty() ? -1 : named.front();
}

int VoiceMixer::asset_of(int sound) const {
    if (sound < first_handle) return sound;
    int v = voice_of(sound);
    return v < 0 ? -1 : voices_[v].sound;
}

// Collects voice indexes in rising order, skipping idle records. The result is a copy, so callers
// may end voices while walking through it.
template <class Pred>
std::vector<int> VoiceMixer::voices_where(Pred pred) const {
    std::vector<int> out;
    for (int v = 0; v < voice_count(); ++v) {
        if (voices_[v].handle != no_sound && pred(voices_[v])) out.push_back(v);
    }
    return out;
}

std::vector<int> VoiceMixer::busy_voices() const {
    return voices_where([](const Voice&) { return true; });
}

std::vector<int> VoiceMixer::voices_named(int sound) const {
    if (sound < 0) return {};
    if (sound >= first_handle) {
        return voices_where([sound](const Voice& voice) { return voice.handle == sound; });
    }
    return voices_where([sound](const Voice& voice) { return voice.sound == sound; });
}

// Handles are given out in rising order, so the largest one belongs to the voice started last.
int VoiceMixer::newest_voice(int sound) const {
    int newest = -1;
    for (int v : voices_named(sound)) {
        if (newest < 0 || voices_[v].handle > voices_[newest].handle) {
            newest = v;
        }
    }
    return newest;
}

}  // namespace wy
