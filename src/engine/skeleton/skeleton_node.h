// A scene-graph node that shows a skeleton: each step it advances the animation state and poses the skeleton, and
// it draws the visible slots through the renderer's batching. The framework's skeletal-animation node builds on it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/render/blend.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"

namespace marevo {

class Texture;

/// Textures that atlas pages find under a name before any file is looked for: pictures made at run time that a
/// slot shows. The map does not hold its textures. Main thread only.
class SkeletonTextures {
public:
    /// Keeps an entry that is already there.
    static void add(const std::string& name, Texture* texture);
    static void remove(const std::string& name);
    /// Null when there is none of that name.
    static Texture* get(const std::string& name);
    static void clear();
};

/// The page loader of every atlas that the engine reads: a texture named in `SkeletonTextures` first, else the
/// texture cache's picture of the file. The page holds its texture until the atlas is gone.
class TexturePageLoader final : public AtlasPageLoader {
public:
    static TexturePageLoader& instance();
    bool load(AtlasPage& page, const std::string& path) override;
    void unload(AtlasPage& page) override;
};

/// The blend function of a slot's blend mode, for colours multiplied by their alpha or not.
BlendFunc blendFuncOf(BlendMode mode, bool premultiplied);

class SkeletonNode : public Node {
public:
    /// Loads the skeleton with its own atlas. Null, with an error line naming the file, when either cannot be read.
    static SkeletonNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile);
    /// On data loaded elsewhere; `keepAlive` (the atlas and loader the data came with) lives as long as the node.
    static SkeletonNode* createWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<void> keepAlive = {});

    Skeleton& skeleton() { return *_skeleton; }
    AnimationState& state() { return *_state; }
    AnimationStateData& mixes() { return *_mixes; }
    const std::shared_ptr<const SkeletonData>& data() const { return _data; }

    /// Scales the time of every track.
    void setTimeScale(float scale) { _state->timeScale = scale; }
    float getTimeScale() const { return _state->timeScale; }

    /// The box around the visible attachments in the parent's space.
    Rect getSkeletonBoundingBox() const;

    /// The node's listener of one kind of event, heard for every track; an empty one removes it. Listeners may
    /// change animations and listeners, also their own, while they are called.
    void setListener(AnimationEventType type, AnimationListener listener);
    /// A listener of one kind for one entry alone; it is dropped when the entry ends.
    void setTrackListener(const std::shared_ptr<TrackEntry>& entry, AnimationEventType type,
                          AnimationListener listener);

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    SkeletonNode() = default;

protected:
    bool initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<void> keepAlive);
    /// Every event of the animation state: calls the node's listener of its kind. Kinds built on this node add
    /// their own handling around it.
    virtual void onAnimationStateEvent(const AnimationEvent& event);
    /// Every event of an entry that was given a listener through `setTrackListener`: calls that listener.
    virtual void onTrackEntryEvent(const AnimationEvent& event);

private:
    static constexpr size_t kEventKinds = 5;
    using Listeners = std::array<AnimationListener, kEventKinds>;

    std::shared_ptr<void> _keepAlive;
    Listeners _listeners;
    struct TrackListeners {
        std::weak_ptr<TrackEntry> entry;  // tells a live entry from a new one at the same address
        Listeners listeners;
    };
    std::map<const TrackEntry*, TrackListeners> _trackListeners;
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::shared_ptr<AnimationStateData> _mixes;
    std::unique_ptr<AnimationState> _state;
    SkeletonDrawList _list;          // reused every frame
    std::vector<Vertex> _vertices;   // the same in world points
    std::vector<uint16_t> _indices;  // of one piece
};

}  // namespace marevo
