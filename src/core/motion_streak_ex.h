// MotionStreakEx: a fading streak laid behind another node, such as the trail of a knife.
#pragma once

#include "engine/base/color.h"
#include "engine/nodes/motion_streak.h"
#include "engine/scene/node.h"

#include <string>

namespace marevo {

/// Lays a motion streak behind the node it follows while it is started. The streak lives in this node's space, so
/// the followed node may sit anywhere in the scene.
class MotionStreakEx : public Node {
public:
    /// The engine's streak, which leaves its parent once every point of it has faded.
    class MotionStreakCustom : public MotionStreak {
    public:
        static MotionStreakCustom* create(float fade, float minSeg, float stroke, Color3 color,
                                          const std::string& texture);
        void update(float seconds) override;
    };

    /// Keeps the values; no streak exists until `start`.
    static MotionStreakEx* createStreak(float fade, float minSeg, float stroke, Color3 color, std::string texture);

    virtual bool init(float fade, float minSeg, float stroke, Color3 color, std::string texture);
    virtual void followNode(Node* node) { _followed = node; }
    virtual void setParticle(std::string name, float interval);
    /// A new streak, following from now on.
    virtual void start();
    /// The streak is gone at once.
    virtual void end();

    void update(float seconds) override;

    MotionStreakCustom* getStreak() const { return _streak.get(); }
    const std::string& getParticleName() const { return _particleName; }
    float getParticleInterval() const { return _particleInterval; }

private:
    RefPtr<MotionStreakCustom> _streak;
    WeakRef<Node> _followed;
    std::string _particleName;
    float _particleInterval = 0;
    float _fade = 0;
    float _minSeg = 0;
    float _stroke = 0;
    Color3 _color;
    std::string _texture;
};

}  // namespace marevo
