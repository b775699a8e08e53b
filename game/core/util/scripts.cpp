/*
 * Keeps scripts in one map under a counter that scripts_clear leaves alone, so an old index finds
 * nothing after a clear.
 */
#include "game/core/util/scripts.h"

#include <map>

namespace wy::game {
namespace {

struct ScriptTable {
    std::map<int, Script> scripts;
    int next = 0;
};

ScriptTable& table() {
    static ScriptTable t;
    return t;
}

}  // namespace

int script_add(Script script) {
    ScriptTable& t = table();
    // An empty script uses up an index too, but script_exists and script_execute then treat it as
    // absent.
    int index = t.next++;
    if (script) t.scripts.emplace(index, std::move(script));
    return index;
}

bool script_exists(int index) { return table().scripts.count(index) > 0; }

bool script_execute(int index, Instance& self) {
    auto it = table().scripts.find(index);
    if (it == table().scripts.end()) return false;
    Script script = it->second;  // a copy: the script may add others
    script(self);
    return true;
}

void scripts_clear() { table().scripts.clear(); }

}  // namespace wy::game
