// Who comes on the next boat and what they wish for: the story visits in their fixed order, the free ones at random.
#include "restaurant/island/map_manager.h"

#include "core/game_save_data.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>
#include <array>

namespace marevo {
namespace {

constexpr int kMermaid = 4;
constexpr int kReefFish = 10;
constexpr int kFamilyCount = 7;
constexpr int kDishesPerFamily = 10;

/// A story visit's guests and dish, by the number of stories finished before it. Guest B 0 means any unlocked kind.
struct StoryVisit {
    int guestA;
    int guestB;
    eGameType dish;
};
constexpr std::array<StoryVisit, 7> kStoryVisits{{
    {1, 0, 14},
    {2, 1, 24},
    {6, 1, 64},
    {3, 7, 44},
    {2, 6, 34},
    {kMermaid, kReefFish, 54},
    {kReefFish, kMermaid, 74},
}};

// Some guests do not yet share a boat: until three stories are told the young woman (6) keeps away from the food
// hunter (1), and until five from the seagull (2).
constexpr int kFoodHunter = 1;
constexpr int kSeagull = 2;
constexpr int kYoungWoman = 6;
constexpr int kFoodHunterApartUntil = 3;
constexpr int kSeagullApartUntil = 5;

std::vector<int> without(std::vector<int> list, std::initializer_list<int> gone) {
    std::erase_if(list, [gone](int value) { return std::find(gone.begin(), gone.end(), value) != gone.end(); });
    return list;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// An element of a list in its stored order. The saved progress never leaves the lists that are drawn from empty; a
/// list that is empty after all gives the fallback rather than reading past it.
int randomOf(const std::vector<int>& list, int fallback) {
    if (list.empty()) return fallback;
    return list[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(list.size())))];
}

/// Removes, in list order, each element equal to a or b while the list still holds at least two elements.
void dropRecent(std::vector<int>& open, int a, int b) {
    for (auto it = open.begin(); it != open.end();) {
        if ((*it == a || *it == b) && open.size() >= 2) {
            it = open.erase(it);
        } else {
            ++it;
        }
    }
}

/// The two families of a free visit: none of the last two visits' families while others are left.
void drawFamilies(int& familyA, int& familyB) {
    GameSaveData* saved = GameSaveData::getInstance();
    std::vector<int> open = saved->getUnlockFood();
    int f1 = 0, f2 = 0, s1 = 0, s2 = 0;
    saved->getPerFood(f1, f2);
    saved->getPerSecondFood(s1, s2);
    if (f1 == 0) {
        familyA = randomOf(open, 1);
        familyB = randomOf(without(open, {familyA}), familyA % kFamilyCount + 1);
        return;
    }
    std::vector<int> fresh;
    for (int family = 1; family <= kFamilyCount; ++family) {
        if (family != f1 && family != f2 && family != s1 && family != s2) fresh.push_back(family);
    }
    dropRecent(open, f1, f2);
    dropRecent(open, s1, s2);
    familyA = randomOf(fresh, randomOf(open, 1));
    if (contains(open, familyA)) {
        familyB = randomOf(without(fresh, {familyA}), randomOf(without(open, {familyA}), familyA % kFamilyCount + 1));
    } else {
        familyB = randomOf(open, familyA % kFamilyCount + 1);
    }
}

}  // namespace

bool MapManager::isWillShowStory() const { return GameSaveData::getInstance()->getNextStoryNeed() == 0; }

void MapManager::getGuestIndex(int& guestA, int& guestB, int& familyA, int& familyB) {
    if (isWillShowStory()) {
        getGuestIndexByStory(guestA, guestB, familyA, familyB);
    } else {
        getGuestIndexUnStory(guestA, guestB, familyA, familyB);
    }
}

void MapManager::getGuestIndexByStory(int& guestA, int& guestB, int& familyA, int& familyB) {
    GameSaveData* saved = GameSaveData::getInstance();
    const std::vector<int> kinds = saved->getUnlockGuest();
    const std::vector<int> open = saved->getUnlockFood();
    _storyDish = -1;
    const int finished = saved->getFinishedNum();
    // With every story told the countdown stays above 0; should a story visit be asked for all the same, it is free.
    if (finished < 0 || finished >= static_cast<int>(kStoryVisits.size())) {
        getGuestIndexUnStory(guestA, guestB, familyA, familyB);
        return;
    }
    const StoryVisit& visit = kStoryVisits[static_cast<size_t>(finished)];
    guestA = visit.guestA;
    guestB = visit.guestB != 0 ? visit.guestB : randomOf(kinds, kinds.empty() ? 5 : kinds.front());
    _storyDish = visit.dish;
    saved->setPerGuest(guestA, guestB);
    familyA = _storyDish / kDishesPerFamily;
    familyB = randomOf(without(open, {familyA}), familyA % kFamilyCount + 1);
}

void MapManager::getGuestIndexUnStory(int& guestA, int& guestB, int& familyA, int& familyB) {
    GameSaveData* saved = GameSaveData::getInstance();
    const std::vector<int> kinds = saved->getUnlockGuest();
    int p = 0, q = 0;
    saved->getPerGuest(p, q);
    guestA = randomOf(without(kinds, {p, q}), randomOf(kinds, 5));
    if (guestA == kMermaid) {
        guestB = kReefFish;
    } else if (guestA == kReefFish) {
        guestB = kMermaid;
    } else {
        std::vector<int> candidates = without(kinds, {guestA, kMermaid, kReefFish});
        const int finished = saved->getFinishedNum();
        if (finished < kFoodHunterApartUntil && guestA == kYoungWoman) {
            candidates = without(candidates, {kFoodHunter});
        } else if (finished < kFoodHunterApartUntil && guestA == kFoodHunter) {
            candidates = without(candidates, {kYoungWoman});
        } else if (finished < kSeagullApartUntil && guestA == kYoungWoman) {
            candidates = without(candidates, {kSeagull});
        } else if (finished < kSeagullApartUntil && guestA == kSeagull) {
            candidates = without(candidates, {kYoungWoman});
        }
        guestB = randomOf(candidates, randomOf(without(kinds, {guestA, kMermaid, kReefFish}), guestA));
    }
    _storyDish = -1;
    saved->setPerGuest(guestA, guestB);
    drawFamilies(familyA, familyB);
}

}  // namespace marevo
