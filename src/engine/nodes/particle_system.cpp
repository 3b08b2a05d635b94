/*
 * Reads a particle effect from a property list, then emits, moves and draws its particles. The
 * init methods fill in the settings and the picture, `update` adds particles at the emission rate
 * and ages and moves the living ones, and `draw` turns each into a textured quad. Random variance
 * is drawn once, at a particle's birth, and from then on its own stored rates drive it. Positions
 * are kept apart from the place of birth, which `draw` adds back as the position type asks.
 * Stopping ends only the emission, so the living particles play out.
 */
#include "engine/nodes/particle_system.h"

#include "engine/base/log.h"
#include "engine/base/time_source.h"
#include "engine/io/base64.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/io/plist.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marevo {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// zlib's window bits with 32 added: a gzip or a zlib header, whichever the data has.
constexpr int kAnyHeaderWindowBits = 15 + 32;

// From -1 to 1, from the engine's generator.
float randomMinus1To1() { return static_cast<float>(randomUnit() * 2 - 1); }

float clampUnit(float v) { return std::clamp(v, 0.f, 1.f); }

// Each channel gets its own random share and is then held to 0 to 1: a base of 0.9 with a variance
// of 0.3 runs from 0.6 to 1.
ColorF varied(ColorF base, ColorF variance) {
    return {clampUnit(base.r + variance.r * randomMinus1To1()), clampUnit(base.g + variance.g * randomMinus1To1()),
            clampUnit(base.b + variance.b * randomMinus1To1()), clampUnit(base.a + variance.a * randomMinus1To1())};
}

ColorF colorOf(const PlistValue& d, const std::string& prefix) {
    return {d[prefix + "Red"].asFloat(), d[prefix + "Green"].asFloat(), d[prefix + "Blue"].asFloat(),
            d[prefix + "Alpha"].asFloat()};
}

// The bytes of gzip or zlib data, or nothing when they are damaged.
std::optional<std::string> inflate(const std::string& packed) {
    // Zeroed, because zlib reads the allocator fields on init and takes null there as a wish for
    // its own.
    z_stream stream{};
    if (inflateInit2(&stream, kAnyHeaderWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char buffer[16384];
    int status = Z_OK;
    // Runs until the stream ends or fails. Data cut short makes zlib report that it can go no
    // further, which ends the loop too and gives nothing back.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Only the filled part of the buffer counts: 40000 bytes arrive as 16384, 16384 and 7232.
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    // Freed before the status is judged, so that damaged data leaks nothing.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = make<ParticleSystem>();
    return system->initWithFile(plistFile) ? system : nullptr;
}

bool ParticleSystem::initWithTotalParticles(int count) {
    if (count <= 0) return false;
    setAnchorPoint(kAnchorMiddle);
    setIgnoreAnchorPointForPosition(true);
    setTotalParticles(count);
    return true;
}

void ParticleSystem::setTotalParticles(int count) {
    _totalParticles = std::max(count, 0);
    _particles.reserve(_totalParticles);
    // A lower total drops the surplus particles from the end of the list at once.
    if (_particles.size() > static_cast<size_t>(_totalParticles)) _particles.resize(_totalParticles);
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::optional<PlistValue> document = PlistValue::load(plistFile);
    if (!document) return false;  // named in the log by the reader
    const size_t slash = plistFile.rfind('/');
    // The slash stays on, so a file name can be appended directly: "fx/fire.plist" gives "fx/",
    // and a bare name gives an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1);
    return initWithDictionary(*document, folder, plistFile);
}

bool ParticleSystem::initWithDictionary(const PlistValue& d, const std::string& folder, const std::string& name) {
    if (!d.isDict()) {
        logError("particle file {} holds no dictionary", name);
        return false;
    }
    const int count = d["maxParticles"].asInt();
    if (count <= 0) {
        logError("particle file {} has no particles (maxParticles {})", name, count);
        return false;
    }
    // Must come before the emission rate is worked out below, which may divide this total by the
    // lifespan.
    initWithTotalParticles(count);

    _duration = d["duration"].asFloat(kDurationInfinity);
    _blend = BlendFunc{static_cast<GLenum>(d["blendFuncSource"].asInt(GL_ONE)),
                       static_cast<GLenum>(d["blendFuncDestination"].asInt(GL_ONE_MINUS_SRC_ALPHA))};
    _startColor = colorOf(d, "startColor");
    _startColorVar = colorOf(d, "startColorVariance");
    _endColor = colorOf(d, "finishColor");
    _endColorVar = colorOf(d, "finishColorVariance");
    _startSize = d["startParticleSize"].asFloat();
    _startSizeVar = d["startParticleSizeVariance"].asFloat();
    _endSize = d["finishParticleSize"].asFloat();
    _endSizeVar = d["finishParticleSizeVariance"].asFloat();
    // The editors' source position is where the emitter stands.
    setPosition(d["sourcePositionx"].asFloat(), d["sourcePositiony"].asFloat());
    _sourceVar = Vec2(d["sourcePositionVariancex"].asFloat(), d["sourcePositionVariancey"].asFloat());
    _startSpin = d["rotationStart"].asFloat();
    _startSpinVar = d["rotationStartVariance"].asFloat();
    _endSpin = d["rotationEnd"].asFloat();
    _endSpinVar = d["rotationEndVariance"].asFloat();
    _angle = d["angle"].asFloat();
    _angleVar = d["angleVariance"].asFloat();
    _life = d["particleLifespan"].asFloat();
    _lifeVar = d["particleLifespanVariance"].asFloat();
    // The number is held to 0 to 2 before the cast, so a 7 in the file is read as 2.
    _positionType = static_cast<PositionType>(std::clamp(d["positionType"].asInt(0), 0, 2));

    // Any number but 1 means gravity. The settings of both modes are read, and `addParticle` uses
    // those of the chosen one.
    _mode = d["emitterType"].asInt() == 1 ? Mode::Radius : Mode::Gravity;
    _gravity = Vec2(d["gravityx"].asFloat(), d["gravityy"].asFloat());
    _speed = d["speed"].asFloat();
    _speedVar = d["speedVariance"].asFloat();
    _radialAccel = d["radialAcceleration"].asFloat();
    _radialAccelVar = d["radialAccelVariance"].asFloat();
    _tangentialAccel = d["tangentialAcceleration"].asFloat();
    _tangentialAccelVar = d["tangentialAccelVariance"].asFloat();
    _rotationIsDir = d["rotationIsDir"].asBool();
    // The largest radius is where a particle starts and the smallest where it ends, so 100 and 0
    // draw the particles in to the centre.
    _startRadius = d["maxRadius"].asFloat();
    _startRadiusVar = d["maxRadiusVariance"].asFloat();
    _endRadius = d["minRadius"].asFloat();
    _endRadiusVar = d["minRadiusVariance"].asFloat();
    _rotatePerSecond = d["rotatePerSecond"].asFloat();
    _rotatePerSecondVar = d["rotatePerSecondVariance"].asFloat();

    // Without a rate of its own the system emits its total over one lifespan: 200 particles living
    // 4 seconds make 50 a second. A lifespan of 0 gives a rate of 0, at which `update` emits
    // nothing.
    _emissionRate = d.has("emissionRate") ? d["emissionRate"].asFloat()
                    : _life > 0           ? static_cast<float>(_totalParticles) / _life
                                          : 0;

    // The picture: a file beside the list or by its own name, else the one embedded in the list.
    const std::string textureName = d["textureFileName"].asString();
    Texture* texture = nullptr;
    Files& files = Files::instance();
    if (!textureName.empty()) {
        const std::string beside = folder + textureName;
        if (files.exists(beside)) {
            texture = TextureCache::instance().addImage(beside);
        } else if (files.exists(textureName)) {
            texture = TextureCache::instance().addImage(textureName);
        }
    }
    // Base64 text of gzip data, or the gzip data itself when written as data.
    const PlistValue& data = d["textureImageData"];
    const bool hasData = data.kind() == PlistValue::Kind::Data ? data.asData().has_value() : !data.asString().empty();
    if (!texture && hasData) {
        // The decoded picture is cached under this key, so a second system from the same list
        // finds it and skips the unpacking.
        const std::string key = textureName.empty() ? name + "#textureImageData" : folder + textureName;
        texture = TextureCache::instance().getTextureForKey(key);
        if (!texture) {
            // Text to bytes, bytes unpacked, picture decoded: each step runs only if the one
            // before gave a result, so the single check of `image` covers them all. Only the
            // decoder fills in `why`, which stays empty when an earlier step fails.
            std::optional<std::string> packed =
                data.kind() == PlistValue::Kind::Data ? data.asData() : fromBase64(data.asString());
            std::optional<std::string> bytes = packed ? inflate(*packed) : std::nullopt;
            std::string why;
            std::optional<Image> image = bytes ? Image::decode(*bytes, true, &why) : std::nullopt;
            if (!image) {
                logError("particle file {}: its embedded picture is damaged{}{}", name, why.empty() ? "" : ": ", why);
                return false;
            }
            texture = TextureCache::instance().addImage(*image, key);
        }
    }
    // A system without a picture counts as failed although its settings are already filled in, and
    // `create` then returns null.
    if (!texture) {
        logError("particle file {}: its picture \"{}\" is missing", name, textureName);
        return false;
    }
    setTexture(texture);
    return true;
}

void ParticleSystem::setTexture(Texture* texture) { _texture = texture; }

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    // Unlike `stopSystem`, a reset also removes the particles that are still alive.
    _particles.clear();
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled on each entry, so a system that took itself off the scene runs again when it is
    // added back.
    scheduleUpdate();
}

Vec2 ParticleSystem::emitterPosition() const {
    // Free particles remember a world point and relative ones a point in the parent's space. The
    // remaining type needs no place, as its particles move along with the node.
    if (_positionType == PositionType::Free) return convertToWorldSpace(Vec2());
    if (_positionType == PositionType::Relative) return getPosition();
    return Vec2();
}

void ParticleSystem::addParticle() {
    Particle p;
    // Variance may exceed the lifespan: 1 second with a variance of 2 would run from -1 to 3, and
    // the negative part becomes 0.
    p.timeToLive = std::max(0.f, _life + _lifeVar * randomMinus1To1());
    p.pos = Vec2(_source.x + _sourceVar.x * randomMinus1To1(), _source.y + _sourceVar.y * randomMinus1To1());
    // A particle that dies at once changes nothing on its way.
    const float perSecond = p.timeToLive > 0 ? 1 / p.timeToLive : 0;

    const ColorF start = varied(_startColor, _startColorVar), end = varied(_endColor, _endColorVar);
    p.color = start;
    // Rates that carry the start colour to the end colour just as the time runs out: from 1 to 0
    // over 2 seconds is -0.5 a second.
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                    (end.a - start.a) * perSecond};

    const float startSize = std::max(0.f, _startSize + _startSizeVar * randomMinus1To1());
    p.size = startSize;
    // The constant is a marker and not a size, so it must not enter the sum below.
    if (_endSize != kStartSizeEqualToEndSize) {
        const float endSize = std::max(0.f, _endSize + _endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - startSize) * perSecond;
    }
    const float startSpin = _startSpin + _startSpinVar * randomMinus1To1();
    const float endSpin = _endSpin + _endSpinVar * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * perSecond;
    // The emitter's place at birth is kept, so `draw` can tell how far the emitter has moved
    // since.
    p.startPos = emitterPosition();

    const float angle = (_angle + _angleVar * randomMinus1To1()) * kRadiansPerDegree;
    if (_mode == Mode::Gravity) {
        const float speed = _speed + _speedVar * randomMinus1To1();
        p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAccel = _radialAccel + _radialAccelVar * randomMinus1To1();
        p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * randomMinus1To1();
        // `rotation` counts clockwise and the direction's angle counterclockwise, hence the minus:
        // a particle flying straight up gets -90. This replaces the start spin, while the spin
        // rate set above still applies.
        if (_rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kRadiansPerDegree;
    } else {
        const float startRadius = _startRadius + _startRadiusVar * randomMinus1To1();
        // The marker keeps the particle on its first circle, as equal radii give a rate of 0.
        const float endRadius =
            _endRadius == kStartRadiusEqualToEndRadius ? startRadius : _endRadius + _endRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * perSecond;
        p.angle = angle;
        // The value is stored in radians a second, whatever the field's name says, since `update`
        // adds it to an angle in radians.
        p.degreesPerSecond = (_rotatePerSecond + _rotatePerSecondVar * randomMinus1To1()) * kRadiansPerDegree;
    }
    _particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (_active && _emissionRate > 0) {
        const float interval = 1 / _emissionRate;
        // No time is saved up while the system is full, so room that opens later is not filled in
        // one burst.
        if (!isFull()) _emitCounter += dt;
        while (!isFull() && _emitCounter > interval) {
            addParticle();
            // The remainder carries over: at 10 a second, a step of 0.25 seconds emits two
            // particles and leaves 0.05 for the next step.
            _emitCounter -= interval;
        }
        _elapsed += dt;
        // Tested after the emission, so the step that passes the duration still emits its
        // particles.
        if (_duration != kDurationInfinity && _duration < _elapsed) stopSystem();
    }

    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            p = _particles.back();  // the order of particles does not matter: they are drawn alike
            _particles.pop_back();
            // The index stays, because the particle moved into this slot has not been aged in this
            // step yet.
            continue;
        }
        if (_mode == Mode::Gravity) {
            Vec2 radial;
            const float length = std::hypot(p.pos.x, p.pos.y);
            // A particle right on the centre has no outward direction; `radial` stays zero there
            // and nothing is divided by 0.
            if (length > 0) radial = Vec2(p.pos.x / length, p.pos.y / length);
            // The outward direction turned a quarter counterclockwise. It must be taken before the
            // next line scales `radial` by its own acceleration.
            const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            radial = Vec2(radial.x * p.radialAccel, radial.y * p.radialAccel);
            const Vec2 accel = radial + tangential + _gravity;
            p.dir += Vec2(accel.x * dt, accel.y * dt);
            p.pos += Vec2(p.dir.x * dt, p.dir.y * dt);
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is rebuilt from angle and radius on each step, which replaces the one
            // given at birth. Angle 0 with radius 50 lies at (-50, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                   p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // This stands last because removal may release the final reference to the system; no member
    // may be touched after it.
    if (!_active && _particles.empty() && _autoRemove && getParent()) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (_particles.empty() || !_texture) return;
    const bool premultiplied = _texture->hasPremultipliedAlpha();
    // A copy is adjusted, so the blend that was set stays as it is and suits a later change of
    // texture.
    BlendFunc blend = _blend;
    // Colours multiplied by alpha already: the factor that multiplies them again becomes one.
    if (premultiplied && blend.src == GL_SRC_ALPHA) blend.src = GL_ONE;

    // Free particles were born at world points; the node's own place in the world brings them home, whatever
    // transform this visit draws with (a picture of the screen shifts the whole scene).
    const Affine worldToNode = getWorldToNodeTransform();
    const Vec2 now = emitterPosition();
    const Color3 tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    std::vector<Vertex> vertices;
    vertices.reserve(_particles.size() * 4);
    for (const Particle& p : _particles) {
        Vec2 at = p.pos;
        if (_positionType == PositionType::Free) {
            at += worldToNode.apply(p.startPos);
        } else if (_positionType == PositionType::Relative) {
            // Born at x 10 with the emitter now at 30, the particle shifts by -20 in the node's
            // space, which holds it in place while the emitter moves on.
            at += p.startPos - now;
        }
        const float half = p.size / 2;
        // Negated because the formula below turns counterclockwise: a rotation of 90 moves the
        // lower left corner to the upper left.
        const float turn = -p.rotation * kRadiansPerDegree;
        const float c = std::cos(turn), s = std::sin(turn);
        const Vec2 corners[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        // The texture's v runs downwards, so the lower corners take 1 and the upper ones 0, which
        // keeps the picture upright.
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        ColorF color{clampUnit(p.color.r) * tint.r / 255, clampUnit(p.color.g) * tint.g / 255,
                     clampUnit(p.color.b) * tint.b / 255, clampUnit(p.color.a) * opacity};
        // The alpha here already holds the node's opacity, so fading the node darkens the
        // premultiplied channels in step.
        if (premultiplied) color = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
        const Color4 bytes = color.bytes();
        for (int k = 0; k < 4; ++k) {
            // Turned about its own centre first, then moved to its place, and only then taken
            // through the node's transform.
            const Vec2 local(at.x + corners[k].x * c - corners[k].y * s, at.y + corners[k].x * s + corners[k].y * c);
            vertices.push_back(Vertex{transform.apply(local), bytes, uv[k]});
        }
    }
    // The last argument counts quads and not vertices: each particle laid down four.
    renderer.addQuads(getGlobalZOrder(), _texture.get(), getProgramState(), blend, vertices.data(), _particles.size());
}

}  // namespace marevo
