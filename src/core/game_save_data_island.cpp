// The piggy bank, the chef and clothes, the stories and the guests of the island, and what a level-up offers.
#include "core/boat_guest.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "engine/io/settings.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>
#include <array>
#include <string>

namespace marevo {
namespace {

constexpr int kMostCoins = 99;
constexpr int kDishCount = 35;
constexpr int kPairBase = 10;     // a guest pair: first x 10 + second
// Families 6 and 3 are kept as 603; 603 / 100 gives back 6 and 603 % 100 gives 3. The second
// number must stay below 100 to come back whole.
constexpr int kFamilyBase = 100;  // a pair of dish families: first x 100 + second
constexpr int kStoryGuest = 4;    // comes with its companion
constexpr int kStoryCompanion = 10;
constexpr int kStoryVariant = 4;
constexpr int kOfferLevel = 2;  // the level whose offer comes from the first families alone
// The restaurant draws two guests and two families from the lists.
constexpr size_t kFewestDraws = 2;

const std::vector<int> kDefaultGuests{5, 6, 7};
const std::vector<int> kDefaultFamilies{1, 2, 6, 3, 4, 5, 7};

constexpr std::array<const char*, 6> kClothKeys{"boyHat", "boyCloth", "boyShoes", "girlHat", "girlCloth", "girlShoes"};
constexpr int kClothSlots = 3;

// The dish each finished story unlocks; any other count unlocks the last.
constexpr std::array<int, 8> kStoryDishes{74, 14, 24, 64, 44, 34, 54, 74};

void storeInt(const char* key, int value) {
    Settings::instance().setInt(key, value);
    Settings::instance().flush();
}

std::vector<int> storedList(const char* key, const std::vector<int>& fallback) {
    const std::string text = Settings::instance().getString(key, GameUtils::getStringFromVector(fallback));
    std::vector<int> list = GameUtils::getVectorFromString(text);
    // A list the restaurant cannot draw a pair from is no list to play with.
    return list.size() < kFewestDraws ? fallback : list;
}

// The tens of the id are the family: 24 belongs to family 2 and passes, 34 to family 3 and does
// not.
bool isFirstFamilies(int id) {
    const int family = id / 10;
    return family == 1 || family == 2 || family == 6;
}

}  // namespace

// With no pig levels read, the upper limit of the level is still 1, because std::clamp needs a
// high bound not below the low one.
void GameSaveData::loadIsland() {
    const Settings& settings = Settings::instance();
    _goldNum = std::clamp(settings.getInt("goldNum", 0), 0, kMostCoins);
    // A level beyond the piggy bank's is the last one it has.
    _pigLevel = std::clamp(settings.getInt("pigLevel", 1), 1, std::max(1, getPigLevelCount()));
    _isBoy = settings.getBool("isBoy", true);
    _unlockGuest = storedList("unlockGuest", kDefaultGuests);
    _perGuest = settings.getInt("perGuest", 0);
    _finishedNum = settings.getInt("finishedNum", 0);
    _nextStoryNum = settings.getInt("nextStoryNum", 1);
    _perFood = settings.getInt("perFood", 0);
    _perSecondFood = settings.getInt("perSecondFood", 0);
    _unlockFood = storedList("unlockFood", kDefaultFamilies);
}

// The coins are added uncapped, and the level's price is paid before the cap of 99 applies. With
// 90 coins and a price of 95, adding 10 gives 100, raises the level and leaves 5. One call raises
// one level at most; what is left over counts towards the next call. At the last level coins only
// gather up to 99.
bool GameSaveData::addGold(int coins) {
    _goldNum += coins;
    const int levels = getPigLevelCount();
    if (levels > 0 && _pigLevel < levels && _goldNum >= _pigLevelNeeds[_pigLevel - 1]) {
        _goldNum -= _pigLevelNeeds[_pigLevel - 1];
        ++_pigLevel;
        GXUtils::umengEvent1("pigLevel", std::to_string(_pigLevel));
        // Only set here: storeInt below flushes the level and the coins together.
        Settings::instance().setInt("pigLevel", _pigLevel);
        _goldNum = std::min(_goldNum, kMostCoins);
        if (_pigLevel == levels) _goldNum = kMostCoins;  // the full pig
        storeInt("goldNum", _goldNum);
        return true;
    }
    _goldNum = std::min(_goldNum, kMostCoins);
    storeInt("goldNum", _goldNum);
    return false;
}

int GameSaveData::getPigLevelUpNeedNum(int level) const {
    const int levels = getPigLevelCount();
    // The last level leads to no further one, so it counts as out of range and gets the current
    // level's entry.
    if (level >= 1 && level < levels) return _pigLevelNeeds[level - 1];
    return levels > 0 ? _pigLevelNeeds[_pigLevel - 1] : 0;
}

// Sorts the locked dishes into the first families and the rest, cuts them into three ranges that
// do not overlap, and draws one dish from each range that holds any. No dish can therefore be
// offered twice.
std::vector<eGameType> GameSaveData::getLevelUpWillOwnedList() const {
    std::vector<eGameType> first;
    std::vector<eGameType> second;
    for (const auto& [key, record] : _foods) {
        // Dishes ending in 4 are left out: the stories unlock them.
        if (record->state != kFoodLocked || record->id % 10 == kStoryVariant) continue;
        (isFirstFamilies(record->id) ? first : second).push_back(record->id);
    }
    const int a = static_cast<int>(first.size());
    if (a == 0) return {};
    std::vector<eGameType> candidates = first;
    std::vector<std::pair<int, int>> ranges;  // begin, end
    if (_pigLevel == kOfferLevel) {
        // Seven dishes give a third of 2 and the ranges 0-2, 2-4 and 4-7, the last taking the
        // remainder. With two dishes the third is 0, so only the last range holds any and one dish
        // is offered.
        const int third = a / 3;
        ranges = {{0, third}, {third, 2 * third}, {2 * third, a}};
    } else {
        candidates.insert(candidates.end(), second.begin(), second.end());
        // With 3 first and 5 other dishes the ranges are 0-3, 3-5 and 5-8.
        const int half = static_cast<int>(second.size()) / 2;
        ranges = {{0, a}, {a, a + half}, {a + half, static_cast<int>(candidates.size())}};
    }
    std::vector<eGameType> offer;
    for (const auto& [begin, end] : ranges) {
        if (end > begin) offer.push_back(candidates[begin + GXUtils::randomInt(end - begin)]);
    }
    return offer;
}

void GameSaveData::setCurChefIsBoy(bool boy) {
    if (boy == _isBoy) return;
    _isBoy = boy;
    Settings::instance().setBool("isBoy", boy);
    Settings::instance().flush();
}

void GameSaveData::saveCloth(int slot, int value, bool boy) {
    if (slot < 0 || slot >= kClothSlots) return;
    // The boy's keys are entries 0 to 2 and the girl's 3 to 5, so the girl's shoes are 3 + 2 = 5.
    // A slot outside 0 to 2 could reach the other chef's keys or leave the table, so it is refused
    // above.
    storeInt(kClothKeys[(boy ? 0 : kClothSlots) + slot], value);
}

int GameSaveData::getSaveCloth(int slot, bool boy) const {
    if (slot < 0 || slot >= kClothSlots) return 0;
    return Settings::instance().getInt(kClothKeys[(boy ? 0 : kClothSlots) + slot], 0);
}

void GameSaveData::setNumFinished(int finished) {
    // The count only rises, so reporting a finished story again unlocks nothing.
    if (finished <= _finishedNum) return;
    _finishedNum = finished;
    GXUtils::umengEvent1("story", std::to_string(finished));
    storeInt("finishedNum", finished);
    unlockStoryDish();
}

void GameSaveData::unlockStoryDish() {
    // A count of 3 picks 64. Counts outside 1 to 7 use entry 0, which holds the same dish as entry
    // 7, so 9 picks 74.
    const bool known = _finishedNum >= 1 && _finishedNum < static_cast<int>(kStoryDishes.size());
    const eGameType dish = kStoryDishes[known ? _finishedNum : 0];
    sFoodSaveData* found = getSaveDateGameType(dish);
    if (!found) return;
    found->state = kFoodNew;
    setUmengBookNum();
    // An emptied result belongs to no dish: it has no record to write.
    if (!isTmpDataEmpty()) store(*_tmpData, true);
    // Written after the temporary result: when both belong to the same dish they share a key, and
    // the new state has to be the one that remains.
    setFoodType(dish, kFoodNew, true);
}

void GameSaveData::setNextStoryNeed(int rounds) {
    if (rounds == -1) {
        // From 2 this gives 1; at 0 it stays 0.
        _nextStoryNum = std::max(0, _nextStoryNum - 1);
    } else {
        if (rounds == _nextStoryNum) return;
        _nextStoryNum = rounds;
    }
    storeInt("nextStoryNum", _nextStoryNum);
}

void GameSaveData::setUmengBookNum() {
    _umengBookNum = std::min(_umengBookNum + 1, kDishCount);
    GXUtils::umengEvent1("bookNum", std::to_string(_umengBookNum));
}

void GameSaveData::unlockGuest(int kind) {
    if (std::find(_unlockGuest.begin(), _unlockGuest.end(), kind) != _unlockGuest.end()) return;
    _unlockGuest.push_back(kind);
    // The list 5, 6, 7 becomes 5, 6, 7, 4, 10 when kind 4 is unlocked.
    if (kind == kStoryGuest) _unlockGuest.push_back(kStoryCompanion);
    Settings::instance().setString("unlockGuest", GameUtils::getStringFromVector(_unlockGuest));
    Settings::instance().flush();
}

void GameSaveData::setPerGuest(int first, int second) {
    _perGuest = first * kPairBase + second;
    storeInt("perGuest", _perGuest);
}

void GameSaveData::getPerGuest(int& first, int& second) const {
    first = _perGuest / kPairBase;
    second = _perGuest % kPairBase;
}

void GameSaveData::setPerFood(int first, int second) {
    _perFood = first * kFamilyBase + second;
    storeInt("perFood", _perFood);
}

void GameSaveData::getPerFood(int& first, int& second) const {
    first = _perFood / kFamilyBase;
    second = _perFood % kFamilyBase;
}

void GameSaveData::setPerSecondFood(int first, int second) {
    _perSecondFood = first * kFamilyBase + second;
    storeInt("perSecondFood", _perSecondFood);
}

void GameSaveData::getPerSecondFood(int& first, int& second) const {
    first = _perSecondFood / kFamilyBase;
    second = _perSecondFood % kFamilyBase;
}

Node* GameSaveData::getCurrentGuest() const {
    // setGuestIndex takes any number, so the range is checked here.
    if (_guestIndex < 0 || _guestIndex >= static_cast<int>(_guests.size())) return nullptr;
    return _guests[_guestIndex].get();
}

// A node that is no BoatGuest holds nothing up and counts as ended. An empty boat answers true.
bool GameSaveData::isAllGuestEnd() const {
    return std::all_of(_guests.begin(), _guests.end(), [](const RefPtr<Node>& guest) {
        const auto* boat = dynamic_cast<const BoatGuest*>(guest.get());
        return !boat || boat->getIsEnd();
    });
}

void GameSaveData::saveCurGuestToPer() {
    if (_guests.size() < 2) return;
    const auto* first = dynamic_cast<const BoatGuest*>(_guests[0].get());
    const auto* second = dynamic_cast<const BoatGuest*>(_guests[1].get());
    // Without two real guests the previous pair stays as it was.
    if (!first || !second) return;
    setPerGuest(first->getModelNO(), second->getModelNO());
}

}  // namespace marevo
