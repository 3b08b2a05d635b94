// Pens: brushes that paint a canvas by stamping a small picture along lines and curves.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/blend.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

#include <string>
#include <utility>
#include <vector>

namespace marevo {

class RenderTexture;

/// One stamp of a pen. With the canvas's queue mode on it draws as any sprite; with it off it draws straight to
/// the GPU at once, so one stamp can be drawn again and again without queueing.
class GXPenSprite : public Sprite {
public:
    static GXPenSprite* create(const std::string& file);
    static GXPenSprite* createWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false) override;
    using Sprite::initWithTexture;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;
};

/// The brush. It places stamps at a fixed spacing along a path into whatever render target is current (or its own
/// line render during a continuous line), and can vary each stamp's colour, rotation and size, or erase instead of
/// paint. A stroke that is drawn as many short lines stays one stroke: the spacing carries over from line to line.
class GXPen : public Node {
public:
    static GXPen* create(const std::string& file);
    bool init(const std::string& file);
    ~GXPen() override;

    /// Another pen of this one's picture, size, colour, opacity, rotation, blending and spacing.
    virtual GXPen* clone();
    virtual bool isDoublePen() const { return false; }

    // ---- Look of every stamp; the getters read the first ----
    void setPenColor(Color3 colour);
    Color3 getPenColor() const;
    void setPenOpacity(uint8_t opacity);
    uint8_t getPenOpacity() const;
    void setPenRotate(float degrees);
    float getPenRotation() const;
    void setPenBlendMode(BlendFunc blend);
    BlendFunc getPenBlendMode() const;
    /// On: a stamp removes the picture where the brush is opaque.
    void setPenEraserMode(bool on);
    void setAntiAliasTexParameters();
    virtual void setPenSize(float size);
    virtual float getPenSize() const;
    /// Each stamp is scaled by chance between the two.
    void setRandomPenSize(float minimum, float maximum);
    /// The larger side of a stamp, scaled.
    float getPenTextureSize() const;
    /// Canvas units between stamps; only a step above 0 is taken.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return _drawStep; }
    void setRandomPenRotate(bool on, int range);
    void setPenAutoRotate(bool on) { _autoRotate = on; }
    bool isPenAutoRotate() const { return _autoRotate; }

    // ---- Colours from a list ----
    void setPenColorArray(const std::vector<Color3>& colours);
    void setRandomPenColorEveryPoint(bool on) { _randomColorEveryPoint = on; }
    bool isRandomPenColorEveryPoint() const { return _randomColorEveryPoint; }
    /// Each stamp takes the next colour of a gradient through the list, `steps` stamps from one to the next.
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return _smoothColorEveryPoint; }
    Color3 getPenRandomColor() const;
    virtual void randomPenColor();
    void randomSmoothPenColor();
    Color3 getNextSmoothPenColor();
    void setSmoothPenColor(int index, int step);
    int getSmoothPenColorIndex() const { return _smoothIndex; }
    int getSmoothPenColorStep() const { return _smoothStep; }
    virtual void backupPenColor();
    virtual void restorePenColor();

    // ---- Drawing ----
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep();
    /// Keeps one stroke open across the following draws.
    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
    virtual void drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2);
    /// Through every point; `smoothness` 0 chooses it at each point from the angle there.
    virtual void drawSmoothLine(const std::vector<Vec2>& points, float smoothness);
    /// The incoming and outgoing control points at `b` between `a` and `c`.
    static std::pair<Vec2, Vec2> computeControlPoint(Vec2 a, Vec2 b, Vec2 c, float smoothness);

    /// Where this pen draws during a continuous line; null draws into the current target.
    void setDrawContinuousLineRender(RenderTexture* render);
    RenderTexture* getDrawContinuousLineRender() const { return _lineRender.get(); }
    bool isDrawContinuousLine() const { return _continuousLine; }
    const std::string& getPenImageFileName() const { return _file; }
    /// After each flush of the renderer, the stamps can be used again.
    void resetBatchIndex() { _batchIndex = -1; }
    size_t getStampSpriteCount() const { return _stamps.size(); }

protected:
    bool _drawLine(Vec2 from, Vec2 to);
    void _drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
    void _drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2);
    void _visitSprite(Vec2 position, Vec2 from, Vec2 to);
    Color3 smoothColorAt(int index, int step) const;

    std::string _file;
    GXPenSprite* _stamp = nullptr;  // the first of `_stamps`
    std::vector<RefPtr<GXPenSprite>> _stamps;
    int _batchIndex = -1;
    Vec2 _lastPoint;
    bool _firstPoint = true;
    int _drawStep = 1;
    int _drawDepth = 0;
    bool _randomColorEveryPoint = false;
    std::vector<Color3> _colors;
    bool _smoothColorEveryPoint = false;
    int _smoothSteps = 1;
    int _smoothIndex = 0, _smoothStep = 0;
    Color3 _backupColor;
    int _backupSmoothIndex = 0, _backupSmoothStep = 0;
    bool _continuousLine = false;
    RefPtr<RenderTexture> _lineRender;
    bool _randomRotate = false;
    int _randomRotateRange = 0;
    bool _autoRotate = false;
    bool _rotateFirstStamp = false;
    float _minSize = 1, _maxSize = 1;
};

/// A pen with a second pen inside (a soft outline round a solid core): every stroke is drawn twice, each pen into
/// its own layer.
class GXPenDouble : public GXPen {
public:
    static GXPenDouble* create(const std::string& file, uint8_t opacity, const std::string& innerFile);
    bool init(const std::string& file, uint8_t opacity, const std::string& innerFile);
    bool isDoublePen() const override { return true; }
    GXPen* getInnerPen() const { return _inner; }
    /// The outer pen's line render and the inner pen's.
    void setPenRender(RenderTexture* outer, RenderTexture* inner);

    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) override;
    void drawQuadraticBezier(Vec2 p0, Vec2 control, Vec2 p2) override;
    void setPenSize(float size) override;
    float getPenSize() const override;
    void setDrawStep(int step) override;

private:
    GXPen* _inner = nullptr;  // a child
};

}  // namespace marevo
