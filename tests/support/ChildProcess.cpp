/*
 * Starts a program with its standard output on a pipe, and collects its exit status just once.
 * `terminate` and `kill` send their signal and then share `wait`, which drains the pipe and keeps
 * the code. Once that is kept, no signal goes out, since the system may have given the pid to
 * another process.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace support {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // The child keeps only the copy that dup2 makes, which has no close-on-exec flag.
    if (pipe2(ends, O_CLOEXEC) != 0) engine::fail("cannot make a pipe");
    _output.reset(fdopen(ends[0], "r"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, `readLine` would never see the output end.
    close(ends[1]);
    if (error != 0) engine::fail("cannot start {}", arguments[0]);
}

ChildProcess::~ChildProcess() {
    terminate();
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (int byte = 0; (byte = fgetc(_output.get())) != '\n';) {
        if (byte == EOF) return line.empty() ? std::nullopt : std::optional(line);
        line += static_cast<char>(byte);
    }
    return line;
}

int ChildProcess::wait() {
    constexpr int kSignalBase = 128;
    if (!_exitCode) {
        while (readLine()) {
        }  // a full pipe would keep it from ending
        int status = 0;
        waitpid(_pid, &status, 0);
        // SIGKILL is 9, so `kill` normally gives 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
    }
    return *_exitCode;
}

int ChildProcess::terminate() {
    if (!_exitCode) ::kill(_pid, SIGTERM);
    return wait();
}

int ChildProcess::kill() {
    if (!_exitCode) ::kill(_pid, SIGKILL);
    return wait();
}

}  // namespace support
