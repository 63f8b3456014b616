/* Appends the wall-clock time (ms) of every picture a window is sent to FILE, one per line, until it is
 * killed: each report of new damage to the window is one frame shown, whichever program drew it, which
 * is how bench/window.sh counts the frames of a program that does not log its own. Needs Xlib and the
 * DAMAGE extension (libxdamage). Usage: window_frames WINDOW_ID FILE */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/time.h>

static int Ignore(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: window_frames WINDOW_ID FILE\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) {
    fprintf(stderr, "window_frames: no display\n");
    return 1;
  }
  int eventBase = 0, errorBase = 0;
  if (!XDamageQueryExtension(d, &eventBase, &errorBase)) {
    fprintf(stderr, "window_frames: the display has no DAMAGE extension\n");
    return 1;
  }
  FILE* out = fopen(argv[2], "a");
  if (out == NULL) {
    fprintf(stderr, "window_frames: cannot write %s\n", argv[2]);
    return 1;
  }
  XSetErrorHandler(Ignore);
  Window w = (Window)strtoul(argv[1], NULL, 0);
  Damage damage = XDamageCreate(d, w, XDamageReportNonEmpty);
  XSync(d, False);
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != eventBase + XDamageNotify) { continue; }
    /* Taking the damage away makes the next picture report again. */
    XDamageSubtract(d, damage, None, None);
    XFlush(d);
    struct timeval t;
    gettimeofday(&t, NULL);
    fprintf(out, "%lld\n", (long long)t.tv_sec * 1000 + t.tv_usec / 1000);
    fflush(out);
  }
}
