#include "sound/Studio.h"

#include "core/Files.h"
#include "sound/Process.h"

#include <cstring>
#include <fmt/core.h>
#include <iterator>
#include <sstream>

namespace bake::sound {
namespace {

constexpr std::string_view kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kReverbSend = 35;
constexpr float kRingSeconds = 2;
/// Sox clips between its effects, so it is given sound with this peak.
constexpr float kHeadroom = -12;
constexpr float kSpeechFloor = 42;
/// Brightens the voice for small loudspeakers, evens it out, and flattens the pop with which it begins some words.
constexpr const char* kVoicePolish =
    "gain -6 highpass 100 equalizer 2500 1q 3 compand 0.0005,0.06 4:-70,-68,-36,-31,-21,-22,0,-21 0 -90 0.003";

const std::string kMono = fmt::format("-r {} -c 1", kSampleRate);

std::vector<std::string> words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string abcTune(const Instrument& instrument, const std::string& notes, const Notation& notation)
{
    const std::string voice =
        instrument.isDrum ? fmt::format("%%MIDI channel 10\n%%MIDI program 0\n%%MIDI drummap c {}", instrument.number)
                          : fmt::format("%%MIDI program {}", instrument.number);
    // The synthesiser stops with the last event, so a rest lets the last note ring out.
    const int ring = static_cast<int>(kRingSeconds * notation.tempo / 60) + 1;
    return fmt::format("X:1\nM:{}\nL:1/8\nQ:1/8={}\nK:{}\n{}\n%%MIDI control 91 {}\n{}{}\nz{}\n", notation.meter,
                       notation.tempo, notation.key, voice, kReverbSend,
                       notation.meter == "none" ? "%%MIDI nobeataccents\n" : "",
                       notes.substr(0, notes.find_last_not_of('\n') + 1), ring);
}

} // namespace

Studio::Studio(fs::path folder) : m_folder(std::move(folder))
{
    fs::create_directories(m_folder);
}

Studio::~Studio()
{
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

Samples Studio::play(const Instrument& instrument, const std::string& notes, const Notation& notation) const
{
    writeFile(m_folder / "notes.abc", abcTune(instrument, notes, notation));
    // It reports a wrong note or a bar of the wrong length, but carries on.
    const std::string printed = runProgram(m_folder, words("abc2midi notes.abc -o notes.mid"));
    if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos)
        throw Error("faulty notes: " + printed);

    // Loaded without a reset, the font unpacks only the instrument that plays: a tenth of a second in place of four.
    writeFile(m_folder / "setup.txt", fmt::format("load {} 0\n", kSoundFont));
    runProgram(m_folder, words(fmt::format("fluidsynth -niq -f setup.txt -o synth.default-soundfont= "
                                           "-o synth.dynamic-sample-loading=1 -o player.reset-synth=0 "
                                           "-C 0 -r {} -O float -T raw -F notes.f32 notes.mid",
                                           kSampleRate)));
    return sox(fmt::format("-r {} -c 2 notes.f32", kSampleRate),
               fmt::format("remix - highpass 50 lowpass {}", instrument.cutoff));
}

Samples Studio::speak(const std::string& sentence, float pace) const
{
    writeFile(m_folder / "sentence.txt", sentence);
    const std::string voice = fmt::format(
        "(begin (voice_cmu_us_slt_arctic_hts) (set! hts_engine_params (cons '(\"-r\" {:.3f}) hts_engine_params)))",
        pace);
    runProgram(m_folder, {"text2wave", "-eval", voice, "sentence.txt", "-o", "speech.wav"});
    Samples speech = sox("speech.wav", kVoicePolish);
    trimStart(speech, kSpeechFloor);
    trimEnd(speech, kSpeechFloor);
    return speech;
}

Samples Studio::synthesise(const std::string& wave, float seconds) const
{
    return sox(kMono + " -n", fmt::format("synth {:.4f} {}", seconds, wave));
}

Samples Studio::apply(Samples sound, const std::string& effects) const
{
    amplify(sound, kHeadroom - peakOf(sound));
    store(sound);
    return sox(kMono + " in.f32", effects);
}

std::string Studio::encodeMp3(const Samples& sound) const
{
    store(sound);
    runProgram(m_folder, words("sox -D " + kMono + " in.f32 -e signed -b 16 final.wav"));
    // The header that lame writes tells a decoder how much padding to drop, which is what keeps loops gapless.
    runProgram(m_folder, words("lame --quiet -V 2 --resample 44.1 --noreplaygain final.wav final.mp3"));
    return readFile(m_folder / "final.mp3");
}

Samples Studio::sox(const std::string& input, const std::string& effects) const
{
    // -R seeds the noise alike in every run.
    runProgram(m_folder, words(fmt::format("sox -R {} {} out.f32 {}", input, kMono, effects)));
    const std::string bytes = readFile(m_folder / "out.f32");
    if (bytes.empty())
        throw Error("nothing came out of " + input);
    Samples sound(bytes.size() / sizeof(float));
    std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
    return sound;
}

void Studio::store(const Samples& sound) const
{
    writeFile(m_folder / "in.f32", {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
}

} // namespace bake::sound
