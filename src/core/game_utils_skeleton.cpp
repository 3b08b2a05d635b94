// Pictures put into the slots of a skeleton.
#include "core/game_utils.h"

#include "engine/render/texture.h"
#include "engine/skeleton/skeleton.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/utils/gx_utils.h"

#include <fmt/core.h>

namespace marevo {
namespace {

// Both overloads first test the picture and the slot, then clear what the slot was given before
// and set the new picture, from a file or a texture. A failed test leaves the slot untouched.
constexpr const char* kPixelFormat = "RGBA8888";

// True when the slot exists and shows an attachment; otherwise the developer is told which is missing.
bool slotReady(GXSkeletonAnimation* skeleton, const char* slot) {
    // Null arguments are refused silently; the messages are for names that do not match the
    // skeleton.
    if (!skeleton || !slot) return false;
    const Slot* found = skeleton->skeleton().findSlot(slot);
    if (!found) {
        GXUtils::showMessage(
            fmt::format("skeleton : [{}] \nslot: [{}] \nnot found!", skeleton->getSkeletonDataFile(), slot));
        return false;
    }
    // A slot can exist and be empty at the moment, and then there is no attachment to carry the
    // picture.
    if (!found->attachment()) {
        GXUtils::showMessage(fmt::format("skeleton : [{}] \nspRegionAttachment : [{}] \nnot found!",
                                         skeleton->getSkeletonDataFile(), slot));
        return false;
    }
    return true;
}

}  // namespace

void GameUtils::setSlotTexture(GXSkeletonAnimation* skeleton, const char* slot, const char* file) {
    // The picture is tested first, so a null one returns without a message about the slot.
    if (!file || !slotReady(skeleton, slot)) return;
    skeleton->clearSlotTexture(slot);
    skeleton->setSlotTexture(slot, file, kPixelFormat, false);
}

void GameUtils::setSlotTexture(GXSkeletonAnimation* skeleton, const char* slot, Texture* texture) {
    if (!texture || !slotReady(skeleton, slot)) return;
    skeleton->clearSlotTexture(slot);
    skeleton->setSlotTexture(slot, texture, false);
}

}  // namespace marevo
