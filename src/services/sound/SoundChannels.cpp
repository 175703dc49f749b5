/*
 * Keeps one channel for each sound key and moves it between waiting, timed and free. play picks a
 * file and either starts it or leaves it waiting; from then on tick alone counts down the delay
 * and the duration, starting or silencing the channel when they run out. Files shared by several
 * keys are counted, so that each is registered once until clearAll.
 */
#include "services/sound/SoundChannels.h"

#include "engine/system/Random.h"
#include "utils/ZQUtils.h"

using namespace engine;
using State = ConParam::State;

namespace {

constexpr float kTickInterval = 0.1f;

std::vector<std::string> pathsOf(const SoundChannels::Sound& sound)
{
    std::vector<std::string> paths;
    ZQUtils::split(sound.files, ":", paths);
    return paths;
}

// With three files and 1 played last, "Order" gives 2, and then 0. "NoRepetitionRandom" adds 1 or
// 2 to the last index and wraps, giving 2 or 0 but not 1 again. The first choice has no last index
// and is purely random there.
int chooseIndex(std::string_view mode, int count, std::optional<int> last)
{
    if (mode == "Order")
        return last ? (*last + 1) % count : 0;
    if (mode == "NoRepetitionRandom" && last)
        return (*last + 1 + randomInt(count - 1)) % count;
    return randomInt(count);
}

std::string getSoundFilePath(const SoundChannels::Sound& sound, ConParam& channel)
{
    const std::vector<std::string> paths = pathsOf(sound);
    if (paths.empty())
        return {};
    channel.lastIndex = chooseIndex(sound.mode, static_cast<int>(paths.size()), channel.lastIndex);
    return paths[*channel.lastIndex];
}

// A sound without a duration goes straight to Free, since nothing here will end it.
void start(ConParam& channel)
{
    channel.effectId = ZQUtils::playEffect(channel.fileKey, channel.loop);
    channel.state = channel.duration > 0 ? State::Timed : State::Free;
}

// Also calls off a waiting channel, because tick starts only those in the Waiting state.
void setFree(ConParam& channel)
{
    channel.paused = false;
    channel.state = State::Free;
}

void silence(ConParam& channel)
{
    setFree(channel);
    ZQUtils::stopEffect(channel.effectId);
}

} // namespace

ConParam& SoundChannels::preloadOne(const Sound& sound)
{
    const auto [entry, isNew] = m_channels.try_emplace(std::string(sound.key));
    // Only a new key adds to the counts. The key "general:sfx_02_1" uses the same file as
    // "general:sfx_01_2", so the second of them to come raises the count to 2 and registers
    // nothing.
    if (isNew)
        for (const std::string& path : pathsOf(sound))
            if (m_fileUseCount[path]++ == 0)
                ZQUtils::addEffect(path);
    return entry->second;
}

EffectId SoundChannels::play(const Sound& sound, float duration, float delay, bool loop)
{
    m_timers.schedule("tick", kTickInterval, [this](float seconds) { tick(seconds); });

    ConParam& channel = preloadOne(sound);
    // A channel remembers only its latest voice, so an earlier loop could never be stopped again.
    if (channel.loop)
        silence(channel);

    // The choice is stored in the channel, so each key keeps its own history of files.
    channel.fileKey = ZQUtils::getFileBaseName(getSoundFilePath(sound, channel));
    channel.paused = false;
    channel.loop = loop;
    channel.duration = duration;
    channel.delay = delay;
    if (delay > 0)
        channel.state = State::Waiting;
    else
        start(channel);
    return channel.effectId;
}

void SoundChannels::stop(std::string_view key)
{
    if (ConParam* channel = find(key))
        silence(*channel);
}

void SoundChannels::pause(std::string_view key)
{
    if (ConParam* channel = find(key)) {
        channel->paused = true;
        // A waiting channel has no voice of this play yet; the paused flag alone holds its delay.
        if (channel->state != State::Waiting)
            audio().pauseEffect(channel->effectId);
    }
}

void SoundChannels::resume(std::string_view key)
{
    if (ConParam* channel = find(key)) {
        channel->paused = false;
        if (channel->state != State::Waiting)
            audio().resumeEffect(channel->effectId);
    }
}

bool SoundChannels::isPlaying(std::string_view key)
{
    const ConParam* channel = find(key);
    // An untimed sound is Free from its start, so this answers false for it even while it can be
    // heard.
    return channel && channel->state == State::Timed && !channel->paused;
}

void SoundChannels::stopAll()
{
    // The states are reset first, so that no waiting channel starts on a later tick.
    for (auto& [key, channel] : m_channels)
        setFree(channel);
    ZQUtils::stopAllEffect();
}

void SoundChannels::clearAll()
{
    stopAll();
    m_channels.clear();
    m_fileUseCount.clear();
    ZQUtils::clearEffect();
}

ConParam* SoundChannels::find(std::string_view key)
{
    const auto found = m_channels.find(key);
    return found == m_channels.end() ? nullptr : &found->second;
}

void SoundChannels::tick(float seconds)
{
    for (auto& [key, channel] : m_channels) {
        if (channel.paused)
            continue;
        if (channel.state == State::Waiting) {
            // A delay of 0.25 with ticks of 0.1 goes to 0.15, 0.05 and -0.05, so the sound starts
            // on the third tick.
            channel.delay -= seconds;
            if (channel.delay <= 0)
                start(channel);
        } else if (channel.state == State::Timed) {
            channel.duration -= seconds;
            if (channel.duration < 0)
                silence(channel);
        }
    }
}
