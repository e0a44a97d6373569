#pragma once

// Besides its look, a node's opacity is its state in the game.
namespace kit {

/// A button or tool that can be used, a fitted target, a text that is typed out.
constexpr int kActive = 255;
/// Looks the same, but is busy or has been used.
constexpr int kInert = 254;
/// Cannot be seen, but can be hit.
constexpr int kGhost = 1;
/// Used up: neither seen nor hit, and not brought back by being made visible.
constexpr int kSpent = 0;

}  // namespace kit
