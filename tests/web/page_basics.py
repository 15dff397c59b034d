"""What every browser test reads the page with: the window's colours, a bounded wait, a bevel's
edges and a glass filled to its end."""
import base64
import io
import time

from PIL import Image

NAVY = (0, 0, 128)
SILVER = (192, 192, 192)
GRAY = (128, 128, 128)
WHITE = (255, 255, 255)


def wait_until(condition, timeout=10.0, what="condition"):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.03)
    raise AssertionError(f"timed out waiting for {what}")


def bevel_edges(x, y, width, height, upper, lower):
    """A one-pixel box's pixels: the upper colour along the top and left, the lower along the
    bottom and right, whose lines run the whole length."""
    right, bottom = x + width - 1, y + height - 1
    pixels = {}
    for column in range(x, right):
        pixels[(column, y)] = upper
    for row in range(y, bottom):
        pixels[(x, row)] = upper
    for column in range(x, right + 1):
        pixels[(column, bottom)] = lower
    for row in range(y, bottom + 1):
        pixels[(right, row)] = lower
    return pixels


# Checked and pressed in one step of the page: a Space after the message opened would answer it.
DROP_UNLESS_OVER = """
    if (document.getElementById('game-over').open) return true;
    document.dispatchEvent(new KeyboardEvent('keydown', {key: ' '}));
    return false;"""


def fill_the_glass(driver):
    """Drops figures until the game-over message opens."""
    wait_until(lambda: driver.execute_script(DROP_UNLESS_OVER), timeout=60,
               what="the glass to fill")


def glass_has_a_figure(execute_script):
    """Whether the window's canvas, read through the page's script, shows any cell of the glass
    that is not empty."""
    url = execute_script("return document.querySelector('#window > canvas').toDataURL()")
    image = Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")
    return any(image.getpixel((5 + 14 * col + 7, 6 + 14 * row + 7)) != NAVY
               for row in range(23) for col in range(19))


# A closed dialog's answer reaches the game in its close event, a task later, and a browser may
# hand the focus back, and take the next click or key, before that task: Chromium does. Each
# dialog is marked from its closing until that event, whose listeners the page's come before.
WATCH_CLOSES = """
    for (const dialog of document.querySelectorAll('dialog')) {
        new MutationObserver(() => { if (!dialog.open) dialog.dataset.closing = ''; })
            .observe(dialog, {attributes: true, attributeFilter: ['open']});
        dialog.addEventListener('close', () => delete dialog.dataset.closing);
    }"""


def watch_dialog_closes(execute_script):
    """Once the page is ready, after it has listened to its dialogs."""
    execute_script(WATCH_CLOSES)


def wait_for_answers(execute_script):
    """Until every dialog that closed has given its answer to the game."""
    wait_until(lambda: execute_script("return !document.querySelector('dialog[data-closing]')"),
               timeout=2, what="the closed dialog's answer to reach the game")
