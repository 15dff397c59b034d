#!/usr/bin/python3
"""The browser game's figures: the site's size as transferred, its load to the first painted
glass and its renderer's processor time at level 7, each timed against a floor page in the same
run, in rounds with the game against itself beside, until each budget's interval can judge it
or the figure's time is up. Argument: the site folder. Prints one line per figure; what else it
says goes to stderr."""
import ctypes
import gzip
import os
import pathlib
import re
import statistics
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "web"))
sys.path.insert(0, str(HERE.parents[1] / "tests" / "web"))
import serve  # noqa: E402
import verdict  # noqa: E402
from chromium import start_chromium  # noqa: E402

SITE = pathlib.Path(sys.argv[1])
SIZE_BUDGET_KB = 100
LOAD_BUDGET = 1.2
CPU_BUDGET = 1.2
FIRST_LOADS = 9
LOADS_BETWEEN_JUDGEMENTS = 3
FIRST_CPU_ROUNDS = 5
# How long each figure may keep adding rounds before it is judged on those it has.
LOAD_TIME_S = 90
CPU_TIME_S = 150
# No page load or script of the browser is waited for longer.
BROWSER_TIMEOUT_S = 30
LOAD_FIGURE = "web load to first glass against the floor page"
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
    """Everything the page loads, as a server that compresses would send it: the page, its
    style, script, module, service worker and manifest. The icons and the fonts are printed but
    not counted: the fonts are the system's, and the icons load only to install the app."""
    pictures = {"favicon.ico", *(icon.name for icon in SITE.glob("icon-*.png"))}
    loaded = ["index.html", "zelvor.css", "zelvor.js", "zelvor-core.mjs", "zelvor-core.wasm",
              "service-worker.js", "manifest.webmanifest"]
    for name in loaded:
        print(f"{name}, gzipped: {gzipped(SITE / name) / 1024:.1f} KB", file=sys.stderr)
    for name in sorted(pictures):
        print(f"icon {name}: {(SITE / name).stat().st_size / 1024:.1f} KB", file=sys.stderr)
    for font in sorted((SITE / "fonts").iterdir()):
        print(f"font {font.name}, gzipped: {gzipped(font) / 1024:.1f} KB", file=sys.stderr)
    total = sum(gzipped(SITE / name) for name in loaded)
    figure("web page, code, service worker and manifest, gzipped", f"{total / 1024:.1f} KB",
           f"< {SIZE_BUDGET_KB} KB", total < SIZE_BUDGET_KB * 1024)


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


def load_ratio(driver, game, floor):
    # Every load is a first visit: no HTTP or memory cache, and no service worker answering
    # from its own. The network domain must be on for either setting to take; each load also
    # starts with the site's storage cleared.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    game_times, floor_times, again_times = [], [], []
    end = time.monotonic() + LOAD_TIME_S

    def judged():
        return verdict.judge(verdict.median_ratio(game_times, floor_times), LOAD_BUDGET)

    while len(game_times) < FIRST_LOADS or (time.monotonic() < end and not judged()):
        for _ in range(LOADS_BETWEEN_JUDGEMENTS):
            # Every other round loads the game again first, so that whatever a load leaves
            # behind for the next weighs on both of the game's loads alike.
            backwards = len(game_times) % 2 == 1
            first = first_glass(driver, game, installs_worker=True)
            floor_times.append(first_glass(driver, floor, installs_worker=False))
            second = first_glass(driver, game, installs_worker=True)
            game_times.append(second if backwards else first)
            again_times.append(first if backwards else second)
    game_ms, floor_ms = statistics.median(game_times), statistics.median(floor_times)
    print(f"first glass: game {game_ms:.1f} ms, floor {floor_ms:.1f} ms (medians of "
          f"{len(game_times)})", file=sys.stderr)
    loads = f"{len(game_times)} rounds of loads: game, floor, game again, every other backwards"
    verdict.ratio_figure(LOAD_FIGURE, verdict.median_ratio(game_times, floor_times),
                         f"{loads}; medians game {game_ms:.1f} ms, floor {floor_ms:.1f} ms",
                         LOAD_BUDGET)
    verdict.same_program_figure(f"{LOAD_FIGURE}, game against itself",
                                verdict.median_ratio(again_times, game_times),
                                f"the game's second load of each round over its first, {loads}")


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
                                verdict.median_ratio(agains, games),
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
    game_server = serve.start(SITE)
    floor_server = serve.start(HERE / "floor")
    driver = start_chromium()
    driver.set_page_load_timeout(BROWSER_TIMEOUT_S)
    driver.set_script_timeout(BROWSER_TIMEOUT_S)
    try:
        measured(LOAD_FIGURE, f"at most {LOAD_BUDGET}x",
                 lambda: load_ratio(driver, game_server.url, floor_server.url))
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
