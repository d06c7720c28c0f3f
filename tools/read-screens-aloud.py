#!/usr/bin/python3
# Drives one study cycle of the running program over the accessibility bus and reads every screen
# it reaches the way a screen reader does (AT-SPI, through Debian's libatspi): load a training
# file, train, test recall, the examination screens and the problem editor. It fails on a value
# a student sees that does not reach the bus, on a change of one that is not announced, or
# announced more than once, and on any accessible name that is one of the design's identifiers.
#
# Usage: read-screens-aloud.py PID IDENTIFIERS-FILE
# Nothing here waits a fixed time for the program: every wait polls the bus until what it waits
# for is there, and fails when it is not there within the time allowed.
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT = 30.0  # seconds for any one thing to appear; a working run takes a fraction of it
NUMBER = r"-?[0-9][0-9.,]*(e[-+]?[0-9]+)?"


class Failure(Exception):
    pass


problems = []
heard = []  # (event type, source, text) in the order the bus delivered them


def fail(message):
    problems.append(message)
    print("FAIL: " + message, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, found, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        result = found()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("waited %g s for %s" % (seconds, what))
        time.sleep(0.05)


def on_event(event):
    text = event.any_data if isinstance(event.any_data, str) else None
    heard.append((event.type, event.source, text))


listener = Atspi.EventListener.new(on_event)
for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
             "object:property-change:accessible-value"):
    listener.register(kind)


def name(acc):
    return acc.get_name() or ""


def role(acc):
    return acc.get_role()


def children(acc):
    try:
        count = acc.get_child_count()
    except GLib.Error:
        return []
    found = []
    for i in range(count):
        child = acc.get_child_at_index(i)
        if child is not None:
            found.append(child)
    return found


def walk(acc):
    yield acc
    for child in children(acc):
        yield from walk(child)


def showing(acc):
    return acc.get_state_set().contains(Atspi.StateType.SHOWING)


def text_of(acc):
    return acc.get_text(0, -1) if "Text" in acc.get_interfaces() else None


def find(root, wanted_role, wanted_name=None, shown=True):
    for acc in walk(root):
        if role(acc) == wanted_role and (wanted_name is None or name(acc) == wanted_name):
            if not shown or showing(acc):
                return acc
    return None


def need(root, wanted_role, wanted_name, seconds=WAIT):
    return wait_for("%s %r" % (wanted_role.value_nick, wanted_name),
                    lambda: find(root, wanted_role, wanted_name), seconds)


def press(button):
    button.do_action(0)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


RIGHT, ESCAPE = 0xFF53, 0xFF1B


def window(app, title_pattern):
    """The frame of a screen, by its title."""
    return wait_for("the window " + title_pattern,
                    lambda: next((w for w in children(app)
                                  if re.search(title_pattern, name(w)) and showing(w)), None))


def choose(listbox, item):
    """Double-clicks an item of a list, as a student does to open it."""
    for row in range(listbox.get_n_rows()):
        cell = listbox.get_accessible_at(row, 0)
        if cell is not None and name(cell).strip() == item:
            box = cell.get_extents(Atspi.CoordType.SCREEN)
            Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1d")
            return
    raise Failure("no item %r in the list %r" % (item, name(listbox)))


def since(mark, source=None, kind=None):
    return [(k, s, t) for (k, s, t) in heard[mark:]
            if (source is None or s == source) and (kind is None or k.startswith(kind))]


def check_screen(frame, identifiers, screen):
    """What holds on every screen: a window is a frame, no name is an identifier, a status line
    or a drawing offers its text, a label's name is what it shows."""
    if role(frame) != Atspi.Role.FRAME:
        fail("%s: the window's role is %s, not frame" % (screen, role(frame).value_nick))
    for acc in walk(frame):
        n = name(acc)
        if n in identifiers or re.fullmatch(r"\w+\(\d+\)", n):
            fail("%s: %s named by its identifier %r" % (screen, role(acc).value_nick, n))
        r = role(acc)
        if r in (Atspi.Role.STATUS_BAR, Atspi.Role.IMAGE) and text_of(acc) is None:
            fail("%s: the %s %r offers no text" % (screen, r.value_nick, n))
        if r == Atspi.Role.IMAGE and children(acc):
            fail("%s: the drawing %r has parts of its own in the tree" % (screen, n))


def run(pid, identifiers):
    desktop = Atspi.get_desktop(0)
    app = wait_for("the program on the bus",
                   lambda: next((a for a in children(desktop) if a.get_process_id() == pid), None))
    app.set_cache_mask(Atspi.Cache.NONE)

    # The start screen: the training file chosen from its list, as a double-click or Enter does.
    start = window(app, "Introductory Form")
    files = wait_for("the list of training files",
                     lambda: find(start, Atspi.Role.LIST, "Training files"))
    choose(files, "cycle.net")
    next_page = need(start, Atspi.Role.PUSH_BUTTON, "Go To Next Page To Set Training Parameters")
    check_screen(start, identifiers, "start screen")

    # The problem editor on the loaded problem: its results are labels read by what they show.
    press(need(start, Atspi.Role.PUSH_BUTTON, "Edit This Problem..."))
    editor = window(app, "Make A Problem")
    rank = wait_for("the editor's rank sentence",
                    lambda: next((a for a in walk(editor) if role(a) == Atspi.Role.LABEL
                                  and name(a).startswith("Rank R = ")), None))
    if not re.fullmatch(r"Rank R = \d+ of P = \d+ patterns\.", name(rank)):
        fail("the editor's rank reads %r over the bus" % name(rank))
    check_screen(editor, identifiers, "problem editor")
    press(need(editor, Atspi.Role.PUSH_BUTTON, "Close Form"))
    wait_for("the editor closed", lambda: not any(re.search("Make A Problem", name(w)) and showing(w)
                                                  for w in children(app)))
    press(next_page)

    # The training screen: the sliders say the boxes' numbers; the status lines their lines.
    training = window(app, "Distributed Memory Setup Page")
    for box_name, slider_name in (("Learning rate", "Learning rate slider"),
                                  ("Minimum error (SSE) to stop training", "Minimum error slider")):
        box = need(training, Atspi.Role.TEXT, box_name)
        slider = need(training, Atspi.Role.SLIDER, slider_name)
        shown = float(text_of(box).replace(",", "."))
        if abs(slider.get_current_value() - shown) > 1e-9:
            fail("%s says %g where its box shows %s" % (slider_name, slider.get_current_value(), text_of(box)))
    # The status lines are shown from the run's start on.
    total = wait_for("the total SSE's line", lambda: find(training, Atspi.Role.STATUS_BAR, "Total SSE", False))
    mark = len(heard)
    press(need(training, Atspi.Role.PUSH_BUTTON, "Start Training"))
    need(training, Atspi.Role.PUSH_BUTTON, "Test Recall")
    line = wait_for("the total SSE's line", lambda: text_of(total))
    if not re.fullmatch("Total SSE: " + NUMBER, line):
        fail("the total SSE reads %r over the bus" % line)
    told = wait_for("the announcement of the total SSE",
                    lambda: [t for (_, _, t) in since(mark, total, "object:text-changed:insert")])
    pump()
    told = [t for (_, _, t) in since(mark, total, "object:text-changed:insert")]
    if told != [line]:
        fail("the total SSE was announced as %r, not once as %r" % (told, line))
    for status in ("Training file", "Epochs trained", "Change in SSE"):
        if not text_of(need(training, Atspi.Role.STATUS_BAR, status)):
            fail("the status line %r reads nothing after the run" % status)
    check_screen(training, identifiers, "training screen")
    press(need(training, Atspi.Role.PUSH_BUTTON, "Test Recall"))

    # The examination menu and each of its screens.
    menu = window(app, "Testing The Distributed Associative Memory")
    check_screen(menu, identifiers, "examination menu")
    ways = need(menu, Atspi.Role.LIST, "Ways of examining the network")

    def examine(item, title, check):
        opened = len(heard)
        choose(ways, item)
        screen = window(app, title)
        check(screen, opened)
        check_screen(screen, identifiers, item)
        # Escape closes an examination screen, as its close button does.
        key(ESCAPE)
        wait_for("the screen closed", lambda: not any(re.search(title, name(w)) and showing(w)
                                                      for w in children(app)))

    def drawing_moves(screen, what, pattern):
        """The drawing's cursor moved by the arrow keys is heard, once, as its new text."""
        picture = wait_for(what, lambda: next((a for a in walk(screen)
                                               if role(a) == Atspi.Role.IMAGE and showing(a)), None))
        picture.grab_focus()
        wait_for("the focus on " + what, lambda: picture.get_state_set().contains(Atspi.StateType.FOCUSED))
        mark = len(heard)
        key(RIGHT)
        told = wait_for(what + " announcing its cursor",
                        lambda: [t for (_, _, t) in since(mark, picture, "object:text-changed:insert")])
        if len(told) != 1 or not re.search(pattern, told[0]) or told[0] != text_of(picture):
            fail("%s announced %r for a cursor reading %r" % (what, told, text_of(picture)))

    examine("Examine The Weights", "Weights|weights",
            lambda s, _: drawing_moves(s, "the weights diagram", r"input \d+ to output \d+: " + NUMBER))
    examine("Plot SSE By Sweeps", "Graph of SSE", lambda s, _: drawing_moves(s, "the SSE chart", NUMBER))

    def explore(screen, mark):
        # The results are shown as the screen opens, and again for each cue presented.
        press(need(screen, Atspi.Role.PUSH_BUTTON, "Present the damaged cue"))
        cosine = wait_for("the cosine's label",
                          lambda: next((a for a in walk(screen) if role(a) == Atspi.Role.LABEL
                                        and name(a).startswith("cosine(")), None))
        if not since(mark, cosine, "object:property-change:accessible-name"):
            fail("the cosine %r was not announced" % name(cosine))
        for prefix in ("pattern SSE: ", "recalled as "):
            if not any(role(a) == Atspi.Role.LABEL and name(a).startswith(prefix) for a in walk(screen)):
                fail("no label of the exploring screen reads %r..." % prefix)

    examine("Explore The Memory", "Explore The Memory", explore)
    examine("Save Summary As A Text File", "Save Results", lambda s, _: None)
    examine("Probe Network Responses To Selected Patterns", "Probe", lambda s, _: None)


def main():
    pid = int(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as f:
        identifiers = {line.strip() for line in f if line.strip()}
    try:
        run(pid, identifiers)
    except Failure as e:
        fail(str(e))
    if problems:
        print("%d problems over the accessibility bus" % len(problems))
        return 1
    print("every value reached the accessibility bus, and no name is an identifier")
    return 0


if __name__ == "__main__":
    sys.exit(main())
