/*
 * Runs a program as a child process and ends it with the object, by SIGTERM first and by SIGKILL
 * if that brings no end in time. The end is collected once, in hasEnded(), and its status is kept.
 * Signals are sent only while no end has been collected, since the id could belong to another
 * process afterwards.
 */
#include "host/desktop/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "engine/files/whole_file.h"
#include "support/eventually.h"

namespace host {

ChildProcess::ChildProcess(std::vector<std::string> words, std::string outputFile)
    : outputFile_(std::move(outputFile)) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // The program sees only the two copies made by dup2, as O_CLOEXEC closes the original.
    const int output = open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);

    id_ = fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp fails. _exit leaves out the exit handlers inherited from the
        // test.
        _exit(EXIT_FAILURE);
    }
    close(output);
    if (id_ < 0) throw std::runtime_error("cannot start " + words.front());
}

ChildProcess::~ChildProcess() {
    askToEnd();
    if (support::eventually([this] { return hasEnded(); })) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::string ChildProcess::output() const {
    return engine::readWholeFile(outputFile_).value_or("");
}

bool ChildProcess::hasEnded() {
    // With WNOHANG, waitpid returns 0 while the child still runs, and the status stays empty.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
}

void ChildProcess::askToEnd() {
    if (!hasEnded()) kill(id_, SIGTERM);
}

std::optional<int> ChildProcess::exitCode() {
    if (!support::eventually([this] { return hasEnded(); }) || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
}

}  // namespace host
