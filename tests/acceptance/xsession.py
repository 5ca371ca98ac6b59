# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private X server with the program running in it, seen and driven as a user would.

XSession starts Xvfb on a display number the server picks itself, and gives screenshots,
the pointer, the keyboard and the top-level windows through xdotool, xwininfo and
ImageMagick's import. Program starts a copy of the built executable with its own fresh
datas folder. Both end what they started, by process id, whatever happens in between.
XClient talks to the server directly, through the X library and ctypes, for what the
tools cannot do: asking a window whether its program still answers, closing a window as
a window manager does, and listing the windows quickly. Only the Python standard library
is used (and libX11, which the X tools need anyway).
"""

import ctypes
import ctypes.util

import hashlib
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib


class StepFailed(Exception):
    """A check of the visit did not hold."""


def wait_until(condition, what, timeout=10.0, interval=0.05):
    """Polls condition() until it gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise StepFailed(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------------------------------
# Pictures


class Image:
    """An RGB picture of the screen, 8 bits per channel, rows from the top."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    @classmethod
    def from_ppm(cls, data):
        # P6 header: magic, width, height, maxval, each separated by blanks (no comments
        # in what import writes).
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        pos += 1
        if fields[0] != b"P6" or fields[3] != b"255":
            raise StepFailed(f"unexpected screenshot format {fields[0]!r} maxval {fields[3]!r}")
        width, height = int(fields[1]), int(fields[2])
        rgb = data[pos:pos + width * height * 3]
        if len(rgb) != width * height * 3:
            raise StepFailed("short screenshot")
        return cls(width, height, rgb)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def crop(self, x, y, w, h):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        rows = [self.rgb[(row * self.width + x0) * 3:(row * self.width + x1) * 3] for row in range(y0, y1)]
        return Image(x1 - x0, y1 - y0, b"".join(rows))

    def pixels(self):
        rgb = self.rgb
        for i in range(0, len(rgb), 3):
            yield rgb[i], rgb[i + 1], rgb[i + 2]

    def count(self, predicate):
        return sum(1 for p in self.pixels() if predicate(p))

    def mask(self, predicate):
        return {i for i, p in enumerate(self.pixels()) if predicate(p)}

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.rgb[r * self.width * 3:(r + 1) * self.width * 3] for r in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
                    + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------------------
# The X server


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.id = wid
        self.name = name
        self.x, self.y = x, y
        self.width, self.height = width, height

    def __repr__(self):
        return f"<window {self.id} {self.name!r} {self.width}x{self.height}+{self.x}+{self.y}>"

    def to_screen(self, x, y):
        return self.x + x, self.y + y

    def contains(self, sx, sy):
        return self.x <= sx <= self.x + self.width and self.y <= sy <= self.y + self.height


def _need(tool):
    if shutil.which(tool) is None:
        raise StepFailed(f"{tool} is not installed (scripts/setup.sh installs it)")


class XSession:
    """Xvfb on a free display, ended by its process id when the session closes."""

    def __init__(self, width=1024, height=768, window_manager=False):
        self.size = (width, height)
        self.window_manager = window_manager
        self.manager = None
        self.server = None
        self.display = None
        self.env = None
        # What the server says goes to a file, which never fills up as a pipe would.
        self.log = tempfile.TemporaryFile()
        # Characters given a key of their own in the server's keymap (see type()).
        self.mapped = set()

    def __enter__(self):
        for tool in ("Xvfb", "xdotool", "xwininfo", "import"):
            _need(tool)
        read_end, write_end = os.pipe()
        try:
            # -displayfd: the server takes the first free display number and writes it
            # once it accepts connections, which is also the sign that it is ready.
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                 "-noreset", "-nolisten", "tcp"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self.log)
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 30
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise StepFailed("Xvfb did not report its display number within 30 s")
                part = os.read(read_end, 64)
                if not part:
                    self.server.wait(timeout=5)
                    self.log.seek(0)
                    raise StepFailed(f"Xvfb ended before it was ready: {self.log.read().decode(errors='replace')}")
                number += part
        except BaseException:
            self.close()
            raise
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        if self.window_manager:
            self._start_window_manager()
        return self

    def _start_window_manager(self):
        """Openbox, a light and real window manager, as a user's desktop has one: it frames,
        places, stacks and closes the windows. Ready once it names itself on the root."""
        _need("openbox")
        try:
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=self.log)
            wait_until(lambda: "window id #" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False),
                       "openbox to manage the screen", timeout=15)
        except BaseException:
            self.close()
            raise

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        if self.manager is not None:
            end_process(self.manager)
            self.manager = None
        if self.server is not None:
            end_process(self.server)
            self.server = None
        self.log.close()

    # -- tools --------------------------------------------------------------------------

    def run(self, *args, check=True, timeout=20):
        result = subprocess.run(args, env=self.env, capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise StepFailed(f"{' '.join(args)} failed ({result.returncode}): "
                             f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")

    def xdotool(self, *args):
        return self.run("xdotool", *[str(a) for a in args])

    def screenshot(self):
        data = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=20, check=True).stdout
        return Image.from_ppm(data)

    # -- pointer and keyboard -----------------------------------------------------------

    def pointer(self):
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def move(self, sx, sy):
        self.xdotool("mousemove", sx, sy)

    def click(self, sx, sy, button=1, then=None):
        """Moves to a screen point and clicks; `then` moves the pointer on at once, before
        any tooltip can open."""
        args = ["mousemove", sx, sy, "click", button]
        if then is not None:
            args += ["mousemove", then[0], then[1]]
        self.xdotool(*args)

    def key(self, *keys):
        self.xdotool("key", "--delay", 40, *keys)

    def type(self, text):
        self.map_keys(text)
        self.xdotool("type", "--delay", 40, text)

    def map_keys(self, text):
        """Gives every character of `text` that no key produces (à, é, ç...) a spare key
        of its own, for the rest of the session. Left to itself, xdotool lends a key to such
        a character just for the keystroke and takes it back at once; a program that reads
        the keymap again only after that, as Qt does when it is busy, then receives a key
        that means nothing, and the letter is lost."""
        missing = sorted({c for c in text if ord(c) > 127} - self.mapped)
        if not missing:
            return
        _need("xmodmap")
        # Keysyms: Latin-1 letters are their own code; others the Unicode range.
        rules = []
        for c in missing:
            code = ord(c) if ord(c) <= 0xFF else 0x01000000 | ord(c)
            rules += ["-e", f"keycode any = 0x{code:x}"]
        self.run("xmodmap", *rules)
        self.mapped.update(missing)

    # -- windows ------------------------------------------------------------------------

    def windows(self):
        """The top-level windows that are mapped now, bottom to top. The server is ours
        alone, so every one of them belongs to the program. Under a window manager they
        are its clients (the root's children are then the frames around them)."""
        if self.window_manager:
            ids = re.findall(r"0x[0-9a-f]+", self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING", check=False))
        else:
            ids = re.findall(r"^\s+(0x[0-9a-f]+) ", self.run("xwininfo", "-root", "-children"), re.M)
        found = []
        for wid in ids:
            info = self.run("xwininfo", "-id", wid, check=False)
            if "Map State: IsViewable" not in info:
                continue
            name = re.search(r'xwininfo: Window id: 0x[0-9a-f]+ (?:"(.*)"|\(has no name\))', info)
            fields = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s*(-?\d+)",
                                     info, re.M))
            found.append(Window(wid, (name.group(1) if name else None) or "", int(fields["Absolute upper-left X"]),
                                int(fields["Absolute upper-left Y"]), int(fields["Width"]), int(fields["Height"])))
        return found

    def frame(self, window):
        """The frame a window manager drew around a window: left, right, top, bottom."""
        out = self.run("xprop", "-id", window.id, "_NET_FRAME_EXTENTS", check=False)
        numbers = [int(n) for n in re.findall(r"\d+", out.split("=", 1)[1])] if "=" in out else []
        return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def property(self, window, name):
        """A property of a window as xprop writes it, after the '=' (empty when not set)."""
        out = self.run("xprop", "-id", window.id, name, check=False)
        return out.split("=", 1)[1].strip() if "=" in out else ""

    def wait_window(self, what, match, timeout=10.0):
        def find():
            hits = [w for w in self.windows() if match(w)]
            return hits[0] if hits else None
        return wait_until(find, what, timeout, interval=0.1)

    def focused(self):
        """The id of the window that has the keyboard, or None while the keyboard follows
        the pointer (as it does before the program first activates a window)."""
        out = self.run("xdotool", "getwindowfocus", check=False).strip()
        return int(out) if out.isdigit() else None

    def wait_focus(self, window, what, timeout=10.0):
        wait_until(lambda: self.focused() == int(window.id, 16), f"{what} to have the keyboard", timeout, 0.05)

    def wait_no_window(self, what, match, timeout=10.0):
        wait_until(lambda: not any(match(w) for w in self.windows()), what, timeout, interval=0.1)


# ---------------------------------------------------------------------------------------
# Straight to the server


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


_CLIENT_MESSAGE = 33
_STRUCTURE_NOTIFY_MASK = 1 << 17
_IS_VIEWABLE = 2
# A window gone between two requests is no reason to end the test: the library's default
# handler of X errors would end the process.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda _d, _e: 0)


class XClient:
    """A connection of our own to the session's X server."""

    def __init__(self, display):
        path = ctypes.util.find_library("X11")
        if not path:
            raise StepFailed("libX11 is not installed")
        x = self.x = ctypes.CDLL(path)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(_Event)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                         ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_void_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSetErrorHandler(_ERROR_HANDLER)
        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise StepFailed(f"cannot open the display {display}")
        self.root = x.XDefaultRootWindow(self.dpy)
        self.atoms = {}
        # The answers to a ping come back to the root window, for those who listen to its
        # structure.
        x.XSelectInput(self.dpy, self.root, _STRUCTURE_NOTIFY_MASK)
        self.stamp = 0

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.x.XInternAtom(self.dpy, name.encode(), 0)
        return self.atoms[name]

    def close(self):
        if self.dpy:
            self.x.XCloseDisplay(self.dpy)
            self.dpy = None

    def _protocol(self, window, protocol, stamp):
        event = _Event()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom(protocol)
        event.xclient.data[1] = stamp
        event.xclient.data[2] = window
        self.x.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.dpy)

    def close_window(self, window):
        """Asks the program to close a window, as the close button of a frame does."""
        self._protocol(window, "WM_DELETE_WINDOW", 0)

    def ping(self, window, timeout=5.0):
        """True when the program of `window` answers a ping within `timeout` seconds: its
        event loop runs."""
        self.stamp += 1
        stamp = self.stamp
        self._protocol(window, "_NET_WM_PING", stamp)
        deadline = time.monotonic() + timeout
        event = _Event()
        fd = self.x.XConnectionNumber(self.dpy)
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if (event.type == _CLIENT_MESSAGE and event.xclient.window == self.root
                        and event.xclient.data[0] == self.atom("_NET_WM_PING") and event.xclient.data[1] == stamp):
                    return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([fd], [], [], min(left, 0.05))

    def _name(self, window):
        kind, form, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.dpy, window, self.atom("_NET_WM_NAME"), 0, 1024, 0,
                                     self.atom("UTF8_STRING"), ctypes.byref(kind), ctypes.byref(form),
                                     ctypes.byref(count), ctypes.byref(after), ctypes.byref(data)) != 0:
            return ""
        if not data.value:
            return ""
        try:
            return ctypes.string_at(data.value, count.value).decode("utf-8", errors="replace")
        finally:
            self.x.XFree(data)

    def windows(self):
        """The top-level windows that are mapped now, bottom to top, as XSession.windows
        gives them."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        found = []
        for wid in ids:
            attributes = _WindowAttributes()
            if not self.x.XGetWindowAttributes(self.dpy, wid, ctypes.byref(attributes)):
                continue
            if attributes.map_state != _IS_VIEWABLE:
                continue
            found.append(Window(hex(wid), self._name(wid), attributes.x, attributes.y, attributes.width,
                                attributes.height))
        return found


def end_process(process, grace=5.0):
    """Ends a process that we started, by its id: politely first, then for good."""
    if process.poll() is None:
        try:
            process.send_signal(signal.SIGTERM)
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=grace)
        except ProcessLookupError:
            pass


# ---------------------------------------------------------------------------------------
# The program


SOUND_LIBRARY = "farfelume_sound.so"


class Program:
    """A copy of the built program and a fresh datas folder in a folder of their own,
    started there with nothing but DISPLAY pointing at the session. With `launcher`, an
    installed program is started through its launcher instead, and `datas` is the folder
    where it keeps its files."""

    def __init__(self, session, executable, datas, launcher=None):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="farfelume-visit-")
        if launcher:
            self.executable = launcher
            self.datas = datas
        else:
            self.executable = os.path.join(self.folder, "farfelume")
            shutil.copy2(executable, self.executable)
            # The sound library lies beside the executable, where the program looks for it.
            library = os.path.join(os.path.dirname(executable), SOUND_LIBRARY)
            if os.path.exists(library):
                shutil.copy2(library, self.folder)
            self.datas = os.path.join(self.folder, "datas")
            shutil.copytree(datas, self.datas)
        self.log = os.path.join(self.folder, "program.log")
        self.process = None
        self.keep_folder = False

    def start(self):
        # The environment of whoever runs the tests, less what would steer Qt away from
        # the X server (the tests run under QT_QPA_PLATFORM=offscreen).
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "FARFELUME_"))}
        env["DISPLAY"] = self.session.display
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([self.executable], cwd=self.folder, env=env,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)

    def has_loaded(self, name):
        """Whether the running program has a file of this name mapped (a library it opened)."""
        try:
            with open(f"/proc/{self.process.pid}/maps", encoding="utf-8", errors="replace") as f:
                return any(line.rstrip().endswith("/" + name) for line in f)
        except OSError:
            return False

    def running(self):
        return self.process is not None and self.process.poll() is None

    def output(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def ends_cleanly(self, before, since, what):
        """Waits for the program to end after `what` (done at `since`, with the stored files
        then as `before`): status 0, within a second, nothing written. Returns the time taken."""
        try:
            status = self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            raise StepFailed(f"the program still runs 5 s after {what}")
        took = time.monotonic() - since
        if status != 0:
            raise StepFailed(f"the program ended with status {status}")
        if took > 1.0:
            raise StepFailed(f"the program took {took:.2f} s to end after {what}")
        after = self.datas_state()
        changed = sorted(n for n in set(before) | set(after) if before.get(n) != after.get(n))
        if changed:
            raise StepFailed(f"the end wrote {changed}")
        return took

    def datas_state(self):
        """Name, size, modification time and digest of every file of the datas folder."""
        state = {}
        for root, _dirs, files in os.walk(self.datas):
            for name in files:
                path = os.path.join(root, name)
                st = os.stat(path)
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
                state[os.path.relpath(path, self.datas)] = (st.st_size, st.st_mtime_ns, digest)
        return state

    def read(self, name):
        with open(os.path.join(self.datas, name), "rb") as f:
            return f.read()

    def close(self):
        if self.process is not None:
            end_process(self.process)
        if not self.keep_folder:
            shutil.rmtree(self.folder, ignore_errors=True)
