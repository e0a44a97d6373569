#pragma once

#include <map>
#include <string>

namespace engine {

/// The values that are kept between runs.
class Settings final {
public:
    /// A file that is not settings at all is set aside, beside any set aside before, and defaults apply; a
    /// value that cannot be read as a number counts as absent, with a warning. Without a file, none is kept.
    explicit Settings(std::string file);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);

    /// Where the values are kept; empty when they are not.
    const std::string& file() const { return file_; }

    /// Writes what has changed since the last write, if anything, onto what the file holds now: the values
    /// that another game stored meanwhile, and this one did not change, stay. What this game holds stays its
    /// own. The director calls it at the end of every step. While another program writes the file, it does
    /// not wait for it: the next call tries again.
    void flush();
    /// The same, when the game quits: it waits a little for another program's write, but not for ever.
    void flushBeforeQuit();

private:
    void load();
    void write(bool beforeQuit);

    std::string file_;
    std::map<std::string, int> values_;
    /// What this game changed since it last wrote, which goes onto whatever the file holds at the next write.
    std::map<std::string, int> unwritten_;
    bool changed_ = false;
    bool lastWriteFailed_ = false;
};

}  // namespace engine
