// The terminal backend's key wait: keys from standard input, decoded; the
// signals that arrive meanwhile (resize, continue) handled between keys.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include "tui/terminal.h"
#include "tui/terminal_modes.h"

namespace tui {

int Terminal::ReadKey() {
    using namespace modes;
    static const int escWaitMs = EscWaitMs(std::getenv("ESCDELAY"));
    while (keys_.empty()) {
        if (sizeChanged) {
            sizeChanged = 0;
            ReadWindowSize();
            Redraw();
        }
        if (redrawWanted) {
            redrawWanted = 0;
            Redraw();
        }
        struct pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        int n = poll(p, 2, decoder_.Waiting() ? escWaitMs : -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            raise(SIGHUP);
        }
        if (n == 0) {
            std::vector<int> got;
            decoder_.Timeout(got);
            keys_.insert(keys_.end(), got.begin(), got.end());
            continue;
        }
        if (p[1].revents & POLLIN) {
            char drain[64];
            while (read(wakePipe[0], drain, sizeof drain) > 0) {
            }
        }
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            uint8_t buf[256];
            ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) raise(SIGHUP);  // the terminal went away: end as on a hang-up
            std::vector<int> decoded;
            decoder_.Feed(buf, static_cast<size_t>(got), decoded);
            for (int k : decoded) {
                if (k == 26) {
                    // Ctrl+Z stops the job, as the terminal would with ISIG
                    // on; the terminal is given back before the shell wakes.
                    GiveBack();
                    kill(0, SIGTSTP);
                } else {
                    keys_.push_back(k);
                }
            }
        }
    }
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

}  // namespace tui
