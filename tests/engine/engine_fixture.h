/*
 * Runs a director on a temporary asset folder and advances it by whole steps through step() and
 * pass(). Warnings logged meanwhile gather in one list, which the destructor expects to find empty
 * unless takeWarnings() has drained it.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

/// A director with an empty scene and an empty asset folder. A warning that a test does not take fails it.
class EngineFixture : public testing::Test {
protected:
    EngineFixture() { director_.runScene(create<Node>()); }
    ~EngineFixture() override {
        // Members of derived fixtures are already destroyed here, so warnings from their
        // destruction count too.
        EXPECT_THAT(warnings_, testing::IsEmpty());
        std::filesystem::remove_all(folder_);
    }

    const std::filesystem::path& folder() const { return folder_; }
    Node& scene() { return *director_.runningScene(); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

    template <class T = Node, class... Arguments>
    T* addToScene(Arguments&&... arguments) {
        T* node = create<T>(std::forward<Arguments>(arguments)...);
        scene().addChild(node);
        return node;
    }

    void step(long count = 1) {
        while (count-- > 0) director_.step();
    }
    // Rounds, so that a quotient just below a whole number does not lose a step.
    void pass(Seconds time) { step(std::lround(time / kStep)); }

    void writeAsset(const std::string& file, const std::string& bytes) const {
        std::filesystem::create_directories((folder_ / file).parent_path());
        std::ofstream(folder_ / file, std::ios::binary) << bytes;
    }

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "luna-test-XXXXXX";
        // mkdtemp writes the unique name over the X's, so it needs a writable string.
        return mkdtemp(pattern.data());
    }

    // Stands before the capture, which writes into it.
    std::vector<std::string> warnings_;
    LogCapture capture_{[this](LogKind kind, const std::string& line) {
        if (kind == LogKind::Warning) warnings_.push_back(line);
    }};
    std::filesystem::path folder_ = makeFolder();
    Director director_{{.assetFolder = folder_}};
};

}  // namespace engine
