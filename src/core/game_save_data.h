// GameSaveData: the player's progress, kept in memory and written to the settings store at each change.
#pragma once

#include "core/game_types.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace marevo {

/// One dish's saved record. The score is the last cooking's and is never stored.
struct sFoodSaveData {
    sFoodSaveData() = default;
    sFoodSaveData(eFoodType state, eScoreType grade, eGameType id, std::string name, std::string fileName, int score,
                  bool shown)
        : state(state),
          grade(grade),
          id(id),
          score(score),
          name(std::move(name)),
          fileName(std::move(fileName)),
          shown(shown) {}

    eFoodType state = kFoodNone;
    eScoreType grade = kScoreNone;
    eGameType id = -1;
    int score = 0;
    std::string name;
    std::string fileName;  // the dish table's picture at first, then the photograph of the last cooking
    bool shown = false;    // the dish's page of the recipe book has been shown
};

/// The one owner of the player's progress: the 35 dish records, the piggy bank, the chef and both chefs' clothes, the
/// stories, the guests and dish families the restaurant draws from, the boat's guests and the result of the dish
/// cooked last. Every stored change is flushed at once. It also grades a cooked dish and picks the dishes that a
/// piggy-bank level-up offers. Main thread only.
class GameSaveData {
public:
    static GameSaveData* getInstance();
    /// Frees the records and the result and lets go of the boat's guests.
    static void destroy();

    /// Reads everything from the settings store; seeds the dish records on the first run.
    void init();

    virtual ~GameSaveData();
    virtual int getPiglevel() const { return _pigLevel; }
    virtual void setPiglevel(int level) { _pigLevel = level; }
    virtual int getGoldNum() const { return _goldNum; }
    virtual void setGoldNum(int coins) { _goldNum = coins; }

    // ---- Dish records ----
    static std::string getKeyByGameType(eGameType dish);
    /// Keys to the records, which stay the saved progress's own.
    std::map<std::string, sFoodSaveData*> getFoodSaveData() const;
    sFoodSaveData* getSaveDateByName(const char* key) const;
    sFoodSaveData* getSaveDateGameType(eGameType dish) const;
    /// 1 (cooked) for a dish without a record.
    eFoodType getFoodType(const char* key) const;
    eFoodType getFoodType(eGameType dish) const;
    void setFoodType(const char* key, eFoodType state, bool store);
    void setFoodType(eGameType dish, eFoodType state, bool store);
    void setScoreType(const char* key, eScoreType grade, bool store);
    void setMaxScore(const char* key, int score, bool store);
    void setFileName(const char* key, const char* file, bool store);
    /// The flag is set once and never cleared.
    void setPageIsShown(eGameType dish, bool shown, bool store);
    void saveFoodData(const sFoodSaveData* record, bool flush);

    // ---- Cooking results ----
    eScoreType getScoreTypeInGameType(eGameType dish, int score) const;
    /// The share of the full score, 0 to 1.
    float getScoreInGameType(eGameType dish, int score) const;
    /// Records a cooked dish: state, grade and picture, and the temporary result.
    void saveTmpDataByGameType(eGameType dish, const char* pictureFile, int score);
    sFoodSaveData* getTmpData() const { return _tmpData.get(); }
    void setTmpData(const sFoodSaveData* record);
    void resetTmpData();
    bool isTmpDataEmpty() const;
    /// The last cooked dish earned grade 3 or 4.
    bool isSuccess() const;

    // ---- Piggy bank ----
    /// True when the pig levelled up.
    bool addGold(int coins);
    /// The coins that a level needs; for a level out of range, those of the current one.
    int getPigLevelUpNeedNum(int level) const;
    /// The dishes a level-up offers: one from each of up to three groups of locked dishes.
    std::vector<eGameType> getLevelUpWillOwnedList() const;
    int getPigLevelCount() const { return static_cast<int>(_pigLevelNeeds.size()); }

    // ---- Chef and clothes ----
    bool getCurChefIsBoy() const { return _isBoy; }
    void setCurChefIsBoy(bool boy);
    /// Slot 0 hat, 1 clothes, 2 shoes.
    void saveCloth(int slot, int value, bool boy);
    int getSaveCloth(int slot, bool boy) const;

    // ---- Stories ----
    int getFinishedNum() const { return _finishedNum; }
    /// Raises the count of finished stories and unlocks the story's dish.
    void setNumFinished(int finished);
    int getNextStoryNeed() const { return _nextStoryNum; }
    /// -1 counts down by one, not below 0.
    void setNextStoryNeed(int rounds);
    void setUmengBookNum();

    // ---- Guests and the dishes they wish for ----
    std::vector<int> getUnlockGuest() const { return _unlockGuest; }
    std::vector<int> getUnlockFood() const { return _unlockFood; }
    /// Kind 4 brings kind 10 with it.
    void unlockGuest(int kind);
    void setPerGuest(int first, int second);
    void getPerGuest(int& first, int& second) const;
    void setPerFood(int first, int second);
    void getPerFood(int& first, int& second) const;
    void setPerSecondFood(int first, int second);
    void getPerSecondFood(int& first, int& second) const;
    /// The boat's guests; the restaurant fills it with nodes that are BoatGuests.
    std::vector<RefPtr<Node>>& getGuest() { return _guests; }
    Node* getCurrentGuest() const;
    int getGuestIndex() const { return _guestIndex; }
    void setGuestIndex(int index) { _guestIndex = index; }
    bool isAllGuestEnd() const;
    /// Keeps the kinds of the boat's first two guests as the previous pair.
    void saveCurGuestToPer();

    // ---- The session ----
    bool isDay() const { return _isDay; }
    void setIsDay(bool day) { _isDay = day; }
    bool isShowHomePage() const { return _showHomePage; }
    void setIsShowedHomePage(bool shown) { _showHomePage = !shown; }
    bool getIsP000BackP080() const { return _isP000BackP080; }
    void setIsP000BackP080(bool back) { _isP000BackP080 = back; }
    bool isStoryAniPlayed() const { return _storyAniPlayed; }
    void setStoryAniPlayed(bool played) { _storyAniPlayed = played; }
    int getUmengBookNum() const { return _umengBookNum; }

private:
    GameSaveData() = default;
    void loadFoodRecords();
    void loadPigLevels();
    void loadIsland();
    void unlockStoryDish();
    sFoodSaveData* record(const char* key) const;
    void store(const sFoodSaveData& record, bool flush);

    int _pigLevel = 1;
    int _goldNum = 0;
    std::vector<int> _pigLevelNeeds;  // entry i: the coins that level i + 1 needs
    std::map<std::string, std::unique_ptr<sFoodSaveData>> _foods;
    std::unique_ptr<sFoodSaveData> _tmpData;

    bool _isBoy = true;
    int _finishedNum = 0;
    int _nextStoryNum = 1;
    int _umengBookNum = 0;

    std::vector<int> _unlockGuest;
    int _perGuest = 0;
    std::vector<RefPtr<Node>> _guests;
    int _guestIndex = 0;
    std::vector<int> _unlockFood;
    int _perFood = 0;
    int _perSecondFood = 0;

    bool _showHomePage = true;
    bool _isDay = true;
    bool _storyAniPlayed = false;
    bool _isP000BackP080 = false;
};

}  // namespace marevo
