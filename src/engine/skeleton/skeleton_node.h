// A scene-graph node that shows a skeleton: each step it advances the animation state and poses the skeleton, and
// it draws the visible slots through the renderer's batching. The framework's skeletal-animation node builds on it.
#pragma once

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

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    SkeletonNode() = default;

protected:
    bool initWithData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<void> keepAlive);

private:
    std::shared_ptr<void> _keepAlive;
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::shared_ptr<AnimationStateData> _mixes;
    std::unique_ptr<AnimationState> _state;
    SkeletonDrawList _list;          // reused every frame
    std::vector<Vertex> _vertices;   // the same in world points
    std::vector<uint16_t> _indices;  // of one piece
};

}  // namespace marevo
