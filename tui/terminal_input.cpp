// The terminal backend's key wait: keys from standard input, decoded; the
// signals that arrive meanwhile (resize, continue) handled between keys.
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <vector>

#include "tui/terminal.h"
#include "tui/terminal_modes.h"

namespace tui {

void Terminal::TakeSignals() {
    const int resizes = modes::Signals().Resizes - resizesSeen_;
    const int continues = modes::Signals().Continues - continuesSeen_;
    resizesSeen_ += resizes;
    continuesSeen_ += continues;
    if (modes::TakeRedrawWanted()) {
        // Taken back after a suspend: the terminal showed other things
        // meanwhile and may have another size.
        ReadWindowSize();
        RedrawWhole();
        return;
    }
    if (resizes == 0 && continues == 0) return;
    const int oldRows = rows_, oldCols = cols_;
    ReadWindowSize();
    // A resize that ends at the size we had changed nothing. Two or more,
    // or one while stopped, may have passed through a smaller size that cut
    // the terminal's copy of the screen: then it is drawn whole.
    if (rows_ != oldRows || cols_ != oldCols || resizes > 1 || (resizes > 0 && continues > 0)) RedrawWhole();
}

int Terminal::ReadKey() {
    while (decodedKeys_.empty()) {
        TakeSignals();
        int waitMs = decoder_.Waiting() ? escWaitMs_ : -1;
        // A frame held back for typed keys: look for more keys first; when
        // none are there it is drawn before the real wait.
        if (framePending_) waitMs = 0;
        struct pollfd ready[2] = {{STDIN_FILENO, POLLIN, 0}, {modes::WakeFd(), POLLIN, 0}};
        int count = poll(ready, 2, waitMs);
        if (count < 0) {
            if (errno == EINTR) continue;
            modes::EndAsHangUp();
        }
        if (count == 0) {
            if (framePending_) {
                Flush(*lastScreen_);  // set only by a Flush, so there is a screen
                continue;
            }
            std::vector<int> timedOut;
            decoder_.Timeout(timedOut);
            decodedKeys_.insert(decodedKeys_.end(), timedOut.begin(), timedOut.end());
            continue;
        }
        if (ready[1].revents & POLLIN) {
            char drain[64];
            while (read(modes::WakeFd(), drain, sizeof drain) > 0) {}
        }
        if (ready[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            uint8_t bytes[1024];
            ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) modes::EndAsHangUp();  // the terminal went away
            std::vector<int>& decoded = decodedNow_;
            decoded.clear();
            decoder_.Feed(bytes, static_cast<size_t>(got), decoded);
            for (int k : decoded) {
                if (k == 26) {
                    // Ctrl+Z stops the job, as the terminal would with ISIG
                    // on; the terminal is given back before the shell wakes.
                    modes::GiveBack();
                    kill(0, SIGTSTP);
                } else {
                    decodedKeys_.push_back(k);
                }
            }
        }
    }
    int k = decodedKeys_.front();
    decodedKeys_.pop_front();
    return k;
}

}  // namespace tui
