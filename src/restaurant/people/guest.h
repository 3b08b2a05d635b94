// A customer of the island: the guest's order, grade and story, its front copy over the table and its bubbles.
#pragma once

#include "core/boat_guest.h"
#include "core/game_types.h"
#include "engine/base/ref.h"
#include "restaurant/people/model.h"

#include <string>

namespace marevo {

class GXSprite;
class ThinkBubble;

/// A guest of the island. The guest itself stands, walks and sits behind the table; its front copy, a second model of
/// the same character made from its front skeleton, follows it and shows the arms and the cup in front of the table
/// while it sits. Every `playAnimation...` returns the length in seconds of the first animation it starts and tells
/// the front copy what to show. Guests voice their animations with the keys "NpcKK:NNN" of their kind.
class Guest : public Model, public BoatGuest {
public:
    /// Sounds of a guest's animations: the bite, the greeting, the end of eating or drinking.
    static constexpr int kSoundBite = 11;
    static constexpr int kSoundHello = 12;
    static constexpr int kSoundEatEnd = 13;
    /// The slot of the front copy that holds a drink.
    static constexpr const char* kDrinkSlot = "p070_001";

    static Guest* create(int number, bool front);
    ~Guest() override;

    // ---- Animations ----
    float playAnimationHello(bool voice);
    float playAnimationWalk();
    /// Only the hungry boy (kind 3) walks away with his back turned; any other kind keeps what plays.
    float playAnimationWalkBack();
    float playAnimationHappy();
    float playAnimationIdle();
    float playAnimationSit();
    float playAnimationReadySit();
    float playAnimationHappySit();
    float playAnimationIdleSit();
    float playAnimationScore();
    float playAnimationScoreEnd();
    /// Two bites, then the happy or the plain end; returns twice the length of "aniEating".
    float playAnimationEat(bool happy);
    /// The front copy holds the dish's picture in its cup slot; returns the length of "aniDrink".
    float playAnimationDrink(bool happy, GXSprite* dish);
    float getAnimationDuration(const std::string& name) const;
    void addAnimationName(const std::string& name, bool loop);

    // ---- Voice ----
    /// "Npc" + kind (10 speaks as 4) + ":" + three digits, while sound is on.
    static std::string soundKey(int kind, int sound);
    void playAnimationSound(int sound);
    void stopAnimationSound(int sound);
    void stopAllAnimationSound();
    void setSoundOn(bool on) { _soundOn = on; }
    bool isSoundOn() const { return _soundOn; }

    // ---- Front copy ----
    /// Keeps the copy, empties its cup slot and makes it follow this guest.
    void setSKFront(Guest* copy);
    /// The front copy takes the guest's opacity too, so that a guest fading in or out fades with its arms.
    void setOpacity(uint8_t opacity) override;
    Guest* getSKFront() const { return _front.get(); }
    bool isFrontCopy() const { return _isFront; }
    void clearDrink();

    // ---- Bubbles ----
    /// The wish bubble at a world position, kept at its own size whatever the guest's scale; none on a front copy.
    void creatThinkBubble(Vec2 worldPosition, int kind);
    void createTipBubble();
    void showBubble();
    void hideBubble();
    void setThinkBubbleType(int kind);
    void setThinkBubbleTag(int tag);
    void removeBubble();
    /// Takes the tip bubble away and forgets it.
    void removeTipBubble();
    /// The wish bubble's tap, else the tip bubble's.
    void doThinkBubbleClickAction();
    ThinkBubble* getBubble() const { return _bubble; }
    ThinkBubble* getTipBubble() const { return _tipBubble; }

    // ---- Order, grade and story ----
    void setHaveStory(bool story) { _story = story; }
    bool isHaveStory() const { return _story; }
    void setShownStory(bool shown) { _storyShown = shown; }
    bool isShownStory() const { return _storyShown; }
    /// The ordered dish: family x 10.
    void setGameType(eGameType dish) { _dish = dish; }
    eGameType getGameType() const { return _dish; }
    void setIsEnd(bool ended) { _ended = ended; }
    bool getIsEnd() const override { return _ended; }
    void setScore(eScoreType grade) { _grade = grade; }
    eScoreType getScore() const { return _grade; }
    /// The ordered dish family, 1 to 7.
    void setFoodType(int family) { _family = family; }
    int getFoodType() const { return _family; }
    int getModelNO() const override { return Model::getModelNO(); }

private:
    bool initGuest(int number, bool front);
    /// Plays one animation once and the next one looping; the first one's length.
    float playThen(const std::string& once, const std::string& looping);
    float playLooping(const std::string& name);
    void frontShown(const std::string& once, const std::string& looping);
    void frontSkeletonShown(const std::string& name, bool loop);
    void frontSkeletonHidden();
    void frontHidden();
    /// Makes a bubble of the kind at a position of the guest's space, at its own size.
    ThinkBubble* addBubble(Vec2 position, int kind);

    ThinkBubble* _tipBubble = nullptr;
    bool _soundOn = true;
    bool _story = false;
    bool _storyShown = false;
    eGameType _dish = -1;
    bool _ended = false;
    eScoreType _grade = kScoreNone;
    bool _isFront = false;
    RefPtr<Guest> _front;
    int _family = 0;
    ThinkBubble* _bubble = nullptr;
    Vec2 _bubblePosition;
};

}  // namespace marevo
