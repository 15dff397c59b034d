#!/usr/bin/python3
"""The browser game's figures: the bytes a first visit fetches as served, its load to the first
painted glass on this machine and on a throttled phone, and its renderer's processor time at
level 7, each timed against a floor page in the same run, in rounds with the game against
itself beside, until each budget's interval can judge it or the figure's time is up. Argument:
the site folder. Prints one line per figure; what else it says goes to stderr."""
import ctypes
import gzip
import pathlib
import re
import statistics
import sys
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "web"))
sys.path.insert(0, str(HERE.parents[1] / "tests" / "web"))
import serve  # noqa: E402
import verdict  # noqa: E402
from chromium import start_chromium  # noqa: E402

SITE = pathlib.Path(sys.argv[1])
SIZE_BUDGET_KB = 120
SIZE_FIGURE = "web first visit, every byte fetched as served, fonts and icons included"
# The first visit has ended once the server has sent nothing for this long after the page, its
# fonts and its service worker were ready.
QUIET_S = 1.0
LOAD_BUDGET = 1.2
CPU_BUDGET = 1.2
FIRST_LOADS = 9
LOADS_BETWEEN_JUDGEMENTS = 3
FIRST_CPU_ROUNDS = 5
# How long each figure may keep adding rounds before it is judged on those it has.
LOAD_TIME_S = 90
CPU_TIME_S = 240
# No page load or script of the browser is waited for longer.
BROWSER_TIMEOUT_S = 30
LOAD_FIGURE = "web load to first glass against the floor page"
# A phone on a slow mobile network: a processor four times slower, 1.6 Mbit/s down, 750 kbit/s
# up and 150 ms there and back.
PHONE_FIGURE = ("web phone first visit to first glass against the floor page (4x CPU slowdown, "
                "1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip)")
PHONE_BUDGET = 1.5
PHONE_TIME_S = 90
PHONE_CPU_SLOWDOWN = 4
PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1_600_000 / 8,
                 "uploadThroughput": 750_000 / 8}
CPU_FIGURE = ("web renderer CPU at level 7 against the floor page ticking every 10 ms and "
              "changing a label as often as the game's score")
CPU_WINDOW = 1.5
# Each page plays this long before its window opens: the floor's load, and the game's drops to
# level 7 with the frames and the collection they leave behind, belong to neither window.
CPU_SETTLE = 0.5


# A player's keys every 30 ms spread the figures, so the glass lasts the window out; the floor
# page gets the same keys, and ignores them.
PLAYER_KEYS = """
    const keys = ['ArrowLeft', 'ArrowRight', 'ArrowUp'];
    let turn = 0;
    setInterval(() => document.dispatchEvent(new KeyboardEvent('keydown',
        {key: keys[Math.floor(turn++ / 8) % 3]})), 30);"""


def figure(name, value, budget, held):
    print(f"{name}: {value} (budget: {budget}, {'held' if held else 'FAILED'})", flush=True)


def gzipped(path):
    return len(gzip.compress(path.read_bytes(), compresslevel=9))


def sizes():
    """Each file of the site gzipped, as a report beside the figure."""
    for path in sorted(SITE.rglob("*")):
        if path.is_file():
            print(f"{path.relative_to(SITE)}: {path.stat().st_size / 1024:.1f} KB, gzipped "
                  f"{gzipped(path) / 1024:.1f} KB", file=sys.stderr)


class CountedWrites:
    """The socket's writer, counting every byte of every answer, headers included."""

    def __init__(self, writer, count):
        self.writer = writer
        self.count = count

    def write(self, data):
        self.count(len(data))
        return self.writer.write(data)

    def __getattr__(self, name):
        return getattr(self.writer, name)


class ServedBytes:
    """A server of the site that counts what it sends, by address."""

    def __init__(self):
        self.lock = threading.Lock()
        self.by_path = {}
        counter = self

        class CountingHandler(serve.SiteHandler):
            def setup(self):
                super().setup()
                self.wfile = CountedWrites(self.wfile, lambda size: counter.add(self.path, size))

        self.server = serve.start(SITE, handler=CountingHandler)

    def add(self, path, size):
        with self.lock:
            self.by_path[path] = self.by_path.get(path, 0) + size

    def total(self):
        with self.lock:
            return sum(self.by_path.values())


def first_visit_bytes():
    """A new browser opens the page, as a first visit does, and stays until its fonts are in and
    its service worker has cached the site and the server has gone quiet: every byte the server
    sent meanwhile, with the answers' headers."""
    served = ServedBytes()
    driver = start_chromium()
    driver.set_script_timeout(BROWSER_TIMEOUT_S)
    try:
        driver.get(served.server.url)
        driver.execute_async_script("""
            const done = arguments[0];
            const ready = () => document.body.dataset.ready ? Promise.all([document.fonts.ready,
                navigator.serviceWorker.ready]).then(() => done()) : setTimeout(ready, 10);
            ready();""")
        end = time.monotonic() + BROWSER_TIMEOUT_S
        last = -1
        while served.total() != last and time.monotonic() < end:
            last = served.total()
            time.sleep(QUIET_S)
    finally:
        driver.quit()
        served.server.shutdown()
        served.server.server_close()
    for path, size in sorted(served.by_path.items()):
        print(f"first visit fetched {path}: {size / 1024:.1f} KB", file=sys.stderr)
    total = served.total()
    figure(SIZE_FIGURE, f"{total / 1024:.1f} KB", f"< {SIZE_BUDGET_KB} KB",
           total < SIZE_BUDGET_KB * 1024)


# Once painted, a page has this long to install its service worker.
WORKER_READY_MS = 5000


def first_glass(driver, url, installs_worker):
    """Milliseconds from the start of navigation to the first painted glass on a first visit:
    nothing cached, and no service worker or storage left by an earlier load. Afterwards the page
    is given time to install its worker, if it has one, so that this work does not fall into the
    next load. The page registers its worker just as it marks itself ready, so whether there is
    one is told, not looked up."""
    driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                           {"origin": url.rstrip("/"), "storageTypes": "all"})
    driver.get(url)
    end = time.monotonic() + 10
    painted = None
    while time.monotonic() < end and painted is None:
        marks = driver.execute_script(
            "return document.body.dataset.ready && "
            "performance.getEntriesByName('zelvor-first-glass').map((m) => m.startTime)")
        if marks:
            painted = marks[0]
        else:
            time.sleep(0.01)
    if painted is None:
        raise RuntimeError(f"{url} painted nothing")
    if installs_worker:
        driver.execute_async_script("""
            const [limit, done] = arguments;
            Promise.race([navigator.serviceWorker.ready,
                          new Promise((resolve) => setTimeout(resolve, limit))]).then(() => done());
            """, WORKER_READY_MS)
    return painted


def bytes_to_first_glass(driver):
    """What the page had fetched by its first glass, as its timing entries count it: bodies as
    sent, with their headers."""
    return driver.execute_script("""
        const glass = performance.getEntriesByName('zelvor-first-glass')[0].startTime;
        return [...performance.getEntriesByType('navigation'),
                ...performance.getEntriesByType('resource')]
            .filter((entry) => entry.responseEnd <= glass)
            .reduce((sum, entry) => sum + entry.transferSize, 0);""")


class Visit:
    """One first visit's milliseconds to the first glass and the bytes fetched by then."""

    def __init__(self, driver, url, installs_worker):
        self.ms = first_glass(driver, url, installs_worker)
        self.kb = bytes_to_first_glass(driver) / 1024


def load_rounds(driver, game, floor, name, budget, seconds):
    """Rounds of first visits, the game, the floor and the game again, every other round
    backwards so that whatever a load leaves behind for the next weighs on both of the game's
    loads alike, until the budget's interval can judge the ratio or the figure's time is up."""
    # Every load is a first visit: no HTTP or memory cache, and no service worker answering
    # from its own. The network domain must be on for either setting to take; each load also
    # starts with the site's storage cleared.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    games, floors, agains = [], [], []
    end = time.monotonic() + seconds

    def ms(visits):
        return [visit.ms for visit in visits]

    def judged():
        return verdict.judge(verdict.median_ratio(ms(games), ms(floors)), budget)

    while len(games) < FIRST_LOADS or (time.monotonic() < end and not judged()):
        for _ in range(LOADS_BETWEEN_JUDGEMENTS):
            backwards = len(games) % 2 == 1
            first = Visit(driver, game, installs_worker=True)
            floors.append(Visit(driver, floor, installs_worker=False))
            second = Visit(driver, game, installs_worker=True)
            games.append(second if backwards else first)
            agains.append(first if backwards else second)

    def medians(visits):
        return (f"{statistics.median(ms(visits)):.1f} ms having fetched "
                f"{statistics.median(visit.kb for visit in visits):.1f} KB")

    loads = (f"{len(games)} rounds of loads: game, floor, game again, every other backwards; "
             f"medians game {medians(games)}, floor {medians(floors)}")
    verdict.ratio_figure(name, verdict.median_ratio(ms(games), ms(floors)), loads, budget)
    verdict.same_program_figure(f"{name}, game against itself", ms(agains), ms(games),
                                f"the game's second load of each round over its first, "
                                f"{len(games)} rounds")


def phone_rounds(driver, game, floor):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", PHONE_NETWORK)
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": PHONE_CPU_SLOWDOWN})
    try:
        load_rounds(driver, game, floor, PHONE_FIGURE, PHONE_BUDGET, PHONE_TIME_S)
    finally:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def processes():
    """{pid: (parent pid, command line)} of every process."""
    found = {}
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            command = (entry / "cmdline").read_bytes()
            fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        found[int(entry.name)] = (int(fields[1]), command)
    return found


LIBC = ctypes.CDLL(None, use_errno=True)


def processor_seconds(pid):
    """The process's CPU clock, to the nanosecond, with the time of its ended threads; /proc's
    clock ticks of 10 ms would move a 1.5 s figure by a tenth. 0 once the process is gone."""
    clock = ctypes.c_int()
    if LIBC.clock_getcpuclockid(pid, ctypes.byref(clock)) != 0:
        return 0.0
    try:
        return time.clock_gettime(clock.value)
    except OSError:
        return 0.0


def renderer_seconds(browser):
    """Processor time so far of the renderer processes under this browser."""
    table = processes()

    def under_browser(pid):
        while pid in table and pid > 1:
            if pid == browser:
                return True
            pid = table[pid][0]
        return False

    return sum(processor_seconds(pid) for pid, (_, command) in table.items()
               if b"--type=renderer" in command and under_browser(pid))


def browser_process(driver):
    """The browser process the driver started: the one whose command names its profile."""
    profile = driver.capabilities["chrome"]["userDataDir"].encode()
    return next(pid for pid, (_, command) in processes().items()
                if profile in command and b"--type=" not in command)


def cpu_over_window(driver, profile):
    before = renderer_seconds(profile)
    time.sleep(CPU_WINDOW)
    return renderer_seconds(profile) - before


def drops_to_level_seven():
    """Enough drops to pass the last level's score before the figure lands: the landing then
    sets level 7. The points come from the game's own level table."""
    table = (HERE.parents[1] / "game" / "Levels.h").read_text()
    thresholds = re.search(r"LevelThresholds\{([\d, ]+)\}", table).group(1)
    drop_points = int(re.search(r"DropPoints = (\d+);", table).group(1))
    return int(thresholds.split(",")[-1]) // drop_points + 1


def level_seven(driver, url):
    """Starts a game and drops its first figure until the landing reaches level 7."""
    driver.get(url)
    driver.execute_script("""
        const ready = () => document.body.dataset.ready;
        return new Promise((resolve) => { const wait = () => ready() ? resolve() :
            setTimeout(wait, 10); wait(); });""")
    driver.execute_script(
        "document.querySelector('#window .speed[aria-keyshortcuts^=\"S \"]').click()")
    level = driver.find_element("css selector", ".label.level")
    score = driver.find_element("css selector", ".label.score")
    end = time.monotonic() + 10
    while level.text != "7":
        if time.monotonic() > end:
            raise RuntimeError("the game did not reach level 7")
        if score.text == "0":
            driver.execute_script(
                "for (let i = 0; i < arguments[0]; ++i) "
                "document.dispatchEvent(new KeyboardEvent('keydown', {key: ' '}));",
                DROPS_TO_LEVEL_SEVEN)
        time.sleep(0.05)


# Counts the changes of the score's label from now on.
COUNT_SCORE_CHANGES = """
    window.scoreChanges = 0;
    new MutationObserver(() => ++window.scoreChanges).observe(
        document.querySelector('.label.score'), {childList: true, characterData: true,
                                                 subtree: true});"""


def game_window(driver, profile, game):
    """The renderer's processor time over the window at level 7, and how many times the score
    changed in it; nothing when the game-over message met the window, as the game had stopped."""
    level_seven(driver, game)
    driver.execute_script(PLAYER_KEYS)
    time.sleep(CPU_SETTLE)
    driver.execute_script(COUNT_SCORE_CHANGES)
    seconds = cpu_over_window(driver, profile)
    if driver.execute_script("return document.getElementById('game-over').open"):
        print("level 7 ended inside the window; measured again", file=sys.stderr)
        return None
    return seconds, driver.execute_script("return window.scoreChanges")


def floor_window(driver, profile, page):
    driver.get(page)
    driver.execute_script(PLAYER_KEYS)
    time.sleep(CPU_SETTLE)
    return cpu_over_window(driver, profile)


def cpu_ratio(driver, profile, game, floor):
    games, agains, floors, rectangles = [], [], [], []
    end = time.monotonic() + CPU_TIME_S

    def judged():
        return verdict.judge(verdict.median_ratio(games, floors), CPU_BUDGET)

    while len(games) < FIRST_CPU_ROUNDS or not judged():
        if time.monotonic() > end:
            if len(games) < 2:
                raise RuntimeError(f"{len(games)} rounds measured in {CPU_TIME_S} s")
            break
        first = game_window(driver, profile, game)
        second = game_window(driver, profile, game) if first else None
        if not second:
            continue
        # The floor changes its label as often as the game's score changed in its window.
        changes = max(first[1], 1)
        label = floor_window(driver, profile, f"{floor}?tick&score={CPU_WINDOW * 1000 / changes:.0f}")
        rectangle = floor_window(driver, profile, floor + "?tick")
        print(f"renderer over {CPU_WINDOW} s: game {first[0]:.3f} s with {first[1]} score "
              f"changes, again {second[0]:.3f} s, floor {label:.3f} s, one rectangle "
              f"{rectangle:.3f} s", file=sys.stderr)
        games.append(first[0])
        agains.append(second[0])
        floors.append(max(label, 0.01))
        rectangles.append(max(rectangle, 0.01))
    rounds = f"{len(games)} rounds of {CPU_WINDOW} s windows"
    verdict.ratio_figure(CPU_FIGURE, verdict.median_ratio(games, floors), rounds, CPU_BUDGET)
    verdict.same_program_figure(f"{CPU_FIGURE}, game against itself",
                                agains, games,
                                f"the game's second window of each round over its first, {rounds}")
    verdict.context_figure("web renderer CPU at level 7 against the one-rectangle page",
                           verdict.median_ratio(games, rectangles), rounds)


def measured(name, budget, measure):
    """Runs the measure; a figure it could not take is printed as not measured, with why."""
    try:
        measure()
    except Exception as error:  # noqa: BLE001 - whatever the browser or the page failed at
        reason = str(error).strip().splitlines()[0] if str(error).strip() else type(error).__name__
        figure(name, f"not measured ({reason})", budget, False)


def main():
    sizes()
    measured(SIZE_FIGURE, f"< {SIZE_BUDGET_KB} KB", first_visit_bytes)
    game_server = serve.start(SITE)
    floor_server = serve.start(HERE / "floor")
    driver = start_chromium()
    driver.set_page_load_timeout(BROWSER_TIMEOUT_S)
    driver.set_script_timeout(BROWSER_TIMEOUT_S)
    try:
        measured(LOAD_FIGURE, f"at most {LOAD_BUDGET}x",
                 lambda: load_rounds(driver, game_server.url, floor_server.url, LOAD_FIGURE,
                                     LOAD_BUDGET, LOAD_TIME_S))
        measured(PHONE_FIGURE, f"at most {PHONE_BUDGET}x",
                 lambda: phone_rounds(driver, game_server.url, floor_server.url))
        measured(CPU_FIGURE, f"at most {CPU_BUDGET}x",
                 lambda: cpu_ratio(driver, browser_process(driver), game_server.url,
                                   floor_server.url))
    finally:
        driver.quit()
        game_server.shutdown()
        floor_server.shutdown()


if __name__ == "__main__":
    DROPS_TO_LEVEL_SEVEN = drops_to_level_seven()
    main()
