// A stage for the game core's tests: the framework stage on the silent sound output, with the baked pack behind
// the stage's own folder, and small particle files made on the spot.
#pragma once

#include "core/common.h"
#include "engine/audio/audio.h"
#include "framework/framework_stage.h"

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <string>

namespace marevo::test {

class CoreStage : public FrameworkStage {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FrameworkStage::SetUp();
        Files::instance().setSearchPaths({_folder.path().string() + "/", assetsFolder() + "/"});
        picture("particles/dot.png", 8, 8, {255, 255, 255, 255});
        picture("dot.png", 8, 8, {255, 255, 255, 255});
    }
    void TearDown() override {
        Common::sound.clearAllExcept(nullptr);
        Common::sound.shutdown();
        Audio::instance().end();
        FrameworkStage::TearDown();
    }
    /// A steady emitter of `duration` seconds (-1: for ever) under the name.
    void particleFile(const std::string& name, float duration = -1) {
        const std::map<std::string, std::string> keys{
            {"maxParticles", "30"},      {"duration", fmt::format("{}", duration)},
            {"emitterType", "0"},        {"emissionRate", "20"},
            {"particleLifespan", "0.5"}, {"speed", "60"},
            {"startParticleSize", "12"}, {"finishParticleSize", "-1"},
            {"startColorRed", "1"},      {"startColorAlpha", "1"},
            {"finishColorRed", "1"},     {"finishColorAlpha", "1"},
            {"blendFuncSource", "770"},  {"blendFuncDestination", "771"},
        };
        std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n";
        for (const auto& [key, value] : keys) text += fmt::format("<key>{}</key><real>{}</real>\n", key, value);
        text += "<key>textureFileName</key><string>dot.png</string>\n</dict></plist>\n";
        _folder.write(name, text);
    }
};

}  // namespace marevo::test
