// The dish records, their text in the settings store, and the results of cooking.
#include "core/game_save_data.h"

#include "core/game_utils.h"
#include "data/food_template.h"
#include "data/score_template.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "framework/utils/gx_utils.h"

#include <cstdlib>
#include <sstream>

namespace marevo {
namespace {

constexpr const char* kSeededKey = "firstSavedFoodData";
constexpr const char* kPigLevelFile = "game/text/pigLevel.txt";
constexpr char kFieldSeparator = '|';
// state, grade, id, shown, file name, name
constexpr size_t kRecordFields = 6;
constexpr int kKeyDigits = 2;
// An id is family x 10 + variant: 24 is variant 4 of family 2.
constexpr int kVariants = 10;

GameSaveData* instance = nullptr;

bool isOpen(eFoodType state) { return state == kFoodCooked || state == kFoodOpen || state == kFoodNew; }

// Every field, the empty ones too: a dish without a picture must not shift its name.
std::vector<std::string> fieldsOf(const std::string& text) {
    // The text "1||x" gives "1", an empty field and "x". Empty text gives one empty field, not
    // none, and parsedRecord turns it down by its count.
    std::vector<std::string> fields;
    size_t begin = 0;
    for (size_t at = text.find(kFieldSeparator); at != std::string::npos; at = text.find(kFieldSeparator, begin)) {
        fields.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    fields.push_back(text.substr(begin));
    return fields;
}

// The score starts at 0, and a dish whose id ends in 0 starts with its page already shown: 20
// does, 21 does not.
std::unique_ptr<sFoodSaveData> seededRecord(const FoodTemplate& row) {
    return std::make_unique<sFoodSaveData>(static_cast<eFoodType>(row.foodType), static_cast<eScoreType>(row.scoreType),
                                           row.id, row.name, row.fileName, 0, row.id % kVariants == 0);
}

// Null for a text of too few fields.
std::unique_ptr<sFoodSaveData> parsedRecord(const std::string& text) {
    std::vector<std::string> fields = fieldsOf(text);
    if (fields.size() < kRecordFields) return nullptr;
    auto record = std::make_unique<sFoodSaveData>();
    record->state = static_cast<eFoodType>(std::atoi(fields[0].c_str()));
    record->grade = static_cast<eScoreType>(std::atoi(fields[1].c_str()));
    record->id = std::atoi(fields[2].c_str());
    record->shown = std::atoi(fields[3].c_str()) == 1;
    record->fileName = fields[4];
    // A name that holds the separator itself is whole again.
    record->name = fields[5];
    // The name "a|b" arrives as the fields "a" and "b"; the loop joins them again with the
    // separator between.
    for (size_t i = kRecordFields; i < fields.size(); ++i) record->name += kFieldSeparator + fields[i];
    return record;
}

// The order of the fields must match the indices parsedRecord reads. The name goes last because
// only the last field can be rejoined when it holds a separator. The score is left out, so a
// loaded record starts at 0.
std::string recordText(const sFoodSaveData& record) {
    std::ostringstream text;
    text << record.state << kFieldSeparator << record.grade << kFieldSeparator << record.id << kFieldSeparator
         << (record.shown ? 1 : 0) << kFieldSeparator << record.fileName << kFieldSeparator << record.name;
    return text.str();
}

}  // namespace

GameSaveData* GameSaveData::getInstance() {
    if (!instance) instance = new GameSaveData;
    return instance;
}

// Pointers to the instance or its records end here. A later getInstance makes a blank object that
// needs init again.
void GameSaveData::destroy() {
    delete instance;
    instance = nullptr;
}

GameSaveData::~GameSaveData() = default;

// The pig levels come before the island, because loadIsland limits the saved level to the number
// of levels read.
void GameSaveData::init() {
    loadFoodRecords();
    loadPigLevels();
    loadIsland();
}

// Rebuilds the records and the count of open dishes from nothing, so it can run again; record
// pointers handed out before are then dead.
void GameSaveData::loadFoodRecords() {
    Settings& settings = Settings::instance();
    _foods.clear();
    _umengBookNum = 0;
    const bool seeded = settings.getBool(kSeededKey, false);
    bool wrote = false;
    for (const auto& [key, row] : ConfigDataTemplate<FoodTemplate>::mapdata()) {
        // The first two characters of the row's key must spell its id, as store writes under the
        // id itself and the next start reads under this text.
        const std::string id = key.substr(0, kKeyDigits);
        std::unique_ptr<sFoodSaveData> record = seeded ? parsedRecord(settings.getString(id)) : nullptr;
        // A first run, or a record that was lost or cut short, starts from the dish table.
        if (!record) {
            record = seededRecord(*row);
            store(*record, false);
            wrote = true;
        }
        if (isOpen(record->state)) ++_umengBookNum;
        _foods[id] = std::move(record);
    }
    // Only once every record is in does the store say so: a run cut short seeds again.
    if (!seeded) settings.setBool(kSeededKey, true);
    if (wrote) settings.flush();
}

void GameSaveData::loadPigLevels() {
    _pigLevelNeeds.clear();
    const std::optional<std::string> text = Files::instance().readRequired(kPigLevelFile);
    // Without the file the list stays empty: the bank then has no levels and addGold never raises
    // one.
    if (!text) return;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) _pigLevelNeeds.push_back(std::atoi(line.c_str()));
}

std::string GameSaveData::getKeyByGameType(eGameType dish) { return std::to_string(dish); }

std::map<std::string, sFoodSaveData*> GameSaveData::getFoodSaveData() const {
    std::map<std::string, sFoodSaveData*> records;
    for (const auto& [key, record] : _foods) records[key] = record.get();
    return records;
}

// Null for a null key or an unknown one; the setters rely on this to ignore dishes without a
// record.
sFoodSaveData* GameSaveData::record(const char* key) const {
    if (!key) return nullptr;
    const auto found = _foods.find(key);
    return found == _foods.end() ? nullptr : found->second.get();
}

sFoodSaveData* GameSaveData::getSaveDateByName(const char* key) const { return record(key); }

sFoodSaveData* GameSaveData::getSaveDateGameType(eGameType dish) const {
    return record(getKeyByGameType(dish).c_str());
}

eFoodType GameSaveData::getFoodType(const char* key) const {
    const sFoodSaveData* found = record(key);
    return found ? found->state : kFoodCooked;
}

eFoodType GameSaveData::getFoodType(eGameType dish) const { return getFoodType(getKeyByGameType(dish).c_str()); }

void GameSaveData::setFoodType(const char* key, eFoodType state, bool store) {
    if (state == kFoodNew) setUmengBookNum();
    sFoodSaveData* found = record(key);
    if (!found) return;
    found->state = state;
    // The parameter hides the method of the same name, hence the explicit this.
    if (store) this->store(*found, true);
}

void GameSaveData::setFoodType(eGameType dish, eFoodType state, bool store) {
    setFoodType(getKeyByGameType(dish).c_str(), state, store);
}

void GameSaveData::setScoreType(const char* key, eScoreType grade, bool store) {
    sFoodSaveData* found = record(key);
    // An equal grade needs no write; a different one replaces the old, even when it is lower.
    if (!found || found->grade == grade) return;
    found->grade = grade;
    if (store) this->store(*found, true);
}

void GameSaveData::setMaxScore(const char* key, int score, bool store) {
    sFoodSaveData* found = record(key);
    if (!found || score <= found->score) return;
    found->score = score;
    if (store) this->store(*found, true);
}

void GameSaveData::setFileName(const char* key, const char* file, bool store) {
    sFoodSaveData* found = record(key);
    if (!found || !file || found->fileName == file) return;
    found->fileName = file;
    if (store) this->store(*found, true);
}

void GameSaveData::setPageIsShown(eGameType dish, bool shown, bool store) {
    sFoodSaveData* found = getSaveDateGameType(dish);
    // Asking to hide a page is ignored, as is showing one again; only the first showing is
    // written.
    if (!found || !shown || found->shown) return;
    found->shown = true;
    if (store) this->store(*found, true);
}

void GameSaveData::saveFoodData(const sFoodSaveData* record, bool flush) {
    if (record) store(*record, flush);
}

void GameSaveData::store(const sFoodSaveData& record, bool flush) {
    Settings& settings = Settings::instance();
    settings.setString(getKeyByGameType(record.id), recordText(record));
    if (flush) settings.flush();
}

eScoreType GameSaveData::getScoreTypeInGameType(eGameType dish, int score) const {
    return static_cast<eScoreType>(gradeOfScore(dish, score));
}

float GameSaveData::getScoreInGameType(eGameType dish, int score) const { return shareOfScore(dish, score); }

// Puts the cooking into the dish's record and builds the temporary result from the same values.
// For a dish without a record nothing changes, and the previous result stays. Name and shown flag
// are taken from the record, so the result is a full record that can be stored in its place.
void GameSaveData::saveTmpDataByGameType(eGameType dish, const char* pictureFile, int score) {
    const std::string key = getKeyByGameType(dish);
    const sFoodSaveData* found = record(key.c_str());
    if (!found) return;
    const eScoreType grade = getScoreTypeInGameType(dish, score);
    setFoodType(key.c_str(), kFoodCooked, false);
    setScoreType(key.c_str(), grade, false);
    setFileName(key.c_str(), pictureFile, true);
    resetTmpData();
    const sFoodSaveData result(kFoodCooked, grade, found->id, found->name, pictureFile ? pictureFile : "", score,
                               found->shown);
    setTmpData(&result);
    // Writes under the dish's key once more: setFileName writes nothing when the picture name is
    // unchanged, and the new state and grade would otherwise stay in memory only.
    store(*_tmpData, true);
}

void GameSaveData::setTmpData(const sFoodSaveData* record) {
    if (!record) return;
    if (!_tmpData) _tmpData = std::make_unique<sFoodSaveData>();
    *_tmpData = *record;
}

void GameSaveData::resetTmpData() {
    // The object is emptied, not freed, so a pointer from getTmpData stays valid; the id of -1
    // marks it as empty.
    if (_tmpData) *_tmpData = sFoodSaveData();
}

bool GameSaveData::isTmpDataEmpty() const { return !_tmpData || _tmpData->id == -1; }

bool GameSaveData::isSuccess() const {
    // An emptied result is no dish at all, however its score would grade.
    if (isTmpDataEmpty()) return false;
    const eScoreType grade = getScoreTypeInGameType(_tmpData->id, _tmpData->score);
    return grade == kScoreA || grade == kScoreS;
}

}  // namespace marevo
