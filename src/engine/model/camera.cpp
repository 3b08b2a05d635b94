/*
 * Builds the view and projection matrices of a perspective camera and does the geometry that goes
 * with touching models: unprojecting view points, testing rays against turned boxes and lifting
 * 2-D transforms into 3-D. The projection is set once at creation, while each change of eye,
 * target or up vector rebuilds the view at once, so the two matrices can be read at any moment.
 * The default camera is shared and follows the director's design size.
 */
#include "engine/model/camera.h"

#include "engine/scene/director.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace marevo {
namespace {

constexpr float kDefaultFovY = 60;
constexpr float kDefaultNear = 10;
// The far plane lies this many design heights behind the design plane.
constexpr float kDefaultDepth = 2;

}  // namespace

Camera3D* Camera3D::createPerspective(float fovY, float aspect, float nearPlane, float farPlane) {
    // The view matrix stays the identity until setPosition3D or lookAt computes it.
    Camera3D* camera = make<Camera3D>();
    camera->_projection = glm::perspective(glm::radians(fovY), aspect, nearPlane, farPlane);
    return camera;
}

Camera3D* Camera3D::createDefault(Size designSize) {
    // The lower bound of 1 keeps an empty design size from dividing by zero in the aspect.
    const float height = std::max(designSize.height, 1.f);
    // Half the height over the tangent of half the angle: for a height of 600, 300 / tan 30° is
    // about 519.6, and the far plane then lies at about 1719.6.
    const float distance = height / 2 / std::tan(glm::radians(kDefaultFovY / 2));
    Camera3D* camera = createPerspective(kDefaultFovY, std::max(designSize.width, 1.f) / height, kDefaultNear,
                                         distance + kDefaultDepth * height);
    camera->_eye = glm::vec3(designSize.width / 2, designSize.height / 2, distance);
    camera->lookAt(glm::vec3(designSize.width / 2, designSize.height / 2, 0));
    return camera;
}

Camera3D* Camera3D::getDefaultCamera() {
    static RefPtr<Camera3D> camera;
    static Size size;
    const Size now = Director::instance().getWinSize();
    // A changed design size replaces the camera, so an eye or target set on the earlier one is not
    // carried over.
    if (!camera || !(size == now)) {
        camera = createDefault(now);
        size = now;
    }
    return camera.get();
}

void Camera3D::setPosition3D(glm::vec3 eye) {
    // The target stays, so a moved camera turns to keep facing it. The eye must not coincide with
    // the target.
    _eye = eye;
    updateView();
}

void Camera3D::lookAt(glm::vec3 target, glm::vec3 up) {
    _target = target;
    _up = up;
    updateView();
}

void Camera3D::updateView() { _view = glm::lookAt(_eye, _target, _up); }

glm::vec3 Camera3D::unproject(Size viewSize, glm::vec3 viewPoint) const {
    // GL's window y counts upward.
    const glm::vec3 window(viewPoint.x, viewSize.height - viewPoint.y, viewPoint.z);
    return glm::unProject(window, _view, _projection, glm::vec4(0, 0, viewSize.width, viewSize.height));
}

OrientedBox OrientedBox::from(glm::vec3 min, glm::vec3 max, const glm::mat4& transform) {
    OrientedBox box;
    box.center = glm::vec3(transform * glm::vec4((min + max) * 0.5f, 1));
    const glm::vec3 half = (max - min) * 0.5f;
    for (int i = 0; i < 3; ++i) {
        // A column is the image of a unit axis, so its length is the scale along it: a half size
        // of 2 under a scale of 3 gives an extent of 6. A column of length zero gives a zero axis
        // instead of a division by zero.
        const glm::vec3 column(transform[i]);
        const float length = glm::length(column);
        box.axes[i] = length > 0 ? column / length : glm::vec3(0);
        box.extents[i] = half[i] * length;
    }
    return box;
}

bool OrientedBox::intersects(const Ray3D& ray) const {
    // The slabs between each pair of opposite faces; the ray is inside all three between `near` and `far`.
    float nearest = std::numeric_limits<float>::lowest(), farthest = std::numeric_limits<float>::max();
    const glm::vec3 toCenter = center - ray.origin;
    for (int i = 0; i < 3; ++i) {
        const float along = glm::dot(axes[i], toCenter);
        const float facing = glm::dot(axes[i], ray.direction);
        // A ray parallel to these faces never crosses them: it either runs between them all along
        // or misses the box.
        if (std::abs(facing) < 1e-6f) {
            if (std::abs(along) > extents[i]) return false;
            continue;
        }
        // With the centre 10 ahead and an extent of 2, the ray enters at 8 and leaves at 12. A
        // negative `facing` yields them in reverse, hence the swap.
        float t1 = (along - extents[i]) / facing, t2 = (along + extents[i]) / facing;
        if (t1 > t2) std::swap(t1, t2);
        nearest = std::max(nearest, t1);
        farthest = std::min(farthest, t2);
        // Either the slabs share no stretch of the ray, or the box lies wholly behind the origin.
        if (nearest > farthest || farthest < 0) return false;
    }
    return true;
}

void OrientedBox::getCorners(glm::vec3 corners[8]) const {
    const glm::vec3 x = axes[0] * extents.x, y = axes[1] * extents.y, z = axes[2] * extents.z;
    corners[0] = center - x + y + z;  // near face: top left,
    corners[1] = center - x - y + z;  // bottom left,
    corners[2] = center + x - y + z;  // bottom right,
    corners[3] = center + x + y + z;  // top right
    corners[4] = center + x + y - z;  // far face: top right,
    corners[5] = center + x - y - z;  // bottom right,
    corners[6] = center - x - y - z;  // bottom left,
    corners[7] = center - x + y - z;  // top left
}

glm::mat4 liftAffine(const Affine& t) {
    // The root of the area scale: scales of 2 and 8 give a depth scale of 4. The absolute value
    // keeps the root defined for mirrored nodes.
    const float depthScale = std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    glm::mat4 m(1);
    m[0] = glm::vec4(t.a, t.b, 0, 0);
    m[1] = glm::vec4(t.c, t.d, 0, 0);
    m[2] = glm::vec4(0, 0, depthScale, 0);
    m[3] = glm::vec4(t.tx, t.ty, 0, 1);
    return m;
}

}  // namespace marevo
