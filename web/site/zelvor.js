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

// The thumb pad's pictures are the window buttons', each pixel grown to a square this wide.
const ThumbPictureScale = 2;

// The thumb pad keeps this much of the screen's edge clear, in CSS pixels.
const PadMargin = 16;

// The window stands in the middle of the page, as the desktop window does on its screen, from
// a whole device pixel. The layout is in game pixels; a fractional device ratio rounds to a whole
// factor, as the desktop game does, so every game pixel is a square of device pixels. A phone
// gives the game all the room the thumb pad leaves, below it upright and beside it on its side,
// at whatever factor that takes; the canvases stay pixelated, so the cells stay sharp.
function placeWindow(target, pad, [width, height], wholeFactor) {
  const touch = matchMedia("(pointer: coarse)");
  const landscape = matchMedia("(orientation: landscape)");
  pad.style.setProperty("--pad-margin", `${PadMargin}px`);
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    // A phone's page is its layout viewport: innerWidth grows with whatever overflows it, and
    // the window, still as large as the last orientation made it, would keep it grown.
    const screen = document.documentElement;
    let [roomWidth, roomHeight] = touch.matches ? [screen.clientWidth, screen.clientHeight]
                                                : [innerWidth, innerHeight];
    if (touch.matches) {
      const [padWidth, padHeight] = [pad.offsetWidth, pad.offsetHeight];
      const [left, top] = landscape.matches
          ? [roomWidth - PadMargin - padWidth, (roomHeight - padHeight) / 2]
          : [(roomWidth - padWidth) / 2, roomHeight - PadMargin - padHeight];
      pad.style.transform = `translate(${left}px, ${top}px)`;
      if (landscape.matches) roomWidth -= padWidth + 2 * PadMargin;
      else roomHeight -= padHeight + 2 * PadMargin;
    }
    const scale = touch.matches ? Math.min(roomWidth / width, roomHeight / height)
                                : wholeFactor(ratio) / ratio;
    const middle = (room, size) => Math.max(0, Math.round((room - size * scale) * ratio / 2)) /
        ratio;
    target.style.transform = `translate(${middle(roomWidth, width)}px, ` +
        `${middle(roomHeight, height)}px) scale(${scale})`;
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
function messageBox(dialog, { title, text, buttons: answers }, iconKind, style) {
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
  for (const { caption, answer: value } of answers) {
    const answer = element("button", "", row);
    answer.value = value;
    captionContent(answer, caption);
  }
}

// The window's colours, and a disabled caption's emboss, as the style's custom properties.
function useColours(description) {
  const root = document.documentElement.style;
  for (const [name, colour] of Object.entries(description.palette))
    root.setProperty(`--${name}`, colour);
  root.setProperty("--disabled-caption", description.disabledCaption.colour);
  root.setProperty("--disabled-caption-shadow", description.disabledCaption.shadow);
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
  cancel.setAttribute("aria-keyshortcuts", `${help.cancelLetter} Alt+${help.cancelLetter}`);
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
    this.thumbs = [];
    this.padBuilt = false;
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
    const pad = element("div", "pad", root.parentElement);
    this.pad = pad;
    // Only a finger's page shows the pad; elsewhere its thumbs wait until after the first paint.
    if (matchMedia("(pointer: coarse)").matches) this.buildPad();
    this.watchGlass(root);
    placeWindow(root, pad, description.client,
        (ratio) => core._zelvor_whole_scale_factor(ratio));
    root.hidden = false;
  }

  buildPad() {
    if (this.padBuilt) return;
    this.padBuilt = true;
    this.description.buttons.forEach((button, index) => {
      if (!button.caption) this.buildThumb(button, index, this.pad);
    });
    this.root.classList.toggle("playing", this.thumbs.some((each) => !each.disabled));
  }

  // A large button of the thumb pad, shown where the pointer is a finger: it clicks the window's
  // button of the same picture, and is enabled with it.
  buildThumb({ picture }, index, pad) {
    const twin = this.buttons[index];
    const thumb = element("button", "thumb", pad);
    thumb.type = "button";
    thumb.tabIndex = -1;
    thumb.disabled = twin.disabled;
    thumb.title = twin.title;
    thumb.setAttribute("aria-label", twin.getAttribute("aria-label"));
    const size = this.description.pictures[picture];
    for (const enabled of [true, false]) {
      const face = pixelCanvas(enabled ? "enabled" : "disabled", size[0], size[1], thumb);
      face.getContext("2d").putImageData(pictureImage(this.core, picture, enabled, size), 0, 0);
      face.style.width = `${size[0] * ThumbPictureScale}px`;
      face.style.height = `${size[1] * ThumbPictureScale}px`;
    }
    thumb.addEventListener("mousedown", (event) => event.preventDefault());
    // Pressed while a finger is on it, however briefly: :active may come too late to be seen.
    thumb.addEventListener("pointerdown", () => thumb.classList.toggle("held", !thumb.disabled));
    for (const release of ["pointerup", "pointerleave", "pointercancel"]) {
      thumb.addEventListener(release, () => thumb.classList.remove("held"));
    }
    thumb.addEventListener("click", () => this.core._zelvor_click(index));
    this.thumbs[index] = thumb;
  }

  // The fingers on the glass go to the module, which reads their gestures; only the first one
  // down counts. During play the glass takes the touch from the browser, so that it neither
  // scrolls, zooms nor refreshes the page.
  watchGlass(root) {
    const glass = element("div", "touch-glass", root);
    place(glass, this.description.glass);
    const [width] = this.description.client;
    let finger = null;
    const at = (touch) => {
      const box = root.getBoundingClientRect();
      const scale = box.width / width;
      return [(touch.clientX - box.left) / scale, (touch.clientY - box.top) / scale];
    };
    const tracked = (event) =>
      [...event.changedTouches].find((touch) => touch.identifier === finger);
    const keepFromBrowser = (event) => {
      if (root.classList.contains("playing")) event.preventDefault();
    };
    glass.addEventListener("touchstart", (event) => {
      keepFromBrowser(event);
      if (finger !== null) return;
      const [touch] = event.changedTouches;
      finger = touch.identifier;
      this.core._zelvor_touch_begin(...at(touch), event.timeStamp);
    }, { passive: false });
    glass.addEventListener("touchmove", (event) => {
      keepFromBrowser(event);
      const touch = tracked(event);
      if (touch) this.core._zelvor_touch_move(...at(touch), event.timeStamp);
    }, { passive: false });
    glass.addEventListener("touchend", (event) => {
      const touch = tracked(event);
      if (!touch) return;
      finger = null;
      this.core._zelvor_touch_end(...at(touch), event.timeStamp);
    });
    glass.addEventListener("touchcancel", (event) => {
      if (!tracked(event)) return;
      finger = null;
      this.core._zelvor_touch_cancel();
    });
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
    messageBox(gameOver, description.gameOver, "information", style);
    const exitQuestion = document.getElementById("exit-question");
    messageBox(exitQuestion, description.exitQuestion, "question", style);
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
    const thumb = this.thumbs[index];
    if (!thumb) return;
    thumb.disabled = !enabled;
    thumb.title = button.title;
    if (!enabled) thumb.classList.remove("held");
    this.root.classList.toggle("playing", this.thumbs.some((each) => !each.disabled));
  }

  // The painted picture stands beside the caption, so the module learns its width in the
  // window's font; measured off the page, since a layout before the first paint would hold it up,
  // by the surface's context, which draws no text and is made already.
  placeCaptions() {
    const measure = this.context;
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
    this.pad.hidden = true;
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
  useColours(page.description);
  page.buildWindow(core);
  core._zelvor_start();
  page.placeCaptions();
  document.fonts.ready.then(() => page.placeCaptions());
  page.pixels = core._zelvor_window_pixels();
  requestAnimationFrame(() => {
    page.buildPad();
    page.buildDialogs();
    document.body.dataset.ready = "true";
    keepOffline();
  });
}

// Awaited, so that the script's evaluation, which blocks rendering, lasts until the window is
// built and its first paint asked for: a frame before that would show an empty page, and the
// glass a frame later. Chromium still renders before it at times.
await start().catch(failed);
