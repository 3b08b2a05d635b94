/*
 * Builds the sound table from two constant sources: a text list that gives each key its files, and
 * a shorter list of playing parameters for keys that differ from the defaults. soundRows reads the
 * text first, lets filesOf expand the short names into paths, and notes where each key's row lies;
 * then it writes the parameters into the rows it finds that way. This order matters, since
 * parameters can only go to a row that exists. A row that names no file and parameters without a
 * row are logged, and the load goes on. Nothing is played here.
 */
#include "data/sound_template.h"

#include "engine/base/log.h"

#include <array>
#include <map>
#include <sstream>
#include <string_view>

namespace marevo {
namespace {

constexpr const char* kFolder = "sound/";
constexpr const char* kExtension = ".mp3";
// Joins the paths in SoundTemplate::files. A path must not contain a colon itself, or the joined
// list could no longer be split correctly.
constexpr char kFileSeparator = ':';
// Stands between short names in the second column. That column is read as one word, so there must
// be no space around the "+".
constexpr char kShortNameSeparator = '+';
// Tells silence on purpose from a forgotten column: "Boy:107" has "-" and gets no files, without
// an entry in the log.
constexpr std::string_view kNoFile = "-";
// A group belongs here if its recordings are named after its keys, as "Npc01:001" is with
// "sound/Npc01_001.mp3". The size is written into the type, so a new group needs the 10 raised as
// well.
constexpr std::array<std::string_view, 10> kVoiceGroups{"Boy",   "Girl",  "Mc",    "Npc01", "Npc02",
                                                        "Npc03", "Npc04", "Npc05", "Npc06", "Npc07"};

// One row a line: the key, then its files by short name, "sound/" and ".mp3" left out, several joined by "+". A voice
// row without a file column is "sound/", the group, "_", the item and ".mp3"; "-" names no file: the key is silent.
constexpr const char* kFiles = R"(
BGM:cloth           bg_cloth
BGM:p010            bg_flash
BGM:p014            bg_game2
BGM:p015            bg_game3
BGM:p020            bg_finish
BGM:p030            bg_game1

Common:000          touch
Common:001          move
Common:002          touch_1
Common:003          food_right
Common:004          wrong
Common:005          rolling
Common:006          whoosh3
Common:007          grade1
Common:008          grade2
Common:009          grade3
Common:010          grade4
Common:011          grade5
Common:012          grade6
Common:013          grade7
Common:014          grade8
Common:015          grade9
Common:016          grade10
Common:017          click_6
Common:018          voice_admin_countdown_1
Common:019          voice_admin_countdown_2
Common:020          voice_admin_countdown_3
Common:021          voice_admin_countdown_go
Common:022          bubble3
Common:023          ui
Common:024          click_8
Common:025          brumo
Common:026          fry_5
Common:button       button
Common:camera       camera
Common:clock_end    temp_clock_end
Common:clock_next   temp_clock_next
Common:clock_start  temp_clock_start
Common:close        close
Common:intro        temp_item_intro
Common:popup        popup
Common:toolIn       return

Other:001           ovenopen
Other:002           ovenclose
Other:003           ovenbutton
Other:004           ovenclick
Other:005           ovenon
Other:006           ovenend
Other:007           fry_1
Other:008           fry_2
Other:009           cookerswitch
Other:010           cutfood_1+cutfood_2+cutfood_3
Other:011           oil
Other:012           cutfood_4+cutfood_5

Effect:change01     temp_vfx_correct01
Effect:change02     end
Effect:click        twinkle3
Effect:correct01    twinkle2
Effect:correct02    twinkle3
Effect:correct03    twinkle2
Effect:end01        end
Effect:finish_01    cheer
Effect:finish_02    firework01
Effect:finish_03    firework02
Effect:light        Effect_correct_01
Effect:pepper       salting
Effect:smoke01      peng
Effect:smoke02      smork
Effect:smoke05      fuel_gas
Effect:star         Effect_correct_01
Effect:step01       twinkle4

Opening:001         opening
Opening:01          opening

P000:001            daytime
P000:002            night
P000:003            ship1
P000:004            ship2
P000:005            decline
P000:006            rise
P000:007            ray
P000:008            dropin1
P000:009            dropin2
P000:010            dropin3
P000:011            dropin4
P000:012            dropin5
P000:013            ship
P000:014            sit
P000:015            -

P001:001            cloth
P001:002            cloth
P001:003            cloth2
P001:004            shan1
P001:005            shan2

P010:001            temp_hammer
P010:001_1          temp_hammer_miss
P010:001_2          temp_hammer_liquid
P010:002            salting
P010:003            touch
P010:004            brush
P010:005            fry_1
P010:006            fry_3
P010:007            pour
P010:008            cut1_1+cut_2
P010:009            mayonnaise
P010:010            bubble2
P010:011            cut7+cut8
P010:012            fish1

P020:001            move
P020:002            click_3
P020:003            rice
P020:004            water_5
P020:005            leaf
P020:006            cover
P020:007            steam
P020:008            down
P020:009            bubble
P020:010            brush3
P020:011            salting
P020:012            crash
P020:013            launch
P020:014            time
P020:015            whoosh1+whoosh2
P020:016            hit1+hit2
P020:017            explode1+explode2
P020:018            cut6
P020:019            dig
P020:020            ball
P020:021            egg1
P020:022            end
P020:023            egg

P030:001            water_1
P030:002            fire_4
P030:003            fire_4
P030:004            fire_4
P030:005            fire_4
P030:006            noodles
P030:007            place_2
P030:008            cheese
P030:009            cookerswitch
P030:010            click_5
P030:011            water_2

P040:001            fork
P040:002            throw
P040:003            impale
P040:004            brush
P040:005            fry_1
P040:006            fire2
P040:007            wet
P040:008            take
P040:009            shell
P040:010            touch_3
P040:011            balloon2
P040:012            fish
P040:013            cutfood_1+cutfood_3
P040:014            salting
P040:015            put_down
P040:016            brush4
P040:017            salting2
P040:018            fry_4

P050:001            lettuce
P050:002            fall
P050:003            salad1+salad2
P050:004            put_down
P050:005            fruit
P050:006            pull2
P050:007            cut2
P050:008            touch_2
P050:009            place_1

P060:001            water_3
P060:002            balloon
P060:003            soup
P060:004            click_2
P060:005            corn
P060:006            twist
P060:007            shrimp2
P060:008            shrimp
P060:009            shrimp
P060:010            sauce

P070:001            whoosh3
P070:002            whoosh3
P070:003            cut3
P070:004            fruit2
P070:005            lidclose
P070:006            click_1
P070:007            lid1
P070:008            lid2
P070:009            button
P070:010            stir1
P070:011            stir2
P070:012            stir3
P070:013            chocolate
P070:014            move
P070:015            cutfood
P070:016            move2
P070:017            cute_cup
P070:018            water_4
P070:019            insert
P070:020            pineapple
P070:021            put_down
P070:022            ice
P070:023            ice2
P070:024_1          icon1
P070:024_2          icon2
P070:024_3          icon3
P070:025            water_4
P070:026            cast
P070:027            cute_cup
P070:028            water
P070:029            glass

P101:001            click_2
P101:002_1          phtot1
P101:002_2          phtot2
P101:002_3          phtot3
P101:002_4          phtot4
P101:002_5          phtot5
P101:003            click_4
P101:005            scroll
P101:006            move3
P101:007            nall
P101:008            touch
P101:009            move

P103:001            move
P103:002            game
P103:003            good
P103:004            gift1
P103:005            open
P103:006            move3
P103:007            stamp
P103:008            open1
P103:009            open2
P103:010            drink

P104:001            coin3
P104:002            popup
P104:003            coin4
P104:004            glass1
P104:005            light
P104:006            coin1
P104:007            coin2

P107:001            bubble2_1
P107:002            bubble2_2
P107:003            bubble2_3
P107:004            bubble2_4

Boy:001
Boy:002
Boy:003
Boy:004
Boy:005
Boy:006
Boy:007
Boy:010             Boy_008+Boy_009
Boy:011
Boy:012
Boy:100             Mc_0100
Boy:101             Mc_0101
Boy:102             Mc_0102
Boy:103             Mc_0103
Boy:104             Mc_0104
Boy:105             Mc_0105
Boy:106             Mc_0106
Boy:107             -
Boy:108             Mc_0107
Boy:109             Mc_0108
Boy:110             Mc_0109
Boy:111             Mc_0110
Boy:112             Mc_0112
Boy:113             Mc_0113
Boy:114             Mc_0114
Boy:115             Mc_0115
Boy:116             Mc_0111

Girl:001
Girl:002
Girl:003
Girl:004
Girl:005
Girl:006
Girl:010            Girl_007+Girl_008
Girl:011
Girl:012
Girl:100            Mc_100
Girl:101            Mc_101
Girl:102            Mc_102
Girl:103            Mc_103
Girl:104            Mc_104
Girl:105            Mc_105
Girl:106            Mc_106
Girl:107            -
Girl:108            Mc_107
Girl:109            Mc_108
Girl:110            Mc_109
Girl:111            Mc_110
Girl:112            Mc_112
Girl:113            Mc_113
Girl:114            Mc_114
Girl:115            Mc_115
Girl:116            Mc_111

Mc:001
Mc:002
Mc:003
Mc:004
Mc:005
Mc:006
Mc:007
Mc:008
Mc:009
Mc:010
Mc:011
Mc:012
Mc:013
Mc:014
Mc:015
Mc:016
Mc:017
Mc:018
Mc:019
Mc:020
Mc:021
Mc:022
Mc:023
Mc:029              Mc_024
Mc:030              Mc_025
Mc:031              Mc_026
Mc:032              Mc_027
Mc:033              Mc_028
Mc:034              Mc_029
Mc:035              Mc_030
Mc:037              Mc_031
Mc:038              Mc_032
Mc:039              Mc_033
Mc:041              Mc_034
Mc:042              Mc_035
Mc:044              Mc_036
Mc:045              Mc_037
Mc:046              Mc_038
Mc:047              Mc_039
Mc:048              Mc_039
Mc:049              Mc_041
Mc:050              Mc_042
Mc:116              Mc_116+Mc_117+Mc_118+Mc_119+Mc_120+Mc_poupu
Mc:117              Mc_116+Mc_117+Mc_118+Mc_119+Mc_120+Mc_poupu
Mc:118              Mc_116+Mc_117+Mc_118+Mc_119+Mc_120+Mc_poupu
Mc:119              Mc_116+Mc_117+Mc_118+Mc_119+Mc_120+Mc_poupu
Mc:120              Mc_116+Mc_117+Mc_118+Mc_119+Mc_120+Mc_poupu
Mc:121
Mc:122
Mc:123

Npc01:001
Npc01:002
Npc01:003
Npc01:004
Npc01:005
Npc01:006
Npc01:007
Npc01:008
Npc01:011
Npc01:012
Npc01:013

Npc02:001
Npc02:002
Npc02:003
Npc02:004
Npc02:011
Npc02:012
Npc02:013

Npc03:001
Npc03:002
Npc03:003
Npc03:004
Npc03:005
Npc03:006
Npc03:007
Npc03:011
Npc03:012
Npc03:013

Npc04:001
Npc04:002
Npc04:003
Npc04:004
Npc04:005
Npc04:006
Npc04:007
Npc04:008
Npc04:009
Npc04:010
Npc04:011
Npc04:012
Npc04:013

Npc05:011
Npc05:012
Npc05:013

Npc06:001
Npc06:002
Npc06:003
Npc06:004
Npc06:011
Npc06:012
Npc06:013

Npc07:001
Npc07:002
Npc07:003
Npc07:004
Npc07:005
Npc07:006
Npc07:007
Npc07:011
Npc07:012
Npc07:013
)";

// Every row not named here plays once, at full volume, from its start, and is blocked by nothing. The lists of
// blocking keys are kept as they are, a closing "," included: the empty entry matches no key.
struct Params {
    // Has to match a key of kFiles exactly; soundRows logs and skips an entry that does not.
    const char* key;
    // The defaults from here on equal those of SoundTemplate, so a field that an entry leaves out
    // has the same value as in a row without an entry. The entries name their fields, and the
    // language requires them in the order of this declaration.
    float volume = 1;
    // No entry sets this together with loop: the looped sounds keep 0 and have no set end.
    float duration = 0;
    float delay = 0;
    bool loop = false;
    // Works in one direction: "Common:button" is refused while "Common:006" sounds, but
    // "Common:006" has no entry and is not refused for the button. A key can name itself, as
    // "Effect:click" does, and then cannot start again over itself. The default is "" and not
    // null, because the value is assigned to a std::string.
    const char* exclusiveKeys = "";
};

// clang-format off
constexpr Params kParams[] = {
    {.key = "BGM:cloth", .loop = true},
    {.key = "BGM:p010", .loop = true},
    {.key = "BGM:p014", .loop = true},
    {.key = "BGM:p015", .loop = true},
    {.key = "BGM:p030", .loop = true},
    {.key = "Common:button", .exclusiveKeys = "Common:006"},
    {.key = "Effect:end01", .volume = 1.1f, .duration = 1.3f, .exclusiveKeys = "Effect:step01,Effect:correct01,Effect:correct02,"},
    {.key = "Effect:step01", .duration = 3.3f, .exclusiveKeys = "Effect:end01,Effect:correct01,Effect:correct02,"},
    {.key = "Effect:correct01", .duration = 2.2f, .exclusiveKeys = "Effect:step01,Effect:end01,Effect:correct02,"},
    {.key = "Effect:correct02", .duration = 0.4f, .exclusiveKeys = "Effect:step01,Effect:end01,Effect:correct01,"},
    {.key = "Effect:click", .duration = 0.4f, .exclusiveKeys = "Effect:click"},
    {.key = "P000:001", .loop = true},
    {.key = "P000:002", .loop = true},
    {.key = "P010:004", .duration = 0.5f, .exclusiveKeys = "P010:004"},
    {.key = "P010:005", .loop = true},
    {.key = "P010:007", .loop = true},
    {.key = "P010:006", .duration = 5.3f, .exclusiveKeys = "P010:006"},
    {.key = "P020:003", .loop = true},
    {.key = "P020:004", .loop = true},
    {.key = "P020:016", .duration = 0.3f, .exclusiveKeys = "P020:016"},
    {.key = "P030:002", .volume = 0.4f, .loop = true},
    {.key = "P030:003", .volume = 0.6f, .loop = true},
    {.key = "P030:004", .volume = 0.8f, .loop = true},
    {.key = "P030:005", .loop = true},
    {.key = "P030:011", .loop = true},
    {.key = "P030:008", .duration = 1.0f, .exclusiveKeys = "P030:008"},
    {.key = "P040:006", .loop = true},
    {.key = "P040:013", .duration = 0.2f, .exclusiveKeys = "P040:013"},
    {.key = "P050:005", .duration = 0.5f, .exclusiveKeys = "P050:005"},
    {.key = "P060:003", .duration = 0.8f, .exclusiveKeys = "P060:003"},
    {.key = "P060:005", .duration = 0.2f, .exclusiveKeys = "P060:005"},
    {.key = "P070:004", .duration = 0.5f, .exclusiveKeys = "P070:004"},
    {.key = "P070:026", .volume = 1.1f},
    {.key = "P103:009", .delay = 0.5f},
};
// clang-format on

bool isVoiceGroup(std::string_view group) {
    // Compares the text itself and minds the case, so "boy" would not count as a voice group.
    for (std::string_view voice : kVoiceGroups) {
        if (group == voice) return true;
    }
    return false;
}

// Makes "sound/touch.mp3" of "touch". The view is turned into a string first, because a const
// char* and a string_view cannot be added.
std::string filePath(std::string_view shortName) { return kFolder + std::string(shortName) + kExtension; }

// "cut1_1+cut_2" becomes "sound/cut1_1.mp3:sound/cut_2.mp3".
std::string filesOf(const std::string& key, std::string_view shortNames) {
    // Has to come before the splitting, which would take "-" for a name and give "sound/-.mp3".
    if (shortNames == kNoFile) return {};
    // Without a second column the path has to come from the key, which works for the voice groups
    // only.
    if (shortNames.empty()) {
        const size_t colon = key.find(':');
        const std::string group = key.substr(0, colon);
        // "Mc:001" is cut into "Mc" and "001" and gives "sound/Mc_001.mp3". The colon becomes an
        // underscore, and the zeros stay because the item is never read as a number.
        if (isVoiceGroup(group)) return filePath(group + "_" + key.substr(colon + 1));
        logError("sound row {} names no file", key);
        // The caller still adds the row, so the key exists in the table but has no files.
        return {};
    }
    std::string files;
    size_t start = 0;
    // Runs once for each name. With "cut7+cut8", start is 0, then 5, then 10, which is past the
    // size of 9 and ends the loop.
    while (start <= shortNames.size()) {
        size_t end = shortNames.find(kShortNameSeparator, start);
        // The last name has no "+" after it and reaches to the end of the text. If end stayed at
        // npos, end + 1 would wrap round to 0 and the loop would start over without end.
        if (end == std::string_view::npos) end = shortNames.size();
        // The list is empty only before the first path, so the separator comes between paths and
        // never in front.
        if (!files.empty()) files += kFileSeparator;
        files += filePath(shortNames.substr(start, end - start));
        start = end + 1;
    }
    return files;
}

std::vector<SoundTemplate> soundRows(bool /*chinese: one set for every language*/) {
    std::vector<SoundTemplate> rows;
    // Holds positions and not pointers, because the vector moves its elements when it grows, and
    // pointers taken earlier would then dangle.
    std::map<std::string, size_t> rowOfKey;
    std::istringstream lines(kFiles);
    for (std::string line; std::getline(lines, line);) {
        // Reading word by word makes the width of the gap between the columns irrelevant; a third
        // word in a line would be ignored.
        std::istringstream fields(line);
        // Made anew for each line, so that nothing is left over from the row before. It starts
        // with the defaults of SoundTemplate, and as Params has no field for the play mode, every
        // row keeps "NoRepetitionRandom".
        SoundTemplate row;
        std::string shortNames;
        // Skips the blank lines between the groups, and also the empty first line, as the raw
        // string opens with a line break.
        if (!(fields >> row.key)) continue;
        // Fails for a voice row without a second column and leaves shortNames empty, which is what
        // filesOf expects for such a row. That is why the result is not checked.
        fields >> shortNames;
        row.files = filesOf(row.key, shortNames);
        // Before the push_back, rows.size() is the position that this row is about to get. The key
        // also has to be copied here, ahead of the move in the next line. If a key came twice,
        // emplace would keep the first position, so parameters would reach the first of the two
        // rows only.
        rowOfKey.emplace(row.key, rows.size());
        rows.push_back(std::move(row));
    }
    // The second pass: it changes rows that are already there and adds none.
    for (const Params& params : kParams) {
        const auto found = rowOfKey.find(params.key);
        if (found == rowOfKey.end()) {
            logError("sound parameters for {}, which has no row", params.key);
            // Costs only this entry its effect; the entries after it are still applied.
            continue;
        }
        SoundTemplate& row = rows[found->second];
        // All five values are overwritten, also those that the entry leaves at their defaults. Two
        // entries for one key would therefore not add up: the later one would replace the earlier
        // one whole.
        row.volume = params.volume;
        row.duration = params.duration;
        row.delay = params.delay;
        row.loop = params.loop;
        row.exclusiveKeys = params.exclusiveKeys;
    }
    return rows;
}

}  // namespace

// Passes false where the message and story tables pass true; soundRows gives the same rows
// whatever the language.
void SoundTemplate::InitData() { ConfigDataTemplate<SoundTemplate>::load(false, soundRows); }

// A key that is silent on purpose counts as well: "Boy:107" has a row without files, so true does
// not promise that something will be heard.
bool hasSoundKey(const std::string& key) { return ConfigDataTemplate<SoundTemplate>::has(key); }

}  // namespace marevo
