/*
 * Dresses a chef by setting attachments on the skeleton's slots, and plays the chef's animations
 * and voice. The change methods all go through dress, which sets the slots, plays a dressing turn
 * and saves the choice; the index getters read the same saved values, so a new chef appears in the
 * outfit last stored for the boy or the girl. One-off animations go through playThenIdle, which
 * queues the idle loop behind them.
 */
#include "restaurant/people/chef.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/utils/gx_utils.h"

#include <fmt/format.h>
#include <span>

namespace marevo {
namespace {

constexpr const char* kShadowFile = "game/p000_island/mc_shadow.png";
constexpr const char* kPutSound = "P103:009";
constexpr float kPutSoundDelay = 0.5f;

const char* folderOf(ClothPart part) {
    switch (part) {
        case kClothHat: return "hat";
        case kClothClothes: return "cloth";
        case kClothShoes: return "shoe";
    }
    return "";
}

// An unknown part gives an empty span, so the loop in dress has nothing to set.
std::span<const char* const> slotsOf(ClothPart part) {
    switch (part) {
        case kClothHat: return Chef::kHatSlots;
        case kClothClothes: return Chef::kClothSlots;
        case kClothShoes: return Chef::kShoeSlots;
    }
    return {};
}

float lengthOf(const std::shared_ptr<TrackEntry>& entry) { return entry ? entry->animation().duration() : 0; }

}  // namespace

// The chef enters the autorelease pool before initChef runs, so one that fails is released by the
// pool. A caller that keeps the chef must add it to a parent or retain it.
Chef* Chef::create(int model) {
    Chef* chef = new (std::nothrow) Chef();
    if (!chef) return nullptr;
    chef->autorelease();
    return chef->initChef(model) ? chef : nullptr;
}

bool Chef::initChef(int model) {
    if (!Model::init(model, false)) return false;
    // What a scripted player looks for to see which chef stands where and what it wears.
    getSkeleton()->setName(isBoy() ? "chef_boy" : "chef_girl");
    // Each call dresses the chef from the saved index, and through dress also saves that index
    // again and starts a dressing turn.
    changeHat(getHatIndex());
    changeCloth(getClothIndex());
    changeShoes(getShoesIndex());
    _shadow = GXSprite::create(kShadowFile, true);
    // As a child of the skeleton at order -1 the shadow moves with the chef and is drawn behind
    // it. A missing picture leaves the shadow null and the chef still usable.
    if (_shadow) getSkeleton()->addChild(_shadow, -1);
    return true;
}

// ---- Clothes ----

std::string Chef::getGenderString(int index) const {
    // Of the garments 0 to 7 this leaves 2, 3, 5 and 6 with a separate attachment for each chef.
    if (index == 0 || index == 1 || index == 4 || index == 7) return "";
    if (getModelNO() == kModelBoyChef) return "boy";
    if (getModelNO() == kModelGirlChef) return "girl";
    return "";
}

void Chef::cutStringCD(std::string& text) {
    if (!text.empty() && (text.back() == 'C' || text.back() == 'D')) text.pop_back();
}

std::string Chef::garmentAttachment(ClothPart part, const std::string& slot, const std::string& gender, int index) {
    // Clothes 2 on the boy's slot "armL1C" first give "cloth/cloth/armL1C/clothboy02_armL1C"; the
    // cut then drops the last letter, while the slot's folder in the middle keeps its own.
    std::string name = fmt::format("cloth/{}/{}/cloth{}{:02d}_{}", folderOf(part), slot, gender, index, slot);
    cutStringCD(name);
    return name;
}

std::string Chef::baseAttachment(ClothPart part, const std::string& slot) {
    return fmt::format("cloth/{}/{}/cloth0", folderOf(part), slot);
}

void Chef::dress(ClothPart part, int index) {
    const std::string gender = getGenderString(index);
    Skeleton& skeleton = getSkeleton()->skeleton();
    for (const char* slot : slotsOf(part)) {
        // The second call replaces what the first one set, so the order matters: swapped, the slot
        // would end up with cloth0 instead of the garment.
        skeleton.setAttachment(slot, baseAttachment(part, slot));
        skeleton.setAttachment(slot, garmentAttachment(part, slot, gender, index));
    }
    playAnimationCloth();
    GameSaveData::getInstance()->saveCloth(part, index, isBoy());
}

void Chef::changeHat(int index) { dress(kClothHat, index); }
void Chef::changeCloth(int index) { dress(kClothClothes, index); }
void Chef::changeShoes(int index) { dress(kClothShoes, index); }

int Chef::getHatIndex() const { return GameSaveData::getInstance()->getSaveCloth(kClothHat, isBoy()); }
int Chef::getClothIndex() const { return GameSaveData::getInstance()->getSaveCloth(kClothClothes, isBoy()); }
int Chef::getShoesIndex() const { return GameSaveData::getInstance()->getSaveCloth(kClothShoes, isBoy()); }

// ---- Animations ----

float Chef::playThenIdle(const std::string& once) {
    // The length returned is that of the one-off alone, so it tells a caller when the idle loop
    // takes over.
    const float length = lengthOf(getSkeleton()->playAnimation(once, false, 0));
    getSkeleton()->addAnimation("aniIdle", true, 0, 0);
    return length;
}

float Chef::playAnimationIdle() {
    // A running chef comes to a halt through a transition; from any other animation, the tray run
    // included, the idle loop starts at once.
    if (getSkeleton()->getPlayingAnimationName(0) == "aniRun") return playThenIdle("aniRun_idle");
    return lengthOf(getSkeleton()->playAnimation("aniIdle", true, 0));
}

float Chef::playAnimationRun() { return lengthOf(getSkeleton()->playAnimation("aniRun", true, 0)); }

float Chef::playAnimationRun(float timeScale) {
    const float length = playAnimationRun();
    // The scale belongs to the skeleton and so also affects later animations until resetTimeScale.
    // The returned length is not scaled: at 2, a run of 0.8 s takes 0.4 s but still returns 0.8.
    getSkeleton()->setTimeScale(timeScale);
    return length;
}

void Chef::resetTimeScale() { getSkeleton()->setTimeScale(1); }

float Chef::playAnimationTrayIdle() { return lengthOf(getSkeleton()->playAnimation("aniIdle_tray", true, 0)); }

float Chef::playAnimationTrayRun() { return lengthOf(getSkeleton()->playAnimation("aniRun_tray", true, 0)); }

float Chef::playAnimationTrayPut() {
    runActionDelay(kPutSoundDelay, [] { Common::sound.play(kPutSound); });
    return playThenIdle("aniPut_tray");
}

float Chef::playAnimationHello() {
    GameUtils::playSound(isBoy() ? "Boy:010" : "Girl:010");
    return playThenIdle("aniHello");
}

float Chef::playAnimationHappy() {
    const int k = static_cast<int>(GXUtils::randomInt(2));
    // One draw picks both sound and movement: 0 pairs sound 012 with aniHappy_01, and 1 pairs 011
    // with aniHappy_02.
    Common::sound.play(std::string(voiceGroup()) + (k == 0 ? "012" : "011"));
    return playThenIdle(fmt::format("aniHappy_0{}", k + 1));
}

float Chef::playAnimationCloth() {
    // dress calls this for every garment, so without the check a change of clothes would break off
    // a run and leave the chef idling.
    if (getSkeleton()->getPlayingAnimationName(0) == "aniRun") return 0;
    return playThenIdle(fmt::format("aniCoth_0{}", GXUtils::randomInt(2) + 1));
}

float Chef::getAnimationDuration(const std::string& name) const { return getSkeleton()->getAnimationDuration(name); }

}  // namespace marevo
