/*
 * Fills the message table with the popup and label texts, which stand here in English and Chinese
 * side by side; the language is chosen while the rows are built, so textOf does not have to ask
 * for it.
 */
#include "data/message_template.h"

namespace marevo {
namespace {

struct Row {
    const char* key;
    const char* english;
    const char* chinese;
};

// clang-format off
constexpr Row kRows[] = {
    {"popup:return", "Are you sure you\nwant to leave?", "确定退出游戏么？"},
    {"store:nobonus", "This recipe is not yet available. \nLet's make more dishes.", "我们还没有获得这个菜谱呢！\n再多多做菜款待一下客人吧！"},
    {"book:giveup", "Are you sure you wanna stop\n serving this customer?", "你确定要放弃这个客人吗？"},
    {"book:subtitle", "Main Ingredients:", "主食材:"},
    {"p001:girl", "Pella", "佩拉"},
    {"p001:boy", "Dorin", "多林"},
    {"p110:mc", "Choose your Character", "选择你的角色"},
    {"p110:mchint", "Tap twice to begin", "点击两次开始游戏"},
};
// clang-format on

std::vector<MessageTemplate> messageRows(bool chinese) {
    std::vector<MessageTemplate> rows;
    // Only one language goes into a row, so a change of language takes effect here only when the
    // rows are built anew.
    for (const Row& row : kRows) rows.push_back({row.key, chinese ? row.chinese : row.english});
    return rows;
}

}  // namespace

void MessageTemplate::InitData() { ConfigDataTemplate<MessageTemplate>::load(true, messageRows); }

}  // namespace marevo
