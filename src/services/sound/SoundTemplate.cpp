/*
 * Holds the game's sound table in a compact form and expands it into full rows. Each entry names a
 * key, how it plays, its files and its duration, with defaults for whatever it leaves out.
 * makeRows turns the short file names into paths and copies the text into rows that own it;
 * ConfigDataTemplate then files these by key. The paths stay joined by colons until SoundChannels
 * splits them and picks one for each play.
 */
#include "services/sound/SoundTemplate.h"

namespace {

// Unscoped, so that the table below can say Once and Loop without a prefix.
enum Playing { Once, Loop };

// An aggregate filled by position: an entry that gives a later field must spell out those before
// it. That is why "P006:blade" repeats its own name as the file before it gives 1.0f.
struct Entry {
    // A group, a colon and a name. ConfigDataTemplate::Lis gathers a group by the part before the
    // colon, and the part after it can serve as the file name.
    std::string_view key;
    Playing playing = Once;
    /// Base names, joined by colons; empty for the one file that is named like the key.
    std::string_view files;
    // In seconds. SoundChannels ends a sound once a duration above 0 has run out; with 0 it sets
    // no end, and a loop goes on until it is stopped.
    float duration = 0;
};

// Keys must be unique: the map that takes the rows keeps the first of two equal keys and drops the
// other. The order of the entries does not matter, since that map sorts by key. Several keys may
// name one file, as the various tweezers do; each still has a channel of its own, with its own
// state and loop flag.
constexpr Entry kEntries[] = {
    {"general:sfx_01_1"},
    {"general:sfx_01_2"},
    {"general:sfx_02_1", Once, "sfx_01_2"},
    {"general:sfx_02_2", Once, "sfx_01_2"},
    {"general:sfx_03", Once, "touch"},
    {"general:sfx_04", Once, "place"},
    {"general:correct01", Once, "correct_1"},
    {"general:correct02", Once, "correct_2"},
    {"general:step"},
    {"general:change"},
    {"general:finish01", Once, "finish_1"},
    {"general:finish02", Once, "finish_2"},
    {"general:atomizing"},
    {"general:elephantcall", Once, "elephant"},
    {"general:spray", Loop, "shower"},
    {"general:medal"},
    {"general:camera"},
    {"general:tray"},
    {"general:bandaid_1"},
    {"general:bandaid_2"},
    {"general:back"},
    {"general:open"},
    {"general:button_1"},
    {"general:button"},
    {"general:close"},

    {"start:start_nurse"},
    {"start:forest_1", Once, "jungle"},
    {"start:start"},
    {"start:lion_s"},
    {"start:bear_s"},
    {"start:zebra_s"},
    {"start:logo", Once, "bang"},
    {"start:giraffe_s", Once, "giraffe"},
    {"start:panda_s"},
    {"start:animals"},

    {"MainScene:map_nurse1"},
    {"MainScene:map_nurse2", Once, "map_nurse2:map_nurse2_1"},
    {"MainScene:forest_2", Loop, "forest"},
    {"MainScene:car_3", Loop, "cargo"},
    {"MainScene:all"},
    {"MainScene:new"},
    {"MainScene:buy"},
    {"MainScene:more"},
    {"MainScene:decorate", Once, "new"},
    {"MainScene:minigame", Once, "minigamestart"},
    {"MainScene:coin"},
    {"MainScene:congratulations"},
    {"MainScene:bang"},
    {"MainScene:elephant"},
    {"MainScene:lion"},
    {"MainScene:bear"},
    {"MainScene:zebra", Once, "zebra_s"},
    {"MainScene:panda", Once, "panda_s"},
    {"MainScene:giraffe"},
    {"MainScene:hippo"},
    {"MainScene:snake"},
    {"MainScene:parrot"},
    {"MainScene:box"},

    {"game:gamewin_nurse", Once, "gamewin_nurse_1:gamewin_nurse_2:gamewin_nurse_3"},

    {"P001:P001_nurse"},
    {"P001:lion_auch"},
    {"P001:toothbrush_1_1", Loop, "toothbrush_1"},
    {"P001:toothbrush_1_2", Loop, "sfx_bubble"},
    {"P001:rubbish"},
    {"P001:extraction"},
    {"P001:fillings", Loop},
    {"P001:sneeze_1"},
    {"P001:tweezers_1", Once, "tweezers"},
    {"P001:teeth"},

    {"P002:P002_nurse"},
    {"P002:scrub"},
    {"P002:paint"},
    {"P002:lightning_2", Once, "lightning"},
    {"P002:laser_2", Loop, "laser_1"},
    {"P002:syringe_2", Once, "syringe"},
    {"P002:shower", Loop},

    {"P003:P003_nurse"},
    {"P003:stitch"},
    {"P003:bee"},
    {"P003:ice"},
    {"P003:bandage"},
    {"P003:syringe_3", Once, "syringe"},

    {"P004:P004_nurse"},
    {"P004:pull"},
    {"P004:paint"},
    {"P004:earclean", Once, "scrub"},
    {"P004:eraclean_1", Once, "scrub"},
    {"P004:laser_4", Once, "laser"},
    {"P004:water_4", Loop, "shower"},
    {"P004:lighton"},
    {"P004:lightoff"},

    {"P005:P005_nurse"},
    {"P005:cirrus", Loop},
    {"P005:knockfish"},
    {"P005:drier", Loop},
    {"P005:eyewash"},
    {"P005:tweezers_5_1", Once, "tweezers"},
    {"P005:tweezers_5_2", Once, "tweezers"},
    {"P005:monkey_inwater"},
    {"P005:bandaid_5", Once, "bandaid"},

    {"P006:P006_nurse"},
    {"P006:elephan_6", Once, "elephant"},
    {"P006:blade", Loop, "blade", 1.0f},
    {"P006:water_6", Loop, "shower_elephan"},
    {"P006:rat"},
    {"P006:sneeze_6_1", Once, "sneeze_1"},
    {"P006:sneeze_6_2", Once, "sneeze_2"},
    {"P006:potion"},
    {"P006:absorb", Loop},
    {"P006:tweezers_3", Once, "tweezers"},

    {"P007:P007_nurse"},
    {"P007:egg", Once, "egg_1:egg_2:egg_3"},
    {"P007:water_7", Loop, "shower"},
    {"P007:wind", Loop, "drier"},
    {"P007:injection", Once, "injection", 2.0f},
    {"P007:tweezers_7", Once, "tweezers"},
    {"P007:broken"},

    {"P008:P008_nurse"},
    {"P008:unlock"},
    {"P008:cylinder", Once, "cylinder", 1.0f},
    {"P008:unblanking"},
    {"P008:saw", Loop},
    {"P008:iron", Loop},
    {"P008:scrub_8", Once, "scrub"},
    {"P008:bandaid_8", Once, "bandaid"},
    {"P008:eat_8", Once, "eat"},

    {"P009:P009_nurse"},
    {"P009:string"},
    {"P009:scissor", Loop},
    {"P009:hook"},
    {"P009:drowning"},
    {"P009:laser_9", Loop, "laser_1"},

    {"P010:P010_nurse"},
    {"P010:ouch"},
    {"P010:extract"},
    {"P010:extract_1", Loop},
    {"P010:shower_10", Loop, "shower"},
    {"P010:clean", Loop},
    {"P010:stitch_10", Once, "stitch"},
    {"P010:scrub_10", Loop, "scrub", 1.5f},
    {"P010:xray"},
    {"P010:bones_10", Once, "bones"},
    {"P010:bandage_10", Once, "bandage"},

    {"P011:P011_nurse"},
    {"P011:rotate"},
    {"P011:move", Loop},
    {"P011:xray_11", Once, "xray"},
    {"P011:food", Once, "throw"},
    {"P011:bones_11", Once, "bones"},
    {"P011:plaster", Once, "bandaid"},
    {"P011:instrument_1"},
    {"P011:instrument_2"},

    {"P012:P012_nurse"},
    {"P012:rub", Once, "scrub"},
    {"P012:leaf"},
    {"P012:comb", Once, "comb", 2.0f},

    {"P013:P013_nurse"},
    {"P013:spark", Loop},
    {"P013:addair", Loop, "airpump"},
    {"P013:boom"},
    {"P013:refuel", Loop},
    {"P013:spraypaint"},

    {"P014:P014_nurse"},
    {"P014:fire", Loop},
    {"P014:dig"},
    {"P014:extinguisher", Loop},
    {"P014:plant"},
    {"P014:water_14", Loop, "shower"},

    {"P015:P015_nurse"},
    {"P015:P015_eat", Once, "eat"},

    {"P016:P016_nurse"},
    {"P016:insert"},
    {"P016:apophysis"},
    {"P016:bag"},

    {"P017:P017_nurse"},
    {"P017:hammer"},
    {"P017:river", Loop},
    {"P017:wood", Once, "wood:wood1:wood2"},

    {"P018:P018_nurse1"},
    {"P018:P018_nurse2_1", Once, "P018_nurse2_1", 1.5f},
    {"P018:P018_nurse2_2", Once, "P018_nurse2_2", 2.5f},
    {"P018:P018_nurse2_3", Once, "P018_nurse2_3", 1.3f},
    {"P018:P018_nurse2_4", Once, "P018_nurse2_4", 2.0f},
    {"P018:P018_nurse2_5", Once, "P018_nurse2_5", 2.5f},
    {"P018:P018_nurse2_6", Once, "P018_nurse2_6", 1.7f},
    {"P018:P018_change", Once, "change_2"},
    {"P018:wear"},
    {"P018:P018_nurse3", Once, "P018_nurse3:P018_nurse3_1:P018_nurse3_2"},

    {"P019:P019_nurse1"},
    {"P019:P019_nurse2"},
    {"P019:P019_nurse3", Once, "P019_nurse3_1:P019_nurse3_2"},

    {"common:common1"},
    {"common:common2"},
    {"common:common3"},
    {"common:common4"},
    {"common:common5"},
    {"common:common6"},
    {"common:common7"},
    {"common:common8"},
    {"common:common9"},
    {"common:common10"},
    {"common:common11"},
    {"common:common12", Once, "DUB_Narratage_4"},
    {"common:common13"},
    {"common:common14"},
};

// Gives each name its folder and ending and keeps the colons as separators:
// "map_nurse2:map_nurse2_1" becomes "sound/map_nurse2.mp3:sound/map_nurse2_1.mp3". A file name can
// therefore hold no colon itself.
std::string pathsOf(const Entry& entry)
{
    // Without files, "general:step" yields "step", the part after the colon. A key without a colon
    // would yield the whole key, because npos + 1 wraps round to 0.
    const std::string_view names = entry.files.empty() ? entry.key.substr(entry.key.find(':') + 1) : entry.files;
    std::string paths = "sound/";
    // A colon closes one path and opens the next; the first path is opened before the loop and the
    // last is closed after it.
    for (const char letter : names)
        paths += letter == ':' ? ".mp3:sound/" : std::string(1, letter);
    return paths + ".mp3";
}

} // namespace

// Called by ConfigDataTemplate when the table is first read and again after a change of language.
// Nothing here depends on the language, so the rows come out the same each time, but they are new
// objects and earlier pointers to rows no longer hold.
std::vector<SoundTemplate> SoundTemplate::makeRows()
{
    std::vector<SoundTemplate> rows;
    // All rows share one mode: a key with several files, such as "P007:egg" with three, does not
    // play the same one twice running.
    for (const Entry& entry : kEntries)
        rows.push_back({.key = std::string(entry.key),
                        .mode = "NoRepetitionRandom",
                        .files = pathsOf(entry),
                        .duration = entry.duration,
                        .loop = entry.playing == Loop});
    return rows;
}

// Takes a whole key: "general:button" is found, while the group name "general" is not. The lookup
// builds the table first if that has not been done for the current language.
bool hasKey(std::string_view key)
{
    return SoundTemplate::find(key) != nullptr;
}
