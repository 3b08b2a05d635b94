/*
 * Turns skeleton JSON into SkeletonData, checking names, ranges and types on the way. A single
 * Reader walks the sections in dependency order: each section resolves names against those read
 * before it, and linked meshes wait in a list until the skins are all in. Any bad input throws a
 * Refusal from however deep the reading is, and readText turns it into an error text, a log line
 * and a null result. A caller therefore gets a whole skeleton or nothing. Lengths are multiplied
 * by the load scale as they are read, while angles, scale factors and weights are not.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace marevo {

namespace {

constexpr int kFormatMajor = 1;

// Thrown by refuse() and caught in readText, so the nested readers need no error results to pass
// up. It does not derive from std::exception, and other exceptions go past that handler.
struct Refusal {
    std::string what;
};

// Being noreturn lets callers go on as if the check had passed: a pointer tested just before may
// be dereferenced, and named() needs no return after its loop.
[[noreturn]] void refuse(std::string what) { throw Refusal{std::move(what)}; }

// An absent or null value gives the fallback, but a value of the wrong type is refused instead of
// being replaced. The result is finite whenever the fallback is, which integer() and the key time
// checks rely on.
float number(const JsonValue& object, std::string_view key, float fallback) {
    const JsonValue value = object[key];
    if (!value.exists() || value.isNull()) return fallback;
    if (!value.isNumber()) refuse(std::string(key) + " is not a number");
    const float n = value.asFloat(fallback);
    if (!std::isfinite(n)) refuse(std::string(key) + " is not finite");
    return n;
}

float requiredNumber(const JsonValue& object, std::string_view key, std::string_view owner) {
    if (!object[key].exists()) refuse(std::string(owner) + " lacks " + std::string(key));
    return number(object, key, 0);
}

int integer(const JsonValue& object, std::string_view key, int fallback) {
    const float n = number(object, key, static_cast<float>(fallback));
    // The bound keeps the cast below within the range of int, and leaves room for readDrawOrder to
    // add a slot index to an offset without overflow. 2.5 is refused, -3 passes.
    if (n != std::floor(n) || std::abs(n) > 1e9f) refuse(std::string(key) + " is not a whole number");
    return static_cast<int>(n);
}

std::string text(const JsonValue& object, std::string_view key, const std::string& fallback = {}) {
    const JsonValue value = object[key];
    if (!value.exists() || value.isNull()) return fallback;
    if (!value.isString()) refuse(std::string(key) + " is not a string");
    return value.asString();
}

// An empty string counts as missing. Bone and slot names are thus never empty, which lets an empty
// parent or attachment name stand for none.
std::string requiredText(const JsonValue& object, std::string_view key, std::string_view owner) {
    const std::string value = text(object, key);
    if (value.empty()) refuse(std::string(owner) + " lacks " + std::string(key));
    return value;
}

// Two hex digits a channel, each divided by 255. Six digits leave alpha at 1: "ff8000" gives 1,
// 128/255 (about 0.502), 0 and 1. A missing colour is opaque white.
ColorF colour(const JsonValue& object, std::string_view key) {
    const std::string hex = text(object, key, "ffffffff");
    if (hex.size() != 6 && hex.size() != 8) refuse("colour " + hex + " is not RRGGBBAA");
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned byte = 0;
        const char* start = hex.data() + 2 * i;
        const auto [end, error] = std::from_chars(start, start + 2, byte, 16);
        // from_chars stops at the first character that is no hex digit and still reports success,
        // so "1g" would pass as 1 without the test that both characters were used.
        if (error != std::errc() || end != start + 2) refuse("colour " + hex + " is not RRGGBBAA");
        channels[i] = byte / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// A missing list comes back empty, so a caller that needs entries has to test for that itself, as
// the mesh code does for uvs and triangles.
std::vector<float> numbers(const JsonValue& object, std::string_view key, float scale = 1) {
    const JsonValue array = object[key];
    if (!array.exists()) return {};
    if (!array.isArray()) refuse(std::string(key) + " is not a list");
    std::vector<float> out(array.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const JsonValue item = array.at(i);
        if (!item.isNumber() || !std::isfinite(item.asFloat())) refuse(std::string(key) + " holds a non-number");
        out[i] = item.asFloat() * scale;
    }
    return out;
}

// Maps a word of the file to its enum value by a linear search through pairs. The return type
// comes from the table's second member, so one function serves every table here; `what` only words
// the refusal.
template <class Table>
auto named(const Table& table, const std::string& name, std::string_view what) {
    for (const auto& row : table)
        if (row.first == name) return row.second;
    refuse("unknown " + std::string(what) + " " + name);
}

const std::pair<std::string_view, TransformMode> kTransforms[] = {
    {"normal", TransformMode::Normal},
    {"onlyTranslation", TransformMode::OnlyTranslation},
    {"noRotationOrReflection", TransformMode::NoRotationOrReflection},
    {"noScale", TransformMode::NoScale},
    {"noScaleOrReflection", TransformMode::NoScaleOrReflection}};
const std::pair<std::string_view, BlendMode> kBlends[] = {{"normal", BlendMode::Normal},
                                                          {"additive", BlendMode::Additive},
                                                          {"multiply", BlendMode::Multiply},
                                                          {"screen", BlendMode::Screen}};
const std::pair<std::string_view, AttachmentKind> kKinds[] = {{"region", AttachmentKind::Region},
                                                              {"mesh", AttachmentKind::Mesh},
                                                              {"linkedmesh", AttachmentKind::LinkedMesh},
                                                              {"boundingbox", AttachmentKind::BoundingBox}};

// Holds the state of one load: the data being built, the linked meshes still waiting for their
// parents, and the name of the current animation for error texts. It keeps a reference to the
// loader, which must outlive it.
class Reader {
public:
    Reader(const AtlasAttachmentLoader& loader, float scale) : _loader(loader), _scale(scale) {}

    std::shared_ptr<SkeletonData> read(const JsonValue& root) {
        if (!root.isObject()) refuse("the file is not an object");
        // The members are filled in place through _data. If a section refuses, the half-built
        // skeleton goes away with the Reader and the caller never sees it.
        _data = std::make_shared<SkeletonData>();
        // The order matters. Slots look up bones, skins look up slots and check bone indices, and
        // animations look up bones, slots, attachments and events. Moving a section ahead of one
        // it names would make valid files fail as naming unknown things.
        readHeader(root["skeleton"]);
        readBones(root["bones"]);
        readSlots(root["slots"]);
        readSkins(root["skins"]);
        readEvents(root["events"]);
        readAnimations(root["animations"]);
        // A member is not moved implicitly on return; the move hands over the Reader's reference
        // instead of adding one.
        return std::move(_data);
    }

private:
    void readHeader(const JsonValue& header) {
        if (!header.isObject()) refuse("no skeleton header");
        _data->version = requiredText(header, "version", "the header");
        int major = 0;
        const auto [end, error] =
            std::from_chars(_data->version.data(), _data->version.data() + _data->version.size(), major);
        // Only the leading digits are parsed, so "1.4" yields 1 and passes, while "2.0" yields 2
        // and "10.1" yields 10, both refused. Text that does not start with a number sets error.
        if (error != std::errc() || major != kFormatMajor) refuse("format version " + _data->version + " is not 1.x");
        (void)end;
        _data->hash = text(header, "hash");
        _data->x = number(header, "x", 0), _data->y = number(header, "y", 0);
        _data->width = number(header, "width", 0), _data->height = number(header, "height", 0);
    }

    // Guarantees that a parent has a lower index than its children and that bone 0 is the single
    // root with parent -1. Walking the bones from front to back therefore meets every parent
    // before its children.
    void readBones(const JsonValue& bones) {
        if (!bones.isArray() || bones.size() == 0) refuse("no bones");
        for (size_t i = 0; i < bones.size(); ++i) {
            const JsonValue json = bones.at(i);
            BoneData bone;
            bone.name = requiredText(json, "name", "a bone");
            // The index equals the position in the list, which is also what findBone returns and
            // what slots, weights and timelines store.
            bone.index = static_cast<int>(i);
            if (_data->findBone(bone.name) >= 0) refuse("bone " + bone.name + " is declared twice");
            const std::string parent = text(json, "parent");
            if (!parent.empty()) {
                // The current bone is not in the list yet, so the search sees only earlier ones. A
                // bone naming itself, a later bone or an unknown one all end in the same refusal,
                // which rules out cycles.
                bone.parent = _data->findBone(parent);
                if (bone.parent < 0) refuse("bone " + bone.name + " comes before its parent " + parent);
            } else if (i > 0) {
                refuse("bone " + bone.name + " has no parent");
            }
            // Only lengths and positions take the load scale. Scaling the scale factors too would
            // apply it again at each level of the hierarchy.
            bone.length = number(json, "length", 0) * _scale;
            bone.x = number(json, "x", 0) * _scale, bone.y = number(json, "y", 0) * _scale;
            bone.rotation = number(json, "rotation", 0);
            bone.scaleX = number(json, "scaleX", 1), bone.scaleY = number(json, "scaleY", 1);
            bone.shearX = number(json, "shearX", 0), bone.shearY = number(json, "shearY", 0);
            bone.transform = named(kTransforms, text(json, "transform", "normal"), "transform");
            _data->bones.push_back(std::move(bone));
        }
    }

    void readSlots(const JsonValue& slots) {
        if (!slots.exists()) return;
        if (!slots.isArray()) refuse("slots is not a list");
        for (size_t i = 0; i < slots.size(); ++i) {
            const JsonValue json = slots.at(i);
            SlotData slot;
            slot.name = requiredText(json, "name", "a slot");
            slot.index = static_cast<int>(i);
            if (_data->findSlot(slot.name) >= 0) refuse("slot " + slot.name + " is declared twice");
            const std::string bone = requiredText(json, "bone", "slot " + slot.name);
            slot.bone = _data->findBone(bone);
            if (slot.bone < 0) refuse("slot " + slot.name + " names no bone " + bone);
            slot.color = colour(json, "color");
            // Kept as a name for now, since the skins that could confirm it have not been read.
            slot.attachmentName = text(json, "attachment");
            slot.blend = named(kBlends, text(json, "blend", "normal"), "blend");
            _data->slots.push_back(std::move(slot));
        }
    }

    // The nesting in the file is skin, then slot name, then attachment name. Slot names become
    // indices here, so the skin's keys are index and name.
    void readSkins(const JsonValue& skins) {
        if (!skins.exists()) return;
        if (!skins.isObject()) refuse("skins is not an object");
        for (size_t s = 0; s < skins.size(); ++s) {
            auto skin = std::make_unique<Skin>(std::string(skins.nameAt(s)));
            const JsonValue slots = skins.at(s);
            if (!slots.isObject()) refuse("skin " + skin->name() + " is not an object");
            for (size_t i = 0; i < slots.size(); ++i) {
                const std::string slotName(slots.nameAt(i));
                const int slot = _data->findSlot(slotName);
                if (slot < 0) refuse("skin " + skin->name() + " names no slot " + slotName);
                const JsonValue attachments = slots.at(i);
                if (!attachments.isObject()) refuse("slot " + slotName + " of a skin is not an object");
                for (size_t a = 0; a < attachments.size(); ++a) {
                    const std::string name(attachments.nameAt(a));
                    skin->add(slot, name, readAttachment(attachments.at(a), skin->name(), slot, name));
                }
            }
            // The raw pointer stays good after the move below: moving a unique_ptr, or growing the
            // vector that holds it, leaves the Skin itself where it is.
            if (skin->name() == "default") _data->defaultSkin = skin.get();
            _data->skins.push_back(std::move(skin));
        }
        // Has to wait until every skin is stored, because a linked mesh may name a parent in a
        // skin that comes later in the file.
        linkMeshes();
        for (const SlotData& slot : _data->slots)
            if (!slot.attachmentName.empty() && !anySkinHas(slot.index, slot.attachmentName))
                refuse("slot " + slot.name + " shows no attachment " + slot.attachmentName);
    }

    // Builds one attachment through the loader and fills it from the JSON. The type defaults to
    // region and the path to the attachment's own name. A linked mesh is returned before its
    // geometry is known and completed later by linkMeshes.
    std::shared_ptr<Attachment> readAttachment(const JsonValue& json, const std::string& skin, int slot,
                                               const std::string& name) {
        if (!json.isObject()) refuse("attachment " + name + " is not an object");
        const AttachmentKind kind = named(kKinds, text(json, "type", "region"), "attachment type");
        const std::string path = text(json, "path", name);
        // Throws by way of refuse(), so the lines after each `if (!...) lacksRegion()` run only
        // with a non-null attachment.
        auto lacksRegion = [&]() { refuse("attachment " + name + " has no region " + path + " in the atlas"); };
        switch (kind) {
            case AttachmentKind::Region: {
                auto region = _loader.newRegionAttachment(name, path);
                if (!region) lacksRegion();
                region->x = number(json, "x", 0) * _scale, region->y = number(json, "y", 0) * _scale;
                region->rotation = number(json, "rotation", 0);
                region->scaleX = number(json, "scaleX", 1), region->scaleY = number(json, "scaleY", 1);
                region->width = requiredNumber(json, "width", "attachment " + name) * _scale;
                region->height = requiredNumber(json, "height", "attachment " + name) * _scale;
                region->color = colour(json, "color");
                region->updateOffset();
                return region;
            }
            case AttachmentKind::Mesh:
            case AttachmentKind::LinkedMesh: {
                auto mesh = _loader.newMeshAttachment(kind, name, path);
                if (!mesh) lacksRegion();
                mesh->color = colour(json, "color");
                mesh->width = number(json, "width", 0) * _scale, mesh->height = number(json, "height", 0) * _scale;
                if (kind == AttachmentKind::LinkedMesh) {
                    // The list shares ownership of the very mesh that goes into the skin, so
                    // linking it later also completes the skin's entry. Uvs, vertices and
                    // triangles of a linked mesh are not read here. The slot is kept because the
                    // parent is looked up in the same slot.
                    _links.push_back({mesh, text(json, "skin", "default"), slot, requiredText(json, "parent", name)});
                    return mesh;
                }
                mesh->regionUVs = numbers(json, "uvs");
                if (mesh->regionUVs.empty() || mesh->regionUVs.size() % 2) refuse("mesh " + name + " has no uv pairs");
                // The uv pairs set the vertex count for the rest of the mesh: 8 uv numbers mean 4
                // vertices, so triangle corners must be 0 to 3, and plain vertices must hold 8
                // numbers.
                const int count = static_cast<int>(mesh->regionUVs.size() / 2);
                readVertices(json, *mesh, count, name);
                for (const float index : numbers(json, "triangles")) {
                    if (index < 0 || index >= count || index != std::floor(index))
                        refuse("mesh " + name + " has a triangle corner out of range");
                    mesh->triangles.push_back(static_cast<uint16_t>(index));
                }
                // Also catches a missing list, which numbers() returns as empty.
                if (mesh->triangles.empty() || mesh->triangles.size() % 3) refuse("mesh " + name + " has no triangles");
                mesh->hullLength = integer(json, "hull", 0);
                for (const float index : numbers(json, "edges")) mesh->edges.push_back(static_cast<int>(index));
                mesh->updateUVs();
                return mesh;
            }
            case AttachmentKind::BoundingBox: {
                auto box = _loader.newBoundingBoxAttachment(name);
                const int count = integer(json, "vertexCount", 0);
                // A polygon needs three corners. The test also keeps zero and negative counts from
                // readVertices, which converts 2 * count to size_t.
                if (count < 3) refuse("bounding box " + name + " has fewer than three corners");
                readVertices(json, *box, count, name);
                box->color = colour(json, "color");
                return box;
            }
        }
        (void)skin;
        return nullptr;
    }

    // Accepts two layouts and tells them apart by length alone. Plain data has 2 numbers a vertex,
    // weighted data at least 5 (a bone count, then four numbers for each bone), so for a positive
    // count the two cannot be confused. Plain data leaves attachment.bones empty.
    void readVertices(const JsonValue& json, VertexAttachment& attachment, int count, const std::string& name) {
        const std::vector<float> raw = numbers(json, "vertices");
        attachment.worldVertexCount = count;
        if (raw.size() == static_cast<size_t>(2 * count)) {
            attachment.vertices.resize(raw.size());
            std::transform(raw.begin(), raw.end(), attachment.vertices.begin(), [this](float v) { return v * _scale; });
            return;
        }
        // Weighted: per vertex a bone count, then bone index, x, y and weight for each of its bones.
        size_t at = 0;
        // Reads the next number and steps on; it is the one place that guards against running off
        // the end, so the loops below can trust the counts in the data.
        auto take = [&]() {
            if (at >= raw.size()) refuse("the weighted vertices of " + name + " are cut short");
            return raw[at++];
        };
        // For two vertices, the 14 numbers 1, 0, 10, 20, 1, 2, 0, 5, 5, 0.5, 1, 6, 6, 0.5 give
        // bones {1, 0, 2, 0, 1}. At scale 1 the vertices become {10, 20, 1, 5, 5, 0.5, 6, 6, 0.5}:
        // three floats for each bone influence, not for each vertex.
        for (int i = 0; i < count; ++i) {
            const float bones = take();
            // Checked as a float before any cast, so a fraction or a huge value cannot turn into a
            // plausible count.
            if (bones < 1 || bones != std::floor(bones) || bones > static_cast<float>(_data->bones.size()))
                refuse("the weighted vertices of " + name + " have a bad bone count");
            attachment.bones.push_back(static_cast<int>(bones));
            for (int b = 0; b < static_cast<int>(bones); ++b) {
                const float bone = take();
                if (bone < 0 || bone >= static_cast<float>(_data->bones.size()) || bone != std::floor(bone))
                    refuse("the weighted vertices of " + name + " name a bone out of range");
                attachment.bones.push_back(static_cast<int>(bone));
                // Declarators are evaluated from left to right, so the three calls read x, y and
                // weight in file order. Written as arguments of one function call, their order
                // would not be fixed. The weight is a ratio and stays unscaled.
                const float x = take() * _scale, y = take() * _scale, weight = take();
                attachment.vertices.insert(attachment.vertices.end(), {x, y, weight});
            }
        }
        // Leftover numbers mean the data fits neither layout, for example when the count taken
        // from the uvs is too small.
        if (at != raw.size()) refuse("the vertices of " + name + " are neither plain nor weighted");
    }

    void linkMeshes() {
        for (const Link& link : _links) {
            const Skin* skin = _data->findSkin(link.skin);
            if (!skin) refuse("linked mesh " + link.mesh->name() + " names no skin " + link.skin);
            const std::shared_ptr<Attachment>& parent = skin->find(link.slot, link.parent);
            // Requiring the kind Mesh refuses a linked mesh as parent. There are thus no chains,
            // and the links can be resolved in any order. The same test is what permits the
            // static_cast below.
            if (!parent || parent->kind() != AttachmentKind::Mesh)
                refuse("linked mesh " + link.mesh->name() + " names no mesh " + link.parent);
            link.mesh->linkTo(static_cast<const MeshAttachment&>(*parent));
        }
        _links.clear();
    }

    // Looks through all skins, not just the default one, since which skin is in use is decided
    // later on the Skeleton. A name is accepted if at least one skin has it for this slot.
    bool anySkinHas(int slot, const std::string& name) const {
        return std::any_of(_data->skins.begin(), _data->skins.end(),
                           [&](const auto& skin) { return skin->find(slot, name) != nullptr; });
    }

    void readEvents(const JsonValue& events) {
        if (!events.exists()) return;
        if (!events.isObject()) refuse("events is not an object");
        for (size_t i = 0; i < events.size(); ++i) {
            const JsonValue json = events.at(i);
            // Each event has its own allocation, so the pointers that event keys take to it stay
            // good while the list grows.
            auto event = std::make_unique<EventData>();
            event->name = std::string(events.nameAt(i));
            if (!json.isObject()) refuse("event " + event->name + " is not an object");
            event->intValue = integer(json, "int", 0);
            event->floatValue = number(json, "float", 0);
            event->stringValue = text(json, "string");
            _data->events.push_back(std::move(event));
        }
    }

    void readAnimations(const JsonValue& animations) {
        if (!animations.exists()) return;
        if (!animations.isObject()) refuse("animations is not an object");
        for (size_t i = 0; i < animations.size(); ++i) {
            const std::string name(animations.nameAt(i));
            // findAnimation returns the first match, so a second animation of the same name could
            // never be reached by it.
            if (_data->findAnimation(name)) refuse("animation " + name + " is declared twice");
            // Set before readTimelines runs, since the refusals in all the timeline readers quote
            // it.
            _animation = name;
            _data->animations.push_back(std::make_unique<Animation>(name, readTimelines(animations.at(i))));
        }
    }

    std::vector<std::unique_ptr<Timeline>> readTimelines(const JsonValue& json) {
        if (!json.isObject()) refuse("animation " + _animation + " is not an object");
        std::vector<std::unique_ptr<Timeline>> timelines;
        readBoneTimelines(json["bones"], timelines);
        readSlotTimelines(json["slots"], timelines);
        if (json.has("events")) timelines.push_back(readEventTimeline(json["events"]));
        if (json.has("drawOrder")) timelines.push_back(readDrawOrder(json["drawOrder"]));
        return timelines;
    }

    /// The keys of a timeline, checked to be a list of objects in increasing time.
    JsonValue keys(const JsonValue& list, const std::string& what) {
        if (!list.isArray()) refuse(what + " of animation " + _animation + " is not a list");
        // Starts below zero so that a first key at 0 passes. A key with the same time as the one
        // before is accepted; only a step back is refused. A missing time counts as 0, so it is
        // refused after a key with a later time.
        float last = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            const JsonValue key = list.at(i);
            if (!key.isObject()) refuse(what + " of animation " + _animation + " holds a key that is not an object");
            const float time = number(key, "time", 0);
            if (time < 0 || time < last) refuse(what + " of animation " + _animation + " has keys out of order");
            last = time;
        }
        return list;
    }

    // No curve, null and "linear" all leave the entry for this key untouched; only "stepped" and a
    // list of four numbers change it.
    void readCurve(const JsonValue& key, Curves& curves, size_t index) {
        const JsonValue curve = key["curve"];
        if (!curve.exists() || curve.isNull()) return;
        if (curve.isString()) {
            const std::string kind = curve.asString();
            if (kind == "stepped")
                curves.setStepped(index);
            else if (kind != "linear")
                refuse("unknown curve " + kind + " in animation " + _animation);
            return;
        }
        const std::vector<float> points = numbers(key, "curve");
        if (points.size() != 4) refuse("a curve of animation " + _animation + " is not four numbers");
        curves.setBezier(index, points[0], points[1], points[2], points[3]);
    }

    void readBoneTimelines(const JsonValue& bones, std::vector<std::unique_ptr<Timeline>>& out) {
        if (!bones.exists()) return;
        if (!bones.isObject()) refuse("bones of animation " + _animation + " is not an object");
        const std::pair<std::string_view, BoneTimeline::Property> kinds[] = {
            {"rotate", BoneTimeline::Property::Rotate},
            {"translate", BoneTimeline::Property::Translate},
            {"scale", BoneTimeline::Property::Scale},
            {"shear", BoneTimeline::Property::Shear}};
        for (size_t b = 0; b < bones.size(); ++b) {
            const std::string boneName(bones.nameAt(b));
            const int bone = _data->findBone(boneName);
            if (bone < 0) refuse("animation " + _animation + " names no bone " + boneName);
            const JsonValue timelines = bones.at(b);
            if (!timelines.isObject()) refuse("bone " + boneName + " of animation " + _animation + " is not an object");
            for (size_t t = 0; t < timelines.size(); ++t) {
                const std::string kind(timelines.nameAt(t));
                const auto property = named(kinds, kind, "bone timeline");
                const JsonValue list = keys(timelines.at(t), kind + " of bone " + boneName);
                // A missing value means no change from the setup pose: 1 for a scale, 0 for the
                // others. A scale key with only x = 2 therefore reads as (2, 1). Translations are
                // lengths and take the load scale.
                const float fallback = property == BoneTimeline::Property::Scale ? 1.f : 0.f;
                const float lengthScale = property == BoneTimeline::Property::Translate ? _scale : 1.f;
                std::vector<BoneTimeline::Key> read(list.size());
                for (size_t k = 0; k < read.size(); ++k) {
                    const JsonValue key = list.at(k);
                    read[k].time = number(key, "time", 0);
                    if (property == BoneTimeline::Property::Rotate) {
                        read[k].x = number(key, "angle", 0);
                    } else {
                        read[k].x = number(key, "x", fallback) * lengthScale;
                        read[k].y = number(key, "y", fallback) * lengthScale;
                    }
                }
                auto timeline = std::make_unique<BoneTimeline>(property, bone, std::move(read));
                // The curves live in the timeline, so they can be filled only once it exists. By
                // then `read` has been moved from, which is why the loop counts by the JSON list.
                for (size_t k = 0; k < list.size(); ++k) readCurve(list.at(k), timeline->curves, k);
                out.push_back(std::move(timeline));
            }
        }
    }

    void readSlotTimelines(const JsonValue& slots, std::vector<std::unique_ptr<Timeline>>& out) {
        if (!slots.exists()) return;
        if (!slots.isObject()) refuse("slots of animation " + _animation + " is not an object");
        for (size_t s = 0; s < slots.size(); ++s) {
            const std::string slotName(slots.nameAt(s));
            const int slot = _data->findSlot(slotName);
            if (slot < 0) refuse("animation " + _animation + " names no slot " + slotName);
            const JsonValue timelines = slots.at(s);
            if (!timelines.isObject()) refuse("slot " + slotName + " of animation " + _animation + " is not an object");
            for (size_t t = 0; t < timelines.size(); ++t) {
                const std::string kind(timelines.nameAt(t));
                const JsonValue list = keys(timelines.at(t), kind + " of slot " + slotName);
                if (kind == "attachment") {
                    std::vector<AttachmentTimeline::Key> read(list.size());
                    for (size_t k = 0; k < read.size(); ++k) {
                        read[k].time = number(list.at(k), "time", 0);
                        read[k].name = text(list.at(k), "name");
                        // An empty name is a valid key that hides the slot's attachment, so only
                        // non-empty names are looked up.
                        if (!read[k].name.empty() && !anySkinHas(slot, read[k].name))
                            refuse("animation " + _animation + " shows no attachment " + read[k].name);
                    }
                    out.push_back(std::make_unique<AttachmentTimeline>(slot, std::move(read)));
                } else if (kind == "color") {
                    std::vector<ColorTimeline::Key> read(list.size());
                    for (size_t k = 0; k < read.size(); ++k) {
                        read[k].time = number(list.at(k), "time", 0);
                        read[k].color = colour(list.at(k), "color");
                    }
                    auto timeline = std::make_unique<ColorTimeline>(slot, std::move(read));
                    for (size_t k = 0; k < list.size(); ++k) readCurve(list.at(k), timeline->curves, k);
                    out.push_back(std::move(timeline));
                } else {
                    refuse("unknown slot timeline " + kind + " in animation " + _animation);
                }
            }
        }
    }

    std::unique_ptr<Timeline> readEventTimeline(const JsonValue& json) {
        const JsonValue list = keys(json, "events");
        std::vector<SkeletonEvent> read(list.size());
        for (size_t k = 0; k < read.size(); ++k) {
            const JsonValue key = list.at(k);
            const std::string name = requiredText(key, "name", "an event key");
            const EventData* data = _data->findEvent(name);
            if (!data) refuse("animation " + _animation + " fires an undeclared event " + name);
            // Points into the skeleton's own event list, so the data must outlive any use of the
            // key. The lines below take the event's declared values wherever the key gives none.
            read[k].data = data;
            read[k].time = number(key, "time", 0);
            read[k].intValue = integer(key, "int", data->intValue);
            read[k].floatValue = number(key, "float", data->floatValue);
            read[k].stringValue = text(key, "string", data->stringValue);
        }
        return std::make_unique<EventTimeline>(std::move(read));
    }

    // Turns each key's sparse offsets into a full order in which order[place] is the slot index
    // drawn at that place. A key without offsets keeps an empty order.
    std::unique_ptr<Timeline> readDrawOrder(const JsonValue& json) {
        const JsonValue list = keys(json, "drawOrder");
        const int slotCount = static_cast<int>(_data->slots.size());
        std::vector<DrawOrderTimeline::Key> read(list.size());
        for (size_t k = 0; k < read.size(); ++k) {
            const JsonValue key = list.at(k);
            read[k].time = number(key, "time", 0);
            const JsonValue offsets = key["offsets"];
            if (!offsets.exists() || offsets.isNull()) continue;
            if (!offsets.isArray()) refuse("draw order offsets of " + _animation + " are not a list");
            // The listed slots move by their offsets; the others fill the free places in their setup order.
            std::vector<int> order(slotCount, -1), unchanged;
            int original = 0;
            for (size_t o = 0; o < offsets.size(); ++o) {
                const std::string slotName = requiredText(offsets.at(o), "slot", "a draw order offset");
                const int slot = _data->findSlot(slotName);
                if (slot < 0) refuse("draw order of " + _animation + " names no slot " + slotName);
                // Offsets must name slots in strictly rising order; naming one twice fails here
                // too, as `original` has already passed it. Without this test the loop below would
                // step past the slot and never meet it.
                if (slot < original) refuse("draw order offsets of " + _animation + " are out of slot order");
                while (original != slot) unchanged.push_back(original++);
                // At this point `original` equals the slot's index. With 4 slots and slot 1 moved
                // by 2, the place is 3, so order[3] = 1.
                const int place = original + integer(offsets.at(o), "offset", 0);
                if (place < 0 || place >= slotCount || order[place] != -1)
                    refuse("draw order of " + _animation + " moves " + slotName + " to a taken or missing place");
                order[place] = original++;
            }
            while (original < slotCount) unchanged.push_back(original++);
            // Goes from the back so the leftovers can be popped off the end. In the example
            // unchanged is {0, 2, 3}, which gives the order {0, 2, 3, 1}. Each listed slot took
            // one place, so there are exactly as many free places as leftovers.
            for (int place = slotCount - 1; place >= 0; --place)
                if (order[place] == -1) order[place] = unchanged.back(), unchanged.pop_back();
            read[k].order = std::move(order);
        }
        return std::make_unique<DrawOrderTimeline>(std::move(read));
    }

    // A linked mesh waiting for its parent, which is found by skin, slot and attachment name once
    // the skins are read.
    struct Link {
        std::shared_ptr<MeshAttachment> mesh;
        std::string skin;
        int slot;
        std::string parent;
    };

    const AtlasAttachmentLoader& _loader;
    float _scale;
    std::shared_ptr<SkeletonData> _data;
    std::vector<Link> _links;
    std::string _animation;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::readFile(const std::string& path) {
    const std::optional<std::string> bytes = Files::instance().read(path);
    if (!bytes) {
        // readText clears and sets the error on its own, but it is not reached on this path, so
        // the message is set and logged here.
        _error = "cannot be read";
        logError("Skeleton {}: {}", path, _error);
        return nullptr;
    }
    return readText(*bytes, path);
}

std::shared_ptr<SkeletonData> SkeletonJson::readText(std::string_view json, const std::string& fileName) {
    _error.clear();
    std::string parseError;
    const std::unique_ptr<JsonDocument> document = JsonDocument::parse(json, &parseError);
    if (!document) {
        _error = parseError.empty() ? "malformed JSON" : parseError;
    } else {
        try {
            // The document lives only until this function returns. The Reader copies names and
            // texts into strings of its own, so the skeleton does not depend on it.
            return Reader(_loader, _scale).read(document->root());
        } catch (const Refusal& refusal) {
            _error = refusal.what;
        }
    }
    // Reached only on failure, by a parse error or by a refusal, with _error already set in both
    // cases.
    logError("Skeleton {}: {}", fileName, _error);
    return nullptr;
}

}  // namespace marevo
