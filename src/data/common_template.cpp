#include "data/common_template.h"

namespace marevo {
namespace {

struct Row {
    const char* key;
    const char* english;
    const char* chinese;
};

// The feedback e-mail is the address, "|" and the subject, to which the version is appended. The share e-mail is
// "|", subject, "|", body, "|" with an empty address; every "%s" of the body becomes the long store link.
constexpr const char* kAppId = "MAREVOKITCHEN";
constexpr const char* kStoreUrl = "market://details?id=com.example.marevo";
constexpr const char* kStoreUrlLong = "https://store.example.com/apps/details?id=com.example.marevo";
// The social network's application that a shared snapshot is handed to.
constexpr const char* kSocialAppId = "com.example.social";

// clang-format off
constexpr Row kRows[] = {
    {"Google:THIS_APP_ID", kAppId, kAppId},
    {"Google:THIS_APP_STORE_URL", kStoreUrl, kStoreUrl},
    {"Google:THIS_APP_STORE_URL_LONG", kStoreUrlLong, kStoreUrlLong},
    {"Google:SOCIAL_APP_ID", kSocialAppId, kSocialAppId},
    {"Google:EMAIL_FEEDBACK", "feedback@example.com|Marevo feedback V", "feedback@example.com|Marevo 意见反馈 V"},
    {"Google:EMAIL_SHARE",
     "|Marevo!|Look what I cooked on the island! Come and cook with me in Marevo: %s|",
     "|Marevo!|快来看我在小岛餐厅做的菜！和我一起来 Marevo 做饭吧：%s|"},
};
// clang-format on

std::vector<CommonTemplate> commonRows(bool chinese) {
    std::vector<CommonTemplate> rows;
    for (const Row& row : kRows) rows.push_back({row.key, chinese ? row.chinese : row.english});
    return rows;
}

}  // namespace

void CommonTemplate::InitData() { ConfigDataTemplate<CommonTemplate>::load(true, commonRows); }

}  // namespace marevo
