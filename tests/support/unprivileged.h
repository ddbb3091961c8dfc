// Runs part of a test as an ordinary user (nobody), for the cases that root
// would pass for the wrong reason: the suite itself runs as root in CI.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Gives the paths `owned` to the user (when run as root), then runs `body`
// in a child process under that user's ids and returns what it returned;
// nullopt when no ordinary user can be taken on (then skip, saying so).
// Not root already: `body` runs in a child as the user the test is.
std::optional<std::string> run_unprivileged(const std::function<std::string()>& body,
                                            const std::vector<std::string>& owned = {});

// Why run_unprivileged gave nothing, for GTEST_SKIP.
inline constexpr const char* kNoOrdinaryUser = "cannot switch to an ordinary user here (no CAP_SETUID)";
