// An X display that accepts connections and never answers them, as a stopped or hung server
// does: a listening socket in the abstract namespace where xcb looks first for ":N".
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

class SilentXServer {
  public:
    SilentXServer() {
        // Never a number an earlier one had, in this process or another test's: a bounded call
        // given up on that one may still be on its way to connect, and would find this one. So
        // each process starts at a place of its own in a wide range and moves on.
        static int next = 10000 + static_cast<int>(getpid() % 5000) * 10;
        for (int tries = 0; tries < 100 && Fd < 0; ++tries) {
            const int n = next++;
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::string name = "/tmp/.X11-unix/X";
            name += std::to_string(n);
            std::memcpy(address.sun_path + 1, name.data(), name.size());
            const auto length =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (access(name.c_str(), F_OK) != 0 &&
                bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                listen(fd, 64) == 0) {
                Fd = fd;
                Display = ':';
                Display += std::to_string(n);
            } else {
                close(fd);
            }
        }
    }
    // Closing the socket lets go of the clients still waiting on it.
    ~SilentXServer() {
        if (Fd >= 0) {
            close(Fd);
        }
    }
    SilentXServer(const SilentXServer&) = delete;
    SilentXServer& operator=(const SilentXServer&) = delete;

    // Whether a client has tried it: its connection waits, never accepted.
    bool Touched() const {
        pollfd waiting{Fd, POLLIN, 0};
        return Fd >= 0 && poll(&waiting, 1, 0) == 1;
    }

    // The DISPLAY value that leads to it; empty when no free number was found.
    std::string Display;

  private:
    int Fd = -1;
};
