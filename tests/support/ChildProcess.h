// One of the project's programs, running beside the test. It is stopped when the object ends.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

class ChildProcess {
public:
    /// `program` is a name such as "quillet-devserver", and is looked for beside the test program.
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ~ChildProcess();

    /// Waits for the next line of its standard output; none when that has ended.
    std::optional<std::string> readLine();
    /// Waits for its end. Gives the exit code, or 128 plus the signal that killed it.
    int wait();
    /// Asks it to end, and waits.
    int terminate();
    /// Ends it at once, as a crash would, and waits.
    int kill();

    int pid() const { return _pid; }

private:
    int _pid = 0;
    std::optional<int> _exitCode;
    std::unique_ptr<FILE, int (*)(FILE*)> _output{nullptr, &fclose};
};

}  // namespace support
