/*
 * Holds the 35 dishes in one constant table with both languages side by side. InitData hands
 * foodRows to ConfigDataTemplate, whose lookups call InitData first, so the table loads itself on
 * first use and after a change of language. foodRows copies the rows with the name in the wanted
 * language; the store asks for each of the two sets at most once and keeps it.
 */
#include "data/food_template.h"

namespace marevo {
namespace {

// In kRows the first dish of each group of five carries kAvailable and the other four kLocked.
constexpr int kAvailable = 2;
constexpr int kLocked = 4;

struct Row {
    // The id, a colon and the group's name. Lis matches the beginning, so "10" finds "10:Steak"
    // and "Steak" finds nothing. With two digits throughout, byte order is also id order; a key
    // "100:" would sort before "10:", because '0' comes before ':'.
    const char* key;
    // Tens give the group and units the place in it, from 0 to 4: 23 is the fourth rice dish. Keep
    // it equal to the number in key; nothing here compares them.
    int id;
    const char* english;
    const char* chinese;
    int foodType;
    // Runs 1, 2, 3, 4 and round again down the whole table, across the groups: 14 has 1 and 20 has
    // 2.
    int scoreType;
    // Does not follow from the id: 22 lies in show_other, 23 in show_only, and the soups in
    // show_soup.
    const char* fileName;
};

// clang-format off
constexpr Row kRows[] = {
    {"10:Steak", 10, "Pan-Seared Steak", "香煎牛排", kAvailable, 1, "game/k09_others/show_other/p010_001.png"},
    {"11:Steak", 11, "Steak with Red Wine Sauce", "红酒牛排", kLocked, 2, "game/k09_others/show_other/p010_002.png"},
    {"12:Steak", 12, "Pan-Seared Pork Chop", "香煎猪排", kLocked, 3, "game/k09_others/show_other/p010_003.png"},
    {"13:Steak", 13, "Golden Fried Pork Chop", "黄金炸猪排", kLocked, 4, "game/k09_others/show_other/p010_004.png"},
    {"14:Steak", 14, "Fried Fish Chop", "炸鱼排", kLocked, 1, "game/k09_others/show_other/p010_005.png"},
    {"20:Rice", 20, "Nasi Lemak", "马来西亚椰浆饭", kAvailable, 2, "game/k09_others/show_other/p020_001.png"},
    {"21:Rice", 21, "Nasi Biryani", "黄姜饭", kLocked, 3, "game/k09_others/show_other/p020_002.png"},
    {"22:Rice", 22, "Curried Rice with Peas and Carrots", "咖喱杂粮饭", kLocked, 4, "game/k09_others/show_other/p020_003.png"},
    {"23:Rice", 23, "Nasi Goreng", "印尼炒饭", kLocked, 1, "game/k09_others/show_only/p020_004.png"},
    {"24:Rice", 24, "Pineapple Rice", "菠萝饭", kLocked, 2, "game/k09_others/show_only/p020_005.png"},
    {"30:Pasta", 30, "Spaghetti with Tomato-Meat Sauce", "番茄肉酱面", kAvailable, 3, "game/k09_others/show_other/p030_001.png"},
    {"31:Pasta", 31, "Mixed Vegetable Macaroni", "什锦通心粉", kLocked, 4, "game/k09_others/show_only/p030_002.png"},
    {"32:Pasta", 32, "Beef Spaghetti with Black Pepper Sauce", "黑胡椒牛柳面", kLocked, 1, "game/k09_others/show_only/p030_003.png"},
    {"33:Pasta", 33, "Tomato Macaroni with Shrimp", "虾仁番茄通心粉", kLocked, 2, "game/k09_others/show_only/p030_004.png"},
    {"34:Pasta", 34, "Baked Spaghetti with Sausage", "香肠芝士焗意面", kLocked, 3, "game/k09_others/show_other/p030_005.png"},
    {"40:BBQ", 40, "Kebabs", "烤肉", kAvailable, 4, "game/k09_others/show_other/p040_001.png"},
    {"41:BBQ", 41, "Satay Kebabs", "沙爹烤肉", kLocked, 1, "game/k09_others/show_other/p040_002.png"},
    {"42:BBQ", 42, "Grilled Scallop", "烤扇贝", kLocked, 2, "game/k09_others/show_other/p040_003.png"},
    {"43:BBQ", 43, "Grilled Fish", "烤鱼", kLocked, 3, "game/k09_others/show_other/p040_004.png"},
    {"44:BBQ", 44, "Fruit Kebabs", "水果烧烤", kLocked, 4, "game/k09_others/show_other/p040_005.png"},
    {"50:Salad", 50, "Vegetable Salad", "蔬菜沙拉", kAvailable, 1, "game/k09_others/show_other/p050_001.png"},
    {"51:Salad", 51, "White Grapefruit Salad", "柚子沙拉", kLocked, 2, "game/k09_others/show_other/p050_002.png"},
    {"52:Salad", 52, "Hawaiian Fruit Salad", "夏威夷水果沙拉", kLocked, 3, "game/k09_others/show_other/p050_003.png"},
    {"53:Salad", 53, "Seafood Salad", "海鲜沙拉", kLocked, 4, "game/k09_others/show_other/p050_004.png"},
    {"54:Salad", 54, "Som Tam", "青木瓜沙拉", kLocked, 1, "game/k09_others/show_other/p050_005.png"},
    {"60:Soup", 60, "Clam Soup", "蛤砺汤", kAvailable, 2, "game/k09_others/show_soup/01.png"},
    {"61:Soup", 61, "Velouté de potimarron", "南瓜奶油浓汤", kLocked, 3, "game/k09_others/show_soup/02.png"},
    {"62:Soup", 62, "Creamy Vegetable Soup", "蔬菜浓汤", kLocked, 4, "game/k09_others/show_soup/03.png"},
    {"63:Soup", 63, "Creamy Corn Soup", "玉米浓汤", kLocked, 1, "game/k09_others/show_soup/04.png"},
    {"64:Soup", 64, "Tom Yum Soup", "冬阴功汤", kLocked, 2, "game/k09_others/show_soup/05.png"},
    {"70:Drink", 70, "Grapefruit Juice", "西柚汁", kAvailable, 3, "game/k09_others/show_other/p070_001.png"},
    {"71:Drink", 71, "Pineapple Juice", "菠萝汁", kLocked, 4, "game/k09_others/show_other/p070_002.png"},
    {"72:Drink", 72, "Kiwi Juice", "奇异果汁", kLocked, 1, "game/k09_others/show_other/p070_003.png"},
    {"73:Drink", 73, "Chocolate Smoothie", "巧克力沙冰", kLocked, 2, "game/k09_others/show_other/p070_004.png"},
    {"74:Drink", 74, "Fruit Smoothie", "果汁沙冰", kLocked, 3, "game/k09_others/show_other/p070_005.png"},
};
// clang-format on

std::vector<FoodTemplate> foodRows(bool chinese) {
    std::vector<FoodTemplate> rows;
    for (const Row& row : kRows) {
        // Values go in by position, so their order here must match FoodTemplate.
        rows.push_back(
            {row.key, row.id, chinese ? row.chinese : row.english, row.foodType, row.scoreType, row.fileName});
    }
    return rows;
}

}  // namespace

// The true marks the table as translated; with false the Chinese names would never be asked for.
void FoodTemplate::InitData() { ConfigDataTemplate<FoodTemplate>::load(true, foodRows); }

}  // namespace marevo
