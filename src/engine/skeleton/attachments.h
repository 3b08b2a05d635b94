// What a slot shows: a picture on a rectangle, a picture on a mesh, or a polygon for hit tests.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/skeleton/atlas.h"

namespace marevo {

class Slot;
class Skeleton;

enum class AttachmentKind { Region, Mesh, LinkedMesh, BoundingBox };

class Attachment {
public:
    virtual ~Attachment() = default;
    AttachmentKind kind() const { return _kind; }
    const std::string& name() const { return _name; }

protected:
    Attachment(AttachmentKind kind, std::string name) : _kind(kind), _name(std::move(name)) {}

private:
    AttachmentKind _kind;
    std::string _name;
};

/// A picture on a rectangle placed in its slot's bone.
class RegionAttachment final : public Attachment {
public:
    RegionAttachment(std::string name, std::string path)
        : Attachment(AttachmentKind::Region, std::move(name)), path(std::move(path)) {}

    std::string path;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    ColorF color{1, 1, 1, 1};

    /// Takes the region's texture coordinates; `updateOffset` must follow for its trimming.
    void setRegion(const AtlasRegion* region);
    const AtlasRegion* region() const { return _region; }
    /// Places the corners from the placement fields and the region's trimming; call after changing either.
    void updateOffset();

    /// The four corners in the bone's space: bottom-left, top-left, top-right, bottom-right.
    const std::array<Vec2, 4>& corners() const { return _corners; }
    const std::array<Vec2, 4>& uvs() const { return _uvs; }
    /// The corners carried through the slot's bone into skeleton space.
    void computeWorldVertices(const Slot& slot, Vec2* out) const;

private:
    const AtlasRegion* _region = nullptr;
    std::array<Vec2, 4> _corners{};
    std::array<Vec2, 4> _uvs{};
};

/// Vertices either in the slot's bone (plain) or weighted over several bones.
class VertexAttachment : public Attachment {
public:
    /// Empty for plain vertices; else per vertex its count of bones and their indices.
    std::vector<int> bones;
    /// Plain: x, y per vertex. Weighted: x, y, weight per bone of each vertex, in the order of `bones`.
    std::vector<float> vertices;
    int worldVertexCount = 0;

    bool weighted() const { return !bones.empty(); }
    /// All vertices in skeleton space, `worldVertexCount` points.
    void computeWorldVertices(const Slot& slot, Vec2* out) const;

protected:
    using Attachment::Attachment;
};

/// A picture on a triangle mesh.
class MeshAttachment final : public VertexAttachment {
public:
    MeshAttachment(AttachmentKind kind, std::string name, std::string path)
        : VertexAttachment(kind, std::move(name)), path(std::move(path)) {}

    std::string path;
    /// u, v per vertex across the region's original size, as the file writes them.
    std::vector<float> regionUVs;
    std::vector<uint16_t> triangles;
    int hullLength = 0;
    std::vector<int> edges;
    float width = 0, height = 0;
    ColorF color{1, 1, 1, 1};

    /// For a linked mesh, the mesh whose geometry it shares; read from it when the skeleton is loaded.
    const MeshAttachment* parentMesh = nullptr;

    void setRegion(const AtlasRegion* region);
    const AtlasRegion* region() const { return _region; }
    /// Turns the region's coordinates into page texture coordinates; call after the region or `regionUVs` change.
    void updateUVs();
    const std::vector<Vec2>& uvs() const { return _uvs; }
    /// Takes the geometry of the parent mesh (vertices, bones, triangles, uvs, hull, edges, size).
    void linkTo(const MeshAttachment& parent);

private:
    const AtlasRegion* _region = nullptr;
    std::vector<Vec2> _uvs;
};

/// A polygon for hit tests; never drawn.
class BoundingBoxAttachment final : public VertexAttachment {
public:
    explicit BoundingBoxAttachment(std::string name) : VertexAttachment(AttachmentKind::BoundingBox, std::move(name)) {}
    ColorF color{1, 1, 1, 1};
};

/// Makes attachments with their atlas regions. The skeleton reader asks it; so may code that replaces a picture.
class AtlasAttachmentLoader {
public:
    explicit AtlasAttachmentLoader(std::shared_ptr<Atlas> atlas) : _atlas(std::move(atlas)) {}

    /// Each gives null when the atlas lacks the region at `path`.
    std::shared_ptr<RegionAttachment> newRegionAttachment(const std::string& name, const std::string& path) const;
    std::shared_ptr<MeshAttachment> newMeshAttachment(AttachmentKind kind, const std::string& name,
                                                      const std::string& path) const;
    std::shared_ptr<BoundingBoxAttachment> newBoundingBoxAttachment(const std::string& name) const;
    const std::shared_ptr<Atlas>& atlas() const { return _atlas; }

private:
    const AtlasRegion* region(const std::string& path) const;
    std::shared_ptr<Atlas> _atlas;
};

}  // namespace marevo
