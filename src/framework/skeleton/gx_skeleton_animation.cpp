/*
 * Plays skeleton animations on a node that also has the GXBase properties, events and copying. The
 * factories end in onData, which ties to the node whatever its skeleton data depends on; _shared
 * notes a cache entry, which copies then hold as well. Playing goes through the animation state of
 * SkeletonNode, track by track, and its start events feed the names kept here. Each frame moves
 * the skeleton first, then the bindings, then the slot fades.
 */
#include "framework/skeleton/gx_skeleton_animation.h"

#include "engine/skeleton/skeleton_json.h"

#include <cmath>

namespace marevo {

namespace {

// A reversed animation starts this far before its end, so that its first pose is the last one.
constexpr float kReverseLead = 0.01f;
// A looping animation is reversed from the end of a far-away round, so that it can run backwards for long.
constexpr float kReverseLoopRounds = 10000;

/// What a node keeps of the atlas that it read its skeleton with.
struct OwnAtlas {
    // Declared before the loader, so it is destroyed after it.
    std::shared_ptr<Atlas> atlas;
    std::unique_ptr<AtlasAttachmentLoader> loader;
};

}  // namespace

// ---- Creation ----

GXSkeletonAnimation::GXSkeletonAnimation() : GXBase(this) {
    SkeletonNode::setCascadeOpacityEnabled(true);
    SkeletonNode::setCascadeColorEnabled(true);
}

GXSkeletonAnimation::~GXSkeletonAnimation() = default;

// Common end of the factories. The hold is stored on the node as well as passed to initWithData,
// so that later copies can share it; the copy comes first because the call moves the argument
// away. Null data or a failed init gives null.
GXSkeletonAnimation* GXSkeletonAnimation::onData(std::shared_ptr<const SkeletonData> data,
                                                 std::shared_ptr<void> keepAlive) {
    if (!data) return nullptr;
    auto* node = make<GXSkeletonAnimation>();
    node->_keepAlive = keepAlive;
    return node->initWithData(std::move(data), std::move(keepAlive)) ? node : nullptr;
}

GXSkeletonAnimation* GXSkeletonAnimation::createWithFile(const std::string& name, float scale) {
    return createWithFile(name + ".json", name + ".atlas", scale);
}

// The scale has no effect here: the cache is asked by the two file names alone.
GXSkeletonAnimation* GXSkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                         float) {
    return createWithData(GXSkeletonDataCache::getInstance()->addSkeletonData(skeletonFile, atlasFile));
}

// Reads the skeleton past the cache, with the scale applied by the reader. The atlas and loader
// travel as the node's hold, and turning their pointer into a shared_ptr<void> still destroys them
// as an OwnAtlas.
GXSkeletonAnimation* GXSkeletonAnimation::createWithFile(const std::string& skeletonFile, std::shared_ptr<Atlas> atlas,
                                                         float scale) {
    if (!atlas) return nullptr;
    auto own = std::make_shared<OwnAtlas>();
    own->atlas = std::move(atlas);
    own->loader = std::make_unique<AtlasAttachmentLoader>(own->atlas);
    std::shared_ptr<SkeletonData> data = SkeletonJson(*own->loader, scale).readFile(skeletonFile);
    GXSkeletonAnimation* node = onData(std::move(data), std::move(own));
    if (node) node->_ownsData = true;
    return node;
}

GXSkeletonAnimation* GXSkeletonAnimation::createWithData(GXSkeletonData* data) {
    if (!data) return nullptr;
    // The node's hold on the entry lasts as long as its skeleton, which points into the entry's atlas.
    data->retain();
    // Ties the retain above to a shared pointer, whose deleter releases the entry. If onData
    // fails, the last copy of the hold goes away and the count is balanced without further code.
    std::shared_ptr<void> hold(data, [](void* entry) { static_cast<GXSkeletonData*>(entry)->release(); });
    GXSkeletonAnimation* node = onData(data->skeletonData(), std::move(hold));
    if (!node) return nullptr;
    // A plain pointer is enough, since the node's _keepAlive holds the entry.
    node->_shared = data;
    node->_ownsData = false;
    return node;
}

GXSkeletonAnimation* GXSkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data,
                                                         std::shared_ptr<void> keepAlive) {
    GXSkeletonAnimation* node = onData(std::move(data), std::move(keepAlive));
    if (node) node->_ownsData = false;
    return node;
}

// ---- Copies ----

GXBase* GXSkeletonAnimation::clone(bool copyCallbacks, bool recursive) {
    GXSkeletonAnimation* copy = nullptr;
    if (_shared)
        copy = createWithData(_shared);
    else if (_ownsData)
        copy = createWithFile(_skeletonFile, _atlasFile, 1.0f);
    else
        copy = createWithData(data(), _keepAlive);
    if (!copy) return nullptr;
    if (_shared || !_ownsData) copy->_skeletonFile = _skeletonFile, copy->_atlasFile = _atlasFile;
    copyProperties(this, copy, copyCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    // Children are copied last, onto a copy that already has its properties, opacity and colour.
    cloneSubNodes(this, this, copy, copyCallbacks, recursive);
    return copy;
}

// Unlike clone, this leaves out the sub nodes and doesn't read files again: the copy shares the
// skeleton data and its hold. copyCallbacks matters only together with withProperties.
GXSkeletonAnimation* GXSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool copyCallbacks) {
    // A copy on the cache's entry holds it as the original does, so the purge sees it in use.
    GXSkeletonAnimation* copy = _shared ? createWithData(_shared) : createWithData(data(), _keepAlive);
    if (!copy) return nullptr;
    copy->_skeletonFile = _skeletonFile;
    copy->_atlasFile = _atlasFile;
    if (withProperties) {
        copyProperties(this, copy, copyCallbacks);
        copy->setOpacity(getOpacity());
        copy->setColor(getColor());
    }
    return copy;
}

// ---- Playing ----

std::shared_ptr<TrackEntry> GXSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    // playAnimationReverse leaves the time scale at -1; without this the next animation would run
    // backwards too. A scale of 0 or more is kept.
    if (getTimeScale() < 0) setTimeScale(std::abs(getTimeScale()));
    return state().setAnimation(track, name, loop);
}

// Queues behind what the track plays and, unlike playAnimation, leaves the time scale alone.
std::shared_ptr<TrackEntry> GXSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track,
                                                              float delay) {
    return state().addAnimation(track, name, loop, delay);
}

// Starts the animation forwards on track 0, jumps close to its end in one update, then turns time
// round. An animation of 2 seconds jumps to 1.99; looped, it jumps to 19999.99 and has 10000
// rounds to run back through.
std::shared_ptr<TrackEntry> GXSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    std::shared_ptr<TrackEntry> entry = playAnimation(name, loop, 0);
    if (!entry) return entry;
    setTimeScale(1);
    const float duration = entry->animation().duration() * (loop ? kReverseLoopRounds : 1);
    // The base's update is called directly, so bindings and fades don't take this jump for a long
    // frame. The scale of 1 set before makes the jump exactly this long.
    SkeletonNode::update(duration - kReverseLead);
    setTimeScale(-1);
    return entry;
}

// Freezes this one entry; other tracks go on. The old scale isn't kept, so resumeAnimation has to
// be given one.
void GXSkeletonAnimation::pauseAnimation(const std::shared_ptr<TrackEntry>& entry) {
    if (entry) entry->timeScale = 0;
}

void GXSkeletonAnimation::resumeAnimation(const std::shared_ptr<TrackEntry>& entry, float timeScale) {
    if (entry) entry->timeScale = timeScale;
}

void GXSkeletonAnimation::seekAnimation(const std::shared_ptr<TrackEntry>& entry, float seconds) {
    if (entry) entry->setTrackTime(seconds);
}

void GXSkeletonAnimation::setAnimationMix(const std::string& from, const std::string& to, float seconds, int) {
    mixes().setMix(from, to, seconds);
}

void GXSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, int count, float seconds, int) {
    // A negative count becomes 0 and one beyond the list becomes its size. Three different names
    // then give 6 mixes, since each pair is set in both directions.
    const size_t used = std::min(names.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t from = 0; from < used; ++from)
        for (size_t to = 0; to < used; ++to)
            if (names[from] != names[to]) mixes().setMix(names[from], names[to], seconds);
}

const Animation* GXSkeletonAnimation::getAnimation(const std::string& name) const {
    return data()->findAnimation(name);
}

float GXSkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const Animation* animation = getAnimation(name);
    return animation ? animation->duration() : 0;
}

const EventData* GXSkeletonAnimation::getEvent(const std::string& name) const { return data()->findEvent(name); }

// Asks what the track holds now and gives an empty name for a free track. The const_cast is there
// because state() isn't const; nothing is changed through it.
std::string GXSkeletonAnimation::getPlayingAnimationName(int track) const {
    const std::shared_ptr<TrackEntry> entry = const_cast<GXSkeletonAnimation*>(this)->state().current(track);
    return entry ? entry->animation().name() : "";
}

// The name last recorded by a start event, which remains after the track has become free.
std::string GXSkeletonAnimation::getAnimationName(int track) const {
    const auto found = _startedNames.find(track);
    return found == _startedNames.end() ? "" : found->second;
}

// A track with nothing on it counts as completed.
bool GXSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const std::shared_ptr<TrackEntry> entry = const_cast<GXSkeletonAnimation*>(this)->state().current(track);
    return !entry || entry->isComplete();
}

bool GXSkeletonAnimation::isAnimationLoop(int track) const {
    auto& own = const_cast<GXSkeletonAnimation*>(this)->state();
    if (track < 0 || track >= own.trackCount()) return false;
    const std::shared_ptr<TrackEntry> entry = own.current(track);
    return entry && entry->loop;
}

// Time of the first matching key, or -1 if there is none. An empty text matches any key of that
// event. timelineIndex counts all timelines of the animation, not just those with events, and -1
// searches them all.
float GXSkeletonAnimation::getAnimationEventTime(const std::string& animation, const std::string& event,
                                                 const std::string& text, int timelineIndex) const {
    constexpr float kNone = -1.0f;
    const Animation* found = getAnimation(animation);
    if (!found) return kNone;
    const auto& timelines = found->timelines();
    for (int i = 0; i < static_cast<int>(timelines.size()); ++i) {
        if (timelineIndex != -1 && i != timelineIndex) continue;
        const auto* events = dynamic_cast<const EventTimeline*>(timelines[i].get());
        if (!events) continue;
        for (const SkeletonEvent& key : events->keys)
            if (key.data && key.data->name == event && (text.empty() || key.stringValue == text)) return key.time;
    }
    return kNone;
}

void GXSkeletonAnimation::onAnimationStateEvent(const AnimationEvent& event) {
    SkeletonNode::onAnimationStateEvent(event);
    if (event.type != AnimationEventType::Start || !event.entry) return;
    const int track = event.entry->trackIndex();
    // The base has handled the event by now, so the name comes from what the track holds at this
    // point rather than from event.entry.
    if (const std::shared_ptr<TrackEntry> current = state().current(track))
        _startedNames[track] = current->animation().name();
}

// ---- The frame ----

void GXSkeletonAnimation::onEnter() {
    doOnEnter();
    SkeletonNode::onEnter();
}

void GXSkeletonAnimation::onExit() {
    doOnExit();
    SkeletonNode::onExit();
}

// The bindings come after the skeleton's step, so they run on this frame's pose. Fades write their
// slots' alpha last, so that the skeleton's update can't overwrite it within the frame.
void GXSkeletonAnimation::update(float seconds) {
    SkeletonNode::update(seconds);
    followBindings();
    if (seconds > 0) stepFades(seconds);
}

// Moves each slot's alpha by its rate per second and stops exactly on the target: from 0.1 at a
// rate of -2, a step of 0.1 s would give -0.1, so a target of 0 is set instead.
void GXSkeletonAnimation::stepFades(float seconds) {
    for (Fade& fade : _fades) {
        float alpha = fade.slot->color.a + fade.rate * seconds;
        const bool reached = fade.rate > 0 ? alpha >= fade.target : alpha <= fade.target;
        if (reached) alpha = fade.target;
        fade.slot->color.a = alpha;
        // Only marked here and erased after the loop, as erasing inside it would upset the
        // iteration.
        if (reached) fade.slot = nullptr;
    }
    std::erase_if(_fades, [](const Fade& fade) { return !fade.slot; });
}

// ---- Geometry ----

Rect GXSkeletonAnimation::getBoundingBox() const {
    // The skeleton's box is already in the parent's space but knows no rotation, so a turned node
    // sends its own rectangle through the full transform instead.
    if (getRotationSkewX() != 0)
        return getNodeToParentTransform().apply(const_cast<GXSkeletonAnimation*>(this)->getContentRectInNode());
    return getSkeletonBoundingBox();
}

// Takes position and scale back out of the skeleton's box. At position 100 with scale 2, a box
// from 80 with width 60 becomes x = (80 - 100) / 2 = -10 and width 30.
Rect GXSkeletonAnimation::getContentRectInNode() {
    Rect box = getSkeletonBoundingBox();
    const float scaleX = getScaleX(), scaleY = getScaleY();
    // A mirrored axis starts from the far edge. With scale -2 the same box gives 140, less 100 is
    // 40, negated -40, halved -20: the node's own span is -20 to 10.
    if (scaleX < 0) box.origin.x += box.size.width;
    if (scaleY < 0) box.origin.y += box.size.height;
    box.origin.x -= getPositionX();
    box.origin.y -= getPositionY();
    if (scaleX < 0) box.origin.x = -box.origin.x;
    if (scaleY < 0) box.origin.y = -box.origin.y;
    const float unitX = std::abs(scaleX), unitY = std::abs(scaleY);
    // A node scaled to nothing gets an empty rectangle instead of a division by 0.
    if (unitX == 0 || unitY == 0) return {};
    return {box.origin.x / unitX, box.origin.y / unitY, box.size.width / unitX, box.size.height / unitY};
}

Size GXSkeletonAnimation::getContentScaleSize() { return getBoundingBox().size; }

// The box is in the parent's space, so the parent's transform takes it to the world; without a
// parent it is used unchanged.
Rect GXSkeletonAnimation::getContentRectInWorld() {
    const Rect box = getBoundingBox();
    return getParent() ? getParent()->getNodeToWorldTransform().apply(box) : box;
}

// Lays the rectangle round the node's origin by its anchor: 100 x 200 with anchor (0.5, 0) runs
// from -50 to 50 across and from 0 to 200 up.
void GXSkeletonAnimation::setTouchAbleSize(const Size& size) {
    const Vec2 anchor = getAnchorPoint();
    setCustomizeTouchRect({-size.width * anchor.x, -size.height * anchor.y, size.width, size.height}, true);
}

}  // namespace marevo
