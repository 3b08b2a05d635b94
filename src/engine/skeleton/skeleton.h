// A posed instance of skeleton data: bones with world transforms, slots with their attachments, and what to draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/skeleton/skeleton_data.h"

namespace marevo {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

    const BoneData& data() const { return _data; }
    Bone* parent() const { return _parent; }
    Skeleton& skeleton() const { return _skeleton; }

    /// The local values; code may write them, and they stay until an animation keys them.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;

    void setToSetupPose();
    /// From the local values and the parent's world transform, which must be up to date.
    void updateWorldTransform();

    /// The world transform: (x, y) goes to (a x + b y + worldX, c x + d y + worldY), in skeleton space.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    Affine worldTransform() const { return {a, c, b, d, worldX, worldY}; }
    /// Degrees of the bone's x and y axes in skeleton space.
    float worldRotationX() const;
    float worldScaleX() const;
    float worldScaleY() const;

    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;
    /// A direction in skeleton space as degrees in this bone's space, and back.
    float worldToLocalRotation(float worldDegrees) const;
    float localToWorldRotation(float localDegrees) const;

private:
    const BoneData& _data;
    Skeleton& _skeleton;
    Bone* _parent;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone);

    const SlotData& data() const { return _data; }
    Bone& bone() const { return _bone; }

    ColorF color{1, 1, 1, 1};

    const Attachment* attachment() const { return _attachment.get(); }
    const std::shared_ptr<Attachment>& sharedAttachment() const { return _attachment; }
    /// Null shows nothing. The slot keeps the attachment alive while it shows it.
    void setAttachment(std::shared_ptr<Attachment> attachment) { _attachment = std::move(attachment); }
    void setToSetupPose();

private:
    const SlotData& _data;
    Bone& _bone;
    std::shared_ptr<Attachment> _attachment;
};

struct SkeletonVertex {
    Vec2 position;  // skeleton space
    Vec2 uv;
    ColorF color;  // skeleton tint x slot colour x attachment colour
};

/// One visible slot's triangles: vertices [firstVertex, firstVertex + vertexCount), indices counted from the list's
/// first vertex.
struct SkeletonDrawPiece {
    const Slot* slot = nullptr;
    const AtlasPage* page = nullptr;
    BlendMode blend = BlendMode::Normal;
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

struct SkeletonDrawList {
    std::vector<SkeletonVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SkeletonDrawPiece> pieces;  // in draw order
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return _data; }

    /// Where the skeleton's origin lies and how it is scaled (a negative scale mirrors it).
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
    ColorF color{1, 1, 1, 1};

    std::vector<Bone>& bones() { return _bones; }
    const std::vector<Bone>& bones() const { return _bones; }
    std::vector<Slot>& slots() { return _slots; }
    const std::vector<Slot>& slots() const { return _slots; }
    /// Slots from back to front.
    std::vector<Slot*>& drawOrder() { return _drawOrder; }
    const std::vector<Slot*>& drawOrder() const { return _drawOrder; }

    /// Null when there is none of that name.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    Bone* rootBone() { return _bones.empty() ? nullptr : &_bones.front(); }

    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    const Skin* skin() const { return _skin; }
    /// Changes the skin; a slot showing an attachment takes the new skin's one of the same name. An empty name
    /// leaves only the default skin. False, changing nothing, when the skin is unknown.
    bool setSkin(std::string_view name);
    /// The attachment of that name for the slot: the skin's, else the default skin's; null when neither has it.
    std::shared_ptr<Attachment> getAttachment(int slot, std::string_view name) const;
    /// Shows the named attachment in the slot; an empty name shows nothing. False when either is unknown.
    bool setAttachment(std::string_view slot, std::string_view attachment);

    /// The box around the visible attachments (regions and meshes of slots that are not fully transparent), in
    /// the space of the skeleton's parent: (x, y) and the scale applied. Zero size when nothing is visible.
    Rect bounds() const;
    /// The triangles of every visible slot in draw order, into `out` (cleared first).
    void draw(SkeletonDrawList& out) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Slot*> _drawOrder;
    const Skin* _skin = nullptr;
    mutable std::vector<Vec2> _scratch;  // world vertices of one attachment, kept to spare an allocation a frame
};

}  // namespace marevo
