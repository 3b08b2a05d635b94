/*
 * Plays a guest's animations, sounds and bubbles and keeps a second Guest, the front copy, in step
 * with it. Most animation methods first show or hide the copy set by setSKFront and then start the
 * guest's own skeleton: the copy is hidden for standing and walking and given the same animations
 * for sitting, eating and drinking. The copy may be absent, so each use of it is checked. Voice
 * sounds pass through playAnimationSound, which builds the key from the model number and is silent
 * while _soundOn is false. Bubbles are children of the guest itself, and a front copy makes none.
 */
#include "restaurant/people/guest.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "engine/actions/basic_actions.h"
#include "engine/base/log.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/people/think_bubble.h"

#include <fmt/format.h>
#include <cmath>

namespace marevo {
namespace {

constexpr int kHungryBoy = kModelHungryBoy;
constexpr const char* kSitSound = "P000:014";
constexpr const char* kSipSound = "P103:010";
constexpr float kSipDelay = 0.8f;
constexpr const char* kBiteEvent = "k";

float lengthOf(const std::shared_ptr<TrackEntry>& entry) { return entry ? entry->animation().duration() : 0; }

// Eating and drinking share these endings. The guest and its copy must be given the same value, or
// the two would part at the end of the meal.
const char* eatingEnd(bool happy) { return happy ? "aniEating_end_02" : "aniEating_end_01"; }

}  // namespace

Guest* Guest::create(int number, bool front) {
    Guest* guest = make<Guest>();
    return guest->initGuest(number, front) ? guest : nullptr;
}

bool Guest::initGuest(int number, bool front) {
    // Set before Model::init, so whatever runs from there already sees the right value.
    _isFront = front;
    return Model::init(number, front);
}

Guest::~Guest() {
    if (Guest* front = _front.get()) {
        // The copy follows this guest, so the link has to be cut before the guest is gone.
        front->followNode(nullptr, Vec2(), false, false);
        // A parent that is itself being destroyed lets go of its children on its own; taking the copy out of its
        // list then would change the list it is walking.
        const WeakRef<Node> parent(front->getParent());
        // The weak reference comes back empty for a parent in destruction, which is how the two
        // cases are told apart.
        if (parent) front->removeFromParent();
    }
}

// ---- Animations ----

float Guest::playThen(const std::string& once, const std::string& looping) {
    GXSkeletonAnimation* skeleton = getSkeleton();
    // Only the one-off is measured; the looping animation queued next starts when it ends and has
    // no end of its own.
    const float length = lengthOf(skeleton->playAnimation(once, false, 0));
    skeleton->addAnimation(looping, true, 0, 0);
    return length;
}

float Guest::playLooping(const std::string& name) { return lengthOf(getSkeleton()->playAnimation(name, true, 0)); }

void Guest::frontShown(const std::string& once, const std::string& looping) {
    Guest* front = _front.get();
    if (!front) return;
    // Shown over the table means the whole copy, its skeleton too, after a stand that hid the skeleton alone.
    front->setVisible(true);
    front->getSkeleton()->setVisible(true);
    // With no looping name nothing is queued after the one-off, as for aniScore, which waits for
    // playAnimationScoreEnd.
    if (looping.empty()) {
        front->getSkeleton()->playAnimation(once, false, 0);
    } else {
        front->playThen(once, looping);
    }
}

void Guest::frontSkeletonShown(const std::string& name, bool loop) {
    Guest* front = _front.get();
    if (!front) return;
    // This turns on the skeleton alone. If frontHidden has hidden the whole copy, as walking does,
    // the animation runs unseen until frontShown or a meal makes the copy visible again.
    front->getSkeleton()->setVisible(true);
    front->getSkeleton()->playAnimation(name, loop, 0);
}

void Guest::frontSkeletonHidden() {
    if (Guest* front = _front.get()) front->getSkeleton()->setVisible(false);
}

// Hides the whole node, whereas frontSkeletonHidden leaves the node visible and hides only what it
// draws. Each needs its own counterpart to undo it, which is why frontShown sets both flags.
void Guest::frontHidden() {
    if (Guest* front = _front.get()) front->setVisible(false);
}

float Guest::playAnimationHello(bool voice) {
    if (voice) playAnimationSound(kSoundHello);
    frontHidden();
    return playThen("aniHello", "aniIdle");
}

float Guest::playAnimationWalk() {
    frontHidden();
    return playLooping("aniWalk");
}

float Guest::playAnimationWalkBack() {
    // For every other model this returns 0 and changes nothing: the current animation goes on and
    // the copy stays as it was.
    if (getModelNO() != kHungryBoy) return 0;
    frontHidden();
    return playLooping("aniWalk_back");
}

float Guest::playAnimationHappy() {
    frontHidden();
    return playThen("aniHappy", "aniIdle");
}

float Guest::playAnimationIdle() {
    frontSkeletonHidden();
    return playLooping("aniIdle");
}

float Guest::playAnimationSit() {
    Common::sound.play(kSitSound);
    // The copy gets the same pair of animations in the same call as the guest, so the two start
    // together and stay aligned.
    frontShown("aniSit", "aniIdle_sit");
    return playThen("aniSit", "aniIdle_sit");
}

float Guest::playAnimationReadySit() {
    frontSkeletonShown("aniReady_sit", true);
    return playLooping("aniReady_sit");
}

float Guest::playAnimationHappySit() {
    frontShown("aniHappy_sit", "aniIdle_sit");
    return playThen("aniHappy_sit", "aniIdle_sit");
}

float Guest::playAnimationIdleSit() {
    frontSkeletonShown("aniIdle_sit", true);
    return playLooping("aniIdle_sit");
}

float Guest::playAnimationScore() {
    frontShown("aniScore", "");
    // Played once with no idle behind it; playAnimationScoreEnd is what brings the guest back to
    // the seated loop.
    return lengthOf(getSkeleton()->playAnimation("aniScore", false, 0));
}

float Guest::playAnimationScoreEnd() {
    frontShown("aniScore_end", "aniIdle_sit");
    return playThen("aniScore_end", "aniIdle_sit");
}

float Guest::playAnimationEat(bool happy) {
    GXSkeletonAnimation* skeleton = getSkeleton();
    // The queue is two rounds of aniEating, the chosen ending, then the seated loop. Each is added
    // with delay 0 and so starts when the one before it ends.
    const float bite = lengthOf(skeleton->playAnimation("aniEating", false, 0));
    skeleton->addAnimation("aniEating", false, 0, 0);
    std::shared_ptr<TrackEntry> end = skeleton->addAnimation(eatingEnd(happy), false, 0, 0);
    skeleton->addAnimation("aniIdle_sit", true, 0, 0);
    // The first bite of the meal is heard once, at the moment the mouth closes.
    skeleton->setListener(AnimationEventType::Event, [this](const AnimationEvent& event) {
        // Other events are passed over without removing the listener, so they cannot use up the
        // one bite sound.
        if (!event.event || !event.event->data || event.event->data->name != kBiteEvent) return;
        playAnimationSound(kSoundBite);
        getSkeleton()->setListener(AnimationEventType::Event, {});
    });
    // Listening on this entry alone ties the sound to the start of the ending; the bites before it
    // and the idle after it do not set it off.
    if (end)
        skeleton->setTrackListener(end, AnimationEventType::Start,
                                   [this](const AnimationEvent&) { playAnimationSound(kSoundEatEnd); });
    // The copy repeats the same four entries but gets no listeners, otherwise the bite and the
    // ending would be heard twice.
    if (Guest* front = _front.get()) {
        front->setVisible(true);
        front->getSkeleton()->setVisible(true);
        GXSkeletonAnimation* copy = front->getSkeleton();
        copy->playAnimation("aniEating", false, 0);
        copy->addAnimation("aniEating", false, 0, 0);
        copy->addAnimation(eatingEnd(happy), false, 0, 0);
        copy->addAnimation("aniIdle_sit", true, 0, 0);
    }
    // This is the time until the ending starts, not the whole meal: a round of 1.2 s gives 2.4.
    return 2 * bite;
}

float Guest::playAnimationDrink(bool happy, GXSprite* dish) {
    GXSkeletonAnimation* skeleton = getSkeleton();
    const float sip = lengthOf(skeleton->playAnimation("aniDrink", false, 0));
    std::shared_ptr<TrackEntry> end = skeleton->addAnimation(eatingEnd(happy), false, 0, 0);
    skeleton->addAnimation("aniIdle_sit", true, 0, 0);
    runActionDelay(kSipDelay, [this] {
        // The switch is read when the delay is over, so turning the sound off within those 0.8 s
        // still silences the sip.
        if (_soundOn) GameUtils::playSound(kSipSound);
    });
    if (end)
        skeleton->setTrackListener(end, AnimationEventType::Start,
                                   [this](const AnimationEvent&) { playAnimationSound(kSoundEatEnd); });
    if (Guest* front = _front.get()) {
        GXSkeletonAnimation* copy = front->getSkeleton();
        copy->update(0);
        // Only the copy carries the picture of the dish. Without a dish or a texture the slot
        // stays as it is, and a picture set here remains until clearDrink or setSKFront clears it.
        if (dish && dish->getTexture()) copy->setSlotTexture(kDrinkSlot, dish->getTexture(), false);
        front->setVisible(true);
        copy->setVisible(true);
        copy->playAnimation("aniDrink", false, 0);
        copy->addAnimation(eatingEnd(happy), false, 0, 0);
        copy->addAnimation("aniIdle_sit", true, 0, 0);
    }
    // As with eating, the ending is not included: the caller learns when the sip is over.
    return sip;
}

float Guest::getAnimationDuration(const std::string& name) const {
    const Animation* animation = getSkeleton()->getAnimation(name);
    return animation ? animation->duration() : 0;
}

void Guest::addAnimationName(const std::string& name, bool loop) { getSkeleton()->addAnimation(name, loop, 0, 0); }

// ---- Voice ----

std::string Guest::soundKey(int kind, int sound) {
    // The reef fish speaks with the mermaid's voice.
    const int voice = kind == kModelReefFish ? kModelMermaid : kind;
    // Kind 7 with sound 3 gives "Npc07:003". Playing and stopping both build the key here, so a
    // stop always names the sound that was started.
    return fmt::format("Npc{:02d}:{:03d}", voice, sound);
}

void Guest::playAnimationSound(int sound) {
    if (!_soundOn) return;
    logDebug("playAnimationSound key = {}", sound);
    Common::sound.play(soundKey(getModelNO(), sound));
}

// Unlike playing, stopping does not look at _soundOn, so a sound begun before the switch went off
// can still be ended.
void Guest::stopAnimationSound(int sound) { Common::sound.stop(soundKey(getModelNO(), sound)); }

void Guest::stopAllAnimationSound() {
    for (int sound : {kSoundBite, kSoundHello, kSoundEatEnd}) stopAnimationSound(sound);
    // The sip has a fixed key outside the numbered voice sounds and so needs its own stop.
    Common::sound.stop(kSipSound);
}

// ---- Front copy ----

void Guest::setSKFront(Guest* copy) {
    // The former copy must stop following, or it would keep moving with this guest beside the new
    // one. Setting the same copy again skips this, and null just detaches the old one, which stays
    // in its parent.
    if (_front.get() && _front.get() != copy) _front->followNode(nullptr, Vec2(), false, false);
    _front = copy;
    if (!copy) return;
    // A copy may come with a drink still in its slot, so it starts out cleared.
    copy->getSkeleton()->clearSlotTexture(kDrinkSlot);
    copy->followNode(this, Vec2(0, 0), true, true);
    // setOpacity passes on later changes only, so the present value is handed over once here.
    copy->setOpacity(getOpacity());
}

void Guest::setOpacity(uint8_t opacity) {
    Model::setOpacity(opacity);
    if (Guest* front = _front.get()) front->setOpacity(opacity);
}

void Guest::clearDrink() {
    if (Guest* front = _front.get()) front->getSkeleton()->clearSlotTexture(kDrinkSlot);
}

// ---- Bubbles ----

ThinkBubble* Guest::addBubble(Vec2 position, int kind) {
    getSkeleton()->update(0);
    ThinkBubble* bubble = ThinkBubble::create(kind);
    if (!bubble) return nullptr;
    addChild(bubble);
    bubble->setPosition(position);
    // The bubble keeps its size and its way round whatever the guest's scale.
    const float scaleX = getScaleX() != 0 ? 1 / getScaleX() : 1;
    const float scaleY = getScaleY() != 0 ? std::abs(1 / getScaleY()) : 1;
    bubble->setScale(bubble->getScaleX() * scaleX, bubble->getScaleY() * scaleY);
    return bubble;
}

void Guest::creatThinkBubble(Vec2 worldPosition, int kind) {
    if (_isFront) return;
    removeBubble();
    // The point is kept in the guest's own space because createTipBubble puts its bubble at the
    // same place; a think bubble therefore has to come first for the tip to appear there.
    _bubblePosition = convertToNodeSpace(worldPosition);
    _bubble = addBubble(_bubblePosition, kind);
}

void Guest::createTipBubble() {
    if (_isFront) return;
    if (_tipBubble) _tipBubble->removeFromParent();
    // Assigned even when addBubble returns null, so the member does not go on pointing at the
    // bubble just removed.
    _tipBubble = addBubble(_bubblePosition, kBubbleTip);
    // The tip is shown at once, while creatThinkBubble leaves that to a later call of showBubble.
    if (_tipBubble) _tipBubble->showBubble();
}

void Guest::showBubble() {
    if (_bubble) _bubble->showBubble();
}

void Guest::hideBubble() {
    if (_bubble) _bubble->hideBubble();
}

void Guest::setThinkBubbleType(int kind) {
    if (_bubble) _bubble->changeBubble(kind);
}

void Guest::setThinkBubbleTag(int tag) {
    if (_bubble) _bubble->setTag(tag);
}

void Guest::removeBubble() {
    if (!_bubble) return;
    _bubble->removeFromParent();
    // Removal may free the bubble, and the other methods test this pointer before using it, so it
    // has to be cleared here.
    _bubble = nullptr;
}

void Guest::removeTipBubble() {
    if (!_tipBubble) return;
    _tipBubble->removeFromParent();
    _tipBubble = nullptr;
}

void Guest::doThinkBubbleClickAction() {
    // The think bubble comes first, even when it is hidden, since only its existence is tested;
    // the tip gets the click action only when there is no think bubble.
    if (_bubble)
        _bubble->doThinkBubbleClickAction();
    else if (_tipBubble)
        _tipBubble->doThinkBubbleClickAction();
}

}  // namespace marevo
