// The framework's skeletal-animation node: a skeleton that can be touched, clicked and dragged like any framework
// node, with animations played and queued by name, nodes that follow its bones and pictures put into its slots.
#pragma once

#include "engine/skeleton/skeleton_node.h"
#include "framework/skeleton/gx_skeleton_data_cache.h"
#include "framework/touch/gx_base.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace marevo {

class Image;
class Texture;

/// The characters and most animated props of the game. Skeleton data comes from the skeleton-data cache and is
/// shared by every node of one file; a node holds its cache entry, so the purge between scenes keeps what lives on.
/// Slot and bone queries answer 255, a zero point, false or nothing for a name the skeleton lacks.
class GXSkeletonAnimation : public SkeletonNode, public GXBase {
public:
    /// `name`.json beside `name`.atlas.
    static GXSkeletonAnimation* createWithFile(const std::string& name, float scale);
    /// On the cache's data of the pair; null when it cannot be loaded. `scale` is not used.
    static GXSkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                               float scale);
    /// Loads the skeleton itself with an atlas already read; the node owns that data.
    static GXSkeletonAnimation* createWithFile(const std::string& skeletonFile, std::shared_ptr<Atlas> atlas,
                                               float scale);
    /// On a cache entry, which the node holds.
    static GXSkeletonAnimation* createWithData(GXSkeletonData* data);
    /// On skeleton data as given; `keepAlive` (its atlas) lives as long as the node.
    static GXSkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data,
                                               std::shared_ptr<void> keepAlive = {});

    GXSkeletonAnimation();
    ~GXSkeletonAnimation() override;

    int getGXInstanceType() const override { return kSkeleton; }

    void setSkeletonDataFile(const std::string& file) { _skeletonFile = file; }
    void setAtlasFile(const std::string& file) { _atlasFile = file; }
    const std::string& getSkeletonDataFile() const { return _skeletonFile; }
    const std::string& getAtlasFile() const { return _atlasFile; }
    bool isOwnsSkeletonData() const { return _ownsData; }
    GXSkeletonData* getSharedData() const { return _shared; }

    // ---- Playing ----
    /// Replaces what plays on the track; a reversed node runs forwards again. Null for an unknown name.
    std::shared_ptr<TrackEntry> playAnimation(const std::string& name, bool loop, int track);
    /// Queues after what the track plays, `delay` seconds as the runtime counts them.
    std::shared_ptr<TrackEntry> addAnimation(const std::string& name, bool loop, int track, float delay);
    /// Plays track 0 backwards from the animation's end.
    std::shared_ptr<TrackEntry> playAnimationReverse(const std::string& name, bool loop);
    void stopAnimation(int track) { state().clearTrack(track); }
    void stopAllAnimation() { state().clearTracks(); }
    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float timeScale) { setTimeScale(timeScale); }
    void pauseAnimation(const std::shared_ptr<TrackEntry>& entry);
    void resumeAnimation(const std::shared_ptr<TrackEntry>& entry, float timeScale);
    void seekAnimation(const std::shared_ptr<TrackEntry>& entry, float seconds);
    /// The last argument is not used.
    void setAnimationMix(const std::string& from, const std::string& to, float seconds, int unused = 0);
    /// The same mix between every ordered pair of two different names among the first `count`.
    void setAnimationMix(const std::vector<std::string>& names, int count, float seconds, int unused = 0);
    const Animation* getAnimation(const std::string& name) const;
    /// How long the named animation lasts in seconds; 0 when the skeleton has none of that name.
    float getAnimationDuration(const std::string& name) const;
    const EventData* getEvent(const std::string& name) const;
    /// The animation of the track's current entry, "" when none.
    std::string getPlayingAnimationName(int track) const;
    /// The animation that last started on the track, "" when none.
    std::string getAnimationName(int track) const;
    bool isSkeletonAniCompleted(int track) const;
    bool isAnimationLoop(int track) const;
    /// Seconds of the first key of the event (with that string value, when `text` is not empty) in the animation's
    /// event timelines (all of them for `timelineIndex` -1, else that one); -1 when there is none.
    float getAnimationEventTime(const std::string& animation, const std::string& event, const std::string& text,
                                int timelineIndex) const;

    // ---- Slots and bones ----
    void setSlotOpacity(const std::string& slot, uint8_t alpha);
    int getSlotOpacity(const std::string& slot);
    /// Fades the slot's alpha to `alpha` (0 to 255) over `seconds`.
    void slotFadeTo(const std::string& slot, float seconds, uint8_t alpha);
    void slotFadeIn(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 255); }
    void slotFadeOut(const std::string& slot, float seconds) { slotFadeTo(slot, seconds, 0); }
    void stopSlotFadeTo(const std::string& slot);
    void clearSlotFadeTo() { _fades.clear(); }
    /// The point of the slot's picture that lies on its bone's origin, normalised.
    Vec2 getSlotAnchorPoint(const std::string& slot);
    /// False, changing nothing, when the slot, the "root" bone or a region attachment is missing.
    bool getSlotInfo(const std::string& slot, Vec2* anchor, Vec2* position, Size* size, float* rotation);
    Vec2 getSlotPosition(const std::string& slot);
    Vec2 getSlotWorldPosition(const std::string& slot);
    Vec2 getBonePosition(const std::string& bone);
    Vec2 getBoneWorldPosition(const std::string& bone);

    /// The node follows the bone every frame: its place, and its turn and scale when asked. The node is not held:
    /// a binding whose node is gone is dropped.
    bool bindNodeToBone(Node* node, const std::string& bone, Vec2 offset, bool followRotation, float rotation,
                        bool followScale, float scale);
    /// The same for the bone of the slot, following the picture of a region attachment (the named one, else the
    /// current one, else the setup pose's).
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment,
                                  bool followRotation, bool followScale, Vec2 offset, float rotation, float scale);
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, bool followRotation, bool followScale,
                                  Vec2 offset, float rotation, float scale) {
        return bindNodeToSlotAttachment(node, slot, "", followRotation, followScale, offset, rotation, scale);
    }
    void removeBindNode(Node* node);

    /// Touches count in a rectangle of that size around the anchor.
    void setTouchAbleSize(const Size& size);

    // ---- Slot pictures ----
    /// Shows the picture `imageName` (a texture named in `SkeletonTextures`, else a file) in the slot, in the place
    /// of its setup picture, upside down with `flip`. Nothing, with an error line, when there is no such picture.
    void setSlotTexture(const std::string& slot, const std::string& imageName, const std::string& formatName,
                        bool flip);
    void setSlotTexture(const std::string& slot, Texture* texture, bool flip);
    /// Leaves the slot showing nothing.
    void clearSlotTexture(const std::string& slot);
    /// Paints the image over the attachment's rectangle of its atlas page (transparent with none): every node of
    /// that atlas shows it. The image must be RGBA of the rectangle's size.
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const Image* image);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& imageFile);

    /// The name-to-texture map of atlas pages.
    static void _addSlotAttachmentTexture(const std::string& name, Texture* texture) {
        SkeletonTextures::add(name, texture);
    }
    static void _removeSlotAttachmentTexture(const std::string& name) { SkeletonTextures::remove(name); }
    static Texture* _getSlotAttachmentTexture(const std::string& name) { return SkeletonTextures::get(name); }
    static void _clearSlotAttachmentTexture() { SkeletonTextures::clear(); }

    // ---- Geometry ----
    /// In the parent's space.
    Rect getBoundingBox() const;
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    Size getContentScaleSize() override;
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    void loadSpriteTextureAddSuffix(const char*, const char*, bool) override {}
    void loadSpriteTextureRemoveSuffix(const char*, bool) override {}

    // ---- Copies ----
    GXBase* clone(bool copyCallbacks, bool recursive) override;
    GXSkeletonAnimation* cloneWithSkeletonData(bool copyProperties, bool copyCallbacks);

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

protected:
    void onAnimationStateEvent(const AnimationEvent& event) override;

private:
    struct Binding {
        WeakRef<Node> node;
        Bone* root = nullptr;
        Bone* bone = nullptr;
        Vec2 offset;
        bool followRotation = false;
        float rotation = 0;
        bool followScale = false;
        float scale = 1;
        std::shared_ptr<const RegionAttachment> attachment;
    };
    struct Fade {
        Slot* slot = nullptr;
        float rate = 0;  // alpha a second
        float target = 0;
    };
    /// An attachment that `setSlotTexture` made, with the atlas and loader it came from.
    struct SlotImage {
        std::shared_ptr<Atlas> atlas;
        std::shared_ptr<RegionAttachment> attachment;
        std::unique_ptr<AtlasAttachmentLoader> loader;
    };

    static GXSkeletonAnimation* onData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<void> keepAlive);
    /// The attachment of that name of the slot, else its current one, else its setup pose's.
    std::shared_ptr<const Attachment> findAttachment(Slot& slot, const std::string& name);
    /// Forgets the picture made for the slot; true when there was one.
    bool disposeSlotImage(const Slot& slot);
    void followBindings();
    void stepFades(float seconds);

    bool _ownsData = true;
    GXSkeletonData* _shared = nullptr;  // held by `_keepAlive`, which outlives the skeleton that points into it
    std::shared_ptr<void> _keepAlive;   // what the node's data needs, for copies on the same data
    std::vector<SlotImage> _slotImages;
    std::vector<Binding> _bindings;
    std::vector<Fade> _fades;
    std::map<int, std::string> _startedNames;
    std::string _skeletonFile, _atlasFile;
};

}  // namespace marevo
