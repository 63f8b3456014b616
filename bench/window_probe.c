/* Starts a program and reports, in milliseconds after the exec, when its first top-level window was
 * mapped, when the window's centre first stopped being black (the first drawn frame: a splash, where
 * the program has one) and when a card showed at the point FX FY (shares of the window: where the dealt
 * board has a face-up card, so the board is dealt and visible). Prints
 * "MAPPED_MS DRAWN_MS BOARD_MS WINDOW_ID X Y WIDTH HEIGHT PID" (-1 for what did not happen within 20 s)
 * and leaves the program running. Used by bench/window.sh; needs only Xlib.
 *   window_probe FX FY PROGRAM [ARGS...] */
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
  if (argc < 4) {
    fprintf(stderr, "usage: window_probe FX FY PROGRAM [ARGS...]\n");
    return 2;
  }
  double fx = atof(argv[1]), fy = atof(argv[2]);
  argv += 2;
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
    printf("-1 -1 -1 0 0 0 0 0 %d\n", (int)pid);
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
  /* A card face: white paper somewhere on a short strip through the point (the point itself may fall on ink). */
  double board = -1;
  int px = (int)(fx * a.width), py = (int)(fy * a.height);
  int strip = 25, left = px - strip / 2 < 0 ? 0 : px - strip / 2;
  if (left + strip > a.width) { strip = a.width - left; }
  while (drawn >= 0 && board < 0 && strip > 0 && Now() - start < 20000) {
    XImage* img = XGetImage(d, w, left, py, (unsigned)strip, 1, AllPlanes, ZPixmap);
    if (img != NULL) {
      for (int i = 0; i < strip && board < 0; ++i) {
        unsigned long p = XGetPixel(img, i, 0);
        if (((p >> 16) & 0xFF) > 220 && ((p >> 8) & 0xFF) > 220 && (p & 0xFF) > 220) { board = Now() - start; }
      }
      XDestroyImage(img);
    }
    if (board < 0) { usleep(2000); }
  }
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child);
  printf("%.0f %.0f %.0f %lu %d %d %d %d %d\n", mapped, drawn, board, (unsigned long)w, x, y, a.width, a.height,
         (int)pid);
  return 0;
}
