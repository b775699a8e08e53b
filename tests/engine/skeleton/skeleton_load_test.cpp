/*
 * Loads the fixture skeleton and altered copies of it, and checks the parsed data, the pictures
 * held and the error texts. A load gives either a sprite id of 0 or more, which owns its pictures,
 * or -1 with a message naming the place in the file. The renderer's set of live sprites shows
 * whether pictures are shared while loaded and freed after a delete or a failed load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton_sprite.h"
#include "skeleton_fixture.h"

namespace wy::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

class SkeletonLoad : public SkeletonFixture {};

TEST_F(SkeletonLoad, FixtureLoadsAsSpriteWithItsAnimationsAndPictures) {
    SpriteId id = skeleton_sprite_add(renderer, fixture_path(), 0, 0);
    ASSERT_GE(id, 0);
    const SkeletonSprite* sprite = skeleton_sprite(renderer, id);
    ASSERT_NE(sprite, nullptr);
    const SkeletonData& data = *sprite->data();

    std::vector<std::string> names;
    std::vector<int> frames;
    // Animations keep the order of the file, which matters because the first one gives the sprite
    // its frame count.
    for (const Animation& a : data.animations) {
        names.push_back(a.name);
        frames.push_back(a.frames);
    }
    EXPECT_THAT(names, ElementsAre("idle", "action_1", "snap", "blink"));
    // Frames are the duration times 30. "action_1" states no duration, so its length comes from
    // its last key at 0.5 s, which makes 15.
    EXPECT_THAT(frames, ElementsAre(30, 15, 30, 30));
    EXPECT_EQ(renderer.sprite_get_number(id), 30);  // the first animation's

    // The setup pose's box is the sprite's size; the parent bone comes first whatever the
    // file's order.
    EXPECT_EQ(renderer.sprite_get_width(id), 145);
    // The setup box runs from -10 to 10 in height, and from -20 to 125 in width, hence the 145
    // above.
    EXPECT_EQ(renderer.sprite_get_height(id), 20);
    ASSERT_EQ(data.bones.size(), 2u);
    EXPECT_EQ(data.bones[0].name, "root");
    // The file lists the arm first, but it is stored after its parent, so a walk from the front
    // meets a parent before its child.
    EXPECT_EQ(data.bones[1].parent, 0);

    // Three pictures and the skeleton; deleting the skeleton frees its pictures.
    EXPECT_EQ(renderer.alive.size(), 4u);
    skeleton_sprite_delete(renderer, id);
    EXPECT_TRUE(renderer.alive.empty());
}

TEST_F(SkeletonLoad, PicturesSharedByRegionsLoadOnce) {
    Json j = Json::parse(fixture_skeleton);
    // Both skins now name one body picture. With the hand's picture and the skeleton itself that
    // makes 3 live sprites instead of 4.
    j["skins"]["red"]["body"]["body"]["image"] = "images/body.png";
    SpriteId id = skeleton_sprite_add(renderer, write_skeleton("shared.json", j.dump()), 0, 0);
    ASSERT_GE(id, 0);
    EXPECT_EQ(renderer.alive.size(), 3u);
}

// One way to spoil the fixture, with the text that the loader's message has to contain.
struct Malformed {
    const char* name;
    std::function<void(Json&)> change;  // applied to the fixture
    const char* error;                  // part of the error message
};

TEST_F(SkeletonLoad, MalformedFileFailsCleanly) {
    // Indices in the messages are those of the file: bones[0] is the arm and bones[1] the root,
    // although the loaded order is the reverse. The two cycle cases give the root a parent, first
    // the arm, which already hangs from the root, then the root itself. For keys going back, the
    // first key moves to 1 s, so it is the second one, at 0.5 s, that is reported as out of order.
    const Malformed cases[] = {
        {"root is a list", [](Json& j) { j = Json::array(); }, "file: not an object"},
        {"no version", [](Json& j) { j.erase("version"); }, "missing \"version\""},
        {"other version", [](Json& j) { j["version"] = 2; }, "version"},
        {"no bones", [](Json& j) { j.erase("bones"); }, "missing \"bones\""},
        {"bones empty", [](Json& j) { j["bones"] = Json::array(); }, "bones: no bone"},
        {"bones an object", [](Json& j) { j["bones"] = Json::object(); }, "bones: not a list"},
        {"bone without name", [](Json& j) { j["bones"][1].erase("name"); },
         "bones[1]: missing \"name\""},
        {"bone name a number", [](Json& j) { j["bones"][1]["name"] = 3; },
         "bones[1].name: not a text"},
        {"two bones named alike", [](Json& j) { j["bones"][0]["name"] = "root"; }, "a second bone"},
        {"unknown parent", [](Json& j) { j["bones"][0]["parent"] = "leg"; },
         "bones[0].parent: no bone \"leg\""},
        {"cycle", [](Json& j) { j["bones"][1]["parent"] = "arm"; }, "cycle"},
        {"self parent", [](Json& j) { j["bones"][1]["parent"] = "root"; }, "cycle"},
        {"position a text", [](Json& j) { j["bones"][0]["x"] = "100"; },
         "bones[0].x: not a number"},
        {"slot on unknown bone", [](Json& j) { j["slots"][0]["bone"] = "leg"; },
         "slots[0].bone: no bone"},
        {"slot colour not hex", [](Json& j) { j["slots"][1]["colour"] = "ffffzz"; },
         "slots[1].colour"},
        {"unknown setup attachment", [](Json& j) { j["slots"][0]["attachment"] = "tail"; },
         "slots[0].attachment"},
        {"skin for unknown slot", [](Json& j) { j["skins"]["red"]["tail"] = Json::object(); },
         "skins.red.tail: no slot"},
        {"region without image", [](Json& j) { j["skins"]["red"]["body"]["body"].erase("image"); },
         "skins.red.body.body: missing \"image\""},
        {"picture missing", [](Json& j) { j["skins"]["red"]["body"]["body"]["image"] = "no.png"; },
         "\"no.png\" does not load"},
        {"absolute picture path",
         [](Json& j) { j["skins"]["red"]["body"]["body"]["image"] = "/etc/passwd"; },
         "absolute path"},
        {"picture path leaving the folder",
         [](Json& j) { j["skins"]["red"]["body"]["body"]["image"] = "images/../../body.png"; },
         "leaves the skeleton's folder"},
        {"width not above 0", [](Json& j) { j["skins"]["red"]["body"]["body"]["width"] = 0; },
         "width: not above 0"},
        {"timeline of unknown bone",
         [](Json& j) { j["animations"]["idle"]["bones"]["leg"] = Json::object(); },
         "animations.idle.bones.leg: no bone"},
        {"key time below 0",
         [](Json& j) { j["animations"]["idle"]["bones"]["arm"]["translate"][1]["time"] = -0.5; },
         "below 0"},
        {"keys going back",
         [](Json& j) { j["animations"]["action_1"]["bones"]["arm"]["rotate"][0]["time"] = 1; },
         "rotate[1].time: out of order"},
        {"unknown curve",
         [](Json& j) { j["animations"]["snap"]["bones"]["arm"]["rotate"][0]["curve"] = "bezier"; },
         "curve"},
        {"key without colour",
         [](Json& j) { j["animations"]["blink"]["slots"]["hand"]["colour"][0].erase("colour"); },
         "missing \"colour\""},
        {"unknown attachment key",
         [](Json& j) {
             // An empty name would be accepted, since the fixture's own second key uses one to
             // hide the hand, so the case needs a name that no skin has.
             j["animations"]["blink"]["slots"]["hand"]["attachment"][0]["name"] = "foot";
         },
         "no skin has \"foot\""},
        {"undeclared event", [](Json& j) { j["animations"]["idle"]["events"][0]["name"] = "jump"; },
         "no event \"jump\""},
        {"negative duration", [](Json& j) { j["animations"]["idle"]["duration"] = -1; },
         "duration: below 0"},
        {"endless duration", [](Json& j) { j["animations"]["idle"]["duration"] = 1e300; },
         "longer than an hour"},
        {"animations a list", [](Json& j) { j["animations"] = Json::array(); },
         "animations: not an object"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed afresh for each case, so that one change does not carry over into the next and
        // the message can only come from this one.
        Json j = Json::parse(fixture_skeleton);
        c.change(j);
        std::string error;
        // The same file name serves all the cases; writing it again replaces the earlier text.
        EXPECT_EQ(skeleton_sprite_add(renderer, write_skeleton("bad.json", j.dump()), 0, 0, &error),
                  -1);
        EXPECT_THAT(error, HasSubstr(c.error));
        // Pictures loaded before the loader met the error must have been freed again, as the
        // caller gets no id to free them with.
        EXPECT_TRUE(renderer.alive.empty()) << "pictures left loaded";
    }
}

TEST_F(SkeletonLoad, UnreadableOrNonJsonFileFails) {
    std::string error;
    // This file is never written, so the failure comes from reading and not from parsing.
    EXPECT_EQ(skeleton_sprite_add(renderer, path("missing.json"), 0, 0, &error), -1);
    EXPECT_THAT(error, HasSubstr("cannot be read"));
    // An empty file, an object left open, a trailing comma, and bytes that are not valid UTF-8.
    for (const char* text : {"", "{", "{\"version\": 1,}", "\xff\xfe"}) {
        EXPECT_EQ(skeleton_sprite_add(renderer, write_skeleton("bad.json", text), 0, 0, &error),
                  -1);
        EXPECT_THAT(error, HasSubstr("not JSON"));
    }
    // Lists nested 100000 deep, enough to exhaust the stack of code that recurses once per level.
    // The load has to return -1 like other bad input. The error argument is left out here, which
    // shows that it is optional.
    std::string deep(100000, '[');
    EXPECT_EQ(skeleton_sprite_add(renderer, write_skeleton("deep.json", deep), 0, 0), -1);
}

}  // namespace
}  // namespace wy::test
