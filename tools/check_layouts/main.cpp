// The bake's check of layouts, made with the game's own parser: their syntax, and that all they name exists.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <sstream>

#include "engine/layout/layout_document.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string readFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Checks any number of layouts in turn and remembers whether one had a mistake. A syntax error
// ends the check of its file, as there is no tree to walk. Other mistakes are all reported.
class Checker {
public:
    explicit Checker(fs::path bakedRoot)
        : root_(std::move(bakedRoot)), englishTable_(readFile(root_ / "language/language_yingyu.xml")) {}

    bool foundMistakes() const { return foundMistakes_; }

    void check(const std::string& source) {
        source_ = source;
        const auto parsed = parseLayout(readFile(source));
        if (const auto* error = std::get_if<LayoutError>(&parsed)) return report(error->line, error->message);
        const auto& document = std::get<LayoutDocument>(parsed);
        checkNode(document.root);
        for (const AnimationDescription& animation : document.animations) {
            for (const Track& track : animation.tracks) checkTrack(track, document.root);
        }
    }

private:
    // Bounds the search through includes, so that a layout which includes itself cannot recurse
    // forever.
    static constexpr int kDeepestInclude = 16;

    void report(int line, const std::string& message) {
        std::cerr << source_ << ':' << line << ": " << message << '\n';
        foundMistakes_ = true;
    }

    std::optional<fs::path> findAsset(const std::string& file) const {
        // The root itself is searched first, then the shared folders. An empty name leads to
        // folders, never to a regular file, and so gives nothing.
        for (const char* folder : {"", "common", "sound", "particle"}) {
            if (fs::is_regular_file(root_ / folder / file)) return root_ / folder / file;
        }
        return std::nullopt;
    }

    void checkAsset(const std::string& file, int line) {
        if (!file.empty() && !findAsset(file)) report(line, "nothing is baked as " + file);
    }

    /// Null when the node includes nothing, or something whose own check fails.
    const LayoutDocument* includedBy(const NodeDescription& node) {
        const std::optional<fs::path> path = findAsset(node.from);
        if (!path) return nullptr;
        // Each file is parsed once, and failures are kept too. Entries of a std::map stay in place
        // when others are added, so the returned pointer survives the deeper searches.
        if (!included_.contains(*path)) included_.emplace(*path, parseLayout(readFile(*path)));
        return std::get_if<LayoutDocument>(&included_.at(*path));
    }

    void checkNode(const NodeDescription& node) {
        for (const auto& file :
             {node.picture, node.from, node.font, node.file, node.track, node.thumb, node.fill}) {
            checkAsset(file, node.line);
        }
        // The angle brackets make the key match a whole element text: the key "play" is not found
        // in ">player<".
        if (!node.key.empty() && englishTable_.find('>' + node.key + '<') == std::string::npos) {
            report(node.line, "no text has the key " + node.key);
        }
        const LayoutDocument* included = includedBy(node);
        // An include that is absent or does not parse is passed over here, as there are no
        // animations to look through.
        if (included && !node.play.empty() && !included->animation(node.play)) {
            report(node.line, node.from + " has no animation " + node.play);
        }
        for (const NodeDescription& child : node.children) checkNode(child);
    }

    void checkTrack(const Track& track, const NodeDescription& root) {
        // Paths start below the root, so the root's own name is not part of them.
        if (!leadsToNode(track.path, root, 0)) report(track.line, "the track's path leads to no node");
        for (const Track::Key& key : track.keys) checkAsset(key.picture, track.line);
    }

    bool leadsToNode(std::span<const PathStep> path, const NodeDescription& from, int includeDepth) {
        if (path.empty()) return true;
        const LayoutDocument* included = includeDepth < kDeepestInclude ? includedBy(from) : nullptr;
        // An including node also answers for the children of the included root, so the whole
        // remaining path is tried there before the node's own children.
        if (included && leadsToNode(path, included->root, includeDepth + 1)) return true;
        return std::ranges::any_of(from.children, [&](const NodeDescription& child) {
            // For a/b, a child named a is sought first, then b beneath it. A step without a tag
            // accepts any tag, and among siblings of the same name each is tried until one leads
            // on.
            return child.name == path[0].name && (!path[0].tag || child.tag == path[0].tag) &&
                   leadsToNode(path.subspan(1), child, includeDepth);
        });
    }

    fs::path root_;
    std::string englishTable_;
    std::string source_;
    std::map<fs::path, std::variant<LayoutDocument, LayoutError>> included_;
    bool foundMistakes_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: check_layouts BAKED_FOLDER LAYOUT_SOURCE...\n";
        return 2;
    }
    // One checker serves all files, so parsed includes are reused and a mistake in any file
    // decides the exit code: 1 with mistakes, 0 without, 2 for wrong usage.
    Checker checker(argv[1]);
    for (int i = 2; i < argc; ++i) checker.check(argv[i]);
    return checker.foundMistakes() ? 1 : 0;
}
