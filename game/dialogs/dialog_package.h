#pragma once
// The start of the in-house dialog package: it brings up the package controller.
namespace wy::game {

// Creates the package controller obj_QIB_andr once.
void init();

}  // namespace wy::game
