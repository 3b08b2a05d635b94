/*
 * Places pictures and polygons in skeleton space and maps atlas regions to texture coordinates.
 * The attachment loader finds a region by path and gives it to a new attachment, which keeps a
 * plain pointer to it, so the atlas must outlive the attachment. Corners and texture coordinates
 * are worked out ahead and stored, while computeWorldVertices carries the points through the bones
 * at each call and so needs bones whose world transforms are up to date.
 */
#include "engine/skeleton/attachments.h"

#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace marevo {

namespace {

/// Page coordinates of a point of a region's picture, (s, t) from its top-left corner as shares of its size.
Vec2 pagePoint(const AtlasRegion& region, float s, float t) {
    if (region.rotate)  // stored turned clockwise: the picture's right runs down the page, its bottom to the left
        return {region.u2 - t * (region.u2 - region.u), region.v + s * (region.v2 - region.v)};
    return {region.u + s * (region.u2 - region.u), region.v + t * (region.v2 - region.v)};
}

}  // namespace

// Null forgets the region but leaves the old texture coordinates in place. The corners do not
// change here.
void RegionAttachment::setRegion(const AtlasRegion* region) {
    _region = region;
    if (!region) return;
    // Corners in the order of `corners`: bottom-left, top-left, top-right, bottom-right.
    _uvs = {pagePoint(*region, 0, 1), pagePoint(*region, 0, 0), pagePoint(*region, 1, 0), pagePoint(*region, 1, 1)};
}

// Example: width and height 200 at scale 1, for a region of 80 by 60 trimmed from 100 by 100 with
// offset 10, 20. One picture pixel is 2 units, so left is -100 + 20 = -80, right 80, bottom -100 +
// 40 = -60 and top 60. Without a region, or with an original side of 0, the picture fills the
// whole rectangle.
void RegionAttachment::updateOffset() {
    float trimmedWidth = width, trimmedHeight = height, originalWidth = width, originalHeight = height;
    float offsetX = 0, offsetY = 0;
    if (_region && _region->originalWidth != 0 && _region->originalHeight != 0) {
        trimmedWidth = static_cast<float>(_region->width), trimmedHeight = static_cast<float>(_region->height);
        originalWidth = static_cast<float>(_region->originalWidth);
        originalHeight = static_cast<float>(_region->originalHeight);
        offsetX = static_cast<float>(_region->offsetX), offsetY = static_cast<float>(_region->offsetY);
    }
    // The attachment's size stands for the original picture; the trimmed part sits inside it at its offset. A
    // negative original height (with an offset of the same) turns the picture upside down.
    const float unitX = originalWidth != 0 ? width / originalWidth * scaleX : 0;
    const float unitY = originalHeight != 0 ? height / originalHeight * scaleY : 0;
    const float left = -width / 2 * scaleX + offsetX * unitX, bottom = -height / 2 * scaleY + offsetY * unitY;
    const float right = left + trimmedWidth * unitX, top = bottom + trimmedHeight * unitY;
    // Scale is already in the corners, so they turn about the attachment's own centre, which x and
    // y then place in the bone.
    const float radians = toRadians(rotation);
    const Vec2 centre{x, y};
    _corners = {centre + Vec2(left, bottom).rotated(radians), centre + Vec2(left, top).rotated(radians),
                centre + Vec2(right, top).rotated(radians), centre + Vec2(right, bottom).rotated(radians)};
}

void RegionAttachment::computeWorldVertices(const Slot& slot, Vec2* out) const {
    const Bone& bone = slot.bone();
    for (size_t i = 0; i < _corners.size(); ++i) out[i] = bone.localToWorld(_corners[i]);
}

void VertexAttachment::computeWorldVertices(const Slot& slot, Vec2* out) const {
    if (!weighted()) {
        const Bone& bone = slot.bone();
        for (int i = 0; i < worldVertexCount; ++i) out[i] = bone.localToWorld({vertices[2 * i], vertices[2 * i + 1]});
        return;
    }
    const std::vector<Bone>& skeletonBones = slot.bone().skeleton().bones();
    // Two cursors run through the packed lists: b over counts and bone indices, f over triples of
    // x, y, weight. With bones 2, 0, 3, 1, 5 the first vertex blends bones 0 and 3 and the second
    // follows bone 5, using nine floats in all. Weights are applied as given, without being
    // brought to a sum of 1.
    size_t b = 0, f = 0;
    for (int i = 0; i < worldVertexCount; ++i) {
        Vec2 sum;
        for (int n = bones[b++]; n > 0; --n, f += 3) {
            const Bone& bone = skeletonBones[bones[b++]];
            sum += bone.localToWorld({vertices[f], vertices[f + 1]}) * vertices[f + 2];
        }
        out[i] = sum;
    }
}

void MeshAttachment::setRegion(const AtlasRegion* region) {
    _region = region;
    updateUVs();
}

// The number of results follows regionUVs, so a mesh whose regionUVs are still empty gets none.
// Without a region the coordinates pass through unchanged.
void MeshAttachment::updateUVs() {
    _uvs.resize(regionUVs.size() / 2);
    for (size_t i = 0; i < _uvs.size(); ++i) {
        const float s = regionUVs[2 * i], t = regionUVs[2 * i + 1];
        _uvs[i] = _region ? pagePoint(*_region, s, t) : Vec2(s, t);
    }
}

// The lists are copied, so later changes to the parent do not arrive here. The mesh keeps its own
// region, path and colour, which is why the texture coordinates are worked out again at the end.
void MeshAttachment::linkTo(const MeshAttachment& parent) {
    parentMesh = &parent;
    bones = parent.bones;
    vertices = parent.vertices;
    worldVertexCount = parent.worldVertexCount;
    regionUVs = parent.regionUVs;
    triangles = parent.triangles;
    hullLength = parent.hullLength;
    edges = parent.edges;
    width = parent.width, height = parent.height;
    updateUVs();
}

const AtlasRegion* AtlasAttachmentLoader::region(const std::string& path) const {
    return _atlas ? _atlas->findRegion(path) : nullptr;
}

std::shared_ptr<RegionAttachment> AtlasAttachmentLoader::newRegionAttachment(const std::string& name,
                                                                             const std::string& path) const {
    const AtlasRegion* found = region(path);
    if (!found) return nullptr;
    auto attachment = std::make_shared<RegionAttachment>(name, path);
    // Only the texture coordinates are ready after this; the corners stay at zero until the caller
    // has set the placement and called updateOffset.
    attachment->setRegion(found);
    return attachment;
}

std::shared_ptr<MeshAttachment> AtlasAttachmentLoader::newMeshAttachment(AttachmentKind kind, const std::string& name,
                                                                         const std::string& path) const {
    const AtlasRegion* found = region(path);
    if (!found) return nullptr;
    auto attachment = std::make_shared<MeshAttachment>(kind, name, path);
    // regionUVs is still empty here, so the caller must call updateUVs or linkTo once the geometry
    // is known.
    attachment->setRegion(found);
    return attachment;
}

std::shared_ptr<BoundingBoxAttachment> AtlasAttachmentLoader::newBoundingBoxAttachment(const std::string& name) const {
    return std::make_shared<BoundingBoxAttachment>(name);
}

}  // namespace marevo
