// The skeletal-animation node's slots and bones: opacity and fades, positions, bindings and slot pictures.
#include "engine/base/log.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace marevo {

namespace {

// Slot colours hold alpha as a float from 0 to 1, while the public calls take 0 to 255; this
// factor converts both ways.
constexpr float kAlphaUnits = 255;
constexpr double kRadiansPerDegree = 0.017453292222222222;
constexpr const char* kRootBone = "root";
constexpr const char* kSlotTextureKey = "_slotTextureKey_";
constexpr const char* kSlotTextureFormat = "RGBA8888";
constexpr const char* kAttachmentName = "gxattachment";

/// The sum of the rotations, and the products of the scales, of a node and every ancestor.
struct Accumulated {
    // The defaults are the neutral values, so a null node yields no turn and a scale of 1.
    float rotation = 0, scaleX = 1, scaleY = 1;
};
// The walk begins at the node itself. A node turned 10 at scale 2, under a parent turned 20 at
// scale 0.5, gives rotation 30 and scale 1.
Accumulated accumulated(const Node* node) {
    Accumulated out;
    for (; node; node = node->getParent()) {
        out.rotation += node->getRotation();
        out.scaleX *= node->getScaleX();
        out.scaleY *= node->getScaleY();
    }
    return out;
}

Vec2 worldPosition(const Bone& bone) { return {bone.worldX, bone.worldY}; }

/// The atlas text of one picture that fills a page, turned upside down with `flip`.
std::string atlasTextOf(const std::string& imageName, const std::string& formatName, float width, float height,
                        bool flip) {
    // The region carries the fixed name `kAttachmentName`, whatever the picture is called, because
    // `setSlotTexture` asks the loader for exactly that name. The region starts at 0, 0 and has
    // the full picture size, so it covers the page.
    std::string text = fmt::format(
        "\n{}\nformat: {}\nfilter: Linear,Linear\nrepeat: none\n{}\n  rotate: false\n  xy: 0, 0\n  size: {:f}, {:f}\n",
        imageName, formatName, kAttachmentName, width, height);
    // Flipping is expressed only through a negative original height and an equally negative
    // offset: a picture 64 high gets -64 for both, while `size` stays positive.
    if (flip)
        text += fmt::format("  orig: {:f}, {:f}\n  offset: 0, {:f}\n  index: -1\n", width, -height, -height);
    else
        text += fmt::format("  orig: {:f}, {:f}\n  offset: 0, 0\n  index: -1\n", width, height);
    return text;
}

}  // namespace

// ---- Opacity and fades ----

void GXSkeletonAnimation::setSlotOpacity(const std::string& name, uint8_t alpha) {
    // An unknown slot is ignored. A fade already listed for the slot is not removed here;
    // `stopSlotFadeTo` does that.
    if (Slot* slot = skeleton().findSlot(name)) slot->color.a = alpha / kAlphaUnits;
}

int GXSkeletonAnimation::getSlotOpacity(const std::string& name) {
    const Slot* slot = skeleton().findSlot(name);
    // The cast truncates: an alpha of 0.5 is 127.5 units and is reported as 127.
    return slot ? static_cast<int>(slot->color.a * kAlphaUnits) : 255;
}

void GXSkeletonAnimation::slotFadeTo(const std::string& name, float seconds, uint8_t alpha) {
    Slot* slot = skeleton().findSlot(name);
    // A duration of zero or less starts nothing and leaves the alpha as it is, which also keeps
    // the division by `seconds` below defined.
    if (!slot || seconds <= 0) return;
    // Compared in whole units, so a slot that already shows the target gets no fade with a rate
    // near zero.
    if (static_cast<int>(slot->color.a * kAlphaUnits) == alpha) return;
    // Any earlier fade of the slot goes first, so that two entries never pull the same alpha
    // towards different targets.
    stopSlotFadeTo(name);
    const float target = alpha / kAlphaUnits;
    // The rate is signed: from alpha 1 to 0 over 2 seconds it is -0.5 a second. It starts from the
    // present alpha, so a fade that replaces another continues without a jump.
    _fades.push_back({slot, (target - slot->color.a) / seconds, target});
}

void GXSkeletonAnimation::stopSlotFadeTo(const std::string& name) {
    const Slot* slot = skeleton().findSlot(name);
    // For an unknown name `slot` is null and nothing matches, since `slotFadeTo` records found
    // slots only. The alpha stays where the fade had brought it.
    std::erase_if(_fades, [slot](const Fade& fade) { return fade.slot == slot; });
}

// ---- Positions ----

Vec2 GXSkeletonAnimation::getSlotAnchorPoint(const std::string& name) {
    const Slot* slot = skeleton().findSlot(name);
    const auto* region = slot && slot->attachment() && slot->attachment()->kind() == AttachmentKind::Region
                             ? static_cast<const RegionAttachment*>(slot->attachment())
                             : nullptr;
    // Each of these four values is a factor of a divisor below; with a zero among them the answer
    // is the zero point.
    if (!region || region->width == 0 || region->height == 0 || region->scaleX == 0 || region->scaleY == 0) return {};
    const double r = region->rotation * kRadiansPerDegree;
    const double c = std::cos(r), s = std::sin(r);
    // The vector from the picture's centre to the bone's origin is turned back into the picture's
    // own axes, divided by the scaled size, and shifted by 0.5 because the centre is the middle of
    // the 0 to 1 range. With x 20, y 0, no rotation, width 100 and scale 1, the anchor's x is -20
    // / 100 + 0.5 = 0.3 and its y is 0.5.
    return {static_cast<float>(-(region->x * c + region->y * s) / (region->width * region->scaleX) + 0.5),
            static_cast<float>((region->x * s - region->y * c) / (region->height * region->scaleY) + 0.5)};
}

bool GXSkeletonAnimation::getSlotInfo(const std::string& name, Vec2* anchor, Vec2* position, Size* size,
                                      float* rotation) {
    Slot* slot = skeleton().findSlot(name);
    const Bone* root = skeleton().findBone(kRootBone);
    // All checks come before the first write, so a false answer leaves the caller's values
    // untouched. Each output pointer may be null when that value is not wanted.
    if (!slot || !root || !slot->attachment() || slot->attachment()->kind() != AttachmentKind::Region) return false;
    const auto& region = static_cast<const RegionAttachment&>(*slot->attachment());
    if (anchor) *anchor = getSlotAnchorPoint(name);
    // The attachment's plain size; its scale is not multiplied in.
    if (size) *size = {region.width, region.height};
    // Unlike `getSlotPosition`, this adds the node's own position. The node's rotation and scale
    // are not applied to the bone's part.
    if (position) *position = getPosition() + worldPosition(*root) + worldPosition(slot->bone());
    // This is the bone's `rotation` field, not the world rotation that `followBindings` uses, and
    // the picture's own rotation is not included.
    if (rotation) *rotation = slot->bone().rotation;
    return true;
}

Vec2 GXSkeletonAnimation::getSlotPosition(const std::string& name) {
    const Slot* slot = skeleton().findSlot(name);
    const Bone* root = skeleton().findBone(kRootBone);
    // The root bone's world position is a term of this sum, as it is in `getBonePosition`,
    // `getSlotInfo` and `followBindings`. Keep the four alike, or queried points and bound nodes
    // drift apart whenever the root is away from 0, 0.
    return slot && root ? worldPosition(*root) + worldPosition(slot->bone()) : Vec2{};
}

Vec2 GXSkeletonAnimation::getBonePosition(const std::string& name) {
    const Bone* bone = skeleton().findBone(name);
    const Bone* root = skeleton().findBone(kRootBone);
    return bone && root ? worldPosition(*root) + worldPosition(*bone) : Vec2{};
}

Vec2 GXSkeletonAnimation::getSlotWorldPosition(const std::string& name) {
    // The slot is looked up here as well because converting the zero point of a failed query would
    // give the node's origin in world space, not 0, 0.
    return skeleton().findSlot(name) ? convertToWorldSpace(getSlotPosition(name)) : Vec2{};
}

Vec2 GXSkeletonAnimation::getBoneWorldPosition(const std::string& name) {
    return skeleton().findBone(name) ? convertToWorldSpace(getBonePosition(name)) : Vec2{};
}

// ---- Bindings ----

bool GXSkeletonAnimation::bindNodeToBone(Node* node, const std::string& name, Vec2 offset, bool followRotation,
                                         float rotation, bool followScale, float scale) {
    Bone* bone = skeleton().findBone(name);
    if (!bone || !node) return false;
    // Existing bindings of the node are not replaced. With two of them `followBindings` applies
    // both in order, so the later one decides the position.
    _bindings.push_back(
        {node, skeleton().findBone(kRootBone), bone, offset, followRotation, rotation, followScale, scale, nullptr});
    return true;
}

std::shared_ptr<const Attachment> GXSkeletonAnimation::findAttachment(Slot& slot, const std::string& name) {
    if (!name.empty())
        if (std::shared_ptr<Attachment> named = skeleton().getAttachment(slot.data().index, name)) return named;
    if (slot.sharedAttachment()) return slot.sharedAttachment();
    // An empty setup name means that the slot shows nothing in the setup pose, so there is no last
    // resort to look up.
    if (slot.data().attachmentName.empty()) return nullptr;
    return skeleton().getAttachment(slot.data().index, slot.data().attachmentName);
}

bool GXSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& name, const std::string& attachment,
                                                   bool followRotation, bool followScale, Vec2 offset, float rotation,
                                                   float scale) {
    Slot* slot = skeleton().findSlot(name);
    if (!slot) return false;
    const std::shared_ptr<const Attachment> found = findAttachment(*slot, attachment);
    if (!found || found->kind() != AttachmentKind::Region) return false;
    if (!bindNodeToBone(node, slot->bone().data().name, offset, followRotation, rotation, followScale, scale))
        return false;
    // `back()` is the entry that `bindNodeToBone` has just pushed, so nothing may touch the list
    // in between. The attachment is fixed at this moment: the node keeps following it after the
    // slot changes its picture, and the shared pointer keeps it alive.
    _bindings.back().attachment = std::static_pointer_cast<const RegionAttachment>(found);
    return true;
}

void GXSkeletonAnimation::removeBindNode(Node* node) {
    // Only the first match is erased, so a node bound twice needs two calls.
    const auto found =
        std::find_if(_bindings.begin(), _bindings.end(), [node](const Binding& b) { return b.node.get() == node; });
    if (found != _bindings.end()) _bindings.erase(found);
}

void GXSkeletonAnimation::followBindings() {
    // A node that is gone no longer follows.
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.node.get(); });
    if (_bindings.empty()) return;
    const Accumulated own = accumulated(this);
    // A listener of the bound node may remove bindings: walk a copy.
    const std::vector<Binding> bindings = _bindings;
    for (const Binding& binding : bindings) {
        Node* node = binding.node.get();
        // The node is tested again because a listener called for an earlier binding may have
        // destroyed it or taken it from its parent. Without a root bone the binding is passed
        // over.
        if (!node || !node->getParent() || !binding.root) continue;
        const Bone& bone = *binding.bone;
        const Bone& root = *binding.root;
        const RegionAttachment* picture = binding.attachment.get();
        // A picture's centre is given in bone space and so goes through the bone's transform. The
        // offset is added afterwards, in the skeleton's axes, so it does not turn with the bone.
        const Vec2 local = picture ? bone.localToWorld({picture->x, picture->y}) + worldPosition(root) + binding.offset
                                   : worldPosition(root) + worldPosition(bone) + binding.offset;
        // The way through world space lets the bound node sit anywhere in the scene, not just
        // under this skeleton.
        node->setPosition(node->getParent()->convertToNodeSpace(convertToWorldSpace(local)));
        const Accumulated parent = accumulated(node->getParent());
        // Bone and picture angles are subtracted because they count in the opposite direction to
        // node angles. Adding this node's total and subtracting the parent's leaves the turn the
        // bound node itself needs: bone 30, own total 10 and parent total 5 give -30 + 10 - 5 =
        // -25, with the other terms zero.
        if (binding.followRotation)
            node->setRotation(-bone.worldRotationX() - root.worldRotationX() + binding.rotation -
                              (picture ? picture->rotation : 0) + own.rotation - parent.rotation);
        // A parent scaled to zero would mean dividing by zero, so the node then keeps its scale.
        if (binding.followScale && parent.scaleX != 0 && parent.scaleY != 0) {
            // Dividing by the parent's total cancels what the node inherits: bone scale 2, own
            // total 0.5 and parent total 0.25 give 4, with the other factors 1.
            node->setScaleX(bone.worldScaleX() * root.worldScaleX() * (picture ? picture->scaleX : 1) * own.scaleX /
                            parent.scaleX * binding.scale);
            node->setScaleY(bone.worldScaleY() * root.worldScaleY() * (picture ? picture->scaleY : 1) * own.scaleY /
                            parent.scaleY * binding.scale);
        }
    }
}

// ---- Slot pictures ----

bool GXSkeletonAnimation::disposeSlotImage(const Slot& slot) {
    // Records carry no slot, so the match goes by the attachment the slot shows now. A picture
    // from the skeleton's own data matches no record and gives false.
    const Attachment* shown = slot.attachment();
    const auto found = std::find_if(_slotImages.begin(), _slotImages.end(),
                                    [shown](const SlotImage& image) { return image.attachment.get() == shown; });
    if (!shown || found == _slotImages.end()) return false;
    _slotImages.erase(found);
    return true;
}

void GXSkeletonAnimation::setSlotTexture(const std::string& name, const std::string& imageName,
                                         const std::string& formatName, bool flip) {
    Slot* slot = skeleton().findSlot(name);
    if (!slot) return;
    // A name is one line of the atlas text: a line break would make another page or region of it.
    if (imageName.empty() || imageName.find_first_of("\r\n") != std::string::npos ||
        formatName.find_first_of("\r\n") != std::string::npos) {
        logError("Slot picture refused for slot {}: bad picture name \"{}\"", name, imageName);
        return;
    }
    Texture* texture = _getSlotAttachmentTexture(imageName);
    if (!texture) texture = TextureCache::instance().addImage(imageName);
    if (!texture) return;  // the texture cache has named the missing picture

    // The placement is taken before the earlier picture of this node goes, so nothing gone is read.
    const RegionAttachment* placement = nullptr;
    // The setup picture is preferred to the current one, so repeated swaps all start from the same
    // placement.
    if (!slot->data().attachmentName.empty()) {
        const std::shared_ptr<Attachment> setup =
            skeleton().getAttachment(slot->data().index, slot->data().attachmentName);
        if (setup && setup->kind() == AttachmentKind::Region) placement = static_cast<RegionAttachment*>(setup.get());
    }
    if (!placement && slot->attachment() && slot->attachment()->kind() == AttachmentKind::Region)
        placement = static_cast<const RegionAttachment*>(slot->attachment());
    struct Placement {
        float x, y, scaleX, scaleY, rotation, width, height;
    };
    std::optional<Placement> copied;
    if (placement)
        copied = Placement{placement->x,        placement->y,     placement->scaleX, placement->scaleY,
                           placement->rotation, placement->width, placement->height};
    const Size size = texture->getContentSize();

    const std::string text = atlasTextOf(imageName, formatName, size.width, size.height, flip);
    // The new picture is built completely in a local record. If a step fails, the return leaves
    // the slot with its earlier picture.
    SlotImage image;
    image.atlas = Atlas::parse(text, "", TexturePageLoader::instance(), imageName);
    if (!image.atlas) return;  // the reader has told why
    image.loader = std::make_unique<AtlasAttachmentLoader>(image.atlas);
    image.attachment = image.loader->newRegionAttachment(kAttachmentName, kAttachmentName);
    if (!image.attachment) return;
    // The copied width and height replace the picture's own: a 64 x 64 picture put in place of a
    // 100 x 50 one is drawn 100 x 50.
    if (copied) {
        image.attachment->x = copied->x, image.attachment->y = copied->y;
        image.attachment->scaleX = copied->scaleX, image.attachment->scaleY = copied->scaleY;
        image.attachment->rotation = copied->rotation;
        image.attachment->width = copied->width, image.attachment->height = copied->height;
    } else {
        // No placement to copy: the picture at its own size on the bone's origin.
        image.attachment->width = size.width, image.attachment->height = size.height;
    }
    // The corner offsets are computed from the fields set above, so this has to follow the last of
    // them.
    image.attachment->updateOffset();

    // This must run before `setAttachment`: it finds the old record through what the slot shows,
    // and afterwards it would search for the new attachment and leave the old record behind.
    disposeSlotImage(*slot);
    slot->setAttachment(image.attachment);
    // The move comes last because the line above still reads `image.attachment`. The record then
    // keeps the atlas and loader alive along with the picture.
    _slotImages.push_back(std::move(image));
}

void GXSkeletonAnimation::setSlotTexture(const std::string& slot, Texture* texture, bool flip) {
    if (!texture) return;
    // A picture that some other part put under the key stays, and is the one shown.
    const bool added = !_getSlotAttachmentTexture(kSlotTextureKey);
    _addSlotAttachmentTexture(kSlotTextureKey, texture);
    setSlotTexture(slot, kSlotTextureKey, kSlotTextureFormat, flip);
    // The key is only lent for the call. If it stayed, the next texture given here would find it
    // taken and the earlier picture would be shown instead.
    if (added) _removeSlotAttachmentTexture(kSlotTextureKey);
}

void GXSkeletonAnimation::clearSlotTexture(const std::string& name) {
    Slot* slot = skeleton().findSlot(name);
    if (!slot) return;
    // The slot lets go of its attachment first, then the record: each is given up once.
    const std::shared_ptr<Attachment> shown = slot->sharedAttachment();
    slot->setAttachment(nullptr);
    // The search uses the pointer saved above; `disposeSlotImage` would find nothing, as the slot
    // is already empty.
    const auto found = std::find_if(_slotImages.begin(), _slotImages.end(),
                                    [&shown](const SlotImage& image) { return image.attachment == shown; });
    if (shown && found != _slotImages.end()) _slotImages.erase(found);
}

bool GXSkeletonAnimation::setSlotAttachmentTexture(const std::string& name, const std::string& attachment,
                                                   const Image* image) {
    Slot* slot = skeleton().findSlot(name);
    if (!slot) return false;
    const std::shared_ptr<const Attachment> found = findAttachment(*slot, attachment);
    if (!found) return false;
    const AtlasRegion* region = nullptr;
    if (found->kind() == AttachmentKind::Region)
        region = static_cast<const RegionAttachment&>(*found).region();
    else if (found->kind() == AttachmentKind::Mesh || found->kind() == AttachmentKind::LinkedMesh)
        region = static_cast<const MeshAttachment&>(*found).region();
    // Attachments of other kinds have no atlas region and end here, as does a region whose page
    // has no texture.
    if (!region || !region->page || !region->page->texture) return false;
    auto* texture = static_cast<Texture*>(region->page->texture);

    // `u` and `v` are fractions of the page: a `u` of 0.25 on a page 1024 pixels wide is column
    // 256.
    const int x = static_cast<int>(texture->pixelsWide() * region->u);
    const int y = static_cast<int>(texture->pixelsHigh() * region->v);
    // A region stored turned lies across its page.
    const int width = region->rotate ? region->height : region->width;
    // A turned region of 30 x 80 covers 80 x 30 on the page, and the image must come in that
    // stored shape.
    const int height = region->rotate ? region->width : region->height;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > texture->pixelsWide() ||
        y + height > texture->pixelsHigh())
        return false;
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    // Declared outside the branch below because `pixels` may point into it until the upload is
    // done.
    std::vector<uint8_t> clear;
    const uint8_t* pixels = nullptr;
    if (image) {
        // GL is given only a pointer and reads width x height x 4 bytes from it, so the buffer's
        // length is checked as well as the dimensions.
        if (image->width != width || image->height != height || image->pixels.size() != bytes) {
            logError("Picture of {} x {} refused for slot {}: its region is {} x {} RGBA", image->width, image->height,
                     name, width, height);
            return false;
        }
        pixels = image->pixels.data();
    } else {
        clear.assign(bytes, 0);
        pixels = clear.data();
    }
    // `glTexSubImage2D` writes to whichever texture is bound, so the binding has to come first.
    texture->bindForWriting();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    texture->forgetOpacity();
    // The alignment is state of the whole GL context, so GL's default of 4 is put back for later
    // uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return true;
}

bool GXSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const std::string& imageFile) {
    Slot* found = skeleton().findSlot(slot);
    // Checked before the file is read, so an unknown slot costs no image loading.
    if (!found) return false;
    const std::optional<Image> image = Image::load(imageFile, false);
    // A failed load must stop here: passing null on would paint the region transparent.
    if (!image) return false;
    return setSlotAttachmentTexture(slot, attachment, &*image);
}

}  // namespace marevo
