// The camera through which 3-D models are seen and touched.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

#include <glm/glm.hpp>

namespace marevo {

/// A perspective camera: an eye, a point it looks at, and a view frustum.
class Camera3D : public Ref {
public:
    /// `fovY` in degrees.
    static Camera3D* createPerspective(float fovY, float aspect, float nearPlane, float farPlane);
    /// Shows the plane z = 0 exactly as the 2-D design area of that size: a 60 degree view from in front of its
    /// centre, so that a model placed like a sprite appears where the sprite would.
    static Camera3D* createDefault(Size designSize);
    /// The default camera of the director's design size, kept for the whole process.
    static Camera3D* getDefaultCamera();

    void setPosition3D(glm::vec3 eye);
    glm::vec3 getPosition3D() const { return _eye; }
    void lookAt(glm::vec3 target, glm::vec3 up = glm::vec3(0, 1, 0));

    const glm::mat4& getViewMatrix() const { return _view; }
    const glm::mat4& getProjectionMatrix() const { return _projection; }
    glm::mat4 getViewProjectionMatrix() const { return _projection * _view; }

    /// A point of the view (x right and y down in points over a view of `viewSize`; z 0 on the near plane and 1 on
    /// the far one) in world space.
    glm::vec3 unproject(Size viewSize, glm::vec3 viewPoint) const;

private:
    void updateView();

    glm::vec3 _eye{0, 0, 1}, _target{0}, _up{0, 1, 0};
    glm::mat4 _view{1}, _projection{1};
};

/// A half line: where it starts and its unit direction.
struct Ray3D {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, -1};
};

/// A box turned and placed in space: its centre, its three unit axes and its half sizes along them.
struct OrientedBox {
    glm::vec3 center{0};
    glm::vec3 axes[3] = {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    glm::vec3 extents{0};

    /// The axis-aligned box `min` to `max` carried by the transform.
    static OrientedBox from(glm::vec3 min, glm::vec3 max, const glm::mat4& transform);
    /// Whether the ray meets the box in front of its origin, or starts inside it.
    bool intersects(const Ray3D& ray) const;
    /// The eight corners, in the order of a cube's line list: the near face counter-clockwise, then the far one.
    void getCorners(glm::vec3 corners[8]) const;
};

/// A 2-D node transform as a 3-D one: depth is scaled like the plane, so a model keeps its proportions.
glm::mat4 liftAffine(const Affine& transform);

}  // namespace marevo
