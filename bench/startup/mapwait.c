/* Starts a program and reports how long it took to put its first top-level
 * window on the screen: from just before exec to the X server's MapNotify of
 * a child of the root window (the event is waited for, never polled). One
 * idle second later it reads the program's VmRSS and VmHWM, ends it by its
 * PID and prints: milliseconds rss_kB hwm_kB.
 *   mapwait program [arguments...]      (DISPLAY names the server) */
#include <X11/Xlib.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Seconds(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* The value in kB of one "Name:   1234 kB" line of /proc/PID/status, or -1. */
static long StatusKb(pid_t pid, const char *name)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    if (!status)
        return -1;
    const size_t length = strlen(name);
    while (fgets(line, sizeof line, status))
        if (strncmp(line, name, length) == 0 && line[length] == ':')
            kb = strtol(line + length + 1, NULL, 10);
    fclose(status);
    return kb;
}

static void End(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
}

int main(int argc, char *argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: mapwait program [arguments...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "mapwait: cannot open display %s\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    /* Every window mapped as a child of the root: with no window manager,
     * that is every top-level window. Selected before the program starts,
     * so that no event can be missed. */
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = Seconds();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("mapwait: fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        perror("mapwait: exec");
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    const double deadline = start + 30;
    double mapped = 0;
    while (!mapped) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                mapped = Seconds();
                break;
            }
        }
        if (mapped)
            break;
        const double left = deadline - Seconds();
        if (left <= 0 || waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "mapwait: %s mapped no window\n", argv[1]);
            End(pid);
            return 1;
        }
        /* Sleeps until the server sends something (or a second passes, to
         * notice a program that died without a window). */
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {1, 0};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }

    sleep(1);
    const long rss = StatusKb(pid, "VmRSS");
    const long hwm = StatusKb(pid, "VmHWM");
    End(pid);
    XCloseDisplay(display);
    printf("%.1f %ld %ld\n", (mapped - start) * 1000, rss, hwm);
    return 0;
}
