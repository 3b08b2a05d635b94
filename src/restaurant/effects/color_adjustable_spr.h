// Sprites whose hue, saturation and lightness are shifted, and the baker that keeps shifted copies.
#pragma once

#include "framework/nodes/gx_sprite.h"

#include <map>
#include <string>

namespace marevo {

/// A sprite drawn through the colour-shift program: its hue, saturation and lightness move by the set amounts.
class ColorAdjustableSpr : public GXSprite {
public:
    /// The program's file, also its name in the program cache.
    static constexpr const char* kProgramFile = "shader/HSLadjust.fsh";

    static ColorAdjustableSpr* create(const char* file, bool premultipliedAlpha = true);
    static ColorAdjustableSpr* createWithTexture(Texture* texture);

    /// Gives the sprite a state of the colour-shift program and sets no shift.
    bool initGLProgram();

    void setHue(float hue);
    void setSat(float saturation);
    void setL(float lightness);
    float getHue() const { return _hue; }
    float getSat() const { return _saturation; }
    float getL() const { return _lightness; }

private:
    float _hue = 0, _saturation = 0, _lightness = 0;
};

/// Bakes colour-shifted copies of sprites into textures of their own, and keeps them by key when asked. One lives
/// for the whole run of the program.
class HSLSprGenerator {
public:
    HSLSprGenerator();
    ~HSLSprGenerator();
    HSLSprGenerator(const HSLSprGenerator&) = delete;
    HSLSprGenerator& operator=(const HSLSprGenerator&) = delete;

    /// The one of the program; null before it is made and after it is gone.
    static HSLSprGenerator* getInstance();

    /// A new sprite showing `source` shifted, at the source's scale; null without a source.
    GXSprite* createSprbyHS(GXSprite* source, float h, float s, float l);
    GXSprite* generateSprbyHS(const char* file, float h, float s, float l);
    GXSprite* generateSprbyHS(GXSprite* source, float h, float s, float l);
    /// The kept sprite of `key`, or a new one, kept under it.
    GXSprite* generateSprbyHSInMap(GXSprite* source, const std::string& key, float h, float s, float l);
    GXSprite* generateSprbyHSInMap(const char* file, const std::string& key, float h, float s, float l);
    GXSprite* getGeneratedSprByKey(const std::string& key) const;
    /// Lets every kept sprite go.
    void clear() { _kept.clear(); }

private:
    std::map<std::string, RefPtr<GXSprite>> _kept;
};

}  // namespace marevo
