/*
 * Looks things up by name with front-to-back scans, so the first of equal names wins, and keeps a
 * skin's attachments in a map keyed by slot index and name. Bones and slots give an index; skins,
 * events and animations give a raw pointer that the data still owns.
 */
#include "engine/skeleton/skeleton_data.h"

namespace marevo {

namespace {

template <class Items>
int indexByName(const Items& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

template <class Items>
auto findByName(const Items& items, std::string_view name) -> decltype(items.front().get()) {
    for (const auto& item : items)
        if (item->name() == name) return item.get();
    return nullptr;
}

}  // namespace

void Skin::add(int slot, const std::string& name, std::shared_ptr<Attachment> attachment) {
    // Assignment through the key replaces an attachment already stored under the same slot and
    // name.
    _attachments[{slot, name}] = std::move(attachment);
}

const std::shared_ptr<Attachment>& Skin::find(int slot, std::string_view name) const {
    // A miss has no map entry to refer to, so the returned reference binds to this static null.
    static const std::shared_ptr<Attachment> kNone;
    const auto found = _attachments.find({slot, std::string(name)});
    return found == _attachments.end() ? kNone : found->second;
}

int SkeletonData::findBone(std::string_view name) const { return indexByName(bones, name); }
int SkeletonData::findSlot(std::string_view name) const { return indexByName(slots, name); }
const Skin* SkeletonData::findSkin(std::string_view name) const { return findByName(skins, name); }
const Animation* SkeletonData::findAnimation(std::string_view name) const { return findByName(animations, name); }

const EventData* SkeletonData::findEvent(std::string_view name) const {
    for (const auto& event : events)
        if (event->name == name) return event.get();
    return nullptr;
}

}  // namespace marevo
