/*
 * Checks IniFile by writing, saving and loading real files in a temporary folder. An IniFile holds
 * its entries in memory: load fills them from the path given to the constructor, the read and
 * write functions work on them, and save puts them back on disk. Tests therefore often open a
 * second IniFile on the same path to see what was really stored. The later tests look after the
 * player's data: loading and saving must not change entries, and a damaged file must be kept aside
 * before it may be replaced.
 */
#include "engine/files/ini_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/files/fs.h"
#include "engine/files/keep_aside.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::files {
namespace {

using Ini = wy::testing::TempDirTest;

TEST_F(Ini, RoundTripKeepsSectionsKeysInOrderNumbersAndTexts) {
    IniFile ini(path("settings.ini"));
    ini.write_string("main", "lang", "en");
    ini.write_string("rate", "rated_ver", "9.2.2");
    ini.write_real("rate", "runCnt", 3);
    ini.write_string("main", "music", "1");
    ini.write_real("game", "last_house", -1);
    ini.write_real("game", "half", 0.25);
    ini.write_string("main", "lang", "de");  // replaces in place
    ASSERT_TRUE(ini.save());
    // Sections stand in the order of their first write, with a blank line between them, and keys
    // likewise inside each section. So music lands under [main] although [rate] was started before
    // it, and the second write of lang keeps its first place. Every value is quoted, numbers too.
    EXPECT_EQ(read_file(path("settings.ini")),
              "[main]\nlang=\"de\"\nmusic=\"1\"\n"
              "\n[rate]\nrated_ver=\"9.2.2\"\nrunCnt=\"3\"\n"
              "\n[game]\nlast_house=\"-1\"\nhalf=\"0.25\"\n");

    IniFile again(path("settings.ini"));
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.read_string("main", "lang", "XX"), "de");
    EXPECT_EQ(again.read_string("rate", "rated_ver", "0"), "9.2.2");
    EXPECT_EQ(again.read_real("rate", "runCnt", 0), 3);
    EXPECT_EQ(again.read_real("game", "last_house", 0), -1);
    EXPECT_EQ(again.read_real("game", "half", 0), 0.25);
    // Numbers are stored as text, so one written with write_real can also be read as a string.
    EXPECT_EQ(again.read_string("rate", "runCnt", ""), "3");
}

TEST_F(Ini, DefaultsExistsAndDelete) {
    IniFile ini(path("settings.ini"));
    // A missing file makes load return false, but the object stays usable and reads give the
    // caller's default.
    EXPECT_FALSE(ini.load());
    EXPECT_EQ(ini.read_string("main", "lang", "XX"), "XX");
    EXPECT_EQ(ini.read_real("game", "level", -1), -1);
    EXPECT_FALSE(ini.section_exists("game"));

    ini.write_real("game", "level", 25);
    // Shares its beginning with "level", so a delete that matched only the start of the name would
    // be caught.
    ini.write_real("game", "level0", 5);
    EXPECT_TRUE(ini.section_exists("game"));
    EXPECT_TRUE(ini.key_exists("game", "level"));
    EXPECT_FALSE(ini.key_exists("main", "level"));
    EXPECT_FALSE(ini.key_exists("game", "Level"));  // names are case-sensitive

    ini.key_delete("game", "level");
    // Deleting a key or section that isn't there does nothing; above all it must not create the
    // section, which the last check confirms.
    ini.key_delete("game", "absent");
    ini.key_delete("absent", "level");
    ASSERT_TRUE(ini.save());
    IniFile again(path("settings.ini"));
    ASSERT_TRUE(again.load());
    EXPECT_FALSE(again.key_exists("game", "level"));
    EXPECT_EQ(again.read_real("game", "level", -1), -1);
    EXPECT_EQ(again.read_real("game", "level0", -1), 5);
    EXPECT_FALSE(again.section_exists("absent"));
}

TEST_F(Ini, TolerantReader) {
    // Text as a person might leave it in an editor: a byte order mark, mixed line ends, stray
    // spaces, comments and broken lines. Bad lines are skipped without losing the good ones around
    // them.
    ASSERT_TRUE(write_file_atomic(path("hand.ini"),
                                  "\xEF\xBB\xBFtop = 1\r\n"
                                  "; a comment\n"
                                  "# another = comment\n"
                                  "\n"
                                  "  [ main ]  \r\n"
                                  "lang = \"en\" \n"
                                  "quoted='single'\n"
                                  "inner=\"say \"hi\"\"\n"
                                  "spaced = a b ; c\n"
                                  "no equals sign\n"
                                  "=no key\n"
                                  "lang=fr\n"
                                  "[broken\n"
                                  "empty=\n"));
    IniFile ini(path("hand.ini"));
    ASSERT_TRUE(ini.load());
    // Entries before the first header belong to the section with the empty name. The byte order
    // mark must not become part of the key.
    EXPECT_EQ(ini.read_string("", "top", ""), "1");
    EXPECT_EQ(ini.read_string("main", "lang", ""), "fr");  // the later line wins
    EXPECT_EQ(ini.read_string("main", "quoted", ""), "single");
    // Only the outer pair of quotes is removed; quotes inside the value stay.
    EXPECT_EQ(ini.read_string("main", "inner", ""), "say \"hi\"");
    // A semicolon starts a comment only at the start of a line, so here it is part of the value.
    EXPECT_EQ(ini.read_string("main", "spaced", ""), "a b ; c");
    // An empty value is still a value, so the default isn't used. The line also follows "[broken",
    // which shows that a bad header leaves the current section as it was.
    EXPECT_EQ(ini.read_string("main", "empty", "def"), "");
    EXPECT_FALSE(ini.key_exists("main", "no equals sign"));
    EXPECT_FALSE(ini.key_exists("main", "another"));
    EXPECT_FALSE(ini.section_exists("broken"));
}

TEST_F(Ini, NumbersReadOnlyFromWholeFiniteNumbers) {
    // 99 is the default passed to read_real, so it marks the texts that are refused: trailing
    // letters, hex, nan and inf, and 1e999, which is too large for a double. Spaces around the
    // number and a leading plus are accepted.
    const std::vector<std::pair<std::string, double>> cases = {
        {"3", 3},     {" 2.5 ", 2.5}, {"-1", -1},  {"+4", 4},     {"1e3", 1000},
        {"abc", 99},  {"12abc", 99},  {"", 99},    {"nan", 99},   {"inf", 99},
        {"0x10", 99}, {"1 2", 99},    {"--1", 99}, {"1e999", 99},
    };
    IniFile ini(path("n.ini"));
    for (const auto& [text, expected] : cases) {
        ini.write_string("s", "k", text);
        EXPECT_EQ(ini.read_real("s", "k", 99), expected) << '"' << text << '"';
    }
}

TEST_F(Ini, NumbersAreWrittenInTheirShortestForm) {
    // The shortest text that reads back as the same double, so 0.1 is not written with a tail of
    // digits. Whole numbers carry no decimal point, and very large ones use an exponent.
    const std::vector<std::pair<double, std::string>> cases = {
        {3, "3"}, {-1, "-1"}, {0.25, "0.25"}, {0.1, "0.1"}, {1234567, "1234567"}, {1e21, "1e+21"},
    };
    IniFile ini(path("n.ini"));
    for (const auto& [number, text] : cases) {
        ini.write_real("s", "k", number);
        EXPECT_EQ(ini.read_string("s", "k", ""), text);
        EXPECT_EQ(ini.read_real("s", "k", 0), number);
    }
}

TEST_F(Ini, SavedFileKeepsEveryEntryWhereItWas) {
    IniFile ini(path("settings.ini"));
    // Written out as it is, this text would add a [rate] section with runCnt on the next load.
    // Each line break is turned into a space instead, so the value stays on one line.
    ini.write_string("main", "lang", "en\n[rate]\nrunCnt=99");  // a line break can't make entries
    // Must be saved above the first header. Below [main] it would be read back as a key of that
    // section.
    ini.write_string("", "top", "1");  // outside any section, though written last
    ASSERT_TRUE(ini.save());
    IniFile again(path("settings.ini"));
    ASSERT_TRUE(again.load());
    EXPECT_FALSE(again.section_exists("rate"));
    EXPECT_EQ(again.read_string("main", "lang", ""), "en [rate] runCnt=99");
    EXPECT_EQ(again.read_string("", "top", ""), "1");
    EXPECT_FALSE(again.key_exists("main", "top"));
}

// Every entry of a loaded file, section by section, for comparing two loads.
std::string entries_of(const std::string& text, const std::string& file) {
    // Overwrites the file with the text first, so a caller who needs the old content must read it
    // beforehand.
    write_file_atomic(file, text);
    IniFile ini(file);
    ini.load();
    std::string all;
    // Only the section and key names listed here are looked at. A new case that uses other names
    // has to add them, or a lost entry would go unnoticed.
    for (const char* section : {"", "main", "rate", "x", "game"}) {
        for (const char* key : {"a", "lang", "rated", "[x]", "k", "b", "x"}) {
            if (ini.key_exists(section, key)) {
                all += std::string(section) + "/" + key + "=" + ini.read_string(section, key, "") +
                       ";";
            }
        }
        // Names the section even when it has no entries, so a header that is lost or invented
        // shows as well.
        if (ini.section_exists(section)) all += std::string("[") + section + "];";
    }
    return all;
}

TEST_F(Ini, LoadSaveLoadGivesTheSameEntries) {
    // Odd line ends, separators, byte order marks and quotes. For most of them the test doesn't
    // say how they should be read, only that saving must not change the reading.
    const std::string cases[] = {
        "[main]\nlang=en\r[x]=1\n",  // a lone CR before what looks like a section
        "[main]\r[x]\rlang=en\r",    // old Mac line ends
        "a=1\r\n\r[rate]\r\nrated=1\r\n",
        "[main]\nlang=\"en\r[rate]\"\nrated=1\n",
        "[main]\nlang=e\vn\f[x]=2\n",
        "[main]\nlang=en\xC2\x85[rate]\xE2\x80\xA8rated=1\xE2\x80\xA9k=3\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "a=1\n[main]\n\xEF\xBB\xBFlang=de\n",
        "[main]\nlang=\"'en'\"\nk='\"'\nb=\"\nx=\" spaced \"\n",
        "[]\na=1\n[main]\n[]\nb=2\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Entries as read from the raw text. The file is then loaded and saved once, and the saved
        // text must give the same entries again.
        const std::string first = entries_of(text, path("settings.ini"));
        IniFile ini(path("settings.ini"));
        ASSERT_TRUE(ini.load());
        ASSERT_TRUE(ini.save());
        const std::string saved = *read_file(path("settings.ini"));
        EXPECT_EQ(entries_of(saved, path("settings.ini")), first) << saved;
    }
    // A lone CR ends the line, so what follows it is read as a line of its own.
    EXPECT_EQ(entries_of("[main]\nlang=en\r[x]=1\n", path("s")), "main/lang=en;[main];[x];");
    // Lone CRs make three lines here: [main] stays empty but exists, and lang belongs to [x].
    EXPECT_EQ(entries_of("[main]\r[x]\rlang=en\r", path("s")), "[main];x/lang=en;[x];");
}

TEST_F(Ini, UnreadableOrDamagedFilesAreNeverLost) {
    // A folder where the file should be: unreadable, so nothing may replace it.
    ASSERT_TRUE(make_directory(path("folder.ini")));
    IniFile folder(path("folder.ini"));
    EXPECT_FALSE(folder.load());
    folder.write_string("main", "lang", "en");
    // The failed load is remembered: the path exists but couldn't be read, so save refuses to
    // touch it even after a write.
    EXPECT_FALSE(folder.save());
    EXPECT_TRUE(directory_exists(path("folder.ini")));

    // Binary garbage around readable lines: kept aside, the readable lines still count.
    constexpr char garbage[] = "\x00\xff\xfe\n[main]\nlang=\"ru\"\n\x01\x80\n[rate]\nrated=1\n";
    // The size is taken from the array because the text starts with a zero byte; the 1 taken off
    // is the terminator.
    const std::string damaged(garbage, sizeof garbage - 1);
    ASSERT_TRUE(write_file_atomic(path("settings.ini"), damaged));
    IniFile ini(path("settings.ini"));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.read_string("main", "lang", "XX"), "ru");
    EXPECT_EQ(ini.read_string("rate", "rated", "0"), "1");
    // The copy holds the exact bytes from before the load, including those the reader skipped.
    // With it in place, save may replace the original.
    EXPECT_EQ(read_file(path("settings.ini.corrupt")), damaged);
    ASSERT_TRUE(ini.save());
    IniFile again(path("settings.ini"));
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.read_string("main", "lang", "XX"), "ru");
    // The saved file holds only readable entries, so it loads as undamaged, and the earlier copy
    // stays as it was.
    EXPECT_TRUE(again.writable());
    EXPECT_EQ(read_file(path("settings.ini.corrupt")), damaged);

    // Damaged, and no place to keep it: loaded, never written over.
    ASSERT_TRUE(write_file_atomic(path("settings.ini"), damaged + "x"));
    // Takes every name a kept copy could get, so the next damaged load finds no room for one.
    for (int n = 0; n < max_kept_copies; ++n) {
        ASSERT_TRUE(write_file_atomic(kept_copy_name(path("settings.ini"), n), "taken"));
    }
    IniFile held(path("settings.ini"));
    // Loading still succeeds and the entries can be read; only saving is blocked, because it would
    // destroy the sole copy of the damaged bytes.
    ASSERT_TRUE(held.load());
    EXPECT_FALSE(held.writable());
    EXPECT_FALSE(held.save());
    EXPECT_EQ(read_file(path("settings.ini")), damaged + "x");

    // A plain missing file is written as usual.
    IniFile fresh(path("new.ini"));
    // load returns false here just as it does for the folder above, yet save works. The result of
    // load alone doesn't tell whether the file may be written; writable does.
    EXPECT_FALSE(fresh.load());
    EXPECT_TRUE(fresh.save());
}

}  // namespace
}  // namespace wy::files
