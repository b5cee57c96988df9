// xdnd-drop WINDOW X Y URI...: drops the URIs (text/uri-list) on WINDOW at
// (X, Y) by the XDND protocol, as a file manager does. Built and used by the
// scripts that try the windows (scripts/screenshot-windows, scripts/try-batch).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

static Atom A(Display* d, const char* n) {
    return XInternAtom(d, n, False);
}

// Puts the source window in the first data slot, where XDND messages from source to target carry
// it, so callers pass just the other four values. With an empty event mask, the event goes to the
// client that created the target window.
static void Send(Display* d, Window target, Window source, Atom type, long l1, long l2, long l3,
                 long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.display = d;
    e.xclient.window = target;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(source);
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(d, target, False, NoEventMask, &e);
    XFlush(d);
}

// Exits with 0 once XdndFinished arrives, 1 without a display, 2 on too few arguments, 3 if the
// last status accepted but no finish came in time, and 4 if it refused or none came.
int main(int argc, char** argv) {
    if (argc < 5) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    std::string uris;
    for (int i = 4; i < argc; ++i) uris += std::string(argv[i]) + "\r\n";
    // Never mapped: it exists to own the selection and to receive the target's replies.
    const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom uri_list = A(d, "text/uri-list"), selection = A(d, "XdndSelection");
    // Taken before XdndEnter, so that the target can ask for the data as soon as it hears of the
    // drag.
    XSetSelectionOwner(d, selection, source, CurrentTime);
    int root_x = 0, root_y = 0;
    Window child;
    XTranslateCoordinates(d, target, DefaultRootWindow(d), x, y, &root_x, &root_y, &child);
    // The top byte offers protocol version 5; the clear lowest bit says the types all fit in the
    // three slots that follow.
    Send(d, target, source, A(d, "XdndEnter"), 5L << 24, static_cast<long>(uri_list), 0, 0);
    // The position is in root coordinates, x in the high 16 bits and y in the low: (300, 200) is
    // sent as 0x012C00C8.
    Send(d, target, source, A(d, "XdndPosition"), 0, (root_x << 16) | root_y, CurrentTime,
         static_cast<long>(A(d, "XdndActionCopy")));
    const time_t start = time(nullptr);
    bool dropped = false, accepted = false;
    while (time(nullptr) - start < 10) {
        // XNextEvent would block past the time limit if the target stayed silent, so an empty
        // queue is polled every 10 ms.
        if (!XPending(d)) {
            struct timespec t {
                0, 10000000
            };
            nanosleep(&t, nullptr);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == A(d, "XdndStatus")) {
            accepted = e.xclient.data.l[1] & 1;
            std::printf("status: %s\n", accepted ? "accepted" : "refused");
            // Only the first status triggers a drop or a leave; a later one still changes the exit
            // code.
            if (!dropped) {
                dropped = true;
                if (accepted)
                    Send(d, target, source, A(d, "XdndDrop"), 0, CurrentTime, 0, 0);
                else {
                    Send(d, target, source, A(d, "XdndLeave"), 0, 0, 0, 0);
                    break;
                }
            }
        } else if (e.type == SelectionRequest) {
            XSelectionRequestEvent& r = e.xselectionrequest;
            XChangeProperty(d, r.requestor, r.property, r.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(uris.data()), uris.size());
            // Sent after the property is written, because the requestor reads it on this notice.
            XEvent n{};
            n.xselection.type = SelectionNotify;
            n.xselection.requestor = r.requestor;
            n.xselection.selection = r.selection;
            n.xselection.target = r.target;
            n.xselection.property = r.property;
            n.xselection.time = r.time;
            XSendEvent(d, r.requestor, False, NoEventMask, &n);
            XFlush(d);
        } else if (e.type == ClientMessage && e.xclient.message_type == A(d, "XdndFinished")) {
            std::printf("finished\n");
            return 0;
        }
    }
    return accepted ? 3 : 4;
}
