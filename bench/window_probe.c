/* Starts a program and reports, in milliseconds after the exec, when its first top-level window was
 * mapped and when the window's centre first stopped being black (the first drawn frame). Prints
 * "MAPPED_MS DRAWN_MS WINDOW_ID X Y WIDTH HEIGHT PID" and leaves the program running. Used by
 * bench/window.sh; needs only Xlib. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int Ignore(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: window_probe PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) {
    fprintf(stderr, "window_probe: no display\n");
    return 1;
  }
  XSetErrorHandler(Ignore);
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);
  double start = Now();
  pid_t pid = fork();
  if (pid == 0) {
    /* The program's output must not hold the caller's pipe open after this probe exits. */
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  Window w = 0;
  double mapped = -1, drawn = -1;
  while (Now() - start < 20000 && w == 0) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && e.xmap.event == root) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width >= 100 && a.height >= 100 &&
            a.map_state == IsViewable) {
          w = e.xmap.window;
          mapped = Now() - start;
          break;
        }
      }
    }
    if (w == 0) { usleep(500); }
  }
  if (w == 0) {
    printf("-1 -1 0 0 0 0 0 %d\n", (int)pid);
    return 1;
  }
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  while (Now() - start < 20000) {
    XImage* img = XGetImage(d, w, a.width / 2, a.height / 2, 1, 1, AllPlanes, ZPixmap);
    if (img != NULL) {
      unsigned long p = XGetPixel(img, 0, 0) & 0xFFFFFF;
      XDestroyImage(img);
      if (p != 0) {
        drawn = Now() - start;
        break;
      }
    }
    usleep(500);
  }
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child);
  printf("%.0f %.0f %lu %d %d %d %d %d\n", mapped, drawn, (unsigned long)w, x, y, a.width, a.height, (int)pid);
  return 0;
}
