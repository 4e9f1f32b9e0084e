#include "NewProcess.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

namespace playtest {

std::string ProcessOutcome::Describe() const {
    if (signal != 0) return fmt::format("the game process was killed by signal {} ({})", signal, ::strsignal(signal));
    if (exitCode != 0) return fmt::format("the game process exited with code {}", exitCode);
    return "the game process exited normally";
}

ProcessOutcome RunInNewProcess(const std::function<int()>& body) {
    // Whatever is buffered now belongs to the caller; the child must not print it a second time.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(fmt::format("cannot start a new process: {}", std::strerror(errno)));
    if (child == 0) {
        int code = 1;
        try {
            code = body();
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
        } catch (...) {
            std::cerr << "an unknown exception ended the game process\n";
        }
        std::cout.flush();
        std::cerr.flush();
        // A normal exit, so that the leak check and the other end-of-process checks run in the child too.
        std::exit(code);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error(fmt::format("lost the game process: {}", std::strerror(errno)));
    ProcessOutcome outcome;
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

}  // namespace playtest
