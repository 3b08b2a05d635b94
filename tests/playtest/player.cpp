/*
 * Joins a style of play to the hand that carries it out, and drives a scene's player in a loop
 * until it sees its goal. Scene players register themselves in a shared map by kind and number,
 * and are looked up there when their scene is to be played. Chance is drawn from the session's
 * generator, so the order of draws is part of what a seed repeats.
 */
#include "player.h"

#include "session.h"
#include "toddler.h"

#include <map>
#include <random>

namespace marevo::playtest {

namespace {

// How often a clumsy hand misses, and by how much of the target's size.
constexpr float kClumsyMiss = 0.3f;
// For a target 100 wide touched at its middle, a miss lands 70 to one side, which is 20 past the
// edge.
constexpr float kMissBy = 0.7f;

// The map lives inside the function because registrations run from static objects in other source
// files, whose order of construction is not fixed; the first call builds it.
std::map<std::pair<SceneKind, int>, ScenePlay>& registry() {
    static std::map<std::pair<SceneKind, int>, ScenePlay> players;
    return players;
}

}  // namespace

std::optional<Style> styleNamed(const std::string& name) {
    if (name == "expert") return Style::Expert;
    if (name == "clumsy") return Style::Clumsy;
    if (name == "toddler") return Style::Toddler;
    return std::nullopt;
}

Player::Player(Session& session, Style style)
    : _session(session),
      _style(style),
      _hand(std::make_unique<Hand>(session, style == Style::Clumsy ? kSlowHand : kQuickHand)) {
    if (style == Style::Toddler) {
        _toddler = std::make_unique<Toddler>(session);
        _hand->setInterruption([this] { _toddler->mashIfDue(); });
    }
}

// Defined here because player.h only declares Toddler, and destroying the unique_ptr needs the
// full type.
Player::~Player() = default;

int Player::mashes() const { return _toddler ? _toddler->mashes() : 0; }

void Player::calmDown() {
    if (_toddler) _toddler->calmDown();
}

bool Player::chance(float likelihood) {
    return std::uniform_real_distribution<float>(0, 1)(_session.chance()) < likelihood;
}

std::optional<Vec2> Player::aimAt(const std::string& name) {
    std::optional<Vec2> at = eyes.whereIs(name);
    // The tests run left to right, so a number is drawn only for a clumsy hand and a visible
    // target; reordering them would change what a seed plays.
    if (!at || !isClumsy() || !chance(kClumsyMiss)) return at;
    const Rect box = Eyes::onScreen(eyes.find(name));
    const float side = chance(0.5f) ? 1.f : -1.f;
    return *at + Vec2(side * box.size.width * kMissBy, 0);
}

bool Player::tap(const std::string& name) {
    std::optional<Vec2> at = aimAt(name);
    if (!at) return false;
    _hand->tap(*at);
    _hand->pause();
    return true;
}

void ScenePlayers::add(SceneKind kind, int number, ScenePlay play) { registry()[{kind, number}] = std::move(play); }

// The pointer stays valid while other players are added, since a map does not move its entries.
const ScenePlay* ScenePlayers::find(SceneKind kind, int number) {
    auto found = registry().find({kind, number});
    return found == registry().end() ? nullptr : &found->second;
}

void playUntilDone(Player& player, const ScenePlay& play) {
    Session& session = player.session();
    for (;;) {
        const float before = session.gameSeconds();
        std::optional<long> progress = play(player);
        if (!progress) return;
        session.sawProgress(*progress);
        // A look that made no gesture still lets time pass, so that a player who sees nothing to do gets stuck
        // rather than looking for ever.
        if (session.gameSeconds() == before) session.step();
    }
}

}  // namespace marevo::playtest
