/*
 * Talks to an X server through Xlib to find a window by name, read its pixels and ask it to close.
 * A caller opens the connection, gets a window id from the wait, and passes that id to the grab
 * and the close request. The connection lasts as long as the object.
 */
#include "x_client.h"

#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tw_test {
namespace {

// The header keeps the connection as void*, so Xlib's types and macros stay out of the files that
// include it.
Display* dpy(void* display) { return static_cast<Display*>(display); }

// Searches depth first: the window itself, then its children in turn, stopping at the first match.
std::optional<Window> findNamed(Display* display, Window under, const std::string& name) {
    char* found = nullptr;
    if (XFetchName(display, under, &found) && found) {
        const bool same = name == found;
        XFree(found);
        XWindowAttributes attributes;
        // IsViewable means the window and its ancestors are mapped. A hidden window of the right
        // name is passed over, and the search goes on below it.
        const bool shown = XGetWindowAttributes(display, under, &attributes) && attributes.map_state == IsViewable;
        if (same && shown) return under;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Window> result;
    for (unsigned int i = 0; i < count && !result; ++i) result = findNamed(display, children[i], name);
    if (children) XFree(children);
    return result;
}

// The bit position of a mask's lowest set bit.
int shiftOf(unsigned long mask) {
    // For 0xff0000 the loop shifts 16 times and gives 16; an empty mask gives 0 instead of looping
    // for ever.
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

std::unique_ptr<XClient> XClient::open(const std::string& display) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return nullptr;
    return std::unique_ptr<XClient>(new XClient(d));
}

XClient::~XClient() { XCloseDisplay(dpy(mDisplay)); }

std::optional<unsigned long> XClient::waitForWindow(const std::string& name, std::chrono::seconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (auto w = findNamed(dpy(mDisplay), DefaultRootWindow(dpy(mDisplay)), name)) return *w;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

std::optional<WindowPixels> XClient::grab(unsigned long window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy(mDisplay), window, &attributes)) return std::nullopt;
    // XGetImage needs a viewable window lying fully on the screen, or the server answers with an
    // error. The 540 by 960 window fits the 1280 by 1024 screen Xvfb is started with.
    XImage* image = XGetImage(dpy(mDisplay), window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    WindowPixels pixels{attributes.width, attributes.height, {}};
    pixels.rgb.reserve(std::size_t(pixels.width) * std::size_t(pixels.height) * 3);
    const int shifts[3] = {shiftOf(image->red_mask), shiftOf(image->green_mask), shiftOf(image->blue_mask)};
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const unsigned long value = XGetPixel(image, x, y);
            // With a green mask of 0xff00, the value 0x12ab34 gives 0xab00 >> 8 = 0xab. The cast
            // to one byte relies on channels of 8 bits, as on a 24-bit screen.
            for (int c = 0; c < 3; ++c) pixels.rgb.push_back(std::uint8_t((value & masks[c]) >> shifts[c]));
        }
    }
    XDestroyImage(image);
    return pixels;
}

bool XClient::askToClose(unsigned long window) {
    Display* d = dpy(mDisplay);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    const bool sent = XSendEvent(d, window, False, NoEventMask, &event) != 0;
    // Xlib buffers requests and nothing here waits for a reply, so without the flush the message
    // could stay unsent. True means it was sent, not that the window closed.
    XFlush(d);
    return sent;
}

}  // namespace tw_test
