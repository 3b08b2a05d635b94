// Pixel tests on what nodes draw, and the bounding boxes of skeleton slots.
#include "core/game_utils.h"

#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/skeleton/attachments.h"
#include "engine/skeleton/skeleton.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <cmath>

namespace marevo {
namespace {

// Tests what nodes really show rather than their rectangles. A node is drawn alone into an
// off-screen picture, whose alpha values then decide whether a point is opaque; the same alpha
// limit serves to measure how much of a sprite's width lies over drawing in a render texture.
// Skeleton slots need no picture, since their bounding box is tested as a polygon. Points count y
// from the bottom while picture rows run from the top, so each lookup flips the row.
constexpr float kOpaqueAlpha = 50;
constexpr int kChannels = 4;

// Nothing is checked here: callers must clip x and row to the picture first. The cast comes before
// the multiplication so that the index is computed in size_t.
uint8_t alphaAt(const Image& image, int x, int row) {
    return image.pixels[(static_cast<size_t>(row) * image.width + x) * kChannels + 3];
}

// Even-odd rule over the polygon's edges.
bool insidePolygon(const std::vector<Vec2>& polygon, Vec2 p) {
    bool inside = false;
    // j trails i by one and starts at the last corner, which brings in the closing edge.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // The first test also keeps the division from meeting a zero, as the two heights must
        // differ. In a square from (0, 0) to (10, 10), the point (5, 5) lies left of the right
        // edge only, one flip, so inside; (15, 5) flips nothing.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

int GameUtils::isTransparentPoint(const Image& image, Vec2 point, float threshold) {
    // Floor, not a plain cast: -0.5 must become -1 and count as outside, where a cast would give
    // 0.
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || image.pixels.empty()) return -1;
    return alphaAt(image, x, image.height - 1 - y) <= threshold ? 1 : 0;
}

Image GameUtils::createImageFromNode(Node* node, Size scale) {
    if (!node) return Image{};
    return drawNodeAlone(node, node->getContentSize(), scale);
}

// The node must not be null. It is posed for the drawing itself, so its scale, position and anchor
// are saved and put back afterwards; its rotation is left as it is and shows in the picture.
Image GameUtils::drawNodeAlone(Node* node, Size canvas, Size scale) {
    RefPtr<RenderTexture> target =
        RenderTexture::create(static_cast<int>(std::ceil(canvas.width)), static_cast<int>(std::ceil(canvas.height)));
    if (!target) return Image{};
    const float scaleX = node->getScaleX(), scaleY = node->getScaleY();
    const Vec2 position = node->getPosition(), anchor = node->getAnchorPoint();
    node->setScale(scale.width, scale.height);
    node->setPosition(Vec2());
    node->setAnchorPoint(Vec2());
    Renderer& renderer = Director::instance().getRenderer();
    target->beginWithClear(0, 0, 0, 0);
    node->visitAlone(renderer);
    target->end();
    // The drawing has to be carried out before newImage reads the pixels below.
    renderer.render();
    node->setScale(scaleX, scaleY);
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    return target->newImage(true).value_or(Image{});
}

bool GameUtils::isOpacityPoint(Node* node, Vec2 point) {
    if (!node) return false;
    // Only 0 means opaque; -1, a point outside the picture, must not pass as a hit. Each call
    // draws the node anew, which is costly in a loop.
    return isTransparentPoint(createImageFromNode(node), point, kOpaqueAlpha) == 0;
}

bool GameUtils::isClickInSkeleton(GXSkeletonAnimation* skeleton, Vec2 point, const char* slotName) {
    if (!skeleton || !slotName) return false;
    // A slot that is missing, or shows no bounding box, is never hit.
    const Slot* slot = skeleton->skeleton().findSlot(slotName);
    // The kind has to be checked before the static_cast below, which checks nothing itself.
    if (!slot || !slot->attachment() || slot->attachment()->kind() != AttachmentKind::BoundingBox) return false;
    const auto* box = static_cast<const BoundingBoxAttachment*>(slot->attachment());
    std::vector<Vec2> polygon(box->worldVertexCount);
    if (polygon.size() < 3) return false;
    box->computeWorldVertices(*slot, polygon.data());
    return insidePolygon(polygon, point);
}

bool GameUtils::getCollideWidth(RenderTexture* texture, Node* sprite, float& share) {
    share = 0;
    if (!texture || !sprite || !texture->getSprite()) return false;
    const Rect world = getCollideRectInNode(sprite, nullptr);
    if (world.size.width <= 0) return false;
    // The sprite's rectangle in the picture's pixels, y up from its bottom row.
    Sprite* shown = texture->getSprite();
    const Vec2 low = shown->convertToNodeSpace(world.origin);
    const Vec2 high = shown->convertToNodeSpace(world.origin + Vec2(world.size.width, world.size.height));
    const std::optional<Image> image = texture->newImage(true);
    if (!image || image->pixels.empty()) return false;
    // The smaller and larger of the two corners are taken per axis, because the shown sprite's
    // space may be flipped against the world. Clipping to the picture keeps alphaAt within its
    // pixels.
    const int left = std::max(0, static_cast<int>(std::floor(std::min(low.x, high.x))));
    const int right = std::min(image->width, static_cast<int>(std::ceil(std::max(low.x, high.x))));
    const int bottom = std::max(0, static_cast<int>(std::floor(std::min(low.y, high.y))));
    const int top = std::min(image->height, static_cast<int>(std::ceil(std::max(low.y, high.y))));
    if (left >= right || bottom >= top) return false;
    int covered = 0;
    for (int x = left; x < right; ++x) {
        for (int y = bottom; y < top; ++y) {
            // One opaque pixel is enough for a column, so the count is of columns, not of pixels.
            if (alphaAt(*image, x, image->height - 1 - y) > kOpaqueAlpha) {
                ++covered;
                break;
            }
        }
    }
    // The full width is the divisor, including what lies outside the picture: a span from -20 to
    // 20 with all 20 visible columns covered gives 0.5. Rounding outwards can count too many: 10.5
    // to 12.5 touches 3 columns over a width of 2, hence the cap at 1.
    const float columns = std::fabs(high.x - low.x);
    share = std::min(1.f, covered / columns);
    // Also true with a share of 0, when the sprite lies over the picture but nothing opaque is
    // under it.
    return true;
}

}  // namespace marevo
