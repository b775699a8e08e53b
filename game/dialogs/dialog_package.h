#pragma once
// The start of the in-house dialog package: it brings up the package controller.
namespace wy::game {

// Creates the package controller once: obj_QIB_andr, or obj_QIB of the other platform set.
void init();

}  // namespace wy::game
