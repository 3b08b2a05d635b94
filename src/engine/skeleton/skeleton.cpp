/*
 * Poses a skeleton and turns it into triangles. Bones and slots start from the setup pose in the
 * shared data; after any change to a bone's local values, updateWorldTransform must run before
 * positions are read, as bounds and draw use the stored world matrices. Attachments are looked up
 * by slot and name, in the chosen skin first and then in the default one. bounds and draw both
 * walk the slots in draw order and build each shape in the same scratch buffer, so they must not
 * run at once on one skeleton.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marevo {

namespace {

constexpr float kRightAngle = 90;

float cosDegrees(float degrees) { return std::cos(toRadians(degrees)); }
float sinDegrees(float degrees) { return std::sin(toRadians(degrees)); }

ColorF times(ColorF p, ColorF q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

}  // namespace

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent) : _data(data), _skeleton(skeleton), _parent(parent) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    x = _data.x, y = _data.y, rotation = _data.rotation;
    scaleX = _data.scaleX, scaleY = _data.scaleY, shearX = _data.shearX, shearY = _data.shearY;
}

// Reads the parent's stored world matrix, so the parent must have been updated first. The result
// maps local to world as a, b over c, d: the first column is the bone's x axis, the second its y
// axis. At rotation 90 and scale 1 the local part is 0, -1 over 1, 0.
void Bone::updateWorldTransform() {
    // The local linear part: the bone's x axis turned by rotation + shearX, its y axis by rotation + 90 + shearY.
    const float la = cosDegrees(rotation + shearX) * scaleX, lc = sinDegrees(rotation + shearX) * scaleX;
    const float lb = cosDegrees(rotation + kRightAngle + shearY) * scaleY;
    const float ld = sinDegrees(rotation + kRightAngle + shearY) * scaleY;

    // The skeleton's own position and scale enter only at a root; other bones get them through
    // their parent.
    if (!_parent) {
        const Skeleton& s = _skeleton;
        a = la * s.scaleX, b = lb * s.scaleX, c = lc * s.scaleY, d = ld * s.scaleY;
        worldX = x * s.scaleX + s.x, worldY = y * s.scaleY + s.y;
        return;
    }
    const Bone& p = *_parent;
    // The position goes through the parent's full matrix in each transform mode; the modes below
    // change only what the bone's axes inherit.
    worldX = p.a * x + p.b * y + p.worldX;
    worldY = p.c * x + p.d * y + p.worldY;

    float pa = p.a, pb = p.b, pc = p.c, pd = p.d;
    switch (_data.transform) {
        case TransformMode::Normal: break;
        case TransformMode::OnlyTranslation: pa = 1, pb = 0, pc = 0, pd = 1; break;
        case TransformMode::NoRotationOrReflection:
        case TransformMode::NoScale:
        case TransformMode::NoScaleOrReflection: {
            // The length of the parent's x axis. The determinant is negative when the parent
            // mirrors.
            const float scaleOfX = std::sqrt(p.a * p.a + p.c * p.c);
            const float determinant = p.a * p.d - p.b * p.c;
            if (_data.transform == TransformMode::NoRotationOrReflection) {
                // Keeps the parent's scale without its turn. A parent turned by 90 degrees with
                // scales 2 and 3 has a 0, b -3, c 2, d 0: the length is 2 and the determinant 6,
                // which leaves 2 and 6 / 2 = 3 on the diagonal. The test avoids a division by zero
                // when the parent's x axis is flat.
                pa = scaleOfX, pb = 0, pc = 0, pd = scaleOfX > 0 ? std::abs(determinant) / scaleOfX : 0;
                break;
            }
            const float turn = std::atan2(p.c, p.a);
            // Rebuilds the parent as a pure turn with axes of length 1. NoScale keeps a mirroring
            // by turning the y axis round; NoScaleOrReflection drops it.
            const float flip = _data.transform == TransformMode::NoScale && determinant < 0 ? -1.f : 1.f;
            pa = std::cos(turn), pc = std::sin(turn), pb = -pc * flip, pd = pa * flip;
            break;
        }
    }
    a = pa * la + pb * lc, b = pa * lb + pb * ld;
    c = pc * la + pd * lc, d = pc * lb + pd * ld;
}

float Bone::worldRotationX() const { return toDegrees(std::atan2(c, a)); }
// Both scales are lengths and so never negative; a mirrored bone does not show in them.
float Bone::worldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::worldScaleY() const { return std::sqrt(b * b + d * d); }

Vec2 Bone::localToWorld(Vec2 local) const {
    return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
}

// Applies the inverse of the world matrix. A bone squashed flat, for instance by a scale of 0, has
// no inverse, and the default point is returned.
Vec2 Bone::worldToLocal(Vec2 world) const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {};
    const float dx = world.x - worldX, dy = world.y - worldY;
    return {(d * dx - b * dy) / determinant, (a * dy - c * dx) / determinant};
}

float Bone::worldToLocalRotation(float worldDegrees) const {
    // Sends the direction through the inverse matrix. The division by the determinant is left out
    // because atan2 needs only the direction, but its sign must stay.
    const float s = sinDegrees(worldDegrees), k = cosDegrees(worldDegrees);
    const float sign = a * d - b * c < 0 ? -1.f : 1.f;  // the inverse of a mirroring transform mirrors too
    return toDegrees(std::atan2(sign * (a * s - c * k), sign * (d * k - b * s)));
}

float Bone::localToWorldRotation(float localDegrees) const {
    const float s = sinDegrees(localDegrees), k = cosDegrees(localDegrees);
    return toDegrees(std::atan2(k * c + s * d, k * a + s * b));
}

// The attachment is not set here, as finding it takes the skeleton's skins; the skeleton's
// constructor does it through setToSetupPose once all slots exist.
Slot::Slot(const SlotData& data, Bone& bone) : _data(data), _bone(bone) { color = data.color; }

void Slot::setToSetupPose() {
    color = _data.color;
    const Skeleton& skeleton = _bone.skeleton();
    // A name that neither skin knows also leaves the slot empty.
    _attachment = _data.attachmentName.empty() ? nullptr : skeleton.getAttachment(_data.index, _data.attachmentName);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    _bones.reserve(_data->bones.size());  // bones point at their parents inside this vector
    // The parent's index must be lower than the bone's own, since its pointer is taken from the
    // bones already built.
    for (const BoneData& bone : _data->bones)
        _bones.emplace_back(bone, *this, bone.parent >= 0 ? &_bones[bone.parent] : nullptr);
    // The draw order keeps pointers into this vector, so it must not grow afterwards.
    _slots.reserve(_data->slots.size());
    for (const SlotData& slot : _data->slots) _slots.emplace_back(slot, _bones[slot.bone]);
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    const int index = _data->findBone(name);
    return index < 0 ? nullptr : &_bones[index];
}

Slot* Skeleton::findSlot(std::string_view name) {
    const int index = _data->findSlot(name);
    return index < 0 ? nullptr : &_slots[index];
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : _bones) bone.updateWorldTransform();  // parents come first
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : _bones) bone.setToSetupPose();
}

// Also puts the draw order back to the order of the data.
void Skeleton::setSlotsToSetupPose() {
    _drawOrder.clear();
    for (Slot& slot : _slots) {
        _drawOrder.push_back(&slot);
        slot.setToSetupPose();
    }
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = nullptr;
    if (!name.empty()) {
        // An unknown name changes nothing; an empty one takes the chosen skin away and leaves the
        // default skin.
        skin = _data->findSkin(name);
        if (!skin) return false;
    }
    const Skin* previous = _skin;
    // Set before the loop, because getAttachment below must already search the new skin.
    _skin = skin;
    for (Slot& slot : _slots) {
        // A slot keeps what it shows unless the new skin has an attachment of that name; a slot that showed
        // nothing before any skin was chosen takes its setup attachment from the new one.
        const Attachment* shown = slot.attachment();
        const std::string& wanted = shown ? shown->name() : slot.data().attachmentName;
        if (!shown && previous) continue;
        if (wanted.empty()) continue;
        if (std::shared_ptr<Attachment> found = getAttachment(slot.data().index, wanted)) slot.setAttachment(found);
    }
    return true;
}

std::shared_ptr<Attachment> Skeleton::getAttachment(int slot, std::string_view name) const {
    if (_skin)
        if (const auto& found = _skin->find(slot, name)) return found;
    if (_data->defaultSkin)
        if (const auto& found = _data->defaultSkin->find(slot, name)) return found;
    return nullptr;
}

// An empty attachment name clears the slot. An unknown slot or attachment gives false and leaves
// the slot as it was.
bool Skeleton::setAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    std::shared_ptr<Attachment> attachment = getAttachment(slot->data().index, attachmentName);
    if (!attachment) return false;
    slot->setAttachment(std::move(attachment));
    return true;
}

namespace {

/// The world positions of a drawn attachment, with its uvs, triangles, colour and page; false for one not drawn.
struct Shape {
    std::vector<Vec2>& positions;
    const std::vector<Vec2>* meshUVs = nullptr;
    const std::array<Vec2, 4>* quadUVs = nullptr;
    const std::vector<uint16_t>* triangles = nullptr;
    ColorF color;
    const AtlasPage* page = nullptr;
};

// Two triangles that share the diagonal from bottom-left to top-right, in the corner order of
// RegionAttachment.
constexpr std::array<uint16_t, 6> kQuadTriangles{0, 1, 2, 2, 3, 0};

// Fills the shape from what the slot shows. The positions are sized first, as computeWorldVertices
// writes through a bare pointer. The page is null for an attachment without a region, and bounding
// boxes give false.
bool shapeOf(const Slot& slot, Shape& shape) {
    const Attachment* attachment = slot.attachment();
    if (!attachment) return false;
    if (attachment->kind() == AttachmentKind::Region) {
        const auto& region = static_cast<const RegionAttachment&>(*attachment);
        shape.positions.resize(4);
        region.computeWorldVertices(slot, shape.positions.data());
        shape.quadUVs = &region.uvs();
        shape.color = region.color;
        shape.page = region.region() ? region.region()->page : nullptr;
        return true;
    }
    if (attachment->kind() == AttachmentKind::Mesh || attachment->kind() == AttachmentKind::LinkedMesh) {
        const auto& mesh = static_cast<const MeshAttachment&>(*attachment);
        shape.positions.resize(mesh.worldVertexCount);
        mesh.computeWorldVertices(slot, shape.positions.data());
        shape.meshUVs = &mesh.uvs();
        shape.triangles = &mesh.triangles;
        shape.color = mesh.color;
        shape.page = mesh.region() ? mesh.region()->page : nullptr;
        return true;
    }
    return false;
}

}  // namespace

Rect Skeleton::bounds() const {
    // Starts inside out, so the first point replaces all four limits; if left is still beyond
    // right at the end, no point was seen.
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    Shape shape{_scratch};
    for (const Slot* slot : _drawOrder) {
        // Only the slot's alpha counts here: a skeleton faded out through its own colour keeps its
        // bounds.
        if (slot->color.a <= 0 || !shapeOf(*slot, shape)) continue;
        for (const Vec2 p : shape.positions) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
    }
    if (left > right) return {};
    return {left, bottom, right - left, top - bottom};
}

// Refills the list from empty, one piece for each visible slot, in draw order.
void Skeleton::draw(SkeletonDrawList& out) const {
    out.vertices.clear();
    out.indices.clear();
    out.pieces.clear();
    Shape shape{_scratch};
    for (const Slot* slot : _drawOrder) {
        if (!shapeOf(*slot, shape)) continue;
        // The attachment's colour is part of the product, so transparency can be tested only after
        // shapeOf has run.
        const ColorF tint = times(times(color, slot->color), shape.color);
        if (tint.a <= 0) continue;
        SkeletonDrawPiece piece;
        piece.slot = slot;
        piece.page = shape.page;
        piece.blend = slot->data().blend;
        // Each index is raised by this value, because all pieces share one vertex list: in a piece
        // that starts at vertex 4, local index 2 is written as 6.
        piece.firstVertex = static_cast<uint32_t>(out.vertices.size());
        piece.vertexCount = static_cast<uint32_t>(shape.positions.size());
        piece.firstIndex = static_cast<uint32_t>(out.indices.size());
        for (size_t i = 0; i < shape.positions.size(); ++i) {
            const Vec2 uv = shape.quadUVs ? (*shape.quadUVs)[i] : (*shape.meshUVs)[i];
            out.vertices.push_back({shape.positions[i], uv, tint});
        }
        if (shape.triangles) {
            for (const uint16_t index : *shape.triangles) out.indices.push_back(piece.firstVertex + index);
        } else {
            for (const uint16_t index : kQuadTriangles) out.indices.push_back(piece.firstVertex + index);
        }
        piece.indexCount = static_cast<uint32_t>(out.indices.size()) - piece.firstIndex;
        out.pieces.push_back(piece);
    }
}

}  // namespace marevo
