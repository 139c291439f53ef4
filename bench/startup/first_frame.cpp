// Runs a full-screen program on a pseudo-terminal of 80x25 and ends it as
// soon as its first frame has arrived: when the marker text has come and the
// rest of that paint has been read. Timing this driver as a whole process
// times the program's start up to its first full frame, with no flag in the
// program for it.
//
//   first_frame MARKER PROGRAM [ARGUMENT ...]
//
// Exit status 0 once the frame came, 1 when the program ended or went quiet
// for ten seconds without it, 2 on a wrong call.
//
// The start form's last text is its Exit button, whose "E" is drawn apart,
// so korvast is timed as `first_frame xit build-release/korvast`, beside
// `first_frame 'A minimal frame' build-release/bench/startup/minimal_curses`,
// in a fresh directory with a fresh XDG_STATE_HOME.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: first_frame MARKER PROGRAM [ARGUMENT ...]\n", stderr);
        return 2;
    }
    const std::string marker = argv[1];
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child < 0) {
        std::perror("first_frame: forkpty");
        return 2;
    }
    if (child == 0) {
        setenv("TERM", "xterm-256color", 1);
        execvp(argv[2], argv + 2);
        std::perror("first_frame: exec");
        _exit(127);
    }
    std::string seen;
    bool found = false;
    char bytes[65536];
    for (;;) {
        // Once the marker is in, only what is already on its way belongs to the frame.
        pollfd ready{terminal, POLLIN, 0};
        const int polled = poll(&ready, 1, found ? 0 : 10000);
        if (polled <= 0) break;
        const ssize_t got = read(terminal, bytes, sizeof bytes);
        if (got <= 0) break;
        if (!found) {
            seen.append(bytes, static_cast<std::size_t>(got));
            found = seen.find(marker) != std::string::npos;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(terminal);
    return found ? 0 : 1;
}
