#include "host/desktop/start_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace host {
namespace {

using namespace engine;

/// A launcher may take a while to end, and nothing hangs on the moment.
constexpr Seconds kLookInterval = 0.1_s;

/// The program's status once it has ended. Shared with the thread that waits for it, and nothing else.
struct Ending {
    std::atomic<bool> hasCome = false;
    int status = 0;
};

std::string commandLine(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    return line;
}

/// Whether it ended well, after a warning when it did not.
bool judge(const std::string& program, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (WIFEXITED(status)) {
        logWarning("%s failed with status %d", program.c_str(), WEXITSTATUS(status));
    } else {
        logWarning("%s was stopped by signal %d", program.c_str(), WTERMSIG(status));
    }
    return false;
}

// The running scene's actions run on the main thread, in steps that tests move, and end with the game.
void awaitEnd(std::shared_ptr<const Ending> ending, std::string program, Host::Outcome ended) {
    Node* scene = director().runningScene();
    if (!scene) return;
    scene->run(after(kLookInterval, [ending = std::move(ending), program = std::move(program),
                                     ended = std::move(ended)]() mutable {
        if (!ending->hasCome.load(std::memory_order_acquire)) {
            return awaitEnd(std::move(ending), std::move(program), std::move(ended));
        }
        const bool well = judge(program, ending->status);
        if (ended) ended(well);
    }));
}

}  // namespace

bool ProgramStarter::start(std::vector<std::string> words, Host::Outcome ended) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A browser may outlive the game, and must not keep its sockets and devices open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) {
        if (unstartable_.insert(words.front()).second)
            logWarning("Cannot start %s: %s", arguments.front(), std::strerror(error));
        return false;
    }
    auto ending = std::make_shared<Ending>();
    std::thread([child, ending] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
            // Where children are reaped unasked, that it started is all there is to know.
            if (errno != EINTR) {
                status = 0;
                break;
            }
        }
        ending->status = status;
        ending->hasCome.store(true, std::memory_order_release);
    }).detach();
    awaitEnd(std::move(ending), commandLine(words), std::move(ended));
    return true;
}

}  // namespace host
