// JsonTransitionSlideIn: how a recipe scene goes from one mini-game to the next. The reveal shows a scene's first
// game, the slide moves the old and the new game left by one window width together, the swap hides the old game and
// shows the new one in place. After a reveal or a slide the new layout's pop nodes appear one after the other.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/ref.h"
#include "minigames/base/m_base.h"

#include <functional>
#include <vector>

namespace marevo {

class JsonTransitionSlideIn : public Ref {
public:
    using Callback = std::function<void()>;

    /// A decoration of the layout that makes a staged entrance, and its number.
    struct PopNode {
        Node* node = nullptr;
        int number = 0;
    };

    static JsonTransitionSlideIn* getInstance();
    /// Deletes the instance; the next `getInstance` makes a new one.
    static void destroy();
    /// A game leaves its scene: when it is the one being revealed, the transition forgets its callbacks and nodes.
    static void gameLeft(MBase* game);

    void transition(MBase* game);
    void transition(MBase* outgoing, MBase* incoming, float seconds);
    void transition_1(MBase* outgoing, MBase* incoming, float seconds);

    // One-shot: each is cleared after it has run.
    void setOnTransitionFinish(Callback callback) { _onTransitionFinish = std::move(callback); }
    void setOnTransition_1Finish(Callback callback) { _onTransition_1Finish = std::move(callback); }
    void setPopNodeShowFinish(Callback callback) { _popNodeShowFinish = std::move(callback); }

    /// At least five characters, an 'a', then three digits: a001_bowl.
    static bool isPopNodeKey(const char* name);
    void searchPopNodeInJson();
    /// Sorted by number; a node goes before the first one whose number is not smaller.
    void addPopNode(PopNode node);
    FiniteTimeAction* getMoveAction();
    void showPopNode();

    const std::vector<PopNode>& getPopNodes() const { return _popNodes; }
    float getDuration() const { return _duration; }

private:
    JsonTransitionSlideIn();
    void finishReveal();
    void forget();
    static void runOnce(Callback& callback);

    GXLayerJson* _outgoingLayout = nullptr;
    GXLayerJson* _incomingLayout = nullptr;
    float _duration = 0;
    Size _windowSize;
    Callback _onTransitionFinish;
    Callback _onTransition_1Finish;
    Callback _popNodeShowFinish;
    std::vector<PopNode> _popNodes;
    // The game whose reveal, slide or swap is under way.
    WeakRef<MBase> _current;
};

}  // namespace marevo
