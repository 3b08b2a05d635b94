// What `playtest` can be asked to play. Each command prints one line of JSON and answers the exit status.
#pragma once

#include "session.h"

#include <string>
#include <vector>

namespace marevo::playtest {

inline constexpr int kRunFailed = 1;  // stuck, or an error line was logged
inline constexpr int kCannotRun = 2;  // what it names is not in this build

/// `fault` is "none", "refuses" (the plate never takes the soup) or "error" (the scene logs an error line).
int playPractice(const Options& options, const std::string& fault);
int playDishes(const Options& options, const std::vector<int>& dishes);
int playGame(const Options& options, int game);
/// "boat" or "tour".
int playIsland(const Options& options, const std::string& what);
/// The opening, the chef selection and the restaurant's side rooms, by touches alone.
int playTour(const Options& options);
/// One boat on the island: its arrival, two dishes cooked, serving and payment. With `homeAt` (a stage's name:
/// arrival, boat, seated, menu, page, cooked, serving or paying), the player first leaves that boat for the home page
/// at that stage and then plays the next one.
int playBoat(const Options& options, const std::string& homeAt = "");
/// A fresh installation to every story won, the full piggy bank and every dish cooked, quitting and starting the
/// game again on the way; with `mostBoats` above 0, only that many boats.
int playCampaign(const Options& options, int mostBoats = 0);

}  // namespace marevo::playtest
