// Particle systems: emitters described by the property lists of the usual particle editors, drawn as quads.
#pragma once

#include "engine/render/blend.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace marevo {

class PlistValue;

/// An emitter of textured quads. In gravity mode particles fly out at an angle and speed and are pulled by
/// gravity, a radial and a tangential acceleration; in radius mode they circle the source from a start to an end
/// radius. Every value has a variance: each particle takes it from value - variance to value + variance with the
/// engine's random generator, so a seeded run repeats. Particles born while the emitter is free stay where they
/// were born in the world when the emitter moves; relative ones stay in the parent's space; grouped ones move with
/// the emitter. A finite duration stops emitting at its end; with auto-removal the emitter leaves its parent once
/// its last particle has died. All particles of one system are one batch of quads.
class ParticleSystem : public Node {
public:
    enum class Mode { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };
    /// A duration that never ends.
    static constexpr float kDurationInfinity = -1;
    /// A finish size (or end radius) that equals the start.
    static constexpr float kStartSizeEqualToEndSize = -1;
    static constexpr float kStartRadiusEqualToEndRadius = -1;

    /// A system of the property list's keys, its texture beside the file or embedded in it; null with one error
    /// line when the file is missing or unusable.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    /// `folder` is where a texture file named by the dictionary is looked for first.
    bool initWithDictionary(const PlistValue& dictionary, const std::string& folder, const std::string& name);
    bool initWithTotalParticles(int count);

    // ---- Running ----
    /// Starts emitting again from the beginning, the living particles gone.
    void resetSystem();
    /// Stops emitting; the living particles live on.
    void stopSystem();
    /// Emitting.
    bool isActive() const { return _active; }
    bool isFull() const { return _particles.size() >= static_cast<size_t>(_totalParticles); }
    size_t getParticleCount() const { return _particles.size(); }
    void setAutoRemoveOnFinish(bool on) { _autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }
    /// Seconds since the last start.
    float getElapsed() const { return _elapsed; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    // ---- Emitter ----
    Mode getEmitterMode() const { return _mode; }
    void setEmitterMode(Mode mode) { _mode = mode; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    int getTotalParticles() const { return _totalParticles; }
    void setTotalParticles(int count);
    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }
    /// Particles a second.
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    /// Where particles are born, in the emitter's space, and how far from there.
    Vec2 getSourcePosition() const { return _source; }
    void setSourcePosition(Vec2 at) { _source = at; }
    Vec2 getPosVar() const { return _sourceVar; }
    void setPosVar(Vec2 variance) { _sourceVar = variance; }
    float getLife() const { return _life; }
    void setLife(float seconds) { _life = seconds; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    /// Degrees counter-clockwise from the right.
    float getAngle() const { return _angle; }
    void setAngle(float degrees) { _angle = degrees; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float degrees) { _angleVar = degrees; }

    // ---- Gravity mode ----
    Vec2 getGravity() const { return _gravity; }
    void setGravity(Vec2 gravity) { _gravity = gravity; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setSpeedVar(float variance) { _speedVar = variance; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccel(float accel) { _radialAccel = accel; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    void setRadialAccelVar(float variance) { _radialAccelVar = variance; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setTangentialAccelVar(float variance) { _tangentialAccelVar = variance; }
    /// Each particle turned to the direction it flies in.
    bool getRotationIsDir() const { return _rotationIsDir; }
    void setRotationIsDir(bool on) { _rotationIsDir = on; }

    // ---- Radius mode ----
    float getStartRadius() const { return _startRadius; }
    void setStartRadius(float radius) { _startRadius = radius; }
    float getStartRadiusVar() const { return _startRadiusVar; }
    void setStartRadiusVar(float variance) { _startRadiusVar = variance; }
    float getEndRadius() const { return _endRadius; }
    void setEndRadius(float radius) { _endRadius = radius; }
    float getEndRadiusVar() const { return _endRadiusVar; }
    void setEndRadiusVar(float variance) { _endRadiusVar = variance; }
    /// Degrees a second around the source.
    float getRotatePerSecond() const { return _rotatePerSecond; }
    void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return _rotatePerSecondVar; }
    void setRotatePerSecondVar(float variance) { _rotatePerSecondVar = variance; }

    // ---- Looks ----
    float getStartSize() const { return _startSize; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float variance) { _startSizeVar = variance; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float variance) { _endSizeVar = variance; }
    /// Degrees clockwise.
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float degrees) { _startSpin = degrees; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float variance) { _startSpinVar = variance; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float degrees) { _endSpin = degrees; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float variance) { _endSpinVar = variance; }
    ColorF getStartColor() const { return _startColor; }
    void setStartColor(ColorF color) { _startColor = color; }
    ColorF getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(ColorF variance) { _startColorVar = variance; }
    ColorF getEndColor() const { return _endColor; }
    void setEndColor(ColorF color) { _endColor = color; }
    ColorF getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(ColorF variance) { _endColorVar = variance; }
    Texture* getTexture() const { return _texture.get(); }
    void setTexture(Texture* texture);
    /// As the file gives it; drawn with a premultiplied texture's equivalent.
    BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }

    /// One living particle, in the emitter's space (free and relative ones from where they were born).
    struct Particle {
        Vec2 pos, startPos;
        ColorF color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& getParticles() const { return _particles; }

protected:
    void addParticle();
    /// Where the emitter stands for its particles: in the world when free, in its parent when relative.
    Vec2 emitterPosition() const;

private:
    std::vector<Particle> _particles;
    int _totalParticles = 0;
    bool _active = true;
    bool _autoRemove = false;
    float _elapsed = 0;
    float _emitCounter = 0;

    Mode _mode = Mode::Gravity;
    PositionType _positionType = PositionType::Free;
    float _duration = kDurationInfinity;
    float _emissionRate = 0;
    Vec2 _source, _sourceVar;
    float _life = 0, _lifeVar = 0;
    float _angle = 0, _angleVar = 0;

    Vec2 _gravity;
    float _speed = 0, _speedVar = 0;
    float _radialAccel = 0, _radialAccelVar = 0;
    float _tangentialAccel = 0, _tangentialAccelVar = 0;
    bool _rotationIsDir = false;

    float _startRadius = 0, _startRadiusVar = 0, _endRadius = 0, _endRadiusVar = 0;
    float _rotatePerSecond = 0, _rotatePerSecondVar = 0;

    float _startSize = 0, _startSizeVar = 0, _endSize = 0, _endSizeVar = 0;
    float _startSpin = 0, _startSpinVar = 0, _endSpin = 0, _endSpinVar = 0;
    ColorF _startColor, _startColorVar, _endColor, _endColorVar;
    RefPtr<Texture> _texture;
    BlendFunc _blend = kBlendPremultiplied;
};

}  // namespace marevo
