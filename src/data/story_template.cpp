/*
 * Holds the talks with the guests and picks out of them what a scene needs. storyRows turns the
 * constant lines into table rows in one language, storyTalk gathers the lines of one talk by
 * counting up their keys, and spokenVoiceKey finds the voice key that fits the chosen chef. In
 * "24-3:1" the 24 is the story, the 3 the talk and the 1 the line. Talk 1 brings the guest's wish,
 * talk 2 the thanks and talk 3 the disappointment. The chef's own lines carry a voice key for
 * neither boy nor girl, so the same rows serve both.
 */
#include "data/story_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace marevo {
namespace {

// The cast by model number.
constexpr int kFoodHunter = 1;
constexpr int kSeagull = 2;
constexpr int kHungryBoy = 3;
constexpr int kMermaid = 4;
constexpr int kYoungWoman = 6;
constexpr int kSprite = 7;
constexpr int kReefFish = 10;
// The lines of this speaker carry "Mc:" keys from the chefs' range, which spokenVoiceKey turns
// into those of the chosen chef. The boy and the girl in talk 64-1 have speakers and voice keys of
// their own and sound the same whoever was chosen.
constexpr int kChef = kSpeakerPlayersChef;

// An upper bound for the search in storyTalk and not a count: the longest talk here, 44-1, has 10
// lines.
constexpr int kLastLine = 99;
constexpr std::string_view kChefVoiceGroup = "Mc:";
// "Mc:100" to "Mc:116" are spoken by the chef that the player chose.
constexpr int kFirstChefVoice = 100;
// The range has to agree with the sound table, where "Boy:" and "Girl:" both have a row for each
// number from 100 to 116. A higher limit here needs new rows there.
constexpr int kLastChefVoice = 116;

struct Row {
    // The lines of a talk have to be numbered from 1 without a gap, because storyTalk stops at the
    // first missing number and would drop the rest without a word.
    const char* key;
    int speaker;
    // Empty for a line without a voice, such as the seagull's "24-3:1". It must not be null, since
    // a std::string is made from it.
    const char* voiceKey;
    const char* english;
    const char* chinese;
};

// Every failure ends with the chef's promise.
constexpr const char* kPromise = "Yeah, we promise!";
// All seven failure talks show this text with the voice "Mc:102", so a change of wording here
// changes each of them and has to fit that one recording.
constexpr const char* kPromiseChinese = "是的！我们会更努力的！";
// The seagull only ever squawks, or says nothing at all.
constexpr const char* kNothingToSay = "... (Have nothing to say)";
constexpr const char* kNothingToSayChinese = "。。。（似乎没话说）";
constexpr const char* kSeemsToAgree = "... (Seems agree)";
constexpr const char* kSeemsToAgreeChinese = "。。（似乎表示赞同）";

// clang-format off
constexpr Row kRows[] = {
    // The food hunter follows his nose to the island and orders the fish chop.
    {"14-1:1", kFoodHunter, "Npc01:001",
     "People call me the \"food hunter\". My instincts\n told me something delicious could be found\n here. Am I right?",
     "别人都称呼我为“美食猎人”！我敏锐的嗅觉告诉\n我，这里有很棒的美味！没错吧！"},
    {"14-1:2", kChef, "Mc:100", "You are right! Sit down,\nwe'll cook you something yummy!", "没错！快请坐，\n我们马上给你做好吃的！"},
    {"14-2:1", kFoodHunter, "Npc01:002", "Mmm! Crispy outside,\nsoft inside. Wonderful!", "嗯！外酥里嫩，\n太棒了！"},
    {"14-2:2", kFoodHunter, "Npc01:003", "My nose was right! I'll tell\nall my friends about this place.", "我的鼻子果然没错！\n我要告诉所有的朋友！"},
    {"14-2:3", kChef, "Mc:101", "Thank you! Come back soon!", "谢谢你！欢迎常来！"},
    {"14-3:1", kFoodHunter, "Npc01:004", "Maybe you will do better next time.", "也许，下次来会更令我惊讶。"},
    {"14-3:2", kChef, "Mc:102", kPromise, kPromiseChinese},

    // He brings the seagull, who wants something sweet after a night at sea.
    {"24-1:1", kSeagull, "Npc02:001", "Squawk! Squawk-squawk!", "嘎！嘎嘎！"},
    {"24-1:2", kFoodHunter, "Npc01:005", "My friend sailed all night.\nHe wants something sweet!", "我的海鸥朋友航行了一整夜，\n他想吃点甜甜的！"},
    {"24-1:3", kChef, "Mc:103", "Sweet and tasty? Pineapple\nrice, coming right up!", "又甜又香？\n菠萝饭马上就来！"},
    {"24-1:4", kSeagull, "Npc02:002", "Squawk! (He salutes\nwith his cap.)", "嘎！（他举起帽子\n向你们敬礼）"},
    {"24-2:1", kSeagull, "Npc02:003", "Squaaawk! (He does\na happy dance.)", "嘎嘎嘎！（他开心地\n跳起舞来）"},
    {"24-2:2", kFoodHunter, "Npc01:006", "He says it's the best rice\nin all the seven seas!", "他说这是七大洋里\n最好吃的饭！"},
    {"24-2:3", kChef, "Mc:104", "Hooray! Sail by again soon!", "太好了！下次再来玩！"},
    {"24-3:1", kSeagull, "", kNothingToSay, kNothingToSayChinese},
    {"24-3:2", kFoodHunter, "Npc01:004", "Hmm, he still looks\na little hungry.", "嗯，他好像\n还有点饿。"},
    {"24-3:3", kChef, "Mc:102", kPromise, kPromiseChinese},

    // A friend of the food hunter has caught a cold on the boat; soup will warm her.
    {"34-1:1", kFoodHunter, "Npc01:007", "This is my friend. She\ncaught a cold on the boat.", "这是我的朋友，\n她在船上着凉了。"},
    {"34-1:2", kYoungWoman, "Npc06:001", "Achoo! Something warm and\na little spicy would help.", "阿嚏！来点暖暖的、\n微微辣的就好了。"},
    {"34-1:3", kChef, "Mc:105", "A hot bowl of soup will\nwarm you right up!", "一碗热汤，\n马上让你暖和起来！"},
    {"34-2:1", kFoodHunter, "Npc01:008", "Look, her cheeks are\nrosy again!", "看，她的脸\n又红润了！"},
    {"34-2:2", kYoungWoman, "Npc06:002", "I feel so much better.\nThank you, little chefs!", "我感觉好多了，\n谢谢你们，小厨师！"},
    {"34-2:3", kChef, "Mc:106", "You're welcome! Stay warm!", "不客气！注意保暖哦！"},
    {"34-3:1", kYoungWoman, "Npc06:004", "Achoo! I'm still\na little cold...", "阿嚏！我还是\n有点冷……"},
    {"34-3:2", kChef, "Mc:102", kPromise, kPromiseChinese},

    // The island sprite talks the hungry boy into eating fruit, grilled on a stick.
    {"44-1:1", kSprite, "Npc07:001", "Psst! I'm the island sprite.\nI live in the big palm tree.", "嘘！我是小岛精灵，\n住在大椰子树上。"},
    {"44-1:2", kHungryBoy, "Npc03:001", "I'm hungry!\nI'm always hungry!", "我饿了！\n我一直都很饿！"},
    {"44-1:3", kSprite, "Npc07:002", "Then let's eat something\nthat grows on the island!", "那我们就吃点\n小岛上长的东西吧！"},
    {"44-1:4", kHungryBoy, "Npc03:002", "Meat! Lots and lots of meat!", "吃肉！好多好多肉！"},
    {"44-1:5", kSprite, "Npc07:003", "No, no! Fruit is tasty too.\nSweet, juicy fruit!", "不不！水果也很好吃，\n又甜又多汁！"},
    {"44-1:6", kHungryBoy, "Npc03:003", "Fruit? On a stick? Hmm...", "水果？串在签子上？\n嗯……"},
    {"44-1:7", kSprite, "Npc07:004", "Yes! Grilled on the fire,\njust like a kebab!", "对！放在火上烤，\n就像烤串一样！"},
    {"44-1:8", kHungryBoy, "Npc03:004", "Okay... but it has\nto be yummy!", "好吧……\n但一定要好吃哦！"},
    {"44-1:9", kChef, "Mc:107", "...", "。。。。"},
    {"44-1:10", kChef, "Mc:108", "Fruit kebabs it is!\nLeave it to us!", "那就做水果烧烤！\n交给我们吧！"},
    {"44-2:1", kHungryBoy, "Npc03:005", "Wow! It's sweet and warm!\nCan I have ten more?", "哇！又甜又热乎！\n我还能再吃十串吗？"},
    {"44-2:2", kSprite, "Npc07:005", "See? Fruit is yummy!", "看吧？\n水果很好吃吧！"},
    {"44-2:3", kHungryBoy, "Npc03:006", "I love fruit now! Well...\nI love all food.", "我现在爱上水果了！\n嗯……其实我什么都爱吃。"},
    {"44-2:4", kSprite, "Npc07:006", "Hee hee! I'll tell the\nwhole island about you!", "嘻嘻！我要告诉\n全岛的朋友！"},
    {"44-2:5", kChef, "Mc:109", "Hooray! Eat up, friends!", "太好了！朋友们，多吃点！"},
    {"44-2:6", kChef, "Mc:106", "Come back when\nyou're hungry!", "饿了就再来哦！"},
    {"44-3:1", kHungryBoy, "Npc03:007", "Hmm... I'm still hungry.", "嗯……我还是很饿。"},
    {"44-3:2", kSprite, "Npc07:007", "Don't be sad.\nLet's try again!", "别难过，\n我们再试一次吧！"},
    {"44-3:3", kChef, "Mc:102", kPromise, kPromiseChinese},

    // The seagull brings the young woman, and both long for cheesy pasta from the oven.
    {"54-1:1", kSeagull, "Npc02:001", "Squawk! Squawk!", "嘎！嘎！"},
    {"54-1:2", kYoungWoman, "Npc06:003", "The seagull brought me here.\nWe'd love some cheesy pasta!", "是海鸥带我来的。\n我们想吃芝士意面！"},
    {"54-1:3", kChef, "Mc:110", "Cheesy and bubbly, straight\nfrom the oven. Coming up!", "香浓芝士，刚刚出炉！\n马上就好！"},
    {"54-1:4", kSeagull, "", kSeemsToAgree, kSeemsToAgreeChinese},
    {"54-2:1", kSeagull, "Npc02:003", "Squawk-squawk! (He slurps\na long, long noodle.)", "嘎嘎！（他吸溜着\n一根长长的面条）"},
    {"54-2:2", kChef, "Mc:111", "Careful, it's hot!", "小心烫哦！"},
    {"54-2:3", kSeagull, "", kSeemsToAgree, kSeemsToAgreeChinese},
    {"54-2:4", kChef, "Mc:116", "Yay! Everyone loves it!", "耶！大家都喜欢！"},
    {"54-3:1", kSeagull, "", kNothingToSay, kNothingToSayChinese},
    {"54-3:2", kYoungWoman, "Npc06:004", "Oh... the cheese isn't\nquite right.", "哎呀……芝士的味道\n不太对。"},
    {"54-3:3", kChef, "Mc:102", kPromise, kPromiseChinese},

    // A mermaid swims up for a crunchy salad; the chefs can hardly believe their eyes.
    {"64-1:1", kMermaid, "Npc04:001", "Hello from the sea! I swam\nall the way to your island.", "你们好！我从大海\n一路游到了这里。"},
    {"64-1:2", kMermaid, "Npc04:002", "I'd love a crunchy, fresh\nsalad. Can you make one?", "我想吃清脆爽口的沙拉，\n你们会做吗？"},
    {"64-1:3", kSpeakerBoy, "Boy:006", "A mermaid! Pella, look!", "是美人鱼！佩拉，快看！"},
    {"64-1:4", kSpeakerGirl, "Girl:005", "Shh, Dorin! Let's make her\nthe freshest salad ever.", "嘘，多林！我们给她做\n最新鲜的沙拉吧。"},
    {"64-2:1", kMermaid, "Npc04:003", "Crunchy, tangy and fresh!\nIt tastes like sunshine!", "又脆又酸又新鲜！\n像阳光的味道！"},
    {"64-2:2", kMermaid, "Npc04:004", "I'll bring my friend next\ntime. Blub blub!", "下次我带朋友一起来，\n咕噜咕噜！"},
    {"64-2:3", kChef, "Mc:112", "We'll be waiting! Bye-bye!", "我们等你们哦！再见！"},
    {"64-3:1", kMermaid, "Npc04:010", "Blub... not as fresh as the\nsea breeze. Maybe next time!", "咕噜……还不够清爽，\n下次再试试吧！"},
    {"64-3:2", kChef, "Mc:102", kPromise, kPromiseChinese},

    // The mermaid's friend, hot in its bubble, asks for something icy, and thanks the chefs for the whole island.
    {"74-1:1", kReefFish, "Npc04:005", "Blub! I'm the mermaid's friend.\nShe says your food is magic!", "咕噜！我是美人鱼的朋友，\n她说你们的菜有魔法！"},
    {"74-1:2", kReefFish, "Npc04:006", "It's so hot in my bubble.\nI need something icy!", "泡泡里好热呀，\n我想喝冰冰凉凉的！"},
    {"74-1:3", kChef, "Mc:113", "An icy fruit smoothie,\njust for you!", "冰爽的果汁沙冰，\n专门为你做！"},
    {"74-2:1", kReefFish, "Npc04:007", "Brrr! So cold, so sweet!\nMy fins are dancing!", "哇！好冰好甜！\n我的鳍都跳起舞来了！"},
    {"74-2:2", kChef, "Mc:114", "Sip it slowly!", "慢慢喝哦！"},
    {"74-2:3", kReefFish, "Npc04:008", "You made every guest happy.\nYou're the island's best chefs!", "你们让每位客人都开心，\n是小岛最棒的厨师！"},
    {"74-2:4", kReefFish, "Npc04:009", "Here's a shiny shell\nfor you. Thank you!", "送你们一个亮晶晶的贝壳，\n谢谢！"},
    {"74-2:5", kChef, "Mc:115", "Thank you, everyone!\nSee you tomorrow!", "谢谢大家！\n明天见！"},
    {"74-3:1", kReefFish, "Npc04:010", "Blub... it's still\na bit warm.", "咕噜……\n还是有点热。"},
    {"74-3:2", kChef, "Mc:102", kPromise, kPromiseChinese},
};
// clang-format on

std::vector<StoryTemplate> storyRows(bool chinese) {
    std::vector<StoryTemplate> rows;
    // The order of the rows does not matter to storyTalk, which asks for each line by its key. The
    // speaker and the voice key are the same in both languages; only the text is chosen.
    for (const Row& row : kRows)
        rows.push_back({row.key, row.speaker, row.voiceKey, chinese ? row.chinese : row.english});
    return rows;
}

}  // namespace

void StoryTemplate::InitData() { ConfigDataTemplate<StoryTemplate>::load(true, storyRows); }

std::vector<const StoryTemplate*> storyTalk(int story, int talk) {
    std::vector<const StoryTemplate*> lines;
    // By number, not in key order, where "44-1:10" comes before "44-1:2".
    for (int line = 1; line <= kLastLine; ++line) {
        const StoryTemplate* row = ConfigDataTemplate<StoryTemplate>::Tem(fmt::format("{}-{}:{}", story, talk, line));
        if (!row) break;
        // Keeps the pointer that Tem returned and not a copy, so the list is good only as long as
        // those rows stay where they are.
        lines.push_back(row);
    }
    return lines;
}

std::string spokenVoiceKey(const StoryTemplate& line, bool chefIsBoy) {
    const std::string& key = line.voiceKey;
    // The guests' lines leave here unchanged, and so do lines without a voice, as an empty key
    // does not start with "Mc:".
    if (!key.starts_with(kChefVoiceGroup)) return key;
    const std::string number = key.substr(kChefVoiceGroup.size());
    // std::stoi throws on text that does not start with a number, so the digits are checked first,
    // and the || below calls it only when the check has passed. The test for an empty text is
    // needed because all_of is true for an empty range.
    const bool digits = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        // A char can be negative, and std::isdigit is undefined for negative values other than
        // EOF; the cast prevents that.
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    // Only the chefs' own lines have a boy's and a girl's voice; the narrator's other keys sound as they stand.
    if (!digits || std::stoi(number) < kFirstChefVoice || std::stoi(number) > kLastChefVoice) return key;
    // The number is carried over as text, so "Mc:103" becomes "Boy:103" or "Girl:103". Without
    // this step "Mc:100" to "Mc:115" would name keys that have no row in the sound table, and
    // "Mc:116" would play the narrator's files. "Mc:107", which goes with the line "...", leads to
    // a row that is silent on purpose for both chefs.
    return (chefIsBoy ? "Boy:" : "Girl:") + number;
}

}  // namespace marevo
