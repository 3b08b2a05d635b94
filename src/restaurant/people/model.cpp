/*
 * Turns a model number into a layer carrying one skeletal character, by way of a fixed table that
 * pairs each number with a normal and a front skeleton path. The factory hands over to init, which
 * resolves the path, loads the skeleton, picks a skin where two characters share a file and starts
 * the idle animation. An empty path or a failed load ends init early, and the caller then gets
 * null.
 */
#include "restaurant/people/model.h"

#include "engine/base/log.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <array>
#include <utility>

namespace marevo {
namespace {

struct Character {
    int number;
    const char* skeleton;
    const char* front;  // "" for none
};

// Rows are found by their number, not by their position, so their order is free; of two rows with
// the same number only the first would be found.
constexpr std::array<Character, 11> kCharacters{{
    {kModelSeagullAlias, "game/skeleton/npc/haiou/haiou01", "game/skeleton/npc/haiou/haiou02"},
    {kModelFoodHunter, "game/skeleton/npc/dashu/dashu01", "game/skeleton/npc/dashu/dashu02"},
    {kModelSeagull, "game/skeleton/npc/haiou/haiou01", "game/skeleton/npc/haiou/haiou02"},
    {kModelHungryBoy, "game/skeleton/npc/pangdun/pangdun01", "game/skeleton/npc/pangdun/pangdun02"},
    {kModelMermaid, "game/skeleton/npc/meirenyu/meirenyu01", "game/skeleton/npc/meirenyu/meirenyu02"},
    {kModelGrandfather, "game/skeleton/npc/laoyeye/laoyeye01", "game/skeleton/npc/laoyeye/laoyeye02"},
    {kModelYoungWoman, "game/skeleton/npc/dajiejie/dajiejie01", "game/skeleton/npc/dajiejie/dajiejie02"},
    {kModelIslandSprite, "game/skeleton/npc/lanjingling/lanjingling01", "game/skeleton/npc/lanjingling/lanjingling02"},
    {kModelGirlChef, "game/skeleton/MC/MC", ""},
    {kModelBoyChef, "game/skeleton/MC/MC", ""},
    {kModelReefFish, "game/skeleton/npc/xiaochouyu/xiaochouyu01", "game/skeleton/npc/xiaochouyu/xiaochouyu02"},
}};

const Character* characterOf(int number) {
    for (const Character& character : kCharacters)
        if (character.number == number) return &character;
    return nullptr;
}

}  // namespace

Model* Model::create(int number, bool front) {
    Model* model = make<Model>();
    return model->init(number, front) ? model : nullptr;
}

std::string Model::skeletonPath(int number, bool front) {
    const Character* character = characterOf(number);
    // An unknown number and a chef's front both end as an empty path, which init takes as a
    // failure.
    if (!character) return "";
    return front ? character->front : character->skeleton;
}

bool Model::init(int number, bool front) {
    if (!GXLayer::init()) return false;
    const std::string path = skeletonPath(number, front);
    if (path.empty()) {
        logError("model {} has no {} skeleton", number, front ? "front" : "normal");
        return false;
    }
    setAnchorPoint(Vec2(0, 0));
    _modelNumber = number;
    // The name is the normal path even for a front copy: number 3 with front set loads pangdun02
    // but is named after pangdun01.
    _modelName = skeletonPath(number, false);
    // A front copy starts hidden, so its user has to make it visible.
    if (front) setVisible(false);
    _skeleton = GXSkeletonAnimation::createWithFile(path, 1.0f);
    if (!_skeleton) return false;
    _skeleton->saveCurrentProperties();
    addChild(_skeleton, 0);
    // Both chefs load the same file; only the skin tells them apart.
    if (number == kModelBoyChef) _skeleton->skeleton().setSkin("boy");
    if (number == kModelGirlChef) _skeleton->skeleton().setSkin("girl");
    playSkeletonAniIdle();
    return true;
}

void Model::playSkeletonAniIdle() {
    if (_skeleton && _skeleton->getAnimation("aniIdle")) _skeleton->playAnimation("aniIdle", true, 0);
}

void Model::onEnter() { GXLayer::onEnter(); }

void Model::onEnterTransitionDidFinish() { GXLayer::onEnterTransitionDidFinish(); }

}  // namespace marevo
