// GameUtils: the static helpers that scenes and mini-games share.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/geometry.h"
#include "engine/io/image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marevo {

class CallFunc;
class GXSkeletonAnimation;
class GXSprite;
class ColorLayer;
class Node;
class ParticleSystem;
class RenderTexture;
class Texture;
class Touch;

/// Static operations shared by the scenes and mini-games. Each duty lives in a source file of its own.
class GameUtils {
public:
    GameUtils() = delete;

    // ---- Geometry and touches (game_utils_geometry.cpp) ----
    /// The node's rectangle in world space, or with only its origin taken into `reference`'s space, scaled about
    /// its centre by the factor. The zero rectangle for a null node.
    static Rect getCollideRectInNode(Node* node, Node* reference, Size factor = Size(1, 1));
    /// The point, in the node's parent's space, lies in the node's rectangle.
    static bool isPointInsideNode(Vec2 point, Node* node, Size factor = Size(1, 1));
    static bool isTouchInsideNode(const Touch* touch, Node* node, Size factor = Size(1, 1));
    /// a's position lies in b's rectangle.
    static bool isNodeInsideOtherNode(Node* a, Node* b, Size factor = Size(1, 1));
    static bool isNodeIntersectOtherNode(Node* a, Node* b, Size factorA = Size(1, 1), Size factorB = Size(1, 1));
    /// The touch lies in the node's own content rectangle.
    static bool TouchInNode(Node* node, const Touch* touch);
    static bool isNodeCloseToOtherNode(Node* a, Node* b, float distance);
    /// The squared distance when closer than `distance`, else -1.
    static float getNodeCloseToOtherNode(Node* a, Node* b, float distance);
    /// The two nodes' turned rectangles overlap.
    static bool isCollideForRotateRect(Node* a, Node* b);
    /// Moves the node under a new parent where it stays on screen, its actions running on; after `delay` seconds
    /// when it is above 0.
    static void layerChange(Node* node, Node* newParent, float delay);

    // ---- Pixels (game_utils_pixels.cpp) ----
    /// -1 outside the picture; 1 when the pixel's alpha is at most the threshold, else 0. y counts from the bottom.
    static int isTransparentPoint(const Image& image, Vec2 point, float threshold);
    /// The node drawn at that scale from its lower left corner into a picture of its content size.
    static Image createImageFromNode(Node* node, Size scale = Size(1, 1));
    /// The node drawn alone, its anchor at the lower left corner and at this scale, into a picture of `canvas` size.
    static Image drawNodeAlone(Node* node, Size canvas, Size scale);
    /// The node's drawn pixel at a point of its own space is opaque.
    static bool isOpacityPoint(Node* node, Vec2 point);
    /// The point, in the skeleton node's space, lies in the bounding box of the slot; false without one.
    static bool isClickInSkeleton(GXSkeletonAnimation* skeleton, Vec2 point, const char* slot);
    /// The share of the sprite's width under which the render texture holds opaque drawing; false when the sprite
    /// lies outside it.
    static bool getCollideWidth(RenderTexture* texture, Node* sprite, float& share);

    // ---- Particles (game_utils_particles.cpp) ----
    /// A one-shot system at the node's position plus the offset, in the node's parent at its designed size.
    static ParticleSystem* playParticle(Node* node, const char* plist, Vec2 offset = Vec2(), int z = 0,
                                        bool sound = true);
    /// Restarts the node's child of that name at the point, or adds "particles/<name>.plist" there under it.
    static ParticleSystem* onPlayParticle(Node* node, const char* name, Vec2 position, const std::string& childName,
                                          int z = 0);
    /// Moves the named child, or adds a one-shot system that stays upright against the parent's turn.
    static ParticleSystem* onPlayParticle2(Node* node, const char* name, Vec2 position, const std::string& childName,
                                           int z = 0);
    static void pauseParticle(Node* node, const std::string& childName);
    static void updateParticlePostion(Node* node, Vec2 position, const std::string& childName);
    static void removeParticle(Node* node, const std::string& childName);

    // ---- Scenes and mini-games (game_utils_scenes.cpp) ----
    /// 3, 2, 1, go in the middle of the screen, a second each; then `done`.
    static void playBeginNum(Node* node, std::function<void()> done);
    /// Zooms the node by `scale` of its saved scale about the target's place, which stays where it is on screen.
    static void nodeZoomIn(Node* node, Node* target, CallFunc* callback, Size scale, bool ease);
    /// Back to the saved scale and place; ignored while a zoom-out runs.
    static void nodeZoomOut(Node* node, CallFunc* callback, bool ease);
    /// Shows the dish picture at the dish's size: 120 x 60 for the flat dishes, else 120 x 120.
    static void changeAndScaleFood(GXSprite* sprite, const char* file, int dish);
    /// Plays the key unless its last play still sounds.
    static void playSound(const char* key);
    /// Draws the sprite as a black silhouette of that opacity.
    static void changeSpriteToBlack(GXSprite* sprite, uint8_t opacity);
    /// Every item back to its saved place; the chosen one 50 to the right of it.
    static void moveOutSelectItem(int chosen, const std::vector<GXSprite*>& items);
    /// A see-through overlay of a random colour over the node's rectangle, for debugging.
    static ColorLayer* createLayerColor(Node* node, Node* parent, Size factor = Size(1, 1));

    // ---- Skeleton slots (game_utils_skeleton.cpp) ----
    static void setSlotTexture(GXSkeletonAnimation* skeleton, const char* slot, const char* file);
    static void setSlotTexture(GXSkeletonAnimation* skeleton, const char* slot, Texture* texture);

    // ---- Chance (game_utils_random.cpp) ----
    static bool randomBool();
    /// From 0 to n - 1, negated half of the time.
    static int randomInt(int n);
    /// Each coordinate a + [0, b - a), negated half of the time.
    static Vec2 randomPostion(int a, int b);

    // ---- Files (game_utils_files.cpp) ----
    /// Appends the polygons of every fixture of every body of a physics outline file.
    static void getPhysicalVec2WithFile(const std::string& file, std::vector<std::vector<Vec2>>& polygons);
    /// The actions of a drawn path's curves, moved so that the first anchor lands on the node.
    static std::vector<std::vector<FiniteTimeAction*>> readBezierAction(Node* node, const char* file, float duration,
                                                                        bool closed);

    // ---- Lists of ints in text and in the settings store (game_utils_lists.cpp) ----
    /// Each value in decimal followed by "|".
    static std::string getStringFromVector(const std::vector<int>& values);
    /// The values of the bar form.
    static std::vector<int> getVectorFromString(const std::string& text);
    /// The ints of a comma-separated text, shuffled when asked.
    static std::vector<int> getListByString(const std::string& text, bool shuffle);
    /// The list stored under the key; empty when it is missing.
    static std::vector<int> getListByKey(const char* key);
    /// Stores the comma form and flushes.
    static void saveListByKey(const char* key, const std::vector<int>& values);
    /// The element at the index becomes the value, or grows by it; an index outside the list changes nothing.
    static void updateListByKey(const char* key, int index, int value, bool add);
    /// Inserts before the index; at the end when the index is negative or past the end.
    static void addDataToListByKey(const char* key, int value, int index);
    /// Removes the element at the index; the last for an index past the end, the first for a negative one.
    static void removeDataFromListByKey(const char* key, int index);
};

}  // namespace marevo
