// The browser game's page: builds the window from the module's description, delivers ticks,
// keys and clicks to it, and shows what it paints.
import createZelvor from "./zelvor-core.mjs";

const VirtualKeys = { ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, " ": 32 };
const HelpButton = 8;
const CloseButton = 7;

function element(tag, className, parent) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (parent) parent.append(made);
  return made;
}

// The faces the browser game picks for the shared layer's text styles.
const Faces = {
  sans: '"Liberation Sans", sans-serif',
  script: '"Kaushan Script", cursive',
};

function styleText(target, { face, pixels, bold }) {
  target.style.fontFamily = Faces[face];
  target.style.fontSize = `${pixels}px`;
  target.style.fontWeight = bold ? "bold" : "normal";
}

function place(target, [x, y, width, height]) {
  target.style.left = `${x}px`;
  target.style.top = `${y}px`;
  if (width > 0) target.style.width = `${width}px`;
  if (height > 0) target.style.height = `${height}px`;
}

// A caption's '&' marks the letter shown underlined.
function captionContent(target, caption) {
  const marker = caption.indexOf("&");
  if (marker < 0) {
    target.textContent = caption;
    return;
  }
  target.append(caption.slice(0, marker));
  element("u", "", target).textContent = caption[marker + 1];
  target.append(caption.slice(marker + 2));
}

function plainCaption(caption) {
  return caption.replace("&", "");
}

// A canvas of the given size in game pixels showing RGBA pixels.
function pixelCanvas(className, width, height, parent) {
  const canvas = element("canvas", className, parent);
  canvas.width = width;
  canvas.height = height;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  return canvas;
}

function rgbaView(core, pointer, width, height) {
  return new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4),
      width, height);
}

// The pictures are 0xAARRGGBB words; ImageData wants red first, which on a little-endian
// machine is the word 0xAABBGGRR.
function pictureImage(core, name, enabled, [width, height]) {
  const words = new Uint32Array(core.HEAPU8.buffer, core._zelvor_picture(name, enabled),
      width * height);
  const image = new ImageData(width, height);
  const pixels = new Uint32Array(image.data.buffer);
  words.forEach((argb, index) => {
    pixels[index] = (argb & 0xff00ff00) | ((argb >>> 16) & 0xff) | ((argb & 0xff) << 16);
  });
  return image;
}

// The layout is in game pixels; a fractional device ratio rounds to a whole factor, as the
// desktop game does, so every game pixel is a square of device pixels.
function keepWholePixels(target) {
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const whole = Math.max(1, Math.round(ratio));
    target.style.transform = whole === ratio ? "" : `scale(${whole / ratio})`;
  };
  fit();
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
    fit();
    keepWholePixels(target);
  }, { once: true });
}

function titled(dialog, title) {
  dialog.replaceChildren();
  element("div", "title-bar", dialog).textContent = title;
  dialog.setAttribute("aria-label", title);
  return element("div", "client", dialog);
}

// A message box; resolves with the answer's value once it is closed (Esc answers "").
function messageBox(dialog, { title, text }, iconKind, answers, style) {
  const client = titled(dialog, title);
  styleText(client, style);
  const icon = element("div", `icon ${iconKind}`, client);
  icon.textContent = iconKind === "information" ? "i" : "?";
  icon.setAttribute("aria-hidden", "true");
  element("p", "text", client).textContent = text;
  const row = element("form", "answers", client);
  row.method = "dialog";
  const byLetter = new Map();
  for (const [caption, value] of answers) {
    const answer = element("button", "", row);
    answer.value = value;
    captionContent(answer, caption);
    const marker = caption.indexOf("&");
    if (marker >= 0) byLetter.set(`Key${caption[marker + 1].toUpperCase()}`, answer);
  }
  dialog.addEventListener("keydown", (event) => {
    const answer = byLetter.get(event.code);
    if (!answer || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    answer.click();
  });
  return () => new Promise((resolve) => {
    dialog.returnValue = "";
    dialog.addEventListener("close", () => resolve(dialog.returnValue), { once: true });
    dialog.showModal();
  });
}

function buildHelp(core, description, dialog) {
  const help = description.help;
  const client = titled(dialog, help.title);
  styleText(client, description.styles[description.roles.dialog]);
  const [width, height] = help.client;
  client.style.width = `${width}px`;
  client.style.height = `${height}px`;
  pixelCanvas("surface", width, height, client).getContext("2d").putImageData(
      rgbaView(core, core._zelvor_help_pixels(), width, height), 0, 0);
  const label = ({ at, text }, className) => {
    const made = element("div", `label ${className}`, client);
    place(made, at);
    made.textContent = text;
    return made;
  };
  for (const row of help.keys) {
    styleText(label(row.key, "key"), description.styles[description.roles.keyName]);
    label(row.action, "action");
  }
  label(help.copyright, "centred");
  label(help.credit, "centred");
  const link = element("a", "", client);
  place(link, help.link.at);
  link.textContent = help.link.text;
  link.href = help.address;
  // Another tab, which cannot reach back into the game's page.
  link.target = "_blank";
  link.rel = "noopener noreferrer";
  const form = element("form", "", client);
  form.method = "dialog";
  const cancel = element("button", "cancel", form);
  place(cancel, help.cancel.at);
  cancel.title = help.cancelHint;
  cancel.autofocus = true;
  const glyph = description.pictures[help.cancelPicture];
  pixelCanvas("picture", glyph[0], glyph[1], cancel).getContext("2d").putImageData(
      pictureImage(core, help.cancelPicture, true, glyph), 0, 0);
  captionContent(element("span", "caption", cancel), help.cancel.text);
  cancel.setAttribute("aria-label", plainCaption(help.cancel.text));
  cancel.setAttribute("aria-keyshortcuts", "C Alt+C");
  dialog.addEventListener("keydown", (event) => {
    if (event.code === "KeyC" && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      cancel.click();
    }
  });
}

class Page {
  constructor(description) {
    this.description = description;
    this.timer = 0;
    this.pending = null;
    this.buttons = [];
    this.captions = [];
    this.counters = [];
    this.shown = false;
  }

  // Called once the module is ready, before the game is made.
  buildWindow(core) {
    this.core = core;
    const description = this.description;
    const root = document.getElementById("window");
    root.setAttribute("aria-label", description.title);
    const [width, height] = description.client;
    this.surface = pixelCanvas("surface", width, height, root);
    this.surface.setAttribute("role", "img");
    this.surface.setAttribute("aria-label", description.glassName);
    this.surface.setAttribute("aria-description", description.glassDescription);
    this.context = this.surface.getContext("2d");
    for (const { kind, role, at, text } of description.labels) {
      const label = element("div", `label ${kind}`, root);
      styleText(label, description.styles[role]);
      place(label, at);
      label.textContent = text;
      if (kind === "level" || kind === "score") {
        label.setAttribute("role", "status");
        label.setAttribute("aria-label", description[`${kind}Name`]);
        this.counters.push(label);
      }
    }
    description.buttons.forEach((button, index) => this.buildButton(button, index, root));
    keepWholePixels(root);
  }

  // Nothing of these shows at first, so they are built after the first paint.
  buildDialogs() {
    const core = this.core;
    const description = this.description;
    buildHelp(core, description, document.getElementById("help"));
    const style = description.styles[description.roles.window];
    this.askGameOver = messageBox(document.getElementById("game-over"), description.gameOver,
        "information", [["OK", "ok"]], style);
    this.askExit = messageBox(document.getElementById("exit-question"),
        description.exitQuestion, "question", [["&Yes", "yes"], ["&No", "no"]], style);
    this.listen();
  }

  buildButton({ at, caption, hint, letter }, index, root) {
    const button = element("button", "speed", root);
    styleText(button, this.description.styles[this.description.roles.window]);
    button.type = "button";
    place(button, at);
    button.title = hint;
    button.tabIndex = -1;
    button.disabled = true;
    button.setAttribute("aria-label", caption ? plainCaption(caption) : hint);
    if (letter) button.setAttribute("aria-keyshortcuts", `${letter} Alt+${letter}`);
    // The face and the picture are the window's paint; the caption is text over them.
    if (caption) {
      const text = element("span", "caption", button);
      captionContent(text, caption);
      this.captions.push({ index, caption, text });
    }
    // The buttons never take the focus, so every key reaches the window.
    button.addEventListener("mousedown", (event) => event.preventDefault());
    // The face under the button is the window's paint: held down while the mouse holds it.
    let held = false;
    const press = (down) => {
      if (held === down) return;
      held = down;
      this.core._zelvor_press_button(index, down);
    };
    button.addEventListener("pointerdown", () => press(!button.disabled));
    for (const release of ["pointerup", "pointerleave", "pointercancel"]) {
      button.addEventListener(release, () => press(false));
    }
    button.addEventListener("click", () => this.clicked(index));
    this.buttons[index] = button;
  }

  listen() {
    document.addEventListener("keydown", (event) => this.keyDown(event));
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) this.core._zelvor_pause_if_running();
    });
    document.getElementById("play-again").addEventListener("click", () => location.reload());
  }

  keyDown(event) {
    if (document.querySelector("dialog[open]")) return;
    const virtualKey = VirtualKeys[event.key];
    if (virtualKey !== undefined && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      this.core._zelvor_key(virtualKey);
      return;
    }
    if (event.ctrlKey || event.metaKey || !event.code.startsWith("Key")) return;
    const button = this.core._zelvor_button_for_letter(event.code.charCodeAt(3));
    if (button < 0) return;
    event.preventDefault();
    this.buttons[button].click();
  }

  async clicked(index) {
    if (index === HelpButton) return this.showHelp();
    if (index === CloseButton) return this.askToEnd();
    this.core._zelvor_click(index);
  }

  showHelp() {
    const dialog = document.getElementById("help");
    this.core._zelvor_help_opened();
    dialog.addEventListener("close", () => this.core._zelvor_help_closed(), { once: true });
    dialog.showModal();
  }

  // A page cannot close itself: Yes ends the game and says so, with a way to play again.
  async askToEnd() {
    if (await this.askExit() !== "yes") return;
    this.core._zelvor_end();
    document.getElementById("window").hidden = true;
    document.getElementById("ended").hidden = false;
  }

  // The module's imports.
  startTimer(milliseconds) {
    clearInterval(this.timer);
    this.timer = setInterval(() => this.core._zelvor_tick(), milliseconds);
  }

  stopTimer() {
    clearInterval(this.timer);
    this.timer = 0;
  }

  setCaption(counter, text) {
    this.counters[counter].textContent = text;
  }

  setButtonEnabled(index, enabled) {
    this.buttons[index].disabled = !enabled;
  }

  // The painted picture stands beside the caption, so the module learns its width in the
  // window's font; measured off the page, since a layout before the first paint would hold it up.
  placeCaptions() {
    const measure = document.createElement("canvas").getContext("2d");
    const { face, pixels, bold } = this.description.styles[this.description.roles.window];
    measure.font = `${bold ? "bold " : ""}${pixels}px ${Faces[face]}`;
    for (const { index, caption, text } of this.captions) {
      const width = Math.ceil(measure.measureText(plainCaption(caption)).width);
      text.style.left = `${this.core._zelvor_caption_width(index, width)}px`;
    }
  }

  nextFigure(text) {
    this.surface.setAttribute("aria-description", `${this.description.glassDescription}. ${text}`);
  }

  // Changes reach the screen once a frame, however many paints the frame held.
  painted(x, y, width, height) {
    if (this.pending) {
      const [left, top, right, bottom] = this.pending;
      this.pending = [Math.min(left, x), Math.min(top, y), Math.max(right, x + width),
        Math.max(bottom, y + height)];
      return;
    }
    this.pending = [x, y, x + width, y + height];
    requestAnimationFrame(() => {
      const [left, top, right, bottom] = this.pending;
      this.pending = null;
      // Only the changed rows go to the canvas: a view of them, not a copy.
      const width = this.surface.width;
      const rows = new ImageData(new Uint8ClampedArray(this.core.HEAPU8.buffer,
          this.pixels + top * width * 4, (bottom - top) * width * 4), width, bottom - top);
      this.context.putImageData(rows, 0, top, left, 0, right - left, bottom - top);
      // The load benchmark times the page to here.
      if (!this.shown) performance.mark("zelvor-first-glass");
      this.shown = true;
    });
  }

  showGameOver() {
    return this.askGameOver();
  }
}

async function start() {
  const page = new Page(null);
  const core = await createZelvor({ page });
  page.description = JSON.parse(core.UTF8ToString(core._zelvor_description()));
  page.buildWindow(core);
  core._zelvor_start();
  page.placeCaptions();
  document.fonts.ready.then(() => page.placeCaptions());
  page.pixels = core._zelvor_window_pixels();
  requestAnimationFrame(() => {
    page.buildDialogs();
    document.body.dataset.ready = "true";
  });
}

start();
