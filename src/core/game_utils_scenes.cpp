// What scenes and mini-games do alike: the count-down, zooming onto a point, dish pictures at their size, sounds
// that do not overlap, silhouettes, and chosen items that step out of a row.
#include "core/game_utils.h"

#include "core/common.h"
#include "core/interaction.h"
#include "core/union_data.h"
#include "data/food_template.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/render/program.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/utils/gx_utils.h"

#include <memory>
#include <optional>
#include <string>

namespace marevo {
namespace {

// Runs effects on nodes that the caller hands in, mostly by building an action sequence and
// returning at once, so the end of a count-down or zoom is known through its callback. Zooming in
// stores the node's scale, position and anchor on the node itself and zooming out reads them back,
// so the two belong together in that order. The food and silhouette helpers change a sprite's
// picture or shader on the spot. Unusable nodes make a helper return early, without running its
// callback.
constexpr int kCountZ = 999;
constexpr float kCountStart = 0.01f;
constexpr float kCountStep = 1;
struct CountStep {
    const char* sound;
    const char* picture;
};
constexpr const char* kFirstCount = "game/k01_ui/count/num3.png";
// The first entry has no picture because the sprite is already created with kFirstCount.
constexpr CountStep kCount[] = {{"Common:020", nullptr},
                                {"Common:019", "game/k01_ui/count/num2.png"},
                                {"Common:018", "game/k01_ui/count/num1.png"},
                                {"Common:021", "game/k01_ui/count/go.png"}};

constexpr const char* kZoomSound = "P007:001";
constexpr float kZoomTime = 0.5f;
// Marks a running zoom out, so that a second call can recognise it and leave it alone.
constexpr int kZoomOutTag = 16324;
constexpr Vec2 kCentre{0.5f, 0.5f};

constexpr float kFoodSide = 120;
constexpr float kFlatFoodHeight = 60;

constexpr const char* kBlackShader = "shader/black.fsh";

constexpr float kItemTime = 0.3f;
constexpr Vec2 kChosenStep{50, 0};

constexpr int kOverlayTagOffset = 100000;
constexpr int kOverlayZ = 99999;
constexpr uint8_t kOverlayAlpha = 50;

void playKey(const char* key) {
    if (hasSoundKey(key)) Common::sound.play(key);
}

// The flat dishes: the first four variants of steak, rice and pasta, and every barbecue.
bool isFlatDish(int dish) {
    return (dish >= 10 && dish <= 14) || (dish >= 20 && dish <= 23) || (dish >= 30 && dish <= 34) ||
           (dish >= 40 && dish <= 44);
}

// The anchor a zoomed node had, kept in its framework user data while it is zoomed.
class KeptAnchor : public Ref {
public:
    explicit KeptAnchor(Vec2 anchor) : data(UnionData::create(anchor)) {}
    UnionData data;
};

// A dish's photograph as a texture, or null when it is gone or damaged. It is the player's own file, which a parent
// may delete or a full disk may cut short, so its loss is a warning: the dish table's picture stands in for it.
Texture* photographTexture(const std::string& file) {
    TextureCache& cache = TextureCache::instance();
    if (Texture* known = cache.getTextureForKey(file)) return known;
    const std::string path = Files::instance().fullPath(file);
    // Stays the reason when the path is empty or the read gives nothing; a failed decode gets the
    // string to put its own reason there.
    std::string why = "it is missing";
    if (!path.empty()) {
        const std::optional<std::string> bytes = Files::instance().read(path);
        std::optional<Image> image = bytes ? Image::decode(*bytes, true, &why) : std::nullopt;
        if (image) return cache.addImage(*image, path);
    }
    logWarning("the photograph {} cannot be shown ({}); the dish's own picture stands in", file, why);
    return nullptr;
}

}  // namespace

// The numbers pop up after 1, 2, 3 and 4 seconds and done is called after 5. Without a node, or
// when the first picture gives no sprite, nothing is started and done is not called.
void GameUtils::playBeginNum(Node* node, std::function<void()> done) {
    if (!node) return;
    GXSprite* number = GXSprite::create(kFirstCount);
    if (!number) return;
    Director& director = Director::instance();
    number->setPosition(node->convertToNodeSpace(director.getVisibleOrigin() + director.getVisibleSize().center()));
    number->setScale(kCountStart);
    number->saveCurrentProperties();
    // Interaction::show grows a node to its saved scale. The sprite was saved at kCountStart, so
    // the saved scale must be set to 1 or the numbers would stay tiny.
    number->setSavedScaleX(1);
    number->setSavedScaleY(1);
    node->addChild(number, kCountZ);
    std::vector<FiniteTimeAction*> steps;
    for (const CountStep& count : kCount) {
        steps.push_back(DelayTime::create(kCountStep));
        steps.push_back(CallFunc::create([number, count] {
            playKey(count.sound);
            if (count.picture) {
                // The pop before left the sprite at scale 1. Shrinking it first keeps the new
                // picture from showing at full size ahead of its own pop.
                number->setScale(kCountStart);
                number->loadSpriteTexture(count.picture, false, true);
            }
            // Runs as a separate action beside this sequence. At rate 1 the pop takes 0.3 s, well
            // inside the one-second step; the fade time plays no part in a pop.
            Interaction::show(number, kShowPop, 0, 1, 0.3f, nullptr, nullptr);
        }));
    }
    steps.push_back(DelayTime::create(kCountStep));
    steps.push_back(CallFunc::create([done = std::move(done)] {
        if (done) done();
    }));
    // Comes last, after done, because removing the number with cleanup also ends the sequence that
    // runs on it.
    steps.push_back(RemoveSelf::create(true));
    number->runAction(Sequence::create(steps));
}

// Makes the target's point the anchor of the node and then scales, so the node grows around that
// point. The scale is a factor on the saved scale: saved 0.5 with a factor of 2 ends at 1.
void GameUtils::nodeZoomIn(Node* node, Node* target, CallFunc* callback, Size scale, bool ease) {
    GXBase* gx = node ? GXBase::convertToGXBase(node) : nullptr;
    if (!gx || !target || !target->getParent()) return;
    playKey(kZoomSound);
    // Must come before the anchor, position and scale change, and on a node at rest, since these
    // are the values nodeZoomOut goes back to.
    gx->saveCurrentProperties();
    gx->setUserRef(make<KeptAnchor>(node->getAnchorPoint()));
    // A position is given in the space of the node's parent, so the target's parent does the
    // conversion.
    const Vec2 world = target->getParent()->convertToWorldSpace(target->getPosition());
    // Worked out while the old anchor is still set, because moving the anchor shifts the node's
    // own space.
    const Vec2 inNode = node->convertToNodeSpace(world);
    const Size size = node->getContentSize();
    // An anchor is a fraction of the content size: the point (200, 450) in an 800 by 600 node
    // gives (0.25, 0.75). A node without size keeps its anchor, which avoids dividing by zero.
    if (size.width > 0 && size.height > 0) node->setAnchorPoint(Vec2(inNode.x / size.width, inNode.y / size.height));
    // Puts the new anchor on the world point it already covered, so the picture does not jump when
    // the anchor changes.
    if (node->getParent()) node->setPosition(node->getParent()->convertToNodeSpace(world));
    node->stopAllActions();
    IntervalAction* grow =
        ScaleTo::create(kZoomTime, scale.width * gx->getSavedScaleX(), scale.height * gx->getSavedScaleY());
    // An empty call takes the place of a null callback, so the sequence gets no null entry.
    node->runAction(Sequence::create({ease ? Ease::create(grow, Easing::QuadOut) : grow,
                                      callback ? static_cast<FiniteTimeAction*>(callback) : CallFunc::create([] {})}));
}

// Shrinks back to the scale that nodeZoomIn saved, then restores position and anchor. A call while
// a zoom out is running is ignored, and its callback with it.
void GameUtils::nodeZoomOut(Node* node, CallFunc* callback, bool ease) {
    GXBase* gx = node ? GXBase::convertToGXBase(node) : nullptr;
    if (!gx || node->getActionByTag(kZoomOutTag)) return;
    playKey(kZoomSound);
    // Ends a zoom in that is still growing, so that two scalings do not work against each other.
    // The tag has to be looked up before this, as the tagged action would be stopped too.
    node->stopAllActions();
    IntervalAction* shrink = ScaleTo::create(kZoomTime, gx->getSavedScaleX(), gx->getSavedScaleY());
    Action* back =
        Sequence::create({ease ? Ease::create(shrink, Easing::QuadOut) : shrink, CallFunc::create([node, gx] {
                              // Waits for the shrink to end. While the scale still differs from
                              // the saved one, changing anchor and position would make the picture
                              // jump.
                              const auto* kept = dynamic_cast<const KeptAnchor*>(gx->getUserRef());
                              // A node whose user data holds no kept anchor gets the centre.
                              node->setAnchorPoint(kept && kept->data.isVec2() ? kept->data.getVec2() : kCentre);
                              node->setPosition(gx->getSavedPosition());
                          }),
                          callback ? static_cast<FiniteTimeAction*>(callback) : CallFunc::create([] {})});
    back->setTag(kZoomOutTag);
    node->runAction(back);
}

// Shows the given picture, or else the table's picture for the dish, and stretches it to a fixed
// size. Without a usable file or a table row the sprite stays as it was.
void GameUtils::changeAndScaleFood(GXSprite* sprite, const char* file, int dish) {
    if (!sprite) return;
    // A photograph that is missing or cannot be read gives way to the dish's own picture of the dish table.
    std::string picture = file ? file : "";
    if (picture.empty() || !photographTexture(picture)) {
        picture.clear();
        // The map is searched by the row's id, not by its key, and goes through to the end, so the
        // last matching row counts.
        for (const auto& [key, row] : ConfigDataTemplate<FoodTemplate>::mapdata())
            if (row->id == dish) picture = row->fileName;
        if (picture.empty()) return;
    }
    sprite->loadSpriteTexture(picture.c_str(), false, true);
    const Size size = sprite->getContentSize();
    // A picture that failed to load has no size to scale from.
    if (size.width <= 0 || size.height <= 0) return;
    // Width and height are scaled apart, so proportions may change. A 240 by 160 picture gets 0.5
    // across and 0.75 up, or 0.375 up for a flat dish.
    sprite->setScaleX(kFoodSide / size.width);
    sprite->setScaleY((isFlatDish(dish) ? kFlatFoodHeight : kFoodSide) / size.height);
}

void GameUtils::playSound(const char* key) {
    if (!key) return;
    const auto& states = Common::sound.playStates();
    const auto found = states.find(key);
    if (found != states.end()) {
        const ConParam& cp = *found->second;
        // A timed entry counts as sounding until it is paused; for other states the effect itself
        // is asked. A key without an entry is simply played.
        const bool sounding = cp.state == ConParam::kTimed ? !cp.paused : GXUtils::isEffectPlaying(cp.effectId);
        if (sounding) return;
    }
    Common::sound.play(key);
}

void GameUtils::changeSpriteToBlack(GXSprite* sprite, uint8_t opacity) {
    if (!sprite) return;
    // Set before the shader is fetched, so the opacity applies even when the shader cannot be read
    // or built.
    sprite->setOpacity(opacity);
    ProgramCache& cache = ProgramCache::instance();
    // The program is built on first use and then shared through the cache; the sprite gets its own
    // state on top of it.
    GLProgram* program = cache.get(kBlackShader);
    if (!program) {
        const std::optional<std::string> source = Files::instance().readRequired(kBlackShader);
        if (!source) return;
        program = GLProgram::create(GLProgram::standardVertexShader(), *source, kBlackShader);
        if (!program) return;
        cache.add(kBlackShader, program);
    }
    sprite->setProgramState(ProgramState::create(program));
}

// Moves start from the saved positions, not the current ones, so repeated calls do not add up: the
// chosen item ends 50 to the right of its place and the others return to theirs. An index outside
// the list, such as -1, sends them all back.
void GameUtils::moveOutSelectItem(int chosen, const std::vector<GXSprite*>& items) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        GXSprite* item = items[i];
        if (!item) continue;
        if (i == chosen) {
            item->runAction(
                Ease::create(MoveTo::create(kItemTime, item->getSavedPosition() + kChosenStep), Easing::QuadOut));
        } else {
            item->runAction(MoveTo::create(kItemTime, item->getSavedPosition()));
        }
    }
}

ColorLayer* GameUtils::createLayerColor(Node* node, Node* parent, Size factor) {
    if (!node || !parent) return nullptr;
    // A channel is either 0 or 255, which gives eight possible colours, black and white included.
    const auto channel = [] { return static_cast<uint8_t>(GXUtils::randomInt(2) * 255); };
    const uint8_t r = channel(), g = channel(), b = channel();
    const Rect rect = getCollideRectInNode(node, parent, factor);
    ColorLayer* overlay = ColorLayer::create(Color4{r, g, b, kOverlayAlpha}, rect.size.width, rect.size.height);
    if (!overlay) return nullptr;
    overlay->setPosition(rect.origin);
    // The offset lets the overlay be found from the node's tag: a node tagged 7 has its overlay
    // under 100007. The parent holds the overlay; the caller gets a plain pointer.
    parent->addChild(overlay, kOverlayZ, node->getTag() + kOverlayTagOffset);
    return overlay;
}

}  // namespace marevo
