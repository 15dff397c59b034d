// Drives Debian's Firefox ESR over WebDriver BiDi with puppeteer-core for the Python browser
// tests: one JSON request a line on stdin, one JSON answer a line on stdout.
import puppeteer from "puppeteer-core";
import readline from "node:readline";

const [profile, width, height, scale] = process.argv.slice(2);
const viewport = { width: Number(width), height: Number(height), deviceScaleFactor: Number(scale) };
const browser = await puppeteer.launch({
  browser: "firefox",
  executablePath: "/usr/bin/firefox-esr",
  headless: true,
  userDataDir: profile,
  defaultViewport: viewport,
  // No updates, telemetry or first-run pages reaching for a network that is not there.
  extraPrefsFirefox: {
    "app.update.enabled": false,
    "browser.shell.checkDefaultBrowser": false,
    "datareporting.policy.dataSubmissionEnabled": false,
    "toolkit.telemetry.enabled": false,
  },
});
// A tab of its own, as a player opens: the tab Firefox starts with has no focus when headless,
// and a focused button there takes no Enter or Space, whatever the page.
const [first] = await browser.pages();
let page = await browser.newPage();
await first?.close();
await page.setViewport(viewport);

// The body of a WebDriver script: `arguments` holds the arguments, and for an asynchronous one
// the last of them is the callback that ends it.
function scriptCall(body, args, isAsync) {
  const call = `(function () { ${body}\n})`;
  const list = JSON.stringify(args);
  return isAsync
    ? `new Promise((done) => ${call}.apply(null, [...${list}, done]))`
    : `${call}.apply(null, ${list})`;
}

const requests = {
  // A navigation that has not loaded in 30 s is asked for once more, and said on stderr: one in
  // some hundreds did not end here, without a cause found.
  async goto({ url }) {
    try {
      await page.goto(url, { waitUntil: "load" });
    } catch (error) {
      if (error?.name !== "TimeoutError") throw error;
      process.stderr.write(`Firefox did not load ${url} in 30 s; asked again\n`);
      await page.goto(url, { waitUntil: "load" });
    }
  },
  script: ({ body, args, isAsync }) => page.evaluate(scriptCall(body, args, isAsync)),
  async screenshot() {
    return page.screenshot({ encoding: "base64", captureBeyondViewport: false });
  },
  // A key pressed with its modifiers held around it, in one request.
  async press({ modifiers, key }) {
    for (const modifier of modifiers) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
  },
  mouseMove: ({ x, y }) => page.mouse.move(x, y),
  mouseDown: () => page.mouse.down(),
  mouseUp: () => page.mouse.up(),
  async viewport({ width, height }) {
    await page.setViewport({ ...viewport, width, height });
  },
  addPreload: async ({ source }) => (await page.evaluateOnNewDocument(source)).identifier,
  removePreload: ({ handle }) => page.removeScriptToEvaluateOnNewDocument(handle),
  // Another tab in front for a while, then the game's again.
  async otherTab({ seconds }) {
    const other = await browser.newPage();
    await other.bringToFront();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    await other.close();
    await page.bringToFront();
  },
};

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  const { op, ...args } = JSON.parse(line);
  if (op === "quit") break;
  let answer;
  try {
    const value = await requests[op](args);
    answer = { value: value === undefined ? null : value };
  } catch (error) {
    answer = { error: String(error?.stack ?? error) };
  }
  process.stdout.write(`${JSON.stringify(answer)}\n`);
}
await browser.close();
