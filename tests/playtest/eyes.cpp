/*
 * Walks the tree of the running scene and answers questions about the nodes that can be seen
 * there. The searches share their rules: children are visited in order, a node set aside is
 * skipped with all that lies below it, and a name counts only where canSee agrees. whereIs and
 * read build on find, and whereIs gets its touch point through onScreen. The nodes set aside are
 * the one state kept between calls, and the static methods pay no heed to them.
 */
#include "eyes.h"

#include "framework/skeleton/gx_skeleton_animation.h"

#include "engine/nodes/label.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/touch/gx_base.h"
#include "minigames/base/m_base.h"

#include <algorithm>

namespace marevo::playtest {

namespace {

// Below this displayed opacity a child would not notice the node.
constexpr uint8_t kFaint = 24;

}  // namespace

// Replaces the earlier list instead of adding to it, so an empty set lets the eyes look everywhere
// again.
void Eyes::lookPast(const std::set<const Node*>& aside) { _aside.assign(aside.begin(), aside.end()); }

bool Eyes::isAside(const Node* node) const {
    return std::any_of(_aside.begin(), _aside.end(),
                       [node](const WeakRef<const Node>& held) { return held.get() == node; });
}

// The node itself is not tested, only what lies below it. A match that cannot be seen does not end
// the search: with two nodes called "cup", the first one hidden, the second is found.
Node* Eyes::findIn(Node* node, const std::string& name) const {
    for (Node* child : node->getChildren()) {
        if (isAside(child)) continue;
        if (child->getName() == name && Eyes::canSee(child)) return child;
        if (Node* found = findIn(child, name)) return found;
    }
    return nullptr;
}

bool Eyes::canSee(const Node* node) {
    if (!node->isRunning()) return false;
    // An opacity of 24 still counts as seen, 23 does not.
    if (node->getDisplayedOpacity() < kFaint) return false;
    // A node's own flag says nothing of a hidden ancestor, hence the walk to the top.
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Begins with the node itself, and the nearest game around it wins.
int Eyes::dishOf(const Node* node) {
    for (; node; node = node->getParent())
        if (const auto* game = dynamic_cast<const MBase*>(node)) return static_cast<int>(game->getGameType());
    return 0;
}

Node* Eyes::find(const std::string& name) const {
    Scene* scene = Director::instance().getRunningScene();
    return scene ? findIn(scene, name) : nullptr;
}

// Just the first seen parent is searched: when it holds no such node the answer is null, even if
// another parent of that name has one.
Node* Eyes::findWithin(const std::string& parent, const std::string& name) const {
    Node* under = find(parent);
    return under ? findIn(under, name) : nullptr;
}

void Eyes::findAllIn(Node* node, const std::string& name, std::vector<Node*>& found) const {
    for (Node* child : node->getChildren()) {
        if (isAside(child)) continue;
        if (child->getName() == name && Eyes::canSee(child)) found.push_back(child);
        // Goes on below a match as well, so a node inside another of the same name is listed too.
        findAllIn(child, name, found);
    }
}

std::vector<Node*> Eyes::findAll(const std::string& name) const {
    std::vector<Node*> found;
    if (Scene* scene = Director::instance().getRunningScene()) findAllIn(scene, name, found);
    return found;
}

std::string Eyes::attachmentOf(const Node* skeleton, const std::string& slot) {
    auto* figure = dynamic_cast<GXSkeletonAnimation*>(const_cast<Node*>(skeleton));
    if (!figure) return {};
    const Slot* shown = figure->skeleton().findSlot(slot);
    return shown && shown->attachment() ? shown->attachment()->name() : std::string();
}

Rect Eyes::onScreen(const Node* node) {
    // A skeleton has no size of its own: it is where its pictures are, as touches find it.
    if (auto* skeleton = dynamic_cast<const GXSkeletonAnimation*>(node)) {
        return const_cast<GXSkeletonAnimation*>(skeleton)->getContentRectInWorld();
    }
    const Size size = node->getContentSize();
    // A skeleton has no size of its own: what it shows is where its pictures are.
    if (size.width <= 0 || size.height <= 0) {
        if (GXBase* framework = GXBase::convertToGXBase(const_cast<Node*>(node)))
            return framework->getContentRectInWorld();
    }
    // All four corners are needed because a turned node has its extremes at other ones: a node of
    // 100 by 20 turned by 90 degrees gives an upright box of 20 by 100.
    Vec2 corners[4] = {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, 0}),
                       node->convertToWorldSpace({0, size.height}),
                       node->convertToWorldSpace({size.width, size.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

std::optional<Vec2> Eyes::whereIs(const std::string& name) const {
    Node* node = find(name);
    if (!node) return std::nullopt;
    // The middle of the whole node could lie off the screen. With a visible area that begins at 0,
    // a node from -40 to 60 is touched at 30. A node wholly outside has no place to touch, though
    // find still returns it.
    const Rect seen = onScreen(node).intersection(Director::instance().getView()->getVisibleRect());
    if (seen.size.width <= 0 || seen.size.height <= 0) return std::nullopt;
    return seen.center();
}

std::string Eyes::read(const std::string& name) const {
    // The cast also turns a null from find into null, so a missing node and one that is no label
    // both read as empty.
    auto* label = dynamic_cast<Label*>(find(name));
    return label ? label->getString() : std::string();
}

}  // namespace marevo::playtest
