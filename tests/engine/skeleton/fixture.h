// A small skeleton, its atlas and fake textures, shared by the skeleton runtime's tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"

namespace marevo::test {

/// Hands out fake textures of known sizes and remembers what it was asked.
class FakePageLoader final : public AtlasPageLoader {
public:
    std::map<std::string, std::pair<int, int>> sizes;  // by path; a missing path cannot be loaded
    // The first holds full paths and the second bare page names, so the two differ whenever a
    // folder was given.
    std::vector<std::string> loaded, unloaded;

    // A failed lookup returns before anything is recorded, so `loaded` lists successes only. The
    // loader's own address serves as the texture: it is not null, and a test can compare it. The
    // size stored here is what texture coordinates are divided by.
    bool load(AtlasPage& page, const std::string& path) override {
        const auto found = sizes.find(path);
        if (found == sizes.end()) return false;
        loaded.push_back(path);
        page.texture = this;
        page.width = found->second.first, page.height = found->second.second;
        return true;
    }
    void unload(AtlasPage& page) override { unloaded.push_back(page.name); }
};

/// Catches error lines while it lives.
class ErrorLines {
public:
    // The sink keeps a pointer to this object, which therefore has to stay where it was made.
    // Create it before the call whose errors are to be counted.
    ErrorLines() {
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) lines.push_back(line);
        });
    }
    // Clears the sink rather than putting an earlier one back, so two catchers must not overlap:
    // the inner one's end would also silence the outer.
    ~ErrorLines() { setLogSink({}); }
    std::vector<std::string> lines;
};

// Tests replace exact pieces of this text, spaces included, and cut it at many lengths. The hand's
// trimming is even on both sides: 40 - 4 - 32 leaves 4 on the right and 20 - 2 - 16 leaves 2 on
// top, so its picture stays centred.
inline constexpr const char* kAtlas = R"(
chef.png
size: 256, 128
format: RGBA8888
filter: Linear,Linear
repeat: none
arm
  rotate: false
  xy: 0, 0
  size: 64, 32
  orig: 64, 32
  offset: 0, 0
  index: -1
hand
  rotate: true
  xy: 64, 0
  size: 32, 16
  orig: 40, 20
  offset: 4, 2
  index: -1
)";

/// A root, an arm with a hand, a spark slot and a hit box; animations for most timeline kinds.
inline constexpr const char* kSkeleton = R"({
  "skeleton": { "version": "1.0", "hash": "t1", "width": 100, "height": 60 },
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 10, "length": 64 },
    { "name": "hand", "parent": "arm", "x": 64, "rotation": 90 },
    { "name": "loose", "parent": "root" }
  ],
  "slots": [
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "hand", "bone": "hand", "attachment": "hand", "color": "ff000080", "blend": "additive" },
    { "name": "spark", "bone": "root" },
    { "name": "box", "bone": "root", "attachment": "box" }
  ],
  "skins": {
    "default": {
      "arm": { "arm": { "x": 32, "width": 64, "height": 32 } },
      "hand": { "hand": { "width": 40, "height": 20 } },
      "spark": { "spark": { "path": "arm", "width": 64, "height": 32 } },
      "box": { "box": { "type": "boundingbox", "vertexCount": 3, "vertices": [ 0, 0, 10, 0, 0, 10 ] } }
    },
    "big": {
      "arm": { "arm": { "x": 32, "width": 128, "height": 64 } }
    }
  },
  "events": { "hit": { "int": 3, "float": 0.5, "string": "bang" }, "step": {} },
  "animations": {
    "wave": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } },
      "events": [ { "time": 0.5, "name": "hit" }, { "time": 0.75, "name": "step", "string": "left" } ]
    },
    "raise": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 40 }, { "time": 0.5, "angle": 40 } ],
                          "translate": [ { "time": 0, "x": 0, "y": 5 } ] } }
    },
    "flash": {
      "slots": { "spark": { "attachment": [ { "time": 0.25, "name": "spark" }, { "time": 0.5, "name": null } ],
                            "color": [ { "time": 0, "color": "ffffffff" }, { "time": 1, "color": "ffffff00" } ] } },
      "drawOrder": [ { "time": 0.5, "offsets": [ { "slot": "arm", "offset": 2 } ] } ]
    },
    "short": {
      "bones": { "loose": { "translate": [ { "time": 0, "x": 1 }, { "time": 0.2, "x": 3 } ] } }
    }
  }
})";

/// The fixture's atlas, data and a skeleton with an animation state on it.
struct Chef {
    // Declared first and so destroyed last: the atlas calls unload on this loader when it goes.
    FakePageLoader pages;
    std::shared_ptr<Atlas> atlas;
    std::unique_ptr<AtlasAttachmentLoader> attachments;
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::shared_ptr<AnimationStateData> mixes;
    std::unique_ptr<AnimationState> state;

    // The atlas text is always the good one, so a test that passes its own JSON sees errors from
    // that JSON alone.
    explicit Chef(const char* json = kSkeleton) {
        pages.sizes["chef.png"] = {256, 128};
        atlas = Atlas::parse(kAtlas, "", pages, "chef.atlas");
        attachments = std::make_unique<AtlasAttachmentLoader>(atlas);
        data = SkeletonJson(*attachments).readText(json, "chef.json");
        // After a refused text the skeleton, mixes and state stay null. Tests with their own JSON
        // check `data` before they use step or bone.
        if (!data) return;
        // Bones have their world positions from here on; tests read them without a step.
        skeleton = std::make_unique<Skeleton>(data);
        mixes = std::make_shared<AnimationStateData>(data);
        state = std::make_unique<AnimationState>(mixes);
    }
    /// One frame as the node runs it.
    void step(float seconds) {
        // The order matters: update moves the time on, apply writes the bones' local values for
        // that time, and only then can the world transforms be worked out from them. Any other
        // order would show an older pose.
        state->update(seconds);
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
    }
    // The name has to exist in the loaded skeleton, as the result is dereferenced unchecked.
    Bone& bone(const char* name) { return *skeleton->findBone(name); }
};

}  // namespace marevo::test
