#pragma once
// A plain INI file: [sections] of key=value lines, kept in the order they were first seen.
// The reader is tolerant: blank lines, whole-line comments (; or #), spaces around names and
// values, and one pair of quotes around a value are accepted. Names are case-sensitive.
// Saving writes every value in double quotes and drops the comments. Every line-break
// character ends a line when reading and becomes a space when writing, so load, save and load
// again give the same entries.
#include <string>
#include <vector>

namespace wy::files {

class IniFile {
public:
    explicit IniFile(std::string path);

    // Replaces the contents with the file's. A missing or unreadable file leaves it empty and
    // returns false. A damaged file (NUL bytes, bytes that are not UTF-8) is kept aside
    // (keep_aside) and its readable lines are loaded.
    bool load();
    // Writes the whole file atomically. Refused (false) after a load that found the file
    // unreadable, or damaged and impossible to keep aside, so it is never written over.
    bool save() const;
    bool writable() const { return writable_; }

    std::string read_string(const std::string& section, const std::string& key,
                            const std::string& def) const;
    // The value as a decimal number; `def` when the key is absent or its value is not wholly a
    // finite number (spaces around it allowed).
    double read_real(const std::string& section, const std::string& key, double def) const;
    void write_string(const std::string& section, const std::string& key, const std::string& value);
    // Shortest text that reads back as the same number: 3 is "3", 0.25 is "0.25".
    void write_real(const std::string& section, const std::string& key, double value);

    bool key_exists(const std::string& section, const std::string& key) const;
    bool section_exists(const std::string& section) const;
    void key_delete(const std::string& section, const std::string& key);

    const std::string& path() const { return path_; }

private:
    struct Entry {
        std::string name;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const std::string* find_value(const std::string& section, const std::string& key) const;
    void parse(const std::string& text);
    std::string serialise() const;

    std::string path_;
    std::vector<Section> sections_;
    bool writable_ = true;
};

}  // namespace wy::files
