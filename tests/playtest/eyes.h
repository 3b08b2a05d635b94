// What a player may know of the scene: what eyes would see of it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace marevo {
class Node;
}

namespace marevo::playtest {

/// Finds nodes of the running scene by name and tells where they are on the screen and whether they can be seen.
/// It reads and never changes anything.
class Eyes {
public:
    /// The first node of that name, depth first, that can be seen; null when none can.
    Node* find(const std::string& name) const;
    /// The first node of that name that can be seen under the first seen node named `parent`, as when one of many
    /// alike pictures is looked at: its "cap", its "polaroid".
    Node* findWithin(const std::string& parent, const std::string& name) const;
    /// Every node of that name that can be seen, depth first.
    std::vector<Node*> findAll(const std::string& name) const;
    /// The name of the attachment that a skeleton shows in a slot, as what a figure wears; empty when the node is
    /// no skeleton or the slot shows nothing.
    static std::string attachmentOf(const Node* skeleton, const std::string& slot);
    /// Whether a node of that name can be seen now.
    bool sees(const std::string& name) const { return find(name) != nullptr; }
    /// The node's rectangle in design points of the screen.
    static Rect onScreen(const Node* node);
    /// Where to touch a node that can be seen: the middle of its part inside the visible area.
    std::optional<Vec2> whereIs(const std::string& name) const;
    /// The dish that the game holding the node cooks, as the menu that the child ordered from shows it; 0 when the
    /// node lies in no game.
    static int dishOf(const Node* node);
    /// The text of a label of that name, or empty.
    std::string read(const std::string& name) const;
    /// Visible and not see-through, itself and every ancestor, inside a running scene.
    static bool canSee(const Node* node);
    /// Parts of the scene that the eyes pass over, such as the games of a recipe scene that stand aside while
    /// another is played; only compared, never read. They are held weakly: once one is gone, a new node built
    /// where it was is looked at as any other.
    void lookPast(const std::set<const Node*>& aside);

private:
    Node* findIn(Node* node, const std::string& name) const;
    void findAllIn(Node* node, const std::string& name, std::vector<Node*>& found) const;

    bool isAside(const Node* node) const;

    std::vector<WeakRef<const Node>> _aside;
};

}  // namespace marevo::playtest
