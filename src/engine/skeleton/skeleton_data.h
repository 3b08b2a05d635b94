// The shared, unchanging part of a skeleton: bones, slots, skins, events and animations as the file gives them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/attachments.h"

namespace marevo {

/// What a bone takes from its parent's world transform.
enum class TransformMode { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    float length = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    TransformMode transform = TransformMode::Normal;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    ColorF color{1, 1, 1, 1};
    std::string attachmentName;  // empty: none in the setup pose
    BlendMode blend = BlendMode::Normal;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// Attachments by slot and name.
class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

    void add(int slot, const std::string& name, std::shared_ptr<Attachment> attachment);
    /// Null when the skin has none of that name for the slot.
    const std::shared_ptr<Attachment>& find(int slot, std::string_view name) const;
    const std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>>& attachments() const {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> _attachments;
};

class SkeletonData {
public:
    std::string version, hash;
    float x = 0, y = 0, width = 0, height = 0;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    const Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;

    /// Each gives null, or -1 for an index, when the name is unknown.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const EventData* findEvent(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

}  // namespace marevo
