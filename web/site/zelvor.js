// The browser game's page: builds the window from the module's description, delivers ticks,
// keys, clicks and dialog answers to it, and shows what it paints.

// The module's loader is imported, and its code compiled, while the page's script runs: a static
// import would hold the script, and so the compile, until the loader had arrived and run. The
// code compiles from the bytes the page preloads; a server that does not call it
// application/wasm gets it compiled from its bytes instead.
const coreModule = "./zelvor-core.mjs";
const coreLoader = import(coreModule);
const coreCode = new URL("zelvor-core.wasm", import.meta.url);
const compiledCore = WebAssembly.compileStreaming(fetch(coreCode)).catch(() =>
  fetch(coreCode).then((answer) => answer.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

function element(tag, className, parent) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (parent) parent.append(made);
  return made;
}

// The faces the browser game picks for the shared layer's text styles.
const Faces = {
  sans: '"Zelvor Sans", sans-serif',
  script: '"Zelvor Script", cursive',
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

// A finger needs a target this wide, in CSS pixels, whatever the game's pixels come to.
const TouchTarget = 24;

// The window stands in the middle of the page, as the desktop window does on its screen, from
// a whole device pixel. The layout is in game pixels; a fractional device ratio rounds to a whole
// factor, as the desktop game does, so every game pixel is a square of device pixels. A phone
// gives the game its whole width instead, at whatever factor that takes; the canvases stay
// pixelated, so the cells stay sharp.
function placeWindow(target, [width, height]) {
  const touch = matchMedia("(pointer: coarse)");
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const scale = touch.matches ? Math.min(innerWidth / width, innerHeight / height)
                                : Math.max(1, Math.round(ratio)) / ratio;
    const middle = (page, size) => Math.max(0, Math.round((page - size * scale) * ratio / 2)) /
        ratio;
    target.style.transform = `translate(${middle(innerWidth, width)}px, ` +
        `${middle(innerHeight, height)}px) scale(${scale})`;
    target.style.setProperty("--touch-target", `${TouchTarget / scale}px`);
  };
  const followRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
      fit();
      followRatio();
    }, { once: true });
  };
  fit();
  followRatio();
  addEventListener("resize", fit);
  touch.addEventListener("change", fit);
}

// A dialog is named by its title bar and described by the elements given.
function titled(dialog, title) {
  dialog.replaceChildren();
  const bar = element("div", "title-bar", dialog);
  bar.textContent = title;
  bar.id = `${dialog.id}-title`;
  dialog.setAttribute("aria-labelledby", bar.id);
  return element("div", "client", dialog);
}

function describedBy(dialog, parts) {
  parts.forEach((part, index) => {
    part.id = `${dialog.id}-text-${index}`;
  });
  dialog.setAttribute("aria-describedby", parts.map((part) => part.id).join(" "));
}

// A message box; its buttons' values are the names of the answers.
function messageBox(dialog, { title, text }, iconKind, answers, style) {
  const client = titled(dialog, title);
  styleText(client, style);
  const icon = element("div", `icon ${iconKind}`, client);
  icon.textContent = iconKind === "information" ? "i" : "?";
  icon.setAttribute("aria-hidden", "true");
  const message = element("p", "text", client);
  message.textContent = text;
  describedBy(dialog, [message]);
  const row = element("form", "answers", client);
  row.method = "dialog";
  for (const [caption, value] of answers) {
    const answer = element("button", "", row);
    answer.value = value;
    captionContent(answer, caption);
  }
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
  // A screen reader reads the key table as the dialog's description.
  const table = [];
  for (const row of help.keys) {
    const key = label(row.key, "key");
    styleText(key, description.styles[description.roles.keyName]);
    table.push(key, label(row.action, "action"));
  }
  describedBy(dialog, table);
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
  cancel.value = "cancel";
  cancel.setAttribute("aria-keyshortcuts", "C Alt+C");
}

class Page {
  constructor(description) {
    this.description = description;
    this.timer = 0;
    this.pending = [];
    this.buttons = [];
    this.hints = [];
    this.captions = [];
    this.counters = [];
    this.shown = false;
  }

  // Called once the module is ready, before the game is made.
  buildWindow(core) {
    this.core = core;
    const description = this.description;
    const root = document.getElementById("window");
    this.root = root;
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
      if (kind === "level" || kind === "score") this.counters.push(label);
    }
    description.buttons.forEach((button, index) => this.buildButton(button, index, root));
    placeWindow(root, description.client);
    root.hidden = false;
  }

  // Nothing of these shows at first, so they are built after the first paint.
  buildDialogs() {
    const core = this.core;
    const description = this.description;
    const { dialogs, answers } = description;
    const help = document.getElementById("help");
    buildHelp(core, description, help);
    const style = description.styles[description.roles.window];
    const gameOver = document.getElementById("game-over");
    messageBox(gameOver, description.gameOver, "information", [["OK", "ok"]], style);
    const exitQuestion = document.getElementById("exit-question");
    messageBox(exitQuestion, description.exitQuestion, "question",
        [["&Yes", "yes"], ["&No", "no"]], style);
    this.dialogs = new Map([[dialogs.help, help], [dialogs.exitQuestion, exitQuestion],
      [dialogs.gameOver, gameOver]]);
    this.answerNames = new Map(Object.entries(answers).map(([name, value]) => [value, name]));
    // A closed dialog hands the focus to the game, so that a screen reader is back in it.
    for (const dialog of this.dialogs.values()) {
      dialog.addEventListener("close", () => this.root.focus());
    }
    // The buttons' values name the answers; Esc by the browser's own hand answers Cancel.
    for (const which of [dialogs.help, dialogs.exitQuestion]) {
      const dialog = this.dialogs.get(which);
      dialog.addEventListener("close", () => core._zelvor_closed(which,
          Object.hasOwn(answers, dialog.returnValue) ? answers[dialog.returnValue] : answers.cancel));
    }
    this.listen();
  }

  buildButton({ at, caption, hint, disabledHint, letter }, index, root) {
    const button = element("button", "speed", root);
    styleText(button, this.description.styles[this.description.roles.window]);
    button.type = "button";
    place(button, at);
    button.title = disabledHint;
    button.tabIndex = -1;
    button.disabled = true;
    this.hints[index] = { hint, disabledHint };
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
    button.addEventListener("click", () => this.core._zelvor_click(index));
    this.buttons[index] = button;
  }

  listen() {
    // First of all listeners, so that a key the module takes reaches nothing else.
    window.addEventListener("keydown", (event) => this.keyDown(event), { capture: true });
    document.addEventListener("visibilitychange", () => {
      if (document.hidden) this.core._zelvor_pause_while_hidden();
    });
    document.getElementById("play-again").addEventListener("click", () => location.reload());
  }

  // Every press goes to the module once, as the player means it: a named key, or the character
  // typed in the player's layout. A letter with Ctrl or Meta is never taken, so the browser's
  // shortcuts stay the browser's; Enter and Space on a dialog's button stay the button's.
  keyDown(event) {
    const { namedKeys, unnamedKey, keyResults } = this.description;
    const named = Object.hasOwn(namedKeys, event.key) ? namedKeys[event.key] : unnamedKey;
    const typed = [...event.key];
    const character = named === unnamedKey && typed.length === 1 ? typed[0].codePointAt(0) : 0;
    const result = this.core._zelvor_key(named, character, event.altKey,
        event.ctrlKey || event.metaKey);
    if (result === keyResults.notTaken) return;
    event.preventDefault();
    event.stopPropagation();
    if (result !== keyResults.taken) {
      document.querySelector("dialog[open]")?.close(this.answerNames.get(result));
    }
  }

  // The module's imports.
  startTimer(milliseconds) {
    clock.clearInterval(this.timer);
    this.timer = clock.setInterval(() => this.core._zelvor_tick(), milliseconds);
  }

  stopTimer() {
    clock.clearInterval(this.timer);
    this.timer = 0;
  }

  // The level and the score are told together, as one change.
  setCaption(counter, text) {
    this.counters[counter].textContent = text;
    const [level, score] = this.counters.map((label) => label.textContent);
    const { levelName, scoreName } = this.description;
    this.announce(`${levelName} ${level}, ${scoreName} ${score}`);
  }

  announce(text) {
    document.getElementById("announcer").textContent = text;
  }

  setButtonEnabled(index, enabled) {
    const button = this.buttons[index];
    button.disabled = !enabled;
    button.title = enabled ? this.hints[index].hint : this.hints[index].disabledHint;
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

  // Changes reach the screen once a frame, however many paints the frame held; only the areas
  // asked for, as a desktop window repaints only what was invalidated.
  painted(x, y, width, height) {
    if (this.pending.length === 0) requestAnimationFrame(() => this.show());
    this.pending.push([x, y, width, height]);
  }

  show() {
    if (this.pending.length === 0) return;
    // A view of the module's pixels, not a copy.
    const { width, height } = this.surface;
    const all = new ImageData(new Uint8ClampedArray(this.core.HEAPU8.buffer, this.pixels,
        width * height * 4), width, height);
    for (const [x, y, areaWidth, areaHeight] of this.pending) {
      this.context.putImageData(all, 0, 0, x, y, areaWidth, areaHeight);
    }
    this.pending = [];
    // The load benchmark times the page to here.
    if (!this.shown) performance.mark("zelvor-first-glass");
    this.shown = true;
  }

  open(dialog) {
    const shown = this.dialogs.get(dialog);
    shown.returnValue = "";
    shown.showModal();
  }

  // A page cannot close itself: it says the game has ended, with a way to play again.
  close() {
    document.getElementById("window").hidden = true;
    const ended = document.getElementById("ended");
    ended.hidden = false;
    this.announce(ended.querySelector("p").textContent);
  }

  showGameOver() {
    this.announce(this.description.gameOver.text);
    return new Promise((resolve) => {
      const message = this.dialogs.get(this.description.dialogs.gameOver);
      message.addEventListener("close", resolve, { once: true });
      this.open(this.description.dialogs.gameOver);
    });
  }
}

// The browser tests' hold on the page: their own clock for the tick timer, and a repaint of
// the whole window shown at once beside what the frames have shown so far.
let clock = globalThis;
const page = new Page(null);

export function useClock(replacement) {
  clock = replacement;
}

export function showPending() {
  page.show();
}

export function repaintWindow() {
  page.core._zelvor_paint_window();
  page.show();
}

// Offline play needs a service worker, which only a secure http(s) origin may have; anywhere
// else the page plays as it is. It is registered once the window is up, so that its caching
// of every file does not hold up the first frame.
function keepOffline() {
  const secureHttp = isSecureContext && location.protocol.startsWith("http");
  if (!secureHttp || !("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("service-worker.js").catch((error) => {
    console.warn("Zelvor will not play offline:", error);
  });
}

// A page that cannot start says what failed and what its server must send, never a blank page.
class StartFailure extends Error {
  constructor(what, serverMust) {
    super(what);
    this.serverMust = serverMust;
  }
}

function fileName(url) {
  return new URL(url, import.meta.url).pathname.split("/").pop();
}

function failed(error) {
  const what = error instanceof StartFailure ? error.message : `Zelvor could not start: ${error}.`;
  const message = document.getElementById("failed");
  message.querySelector(".what").textContent = what;
  message.querySelector(".server").textContent = error.serverMust ?? "";
  document.getElementById("window").hidden = true;
  message.hidden = false;
  document.body.dataset.failed = "true";
}

async function start() {
  const { default: createZelvor } = await coreLoader.catch(() => {
    throw new StartFailure(
        `Zelvor could not start: its module ${fileName(coreModule)} did not load.`,
        "The server must send .mjs files as text/javascript.");
  });
  await compiledCore.catch(() => {
    throw new StartFailure(
        `Zelvor could not start: its code ${fileName(coreCode)} did not compile.`,
        "The server must send .wasm files unaltered, as application/wasm.");
  });
  const core = await createZelvor({
    page,
    // The instance is made as soon as the code has compiled, with no further turn of the loop.
    instantiateWasm(imports, receive) {
      compiledCore.then((compiled) => receive(new WebAssembly.Instance(compiled, imports)));
      return {};
    },
  });
  page.description = JSON.parse(core.UTF8ToString(core._zelvor_description()));
  page.buildWindow(core);
  core._zelvor_start();
  page.placeCaptions();
  document.fonts.ready.then(() => page.placeCaptions());
  page.pixels = core._zelvor_window_pixels();
  requestAnimationFrame(() => {
    page.buildDialogs();
    document.body.dataset.ready = "true";
    keepOffline();
  });
}

// Awaited, so that the script's evaluation, which blocks rendering, lasts until the window is
// built and its first paint asked for: a frame before that would show an empty page, and the
// glass a frame later. Chromium still renders before it at times.
await start().catch(failed);
