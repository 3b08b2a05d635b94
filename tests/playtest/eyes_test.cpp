#include "eyes.h"

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "session.h"

#include <gtest/gtest.h>

#include <vector>

namespace marevo::playtest {
namespace {

// The eyes pass over what a recipe scene sets aside; once that is gone, a new node that the heap builds in its
// place is an ordinary node, or a run would depend on where the heap put things.
TEST(EyesTest, ANodeBuiltWhereOneSetAsideWasIsSeenAgain) {
    Session session(Options{});
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    session.step();
    Eyes eyes;
    Node* aside = Node::create();
    aside->setName("toy");
    scene->addChild(aside);
    eyes.lookPast({aside});
    session.step();
    EXPECT_EQ(eyes.find("toy"), nullptr) << "what is set aside is passed over";

    const void* where = aside;
    aside->removeFromParent();
    session.step();
    // The heap mostly hands a freed block out again at once for an object of the same size.
    std::vector<RefPtr<Node>> built;
    Node* again = nullptr;
    for (int i = 0; i < 64 && !again; ++i) {
        built.emplace_back(Node::create());
        if (built.back().get() == where) again = built.back().get();
    }
    if (!again) GTEST_SKIP() << "no node was built where the gone one was";
    again->setName("toy");
    scene->addChild(again);
    session.step();
    EXPECT_EQ(eyes.find("toy"), again);
}

}  // namespace
}  // namespace marevo::playtest
