// A player: eyes on the scene, a hand to play it, a style of play, and the registry of what each scene's player does.
#pragma once

#include "eyes.h"
#include "hand.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace marevo::playtest {

class Session;
class Toddler;

enum class Style { Expert, Clumsy, Toddler };
std::optional<Style> styleNamed(const std::string& name);

/// What a scene's player is handed each time it looks: the eyes, the hand and the style, and the few choices that
/// depend on the style. The toddler plays as the expert; its mashing comes in through the hand.
class Player {
public:
    Player(Session& session, Style style);
    ~Player();

    Eyes eyes;
    Hand& hand() { return *_hand; }
    Session& session() { return _session; }
    bool isClumsy() const { return _style == Style::Clumsy; }
    /// How many bouts of mashing the toddler has made; 0 for the others.
    int mashes() const;
    /// The toddler's mashing has taken the game out of what it was playing: it calms down (nothing for the others).
    void calmDown();
    /// True with this likelihood, from the player's own seeded chance.
    bool chance(float likelihood);
    /// Where to touch a node that can be seen. A clumsy hand sometimes lands just beside it.
    std::optional<Vec2> aimAt(const std::string& name);
    /// Taps a node that can be seen; false when it cannot be seen.
    bool tap(const std::string& name);
    /// How often the scene in play has been entered anew, as when the toddler left a dish and it is cooked again:
    /// what a scene's player remembers of the scene holds for one visit.
    int visit() const { return _visit; }
    void beginVisit() { ++_visit; }

private:
    Session& _session;
    Style _style;
    std::unique_ptr<Hand> _hand;
    std::unique_ptr<Toddler> _toddler;
    int _visit = 0;
};

/// A scene's player looks once and makes one gesture. It answers the progress it sees (any rise counts), or
/// nothing once it sees its goal reached.
using ScenePlay = std::function<std::optional<long>(Player&)>;

/// Where a scene's player is found: by a mini-game's step number, a page's number, or among the player's own scenes.
enum class SceneKind { Step, Page, Practice };

class ScenePlayers {
public:
    static void add(SceneKind kind, int number, ScenePlay play);
    /// Null when no player has registered for it.
    static const ScenePlay* find(SceneKind kind, int number);
};

/// Registers a scene's player from a static object.
struct ScenePlayerRegistration {
    ScenePlayerRegistration(SceneKind kind, int number, ScenePlay play) {
        ScenePlayers::add(kind, number, std::move(play));
    }
};

/// Plays until the scene's player sees its goal reached; throws `Stuck` when progress stops rising.
void playUntilDone(Player& player, const ScenePlay& play);

}  // namespace marevo::playtest
