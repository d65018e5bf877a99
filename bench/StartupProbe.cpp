// startup_probe [--idle SECONDS] <program> [arguments]: starts the program on
// the current X display and waits, on X events, for its first top-level window
// to be mapped. Prints the time from exec to that map in milliseconds and the
// program's resident memory at that moment in KiB; with --idle, also how often
// the idle program woke up per second afterwards (its voluntary context
// switches: a program without timers sleeps in its event loop). Then ends it.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long statusField(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    int idleSeconds = 0;
    if (argc > 2 && std::strcmp(argv[1], "--idle") == 0) {
        idleSeconds = std::atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe [--idle SECONDS] <program> [arguments]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int result = 1;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                            && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
        std::free(event);
        if (!mapped)
            continue;
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const long rss = statusField(child, "VmRSS:");
        double wakeups = -1;
        if (idleSeconds > 0) {
            sleep(1); // let the first paint settle
            const long before = statusField(child, "voluntary_ctxt_switches:");
            sleep(unsigned(idleSeconds));
            wakeups = double(statusField(child, "voluntary_ctxt_switches:") - before) / idleSeconds;
        }
        std::printf("{\"map_ms\": %.2f, \"rss_kib\": %ld, \"idle_wakeups_per_s\": %.2f}\n", milliseconds, rss,
                    wakeups);
        result = 0;
        break;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    return result;
}
