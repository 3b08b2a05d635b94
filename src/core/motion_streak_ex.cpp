#include "core/motion_streak_ex.h"

#include "engine/render/texture_cache.h"

#include <algorithm>

namespace marevo {

MotionStreakEx::MotionStreakCustom* MotionStreakEx::MotionStreakCustom::create(float fade, float minSeg, float stroke,
                                                                               Color3 color,
                                                                               const std::string& texture) {
    auto* streak = make<MotionStreakCustom>();
    // The cache names a missing file; the ribbon is then plain.
    Texture* picture = texture.empty() ? nullptr : TextureCache::instance().addImage(texture);
    return streak->init(fade, minSeg, stroke, color, picture) ? streak : nullptr;
}

void MotionStreakEx::MotionStreakCustom::update(float seconds) {
    const std::vector<Point>& points = getPoints();
    const bool faded = !points.empty() &&
                       std::all_of(points.begin(), points.end(), [](const Point& point) { return point.state <= 0; });
    if (faded) {
        removeFromParent();
        return;
    }
    MotionStreak::update(seconds);
}

MotionStreakEx* MotionStreakEx::createStreak(float fade, float minSeg, float stroke, Color3 color,
                                             std::string texture) {
    return makeInit<MotionStreakEx>(fade, minSeg, stroke, color, std::move(texture));
}

bool MotionStreakEx::init(float fade, float minSeg, float stroke, Color3 color, std::string texture) {
    _fade = fade;
    _minSeg = minSeg;
    _stroke = stroke;
    _color = color;
    _texture = std::move(texture);
    return Node::init();
}

void MotionStreakEx::setParticle(std::string name, float interval) {
    _particleName = std::move(name);
    _particleInterval = interval;
}

void MotionStreakEx::start() {
    end();
    _streak = MotionStreakCustom::create(_fade, _minSeg, _stroke, _color, _texture);
    if (!_streak) return;
    _streak->reset();
    addChild(_streak.get());
    // The update stays scheduled from the first start on and follows only while a streak exists, so that an end
    // and a start in one step leave it running.
    scheduleUpdate();
}

void MotionStreakEx::end() {
    if (_streak) _streak->removeFromParent();
    _streak = nullptr;
}

void MotionStreakEx::update(float /*seconds*/) {
    // A streak that has faded out has left this node: it is not ours to move any more.
    if (_streak && _streak->getParent() != this) _streak = nullptr;
    Node* followed = _followed.get();
    if (!_streak || !followed || !followed->getParent()) return;
    const Vec2 world = followed->getParent()->convertToWorldSpace(followed->getPosition());
    _streak->setPosition(convertToNodeSpace(world));
}

}  // namespace marevo
