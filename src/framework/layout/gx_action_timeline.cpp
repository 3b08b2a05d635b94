/*
 * Reads a layout's animation data into timelines of key frames and plays them on the layout's
 * nodes. `createActionTimeline` reads the named ranges and, through `readTimeline`, a reader per
 * animated property; on start the timelines are bound to nodes by action tag, or all to one chosen
 * target. Nested layouts keep timelines of their own, which `GXInnerActionFrame` clones and starts
 * when the outer play reaches its frame. The position methods rewrite keys in place, and those
 * that ask for a timeline's node have an effect only once it is bound.
 */
#include "framework/layout/gx_action_timeline.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/layout/gx_layout_values.h"
#include "framework/touch/gx_base.h"

#include <cstdint>
#include <map>

namespace marevo {

namespace {

constexpr int kOpaque = 255;
// Steps of 1/60 s add up to a little less than a whole frame now and then.
constexpr float kTimeSlack = 1e-4f;

using FrameReader = Frame* (*)(const JsonValue&);

// Maps a timeline's "Property" to the reader for its frames. A reader sets only the property's own
// value; `readTimeline` adds the index, tween flag and easing that all frames share. A newly
// supported property needs an entry here, or its timeline stays empty.
const std::map<std::string, FrameReader>& frameReaders() {
    static const std::map<std::string, FrameReader> readers{
        {"VisibleForFrame", &GXActionTimeline::readVisibleFrame},
        {"Position", &GXActionTimeline::readPositionFrame},
        {"Scale", &GXActionTimeline::readScaleFrame},
        {"RotationSkew", &GXActionTimeline::readRotationSkewFrame},
        {"CColor", &GXActionTimeline::readColorFrame},
        {"FrameEvent", &GXActionTimeline::readEventFrame},
        {"FileData", &GXActionTimeline::readTextureFrame},
        {"Alpha", &GXActionTimeline::readAlphaFrame},
        {"AnchorPoint", &GXActionTimeline::readAnchorPointFrame},
        {"ZOrder", &GXActionTimeline::readZOrderFrame},
        {"ActionValue", &GXActionTimeline::readInnerActionFrame},
    };
    return readers;
}

}  // namespace

// Visits parents before children and leaves out `node` itself. A nested layout is visited but not
// entered, because the nodes inside it belong to its own timeline. The child list is walked live,
// so `function` must not add or remove children.
void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& function) {
    for (Node* child : node->getChildren()) {
        function(child);
        if (!dynamic_cast<GXLayerJson*>(child)) foreachNodeDescendant(child, function);
    }
}

GXActionTimeline* GXActionTimeline::create() { return make<GXActionTimeline>(); }

// ---- Reading ----

GXActionTimeline* GXActionTimeline::createActionTimeline(const JsonValue& content, std::string* error) {
    const JsonValue animation = content["Animation"];
    const int duration = animation["Duration"].asInt(0);
    // A layout without animation, or with a duration of 0, gives null and leaves `error`
    // untouched. That is how a caller can tell it from broken data, which sets the text when
    // `error` is given.
    if (duration < 1) return nullptr;
    const JsonValue list = content["AnimationList"];
    const JsonValue timelines = animation["Timelines"];
    if (!list.isArray() || !timelines.isArray()) {
        if (error) *error = list.isArray() ? "no \"Timelines\"" : "no \"AnimationList\"";
        return nullptr;
    }
    GXActionTimeline* action = create();
    action->setDuration(duration);
    action->setTimeSpeed(animation["Speed"].asFloat(1));
    for (size_t i = 0; i < list.size(); ++i) {
        const JsonValue range = list.at(i);
        action->addAnimationInfo({range["Name"].asString(), range["StartIndex"].asInt(0), range["EndIndex"].asInt(0)});
    }
    for (size_t i = 0; i < timelines.size(); ++i) {
        FrameTimeline* timeline = readTimeline(timelines.at(i), error);
        // One unreadable timeline gives up the whole action; `readTimeline` has already set the
        // reason.
        if (!timeline) return nullptr;
        action->addTimeline(timeline);
    }
    return action;
}

FrameTimeline* GXActionTimeline::readTimeline(const JsonValue& json, std::string* error) {
    const JsonValue property = json["Property"];
    const JsonValue frames = json["Frames"];
    if (!property.isString() || !frames.isArray()) {
        if (error) *error = property.isString() ? "a timeline without \"Frames\"" : "a timeline without \"Property\"";
        return nullptr;
    }
    FrameTimeline* timeline = FrameTimeline::create();
    // The tag ties the timeline to its node. A missing one reads as 0, which `stopAllNodeAction`
    // takes as not animated.
    timeline->setActionTag(json["ActionTag"].asInt(0));
    auto reader = frameReaders().find(property.asString());
    if (reader == frameReaders().end()) return timeline;  // a property that nothing animates: kept, empty
    for (size_t i = 0; i < frames.size(); ++i) {
        const JsonValue object = frames.at(i);
        Frame* frame = reader->second(object);
        frame->setFrameIndex(object["FrameIndex"].asInt(0));
        // A frame that doesn't mention "Tween" counts as tweened.
        frame->setTween(GXLayerJson::Json_getBool(object, "Tween", true));
        readFrameEasingData(frame, object);
        timeline->addFrame(frame);
    }
    return timeline;
}

void GXActionTimeline::readFrameEasingData(Frame* frame, const JsonValue& json) {
    const JsonValue easing = json["EasingData"];
    // Without easing data the frame keeps the tween type it was created with.
    if (!easing.exists()) return;
    frame->setTweenType(easing["Type"].asInt(0));
    // The curve's points sit beside the easing object, not inside it.
    const JsonValue points = json["Points"];
    if (!points.isArray()) return;
    // The points are flattened into x, y pairs in order: (0.2, 0.1) and (0.8, 0.9) become 0.2,
    // 0.1, 0.8, 0.9.
    std::vector<float> params;
    for (size_t i = 0; i < points.size(); ++i) {
        params.push_back(points.at(i)["X"].asFloat(0));
        params.push_back(points.at(i)["Y"].asFloat(0));
    }
    frame->setEasingParams(std::move(params));
}

Frame* GXActionTimeline::readVisibleFrame(const JsonValue& json) {
    auto* frame = VisibleFrame::create();
    frame->setVisible(GXLayerJson::Json_getBool(json, "Value", true));
    return frame;
}

Frame* GXActionTimeline::readPositionFrame(const JsonValue& json) {
    auto* frame = PositionFrame::create();
    frame->setPosition(readLayoutPoint(json));
    return frame;
}

Frame* GXActionTimeline::readScaleFrame(const JsonValue& json) {
    auto* frame = ScaleFrame::create();
    frame->setScale(Json_getFloatRound2(json, "X", 0), Json_getFloatRound2(json, "Y", 0));
    return frame;
}

Frame* GXActionTimeline::readRotationSkewFrame(const JsonValue& json) {
    auto* frame = RotationSkewFrame::create();
    frame->setSkew(Json_getFloatRound2(json, "X", 0), Json_getFloatRound2(json, "Y", 0));
    return frame;
}

Frame* GXActionTimeline::readColorFrame(const JsonValue& json) {
    auto* frame = ColorFrame::create();
    frame->setColor(readLayoutColor(json["Color"]));
    return frame;
}

Frame* GXActionTimeline::readEventFrame(const JsonValue& json) {
    auto* frame = EventFrame::create();
    frame->setEvent(json["Value"].asString());
    return frame;
}

Frame* GXActionTimeline::readTextureFrame(const JsonValue& json) {
    auto* frame = TextureFrame::create();
    const JsonValue file = json["TextureFile"];
    // A "Normal" picture is a file of its own and is resolved to its full path; for any other type
    // the frame takes the name under "Plist". A file that isn't found is logged and leaves an
    // empty texture name, while an empty path does so silently.
    if (file["Type"].asString() == "Normal") {
        const std::string path = file["Path"].asString();
        const std::string full = Files::instance().fullPath(path);
        if (full.empty() && !path.empty()) logError("timeline: no picture {}", path);
        frame->setTextureName(full);
    } else {
        frame->setTextureName(file["Plist"].asString());
    }
    return frame;
}

Frame* GXActionTimeline::readAlphaFrame(const JsonValue& json) {
    auto* frame = AlphaFrame::create();
    // The value has to lie within 0 to 255, since the cast keeps only the low eight bits. A
    // missing value means opaque.
    frame->setAlpha(static_cast<uint8_t>(json["Value"].asInt(kOpaque)));
    return frame;
}

Frame* GXActionTimeline::readAnchorPointFrame(const JsonValue& json) {
    auto* frame = AnchorPointFrame::create();
    frame->setAnchorPoint(readLayoutPoint(json));
    return frame;
}

Frame* GXActionTimeline::readZOrderFrame(const JsonValue& json) {
    auto* frame = ZOrderFrame::create();
    frame->setZOrder(json["Value"].asInt(0));
    return frame;
}

Frame* GXActionTimeline::readInnerActionFrame(const JsonValue& json) {
    auto* frame = GXInnerActionFrame::create();
    const std::string type = json["InnerActionType"].asString();
    // Any other type, a missing one included, falls to a single still frame.
    frame->setInnerActionType(type == "LoopAction"     ? InnerActionFrame::InnerActionType::LoopAction
                              : type == "NoLoopAction" ? InnerActionFrame::InnerActionType::NoLoopAction
                                                       : InnerActionFrame::InnerActionType::SingleFrame);
    frame->setSingleFrameIndex(json["SingleFrameIndex"].asInt(0));
    frame->setEnterWithName(true);
    // The key must match the layout data letter for letter. Without a name the frame gets
    // `kAllAnimation`, which plays the nested timeline from end to end.
    frame->setAnimationName(json["CurrentAniamtionName"].asString(GXInnerActionFrame::kAllAnimation));
    return frame;
}

// ---- Playing ----

GXActionTimeline* GXActionTimeline::clone() const {
    GXActionTimeline* copy = create();
    copyContentInto(copy);
    return copy;
}

// Framework nodes carry the tag in their `GXBase` part. For other nodes the user data pointer is
// itself the number, so it must not be dereferenced; null user data gives 0.
int GXActionTimeline::actionTagOf(Node* node) const {
    if (GXBase* base = GXBase::convertToGXBase(node)) return base->getAnimationActionTag();
    return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
}

void GXActionTimeline::forEachNodeBelow(Node* root, const std::function<void(Node*)>& visit) const {
    foreachNodeDescendant(root, visit);
}

void GXActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // A chosen target that is still alive receives all timelines, whatever their tags. If none was
    // set, or it has gone, the timelines are bound by tag below `target`.
    if (Node* only = _animationTarget.get()) {
        bindAllTimelines(only);
        return;
    }
    bindTimelines(target);
}

// A looping play is never done. With end frame 30 and steps of 1/60 s the end is 0.5 s: a summed
// time of 0.49995 passes thanks to the slack, where a bare comparison would wait one more step.
bool GXActionTimeline::isDone() const { return !isLoop() && _time + kTimeSlack >= getEndFrame() * frameInterval(); }

void GXActionTimeline::gotoFrame(Node* node, int) {
    startWithTarget(node);
    gotoFrameAndPause(0);
}

void GXActionTimeline::stopAllNodeAction(Node* node) {
    // The nodes are collected first and held by reference, so that stopping their actions cannot
    // disturb the walk or free a node still to come. Each one loses all its actions, not only
    // those this timeline drives.
    std::vector<RefPtr<Node>> animated;
    foreachNodeDescendant(node, [&](Node* each) {
        const int tag = actionTagOf(each);
        if (tag != 0 && getTimelines().count(tag)) animated.emplace_back(each);
    });
    for (const auto& each : animated) each->stopAllActions();
}

float GXActionTimeline::getAnimationDuration(const char* name) const {
    float frames = static_cast<float>(getDuration());
    if (name && *name) {
        if (!isAnimationInfoExists(name)) return 0;
        const AnimationInfo info = getAnimationInfo(name);
        frames = static_cast<float>(info.endIndex - info.startIndex);
    }
    return frames / (getTimeSpeed() * kFramesPerSecond);
}

void GXActionTimeline::removeOtherAnimationTimeline(const char* name, bool alsoFrames) {
    if (!name || !isAnimationInfoExists(name)) return;
    const AnimationInfo info = getAnimationInfo(name);
    // `removeTimeline` changes the container being read, so the loop below works on a copy that
    // also keeps each timeline alive.
    std::vector<RefPtr<FrameTimeline>> all;
    for (const auto& [tag, list] : getTimelines()) all.insert(all.end(), list.begin(), list.end());
    for (const auto& timeline : all) {
        const auto& frames = timeline->getFrames();
        if (frames.empty()) continue;
        // This relies on frames being in index order, the first lowest and the last highest. For a
        // range of 20 to 40, a timeline with keys from 0 to 15 goes, while one from 10 to 50 stays
        // because it overlaps.
        if (frames.back()->getFrameIndex() < info.startIndex || frames.front()->getFrameIndex() > info.endIndex) {
            removeTimeline(timeline.get());
            continue;
        }
        if (!alsoFrames) continue;
        // Copied because `removeFrame` edits the list. Keys on the range's two ends stay; a
        // timeline with keys only at 10 and 50 would be left empty by a range of 20 to 40.
        const std::vector<RefPtr<Frame>> copy = frames;
        for (const auto& frame : copy) {
            if (frame->getFrameIndex() < info.startIndex || frame->getFrameIndex() > info.endIndex) {
                timeline->removeFrame(frame.get());
            }
        }
    }
}

// ---- Position keys ----

void GXActionTimeline::forEachPositionTimeline(const std::function<void(FrameTimeline*)>& function) const {
    // Every timeline is visited, whatever its property. The callers pick out position keys with a
    // cast, and their `return` ends the work on one timeline only, not on the rest.
    for (const auto& [tag, list] : getTimelines()) {
        for (const auto& timeline : list) function(timeline.get());
    }
}

// Turns keys written relative to the node into keys around its present position. It belongs before
// the play moves the node, and once only, because offsets add up.
void GXActionTimeline::setPositionFrameRelative(Node* node) { setPositionFrameOffset(node->getPosition()); }

// Offsets accumulate: (10, 0) applied twice moves the keys by 20.
void GXActionTimeline::setPositionFrameOffset(Vec2 offset) {
    forEachPositionTimeline([&](FrameTimeline* timeline) {
        for (const auto& frame : timeline->getFrames()) {
            if (auto* key = dynamic_cast<PositionFrame*>(frame.get())) key->setPosition(key->getPosition() + offset);
        }
    });
}

void GXActionTimeline::setPositionFrameOffset(const std::string& name, Vec2 offset) {
    forEachPositionTimeline([&](FrameTimeline* timeline) {
        // The name is that of the bound node, so before binding nothing matches.
        if (!timeline->getNode() || timeline->getNode()->getName() != name) return;
        for (const auto& frame : timeline->getFrames()) {
            if (auto* key = dynamic_cast<PositionFrame*>(frame.get())) key->setPosition(key->getPosition() + offset);
        }
    });
}

// Makes each movement begin where its node stands now, by changing only the first position key.
// Timelines without a bound node are left alone.
void GXActionTimeline::setFirstKeyframePosition() {
    forEachPositionTimeline([&](FrameTimeline* timeline) {
        for (const auto& frame : timeline->getFrames()) {
            auto* key = dynamic_cast<PositionFrame*>(frame.get());
            if (!key || !timeline->getNode()) continue;
            key->setPosition(timeline->getNode()->getPosition());
            return;
        }
    });
}

void GXActionTimeline::setLastKeyframePosition(Vec2 position) {
    forEachPositionTimeline([&](FrameTimeline* timeline) {
        const auto& frames = timeline->getFrames();
        // Searched from the back, so the first position key met is the last one in time.
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if (auto* key = dynamic_cast<PositionFrame*>(it->get())) {
                key->setPosition(position);
                return;
            }
        }
    });
}

// `index` counts position keys from 0 and is not a frame number: with keys at frames 0, 12 and 30,
// index 1 is the one at 12. An index out of range changes nothing.
void GXActionTimeline::setKeyframePosition(int index, Vec2 position) {
    forEachPositionTimeline([&](FrameTimeline* timeline) {
        int seen = 0;
        for (const auto& frame : timeline->getFrames()) {
            auto* key = dynamic_cast<PositionFrame*>(frame.get());
            if (!key) continue;
            if (seen++ == index) {
                key->setPosition(position);
                return;
            }
        }
    });
}

// ---- Nested layouts ----

GXInnerActionFrame* GXInnerActionFrame::create() { return make<GXInnerActionFrame>(); }

Frame* GXInnerActionFrame::clone() const {
    auto* copy = create();
    copyInnerProperties(copy);
    return copy;
}

void GXInnerActionFrame::onEnter(const Frame*, int currentFrameIndex) {
    auto* nested = dynamic_cast<GXLayerJson*>(getNode());
    // The nested play starts only when the outer one enters exactly on this key. Nodes that are
    // not nested layouts, or have no timeline, are skipped.
    if (!nested || !nested->getActionTimeline() || currentFrameIndex != getFrameIndex()) return;
    // A clone is played, so the nested layout's own timeline is not used up or altered. It is run
    // before any jump to a frame, because starting it is what binds its timelines to nodes.
    GXActionTimeline* inner = nested->getActionTimeline()->clone();
    nested->runAction(inner);
    if (getInnerActionType() == InnerActionType::SingleFrame) {
        inner->gotoFrameAndPause(getSingleFrameIndex());
        return;
    }
    // These stand when the name is neither `kAllAnimation` nor a range the nested timeline knows.
    int start = getStartFrameIndex();
    int end = getEndFrameIndex();
    if (getAnimationName() == kAllAnimation) {
        start = 0;
        end = inner->getDuration();
    } else if (inner->isAnimationInfoExists(getAnimationName())) {
        const AnimationInfo info = inner->getAnimationInfo(getAnimationName());
        start = info.startIndex;
        end = info.endIndex;
    }
    // The nested play ends no later than the outer timeline does.
    const ActionTimeline* outer = getTimeline() ? getTimeline()->getActionTimeline() : nullptr;
    // With an outer duration of 100 and this key at 80, 20 frames remain. A nested range of 0 to
    // 50 then gives 20 + 0 - 50 < 0 and is cut to end at 20; a range of 5 to 15 is left whole.
    const int remaining = (outer ? outer->getDuration() : end) - getFrameIndex();
    if (remaining + start - end < 0) end = start + remaining;
    inner->gotoFrameAndPlay(start, end, getInnerActionType() == InnerActionType::LoopAction);
}

}  // namespace marevo
