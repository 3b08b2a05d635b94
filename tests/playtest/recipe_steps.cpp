#include "recipe_steps.h"

#include "core/p_base.h"
#include "engine/scene/director.h"
#include "minigames/base/m_base.h"
#include "session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace marevo::playtest {
namespace {

// Every new visit to the recipe scene and every step begun count above the step's own figure.
constexpr long kPerEntry = 1'000'000;
constexpr long kPerStep = 10'000;
constexpr long kMostStepProgress = kPerStep - 1;

}  // namespace

long RecipeSteps::progress() const {
    return _entries * kPerEntry + static_cast<long>(_steps.size()) * kPerStep + _stepProgress;
}

// The game that stands in the middle of the screen: the one a slide has brought in, not the one it pushed out.
MBase* RecipeSteps::gameInFront(PBase* page) const {
    const Rect seen = Director::instance().getView()->getVisibleRect();
    MBase* front = nullptr;
    float nearest = seen.size.width / 2;
    for (Node* child : page->getChildren()) {
        auto* game = dynamic_cast<MBase*>(child);
        if (!game || !Eyes::canSee(game)) continue;
        const float away = std::abs(game->convertToWorldSpace({0, 0}).x);
        if (away < nearest) nearest = away, front = game;
    }
    return front;
}

void RecipeSteps::play(PBase* page) {
    if (page != _recipe.get()) {
        // Back in after leaving: the dish is cooked again from its first step.
        _recipe = page;
        ++_entries;
        _player.beginVisit();
        _steps.clear();
        _totals.clear();
        _finished.clear();
        _stepProgress = 0;
    }
    MBase* game = gameInFront(page);
    const int step = game ? std::atoi(game->getName().c_str() + 1) : 0;
    if (!step || !ScenePlayers::find(SceneKind::Step, step)) {
        _player.hand().pause();
        return;
    }
    // The games that stand aside (slid out, or waiting hidden) are not looked at while this one is played.
    std::set<const Node*> aside;
    for (Node* child : page->getChildren())
        if (child != game && dynamic_cast<MBase*>(child)) aside.insert(child);
    _player.eyes.lookPast(std::move(aside));
    if (_steps.empty() || _steps.back() != step) {
        _steps.push_back(step);
        _totals.push_back(page->getScore());
        _stepProgress = 0;
        _onScreen(game->getName());
    }
    // The step's player looks every time, as the toddler may undo what it did: once it sees its goal reached, the
    // scene's next button, when it shows, closes the step.
    const std::optional<long> seen = (*ScenePlayers::find(SceneKind::Step, step))(_player);
    if (seen) {
        _stepProgress = std::clamp(*seen, 0L, kMostStepProgress);
        return;
    }
    if (_finished.insert(step).second) _player.session().endStep();  // the step's last picture shows its goal
    if (!_player.tap("Button_next")) _player.hand().pause();
}

std::vector<int> RecipeSteps::scores(std::optional<int> storedTotal) const {
    std::vector<int> points;
    for (size_t i = 0; i + 1 < _totals.size(); ++i) points.push_back(_totals[i + 1] - _totals[i]);
    if (storedTotal && !_totals.empty()) points.push_back(*storedTotal - _totals.back());
    return points;
}

}  // namespace marevo::playtest
